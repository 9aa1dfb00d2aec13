// The guest's record of a whole game, from the host's lines alone, against
// the host's engine that played it.
#include "friend/guest_tally.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <thread>

#include "friend/guest_table.h"
#include "friend/remote_seat.h"
#include "friend/table_events.h"
#include "rules/computer_chooser.h"
#include "rules/game_loop.h"
#include "rules/random_source.h"

namespace pegwarren {
namespace {

// The first two cards away, the first card that fits, else go.
std::optional<std::string> FirstFit(const GuestView& view, const std::string& what) {
  if (what == "away") return "away " + view.Hand[0] + " " + view.Hand[1];
  for (const std::string& card : view.Hand)
    if (CardFromName(card)->Pips + view.Count <= 31) return "lay " + card;
  return "go";
}

struct Played {
  GameEnd End = GameEnd::kQuit;
  std::array<int, 3> Scores{};
  GameStats Stats;  // the host's engine's, host the person
  Side Winner = kNoSide;
  FinishedGame Guests;
};

// A seeded game between the classic computer at the host and FirstFit at
// the guest; the guest's link tells its tally every line. With `dropAt`,
// the guest's terminal closes at that card of its play and another guest
// process sits down again with a tally of its own.
Played PlayAndTally(std::uint64_t seed, int dropAt = 0) {
  int fds[2];
  EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
  LineLink host(fds[0]);
  auto guest = std::make_unique<LineLink>(fds[1]);
  GuestTally first, second;
  guest->OnReceived([&first](const std::string& line) { first.Heard(line); });
  int plays = 0;
  std::thread firstGuest([&] {
    GuestView view;
    (void)PlayAsGuest(
        *guest, view,
        [&](const GuestView& v, const std::string& what) -> std::optional<std::string> {
          if (what == "play" && ++plays == dropAt) {
            guest->Close();
            return "go";
          }
          return FirstFit(v, what);
        },
        [](const std::string&) {});
    guest->Close();
  });
  std::unique_ptr<LineLink> back;
  std::thread secondGuest;
  RemoteSeat remote(host, [&](const std::string&) {
    int again[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, again) != 0) return false;
    host = LineLink(again[0]);
    back = std::make_unique<LineLink>(again[1]);
    back->OnReceived([&second](const std::string& line) { second.Heard(line); });
    secondGuest = std::thread([&] {
      GuestView view;
      (void)PlayAsGuest(*back, view, FirstFit, [](const std::string&) {});
      back->Close();
    });
    return true;
  });
  SeededSource source(seed);
  DealEngine engine(source);
  engine.NewGame();
  ComputerChooser classic(OpponentKind::kClassic);
  ChooserSeat hostSeat(classic);
  RemoteView view(host, kComputer);
  Played played;
  played.End = RunGame(engine, {&hostSeat, &remote}, view);
  host.Close();
  firstGuest.join();
  if (secondGuest.joinable()) secondGuest.join();
  played.Scores = engine.Scores();
  played.Stats = engine.State().Stats;
  played.Winner = engine.Winner();
  played.Guests = (dropAt > 0 ? second : first).Finished("Bea");
  return played;
}

// Each pair of the host's, the other way round.
std::array<int, 3> Mirrored(const std::array<int, 3>& pair) {
  return {0, pair[kComputer], pair[kPerson]};
}

TEST(GuestTally, AGameHeardFromItsCutIsTheHostsGameSeenFromTheOtherSide) {
  int heels = 0;  // so that the seeds turn a jack up for one side or the other
  for (const std::uint64_t seed : {1U, 2U, 3U, 4U, 5U, 6U}) {
    const Played p = PlayAndTally(seed);
    ASSERT_EQ(p.End, GameEnd::kOver) << seed;
    const FinishedGame& g = p.Guests;
    EXPECT_EQ(g.Person, "Bea");
    ASSERT_TRUE(g.Tallied) << seed;
    EXPECT_EQ(g.Winner, p.Winner == kComputer ? kPerson : kComputer) << seed;
    EXPECT_EQ(g.Scores, Mirrored(p.Scores)) << seed;
    EXPECT_EQ(g.Stats.Deals, p.Stats.Deals) << seed;
    EXPECT_EQ(g.Stats.Play, Mirrored(p.Stats.Play)) << seed;
    EXPECT_EQ(g.Stats.Hands, Mirrored(p.Stats.Hands)) << seed;
    EXPECT_EQ(g.Stats.Cribs, Mirrored(p.Stats.Cribs)) << seed;
    EXPECT_EQ(g.Stats.Heels, Mirrored(p.Stats.Heels)) << seed;
    EXPECT_EQ(g.Stats.BestHand, Mirrored(p.Stats.BestHand)) << seed;
    EXPECT_EQ(g.Stats.BestCrib, Mirrored(p.Stats.BestCrib)) << seed;
    heels += g.Stats.Heels[kPerson] + g.Stats.Heels[kComputer];
  }
  EXPECT_GT(heels, 0);
}

// Sitting down again, the guest's process has not heard the deals before:
// it keeps the winner and the score alone.
TEST(GuestTally, AGuestWhoSatDownAgainKnowsTheScoreAlone) {
  for (const std::uint64_t seed : {1U, 4U}) {
    const Played p = PlayAndTally(seed, /*dropAt=*/3);
    ASSERT_EQ(p.End, GameEnd::kOver) << seed;
    EXPECT_FALSE(p.Guests.Tallied) << seed;
    EXPECT_EQ(p.Guests.Scores, Mirrored(p.Scores)) << seed;
    EXPECT_EQ(p.Guests.Winner, p.Winner == kComputer ? kPerson : kComputer) << seed;
  }
}

TEST(GuestTally, AGameNotOverHasNoWinner) {
  GuestTally tally;
  for (const char* line : {"cut you 5H them KD", "deal you", "turnup JS", "score 2 0"})
    tally.Heard(line);
  const FinishedGame g = tally.Finished("Bea");
  EXPECT_EQ(g.Winner, kNoSide);
  EXPECT_EQ(g.Stats.Heels, (std::array<int, 3>{0, 2, 0}));
}

}  // namespace
}  // namespace pegwarren
