// Whole games between the host's engine and a guest at the other end of a
// socket pair: the guest plays from the lines it is sent alone, and is
// never told a card of the host's before that card is laid or counted.
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "friend/guest_table.h"
#include "friend/remote_seat.h"
#include "friend/table_events.h"
#include "rules/computer_chooser.h"
#include "rules/game_loop.h"
#include "rules/random_source.h"

namespace pegwarren {
namespace {

// The guest's way, from its view alone: the first two cards away, the
// first card that fits, else go.
std::optional<std::string> FirstFit(const GuestView& view, const std::string& what) {
  if (what == "away") return "away " + view.Hand[0] + " " + view.Hand[1];
  for (const std::string& card : view.Hand)
    if (CardFromName(card)->Pips + view.Count <= 31) return "lay " + card;
  return "go";
}

// The same way as a chooser on the host's engine, to play the game again
// without the socket.
class FirstFitChooser final : public Chooser {
 public:
  std::pair<int, int> LayAway(DealEngine&, Side) override { return {1, 2}; }
  int Lay(DealEngine& engine, Side side) override {
    std::array<int, 5> slots{};
    (void)PlayableSlots(engine.UnplayedOf(side), engine.PipCount(), slots);
    return slots[1];
  }
};

std::set<std::string> CardsNamed(const std::string& line) {
  std::set<std::string> cards;
  std::istringstream in(line);
  for (std::string word; in >> word;)
    if (word.size() == 2 && CardFromName(word)) cards.insert(word);
  return cards;
}

// The host's cards the guest may not know yet: its hand unless laid or
// counted, its two in the crib until the crib is counted; from the
// count-up on, every card is on both screens, and so are the last deal's
// until the next is dealt.
std::set<std::string> HiddenFromGuest(const DealEngine& e, const std::string& line) {
  std::set<std::string> hidden;
  const DealState& s = e.State();
  if (s.Step == DealStep::kCountPone || s.Step == DealStep::kCountDealer ||
      s.Step == DealStep::kCountCrib || s.Step == DealStep::kDeal)
    return hidden;
  const bool handCounted = line.rfind("counted them hand", 0) == 0 ||
                           s.Step == DealStep::kCountDealer || s.Step == DealStep::kCountCrib ||
                           (s.Step == DealStep::kStartDeal);
  const bool cribCounted =
      line.rfind("counted", 0) == 0 && line.find(" crib ") != std::string::npos;
  if (s.Step == DealStep::kLayAway) {
    for (int slot = 1; slot <= kDealtCards; ++slot)
      if (!s.Hands[kPerson][slot].IsBlank()) hidden.insert(s.Hands[kPerson][slot].Name());
  } else if (!handCounted) {
    for (const Card& card : s.Play.Held[kPerson])
      if (!card.IsBlank()) hidden.insert(card.Name());
  }
  if (!cribCounted && s.Step != DealStep::kStartDeal)
    for (int n = 1; n <= 2; ++n)
      if (!s.LaidAwayCards[kPerson][n].IsBlank()) hidden.insert(s.LaidAwayCards[kPerson][n].Name());
  return hidden;
}

struct PlayedGame {
  GameEnd End = GameEnd::kQuit;
  std::array<int, 3> Scores{};
  std::vector<std::string> Told;  // every line the guest was sent
  std::vector<std::string> Leaks;
  std::string GuestsLastWord;
  GuestView Guest;
};

PlayedGame PlayOverSocket(std::uint64_t seed, const GuestAnswer& answer) {
  int fds[2];
  EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
  LineLink host(fds[0]), guest(fds[1]);
  PlayedGame game;
  SeededSource source(seed);
  DealEngine engine(source);
  engine.NewGame();
  host.OnSent([&](const std::string& line) {
    game.Told.push_back(line);
    for (const std::string& card : CardsNamed(line))
      if (HiddenFromGuest(engine, line).count(card) != 0) game.Leaks.push_back(line);
  });
  std::thread guestSide([&] {
    game.GuestsLastWord = PlayAsGuest(guest, game.Guest, answer, [](const std::string&) {});
    guest.Close();
  });
  ComputerChooser classic(OpponentKind::kClassic);
  ChooserSeat hostSeat(classic);
  RemoteSeat remote(host);
  RemoteView view(host, kComputer);
  game.End = RunGame(engine, {&hostSeat, &remote}, view);
  host.Close();
  guestSide.join();
  game.Scores = engine.Scores();
  return game;
}

TEST(RemoteGame, AWholeSeededGameOverTheSocketIsTheGamePlayedAtOneTable) {
  for (const std::uint64_t seed : {1U, 2U, 3U, 4U, 5U}) {
    const PlayedGame game = PlayOverSocket(seed, FirstFit);
    ASSERT_EQ(game.End, GameEnd::kOver) << seed;
    SeededSource source(seed);
    DealEngine alone(source);
    alone.NewGame();
    ComputerChooser classic(OpponentKind::kClassic);
    FirstFitChooser firstFit;
    ASSERT_EQ(PlayToEnd(alone, classic, firstFit), GameEnd::kOver);
    EXPECT_EQ(game.Scores, alone.Scores()) << seed;
    // The guest's picture agrees with the host's game.
    EXPECT_EQ(game.Guest.Yours, alone.Score(kComputer)) << seed;
    EXPECT_EQ(game.Guest.Theirs, alone.Score(kPerson)) << seed;
    EXPECT_EQ(game.Guest.Winner, alone.Winner() == kComputer ? "you" : "them") << seed;
    EXPECT_TRUE(game.Leaks.empty()) << seed << ": " << game.Leaks.front();
  }
}

// A guest that answers from a script of lines, then plays on by FirstFit.
GuestAnswer Scripted(std::vector<std::string> lines) {
  auto left = std::make_shared<std::vector<std::string>>(std::move(lines));
  return [left](const GuestView& view, const std::string& what) -> std::optional<std::string> {
    if (left->empty()) return FirstFit(view, what);
    std::string line = left->front();
    left->erase(left->begin());
    if (line == "<not held>") {
      for (int rank = 1; rank <= 13; ++rank) {
        const std::string card = MakeCard(1, rank).Name();
        if (std::find(view.Hand.begin(), view.Hand.end(), card) == view.Hand.end())
          return (what == "away" ? "away " + view.Hand[0] + " " : "lay ") + card;
      }
    }
    return line;
  };
}

bool WasTold(const PlayedGame& game, const std::string& start) {
  return std::any_of(game.Told.begin(), game.Told.end(),
                     [&](const std::string& line) { return line.rfind(start, 0) == 0; });
}

TEST(RemoteGame, AMoveTheRulesRefuseIsAnsweredAndAskedAgain) {
  const PlayedGame game = PlayOverSocket(7, Scripted({"<not held>", "go", "lay TD TD"}));
  // The bad discard and the wrong verb are answered; the game goes on to
  // the end (the last line is no move at all, and closes the seat).
  EXPECT_TRUE(WasTold(game, "no you do not hold")) << game.Told.size();
  EXPECT_TRUE(WasTold(game, "no it is time to lay two cards away"));
  EXPECT_EQ(game.End, GameEnd::kQuit);
  EXPECT_TRUE(WasTold(game, "bye lay takes one card"));
  EXPECT_EQ(game.GuestsLastWord, "lay takes one card");
}

TEST(RemoteGame, GarbageClosesTheSeatAndLeavesTheGameWhereItStands) {
  const PlayedGame game = PlayOverSocket(8, Scripted({"\x1b[2J"}));
  EXPECT_EQ(game.End, GameEnd::kQuit);
  EXPECT_TRUE(WasTold(game, "bye a line with control characters"));
}

TEST(RemoteGame, TheGuestLeavingIsAQuit) {
  const PlayedGame game = PlayOverSocket(9, Scripted({"quit"}));
  EXPECT_EQ(game.End, GameEnd::kQuit);
  EXPECT_EQ(game.GuestsLastWord, "you left the game");
}

}  // namespace
}  // namespace pegwarren

