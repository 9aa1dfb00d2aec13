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
#include "friend/table_protocol.h"
#include "rules/claim.h"
#include "rules/computer_chooser.h"
#include "rules/game_loop.h"
#include "rules/hand_count.h"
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
  // The crib is shown when it is counted, or to a guest who claims it.
  const bool cribCounted = (line.rfind("counted", 0) == 0 || line.rfind("claim", 0) == 0) &&
                           line.find(" crib ") != std::string::npos;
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

// Each side's way of counting, and the host's seat where it is not the
// classic computer's.
struct Counting {
  TableCounting Host, Guest;
  Seat* HostSeat = nullptr;
};

PlayedGame PlayOverSocket(std::uint64_t seed, const GuestAnswer& answer,
                          const Counting& counting = {}) {
  int fds[2];
  EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
  LineLink host(fds[0]), guest(fds[1]);
  PlayedGame game;
  SeededSource source(seed);
  DealEngine engine(source);
  engine.NewGame();
  engine.SetClaims(kPerson, counting.Host.Claims, counting.Host.Muggins);
  engine.SetClaims(kComputer, counting.Guest.Claims, counting.Guest.Muggins);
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
  Seat* hostsOwn = counting.HostSeat != nullptr ? counting.HostSeat : &hostSeat;
  game.End = RunGame(engine, {hostsOwn, &remote}, view);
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

// Claims one count low, by one point, the first time its cards make any;
// every other count right.
class OneLowClaim {
 public:
  int Claim(int total) {
    if (lowered_ || total == 0) return total;
    lowered_ = true;
    return total - 1;
  }

 private:
  bool lowered_ = false;
};

// A chooser's seat whose claims are a OneLowClaim's.
class LowOnceSeat final : public Seat {
 public:
  explicit LowOnceSeat(Chooser& chooser) : seat_(chooser) {}
  SeatAnswer<std::pair<int, int>> LayAway(DealEngine& e, Side side) override {
    return seat_.LayAway(e, side);
  }
  SeatAnswer<PlayChoice> Play(DealEngine& e, Side side) override { return seat_.Play(e, side); }
  SeatAnswer<int> Claim(DealEngine& e, Side) override {
    return SeatAnswer<int>::Of(low_.Claim(e.PartsToCount().Total()));
  }

 private:
  ChooserSeat seat_;
  OneLowClaim low_;
};

// The guest plays by FirstFit and counts from the cards it is shown, one
// count low.
GuestAnswer FirstFitLowOnce() {
  auto low = std::make_shared<OneLowClaim>();
  return [low](const GuestView& view, const std::string& what) -> std::optional<std::string> {
    if (what.rfind("claim ", 0) != 0) return FirstFit(view, what);
    CardRow four{};
    for (std::size_t i = 0; i < view.ToCount.size() && i < 4; ++i)
      four[i + 1] = *CardFromName(view.ToCount[i]);
    const HandCount parts = CountFour(four, *CardFromName(view.TurnUp), what == "claim crib");
    return "claim " + std::to_string(low->Claim(TrueCount(parts)));
  };
}

bool ToldLine(const PlayedGame& game, const std::string& start) {
  return std::any_of(game.Told.begin(), game.Told.end(),
                     [&](const std::string& line) { return line.rfind(start, 0) == 0; });
}

TEST(RemoteGame, BothSidesClaimWithMugginsAndTheGameIsTheOnePlayedAtOneTable) {
  const TableCounting muggins{true, true};
  for (const std::uint64_t seed : {1U, 2U, 3U}) {
    ComputerChooser hostsChooser(OpponentKind::kClassic);
    LowOnceSeat hostSeat(hostsChooser);
    const PlayedGame game = PlayOverSocket(seed, FirstFitLowOnce(), {muggins, muggins, &hostSeat});
    ASSERT_EQ(game.End, GameEnd::kOver) << seed;
    // The same moves and claims on one engine, without the socket.
    SeededSource source(seed);
    DealEngine alone(source);
    alone.NewGame();
    alone.SetClaims(kPerson, true, true);
    alone.SetClaims(kComputer, true, true);
    ComputerChooser classic(OpponentKind::kClassic);
    FirstFitChooser firstFit;
    LowOnceSeat person(classic), guest(firstFit);
    DealListener nobody;
    ASSERT_EQ(RunGame(alone, {&person, &guest}, nobody), GameEnd::kOver) << seed;
    EXPECT_EQ(game.Scores, alone.Scores()) << seed;
    EXPECT_EQ(game.Guest.Yours, alone.Score(kComputer)) << seed;
    EXPECT_EQ(game.Guest.Theirs, alone.Score(kPerson)) << seed;
    const GameStats& stats = alone.State().Stats;
    EXPECT_EQ(stats.Muggins[kPerson], 1) << seed << ": the guest's one point short";
    EXPECT_EQ(stats.Muggins[kComputer], 1) << seed << ": the host's one point short";
    // Each claim and each muggins was told, both ways round.
    EXPECT_TRUE(ToldLine(game, "claimed you ")) << seed;
    EXPECT_TRUE(ToldLine(game, "claimed them ")) << seed;
    EXPECT_TRUE(ToldLine(game, "muggins you points 1")) << seed;
    EXPECT_TRUE(ToldLine(game, "muggins them points 1")) << seed;
    EXPECT_TRUE(ToldLine(game, "claiming hand ")) << seed;
    EXPECT_FALSE(ToldLine(game, "counted")) << seed << ": every count was claimed";
    EXPECT_TRUE(game.Leaks.empty()) << seed << ": " << game.Leaks.front();
  }
}

TEST(RemoteGame, AGuestCountedByTheRulesIsNeverAskedToClaim) {
  ComputerChooser hostsChooser(OpponentKind::kClassic);
  LowOnceSeat hostSeat(hostsChooser);
  const PlayedGame game = PlayOverSocket(4, FirstFit, {{true, true}, {}, &hostSeat});
  ASSERT_EQ(game.End, GameEnd::kOver);
  EXPECT_FALSE(ToldLine(game, "ask claim"));
  EXPECT_TRUE(ToldLine(game, "counted you hand "));
  EXPECT_TRUE(ToldLine(game, "claimed them "));
  EXPECT_TRUE(ToldLine(game, "muggins you points 1"));
}

// A seeded game played on by two choosers until the guest (the computer's
// side) is asked its first claim.
struct AtTheGuestsClaim {
  explicit AtTheGuestsClaim(std::uint64_t seed) : Source(seed), Engine(Source) {
    int fds[2];
    EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    Host = LineLink(fds[0]);
    Guest = LineLink(fds[1]);
    Engine.NewGame();
    Engine.SetClaims(kComputer, true, false);
    ComputerChooser a(OpponentKind::kClassic), b(OpponentKind::kClassic);
    ChooserSeat first(a), second(b);
    DealListener nobody;
    EXPECT_EQ(RunGame(Engine, {&first, &second}, nobody,
                      [](const DealEngine& e) { return e.Claimant() == kComputer; }),
              GameEnd::kStopped);
  }
  // The next lines of the plain terminal's, past the full screen's.
  std::vector<std::string> GuestReads(int lines) {
    Guest.SetLongestLine(kMaxHostLineBytes);
    std::vector<std::string> read;
    while (static_cast<int>(read.size()) < lines) {
      LineLink::Reading reading = Guest.Read(1000);
      if (reading.Line.rfind("see ", 0) != 0) read.push_back(std::move(reading.Line));
    }
    return read;
  }
  SeededSource Source;
  DealEngine Engine;
  LineLink Host, Guest;
};

TEST(RemoteGame, TheGuestsClaimIsAskedWithItsCardsAndOnlyAClaimItsCardsMakeIsTaken) {
  AtTheGuestsClaim at(2);
  const int total = at.Engine.PartsToCount().Total();
  const std::string over = "claim " + std::to_string(total + 1);
  for (const std::string& line : {std::string("lay 5H"), std::string("go"), over})
    ASSERT_TRUE(at.Guest.Send(line));
  ASSERT_TRUE(at.Guest.Send("claim " + std::to_string(total)));
  RemoteSeat remote(at.Host);
  const SeatAnswer<int> claim = remote.Claim(at.Engine, kComputer);
  ASSERT_TRUE(claim.Chosen);
  EXPECT_EQ(*claim.Chosen, total);
  const std::vector<std::string> read = at.GuestReads(5);
  EXPECT_EQ(read[0], ClaimingLine(at.Engine));
  EXPECT_EQ(read[0].rfind("claiming ", 0), 0U) << read[0];
  EXPECT_EQ(read[1], AskLine(at.Engine.Next()));
  EXPECT_EQ(read[2], "no it is time to say your points");
  EXPECT_EQ(read[3], "no it is time to say your points");
  EXPECT_EQ(read[4], "no that is more than the cards make");
}

TEST(RemoteGame, AClaimOfThirtyClosesTheSeatWithItsReason) {
  AtTheGuestsClaim at(2);
  ASSERT_TRUE(at.Guest.Send("claim 30"));
  RemoteSeat remote(at.Host);
  const SeatAnswer<int> claim = remote.Claim(at.Engine, kComputer);
  EXPECT_FALSE(claim.Chosen);
  EXPECT_EQ(claim.Why, Reaction::kQuit);
  EXPECT_EQ(remote.Closed(), "claim takes 0 to 29 points");
  const std::vector<std::string> read = at.GuestReads(3);
  EXPECT_EQ(read[2], "bye claim takes 0 to 29 points");
  EXPECT_EQ(at.Guest.Read(1000).What, LineLink::Got::kClosed);
}

TEST(RemoteGame, AClaimOutOfTurnOrInThePlayIsRefusedAndTheGameGoesOn) {
  int fds[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
  LineLink host(fds[0]), guest(fds[1]);
  SeededSource source(1);
  DealEngine engine(source);
  engine.NewGame();
  engine.SetClaims(kComputer, true, true);
  RemoteView view(host, kComputer);
  // Nobody asked the guest: its claim is out of turn.
  ASSERT_TRUE(guest.Send("claim 3"));
  (void)view.OnGo(engine, GoEvent{true, kPerson});
  guest.SetLongestLine(kMaxHostLineBytes);
  EXPECT_EQ(guest.Read(1000).Line, "no it is not your turn");
  EXPECT_EQ(guest.Read(1000).Line, "go them");
  EXPECT_EQ(guest.Read(1000).Line.rfind("see go ", 0), 0U);
  EXPECT_TRUE(host.Open());
  // Asked for a card, a claim is not one.
  ComputerChooser a(OpponentKind::kClassic), b(OpponentKind::kClassic);
  ChooserSeat first(a), second(b);
  DealListener nobody;
  ASSERT_EQ(RunGame(engine, {&first, &second}, nobody,
                    [](const DealEngine& e) {
                      return e.Next() == DealStep::kPlay && e.SideToAct() == kComputer;
                    }),
            GameEnd::kStopped);
  ASSERT_TRUE(guest.Send("claim 3"));
  ASSERT_TRUE(guest.Send("quit"));
  RemoteSeat remote(host);
  EXPECT_FALSE(remote.Play(engine, kComputer).Chosen);
  EXPECT_EQ(guest.Read(1000).Line.rfind("see state ", 0), 0U);
  EXPECT_EQ(guest.Read(1000).Line, "ask play");
  EXPECT_EQ(guest.Read(1000).Line, "no it is time to lay a card or say go");
  EXPECT_EQ(guest.Read(1000).Line, "bye you left the game");
}

}  // namespace
}  // namespace pegwarren

namespace pegwarren {
namespace {

// A guest whose terminal closes at its first claim sits down again and is
// asked the same count, with its cards, by the same lines.
TEST(RemoteGame, AGuestDroppedAtItsClaimIsAskedTheSameCountAgain) {
  AtTheGuestsClaim at(3);
  const std::string asked = ClaimingLine(at.Engine);
  at.Guest.Close();
  int again[2];
  LineLink back;
  RemoteSeat remote(at.Host, [&](const std::string&) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, again) != 0) return false;
    at.Host = LineLink(again[0]);
    back = LineLink(again[1]);
    return back.Send("claim 0");
  });
  const SeatAnswer<int> claim = remote.Claim(at.Engine, kComputer);
  ASSERT_TRUE(claim.Chosen);
  EXPECT_EQ(*claim.Chosen, 0);
  // The plain terminal's lines, past the full screen's.
  back.SetLongestLine(kMaxHostLineBytes);
  std::vector<std::string> read;
  for (LineLink::Reading r = back.Read(1000); r.What == LineLink::Got::kLine; r = back.Read(100))
    if (r.Line.rfind("see ", 0) != 0) read.push_back(r.Line);
  ASSERT_EQ(read.size(), 5U);
  EXPECT_EQ(read[0], "held") << "every card is laid by the count";
  EXPECT_EQ(read[3], asked);
  EXPECT_NE(asked.find(" turnup " + at.Engine.State().TurnUp.Name()), std::string::npos) << asked;
  EXPECT_EQ(read[4], AskLine(at.Engine.Next()));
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