namespace pegwarren {
namespace {

// The guest's terminal closes at its `dropAt`th card of the play; a new
// guest sits down at once and plays on by FirstFit from what it is told.
TEST(RemoteGame, AGuestDroppedInThePlaySitsDownAgainAtTheSameChoice) {
  for (const std::uint64_t seed : {1U, 4U}) {
    int fds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    LineLink host(fds[0]);
    auto first = std::make_unique<LineLink>(fds[1]);
    int plays = 0;
    std::thread firstGuest([&] {
      GuestView view;
      (void)PlayAsGuest(
          *first, view,
          [&](const GuestView& v, const std::string& what) -> std::optional<std::string> {
            if (what == "play" && ++plays == 3) {
              first->Close();  // as a dropped connection
              return "go";
            }
            return FirstFit(v, what);
          },
          [](const std::string&) {});
    });
    std::unique_ptr<LineLink> second;
    std::thread secondGuest;
    GuestView back;
    std::vector<std::string> backShown;
    int rejoins = 0;
    RemoteSeat remote(host, [&](const std::string&) {
      ++rejoins;
      int again[2];
      if (::socketpair(AF_UNIX, SOCK_STREAM, 0, again) != 0) return false;
      host = LineLink(again[0]);
      second = std::make_unique<LineLink>(again[1]);
      secondGuest = std::thread([&] {
        (void)PlayAsGuest(*second, back, FirstFit,
                          [&](const std::string& text) { backShown.push_back(text); });
        second->Close();
      });
      return true;
    });
    SeededSource source(seed);
    DealEngine engine(source);
    engine.NewGame();
    ComputerChooser classic(OpponentKind::kClassic);
    ChooserSeat hostSeat(classic);
    RemoteView view(host, kComputer);
    EXPECT_EQ(RunGame(engine, {&hostSeat, &remote}, view), GameEnd::kOver) << seed;
    host.Close();
    firstGuest.join();
    if (secondGuest.joinable()) secondGuest.join();
    EXPECT_EQ(rejoins, 1) << seed;
    // The same game as without the drop: the choice was asked again.
    SeededSource again(seed);
    DealEngine alone(again);
    alone.NewGame();
    FirstFitChooser firstFit;
    ASSERT_EQ(PlayToEnd(alone, classic, firstFit), GameEnd::kOver);
    EXPECT_EQ(engine.Scores(), alone.Scores()) << seed;
    ASSERT_FALSE(backShown.empty());
    EXPECT_EQ(backShown.front().rfind("Back at the table. Your cards: ", 0), 0U)
        << backShown.front();
    EXPECT_EQ(back.Yours, alone.Score(kComputer)) << seed;
  }
}

TEST(RemoteGame, AGuestWhoDoesNotComeBackLeavesTheGame) {
  int fds[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
  LineLink host(fds[0]);
  ::close(fds[1]);
  std::string waitedFor;
  RemoteSeat remote(host, [&](const std::string& why) {
    waitedFor = why;
    return false;  // the host pressed F10
  });
  SeededSource source(2);
  DealEngine engine(source);
  engine.NewGame();
  ComputerChooser classic(OpponentKind::kClassic);
  ChooserSeat hostSeat(classic);
  RemoteView view(host, kComputer);
  EXPECT_EQ(RunGame(engine, {&hostSeat, &remote}, view), GameEnd::kQuit);
  EXPECT_EQ(remote.Closed(), "the guest's terminal closed");
}

}  // namespace
}  // namespace pegwarren

namespace pegwarren {
namespace {

TEST(RemoteGame, AMoveBeforeTheGuestIsAskedIsOutOfTurnAndGarbageThenClosesTheSeat) {
  int fds[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
  LineLink host(fds[0]), guest(fds[1]);
  SeededSource source(1);
  DealEngine engine(source);
  engine.NewGame();
  RemoteView view(host, kComputer);
  guest.SetLongestLine(kMaxHostLineBytes);
  ASSERT_TRUE(guest.Send("lay 5H"));
  const GoEvent go{true, kPerson};
  (void)view.OnGo(engine, go);
  EXPECT_EQ(guest.Read(1000).Line, "no it is not your turn");
  EXPECT_EQ(guest.Read(1000).Line, "go them");
  EXPECT_EQ(guest.Read(1000).Line.rfind("see go 2 | ", 0), 0U);
  ASSERT_TRUE(guest.Send("lay"));
  (void)view.OnGo(engine, go);
  EXPECT_EQ(guest.Read(1000).Line, "bye lay takes one card");
  EXPECT_FALSE(host.Open());
  EXPECT_EQ(guest.Read(1000).What, LineLink::Got::kClosed);
}

}  // namespace
}  // namespace pegwarren

namespace pegwarren {
namespace {

// F10 at a pause of the guest's own screen: its quit comes while it is not
// asked, and the game ends at the host's next event.
TEST(RemoteGame, AQuitAtTheGuestsPauseEndsTheGameAtTheNextEvent) {
  int fds[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
  LineLink host(fds[0]), guest(fds[1]);
  SeededSource source(1);
  DealEngine engine(source);
  engine.NewGame();
  RemoteView view(host, kComputer);
  const GoEvent go{true, kPerson};
  EXPECT_EQ(view.OnGo(engine, go), Reaction::kWentOn);
  ASSERT_TRUE(guest.Send("quit"));
  EXPECT_EQ(view.OnGo(engine, go), Reaction::kQuit);
  EXPECT_TRUE(view.GuestLeft());
  guest.SetLongestLine(kMaxHostLineBytes);
  EXPECT_EQ(guest.Read(1000).Line, "go them");
  EXPECT_EQ(guest.Read(1000).Line.rfind("see go", 0), 0U);
  EXPECT_EQ(guest.Read(1000).Line, "bye you left the game");
  EXPECT_EQ(guest.Read(1000).What, LineLink::Got::kClosed);
}

}  // namespace
}  // namespace pegwarren
