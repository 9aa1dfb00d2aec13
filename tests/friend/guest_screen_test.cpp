// The guest's full screen over a socket pair: a scripted person at each
// terminal plays a whole seeded game, the host's on the host's engine and
// the guest's on the copy of the table it is sent, and the guest's screen
// never shows a card of the host's before it is laid or the count-up.
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <set>
#include <string>
#include <thread>

#include "console/console.h"
#include "engine/game_engine.h"
#include "flow/friend_match.h"
#include "flow/guest_match.h"
#include "flow/match.h"
#include "friend/remote_seat.h"
#include "friend/table_events.h"
#include "rules/game_loop.h"
#include "support/scripted_player.h"

namespace pegwarren {
namespace {

using testing::Harness;
using testing::ScriptedPlayer;

// The scripted person's way as a chooser: the first two cards of the hand
// row away, the first card of the row that fits.
class FirstFitChooser final : public Chooser {
 public:
  std::pair<int, int> LayAway(DealEngine&, Side) override { return {1, 2}; }
  int Lay(DealEngine& engine, Side side) override {
    std::array<int, 5> slots{};
    (void)PlayableSlots(engine.UnplayedOf(side), engine.PipCount(), slots);
    return slots[1];
  }
};

GameOptions AgainstPerson(const std::string& name) {
  GameOptions options;
  options.AgainstPerson = true;
  options.OtherName = name;
  return options;
}

// The cards face up on the card table's lines that hold the other side's:
// its hand (row 9) and the crib lines (rows 11 and 17), but for the
// guest's own two there.
std::set<std::string> FaceUpOnTheOtherSide(const Harness& guest) {
  std::set<std::string> own;
  const DealState& mirror = Engine(guest.State).State();
  for (const Card& card : mirror.Hands[kPerson]) own.insert(card.Name());
  for (const Card& card : mirror.LaidAwayCards[kPerson]) own.insert(card.Name());
  for (const Card& card : guest.State.Discarding.Crib) own.insert(card.Name());
  std::set<std::string> cards;
  for (const int row : {9, 11, 17})
    for (int slot = 0; slot < kDealtCards; ++slot)
      if (const std::optional<Card> card = testing::CardAt(guest.Console, 36 + 3 * slot, row))
        if (own.count(card->Name()) == 0) cards.insert(card->Name());
  return cards;
}

// The count-up has begun on the screen: its words are in the message area.
bool CountUpShown(const ScriptedConsole& console) {
  const std::string first = console.Text(2, 9, 23);
  for (const char* word : {"count up", "count first", "hand count", "crib score"})
    if (first.find(word) != std::string::npos) return true;
  return false;
}

struct TwoScreens {
  GameEnd HostEnd = GameEnd::kQuit, GuestEnd = GameEnd::kQuit;
  std::array<int, 3> HostScores{}, GuestScores{};
  std::string GuestWhy, GuestFailure;
  std::vector<std::string> HostFaults, GuestFaults;
  std::vector<std::string> Shown;  // host cards face up on the guest's screen too soon
  int GuestPrompts = 0;
  int GuestMuggins = 0;  // waits at "Muggins! You take N" on the guest's screen
};

TwoScreens PlayOnTwoScreens(std::uint32_t seed, bool hostCountsWithMuggins = false,
                            bool guestCountsWithMuggins = false) {
  TwoScreens result;
  int fds[2];
  EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
  LineLink hostLink(fds[0]), guestLink(fds[1]);
  GameOptions hostOptions = AgainstPerson("Ann");
  hostOptions.CountYourself = hostOptions.Muggins = hostCountsWithMuggins;
  Harness host(seed, hostOptions);
  GameOptions guestOptions = AgainstPerson("Bea");
  guestOptions.CountYourself = guestOptions.Muggins = guestCountsWithMuggins;
  Harness guest(seed + 1000, guestOptions);
  ScriptedPlayer hostPlayer(host, 1), guestPlayer(guest, 1);
  guest.Console.BeforeEachStep([&](ScriptedConsole& console) {
    ++result.GuestPrompts;
    if (console.Text(2, 13, 23).rfind("Muggins! You take ", 0) == 0) ++result.GuestMuggins;
    if (CountUpShown(console)) return;
    for (const std::string& card : FaceUpOnTheOtherSide(guest))
      result.Shown.push_back(card + " at prompt " + std::to_string(result.GuestPrompts) + "\n" +
                             console.TextDump());
  });
  std::thread guestSide([&] {
    try {
      NewGame(guest.State);
      result.GuestEnd = PlayGuestGame(guest.State, guestLink, result.GuestWhy);
    } catch (const std::exception& e) {
      result.GuestFailure = e.what();
    }
    guestLink.Close();
  });
  NewGame(host.State);
  Engine(host.State).SetClaims(kComputer, guestCountsWithMuggins, guestCountsWithMuggins);
  RemoteSeat seat(hostLink);
  RemoteView view(hostLink, kComputer);
  result.HostEnd = PlayFriendGame(host.State, seat, view);
  hostLink.Close();
  guestSide.join();
  result.HostScores = Engine(host.State).Scores();
  result.GuestScores = Engine(guest.State).Scores();
  result.HostFaults = hostPlayer.Report().Faults;
  result.GuestFaults = guestPlayer.Report().Faults;
  return result;
}

TEST(GuestScreen, AWholeSeededGameOnBothScreensIsTheGameAtOneTable) {
  for (const std::uint32_t seed : {3U, 11U}) {
    const TwoScreens game = PlayOnTwoScreens(seed);
    ASSERT_EQ(game.GuestFailure, "") << seed;
    ASSERT_EQ(game.HostEnd, GameEnd::kOver) << seed;
    ASSERT_EQ(game.GuestEnd, GameEnd::kOver) << seed << ": " << game.GuestWhy;
    // The same moves at one table, from the same seed.
    Harness alone(seed);
    NewGame(alone.State);
    FirstFitChooser firstFit;
    ASSERT_EQ(PlayToEnd(Engine(alone.State), firstFit, firstFit), GameEnd::kOver);
    const std::array<int, 3> scores = Engine(alone.State).Scores();
    EXPECT_EQ(game.HostScores, scores) << seed;
    // The guest's own score first, as its screen has it.
    EXPECT_EQ(game.GuestScores[kPerson], scores[kComputer]) << seed;
    EXPECT_EQ(game.GuestScores[kComputer], scores[kPerson]) << seed;
    for (const std::string& fault : game.HostFaults) ADD_FAILURE() << "host: " << fault;
    for (const std::string& fault : game.GuestFaults) ADD_FAILURE() << "guest: " << fault;
    EXPECT_GT(game.GuestPrompts, 20) << seed;
    EXPECT_TRUE(game.Shown.empty()) << seed << ": " << game.Shown.front();
  }
}

TEST(GuestScreen, TheGuestCountsItsOwnHandOnItsScreen) {
  const TwoScreens game = PlayOnTwoScreens(5, false, /*guestCountsWithMuggins=*/true);
  ASSERT_EQ(game.GuestFailure, "");
  ASSERT_EQ(game.HostEnd, GameEnd::kOver);
  ASSERT_EQ(game.GuestEnd, GameEnd::kOver) << game.GuestWhy;
  EXPECT_EQ(game.GuestScores[kPerson], game.HostScores[kComputer]);
  for (const std::string& fault : game.GuestFaults) ADD_FAILURE() << "guest: " << fault;
}

// The host counts its own hand with muggins: its low claims give the guest
// the points missed, on both screens, and the two still agree.
TEST(GuestScreen, TheHostsOwnCountsAndMugginsReachTheGuestsScreen) {
  const TwoScreens game = PlayOnTwoScreens(5, /*hostCountsWithMuggins=*/true);
  ASSERT_EQ(game.GuestFailure, "");
  ASSERT_EQ(game.HostEnd, GameEnd::kOver);
  ASSERT_EQ(game.GuestEnd, GameEnd::kOver) << game.GuestWhy;
  EXPECT_EQ(game.GuestScores[kPerson], game.HostScores[kComputer]);
  EXPECT_EQ(game.GuestScores[kComputer], game.HostScores[kPerson]);
  for (const std::string& fault : game.HostFaults) ADD_FAILURE() << "host: " << fault;
  // The guest's referee knows the other side only as the computer, whose
  // counts peg what the cards make: a host's low claim is what it pegged.
  for (const std::string& fault : game.GuestFaults)
    if (fault.find("' pegged ") == std::string::npos) ADD_FAILURE() << "guest: " << fault;
  EXPECT_GT(game.GuestMuggins, 0);
  EXPECT_TRUE(game.Shown.empty()) << game.Shown.front();
}

}  // namespace
}  // namespace pegwarren

namespace pegwarren {
namespace {

// A line of the host's that is wrong closes the guest's link with its
// reason; the guest's screen is left as it stood, nothing read past it.
TEST(GuestScreen, AWrongLineOfTheHostsClosesTheLinkWithItsReason) {
  struct Case {
    std::string Line, Why;
  };
  const Case cases[] = {
      {"see laid 2 5H", "the table sent a line cut short"},
      {"see state | 7", "the table sent a number out of its place"},
      {"laid them XX count 5", "the table sent what this game does not speak"},
      {"see " + std::string(kMaxHostLineBytes, 'x'), "the table sent a line too long"},
      {"bye the host left the game", "the host left the game"},
  };
  for (const Case& c : cases) {
    int fds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    LineLink host(fds[0]), guest(fds[1]);
    Harness h(1, AgainstPerson("Bea"));
    NewGame(h.State);
    host.SetLongestLine(kMaxHostLineBytes + 8);
    ASSERT_TRUE(host.Send(c.Line));
    std::string why;
    EXPECT_EQ(PlayGuestGame(h.State, guest, why), GameEnd::kQuit) << c.Line;
    EXPECT_EQ(why, c.Why) << c.Line.substr(0, 40);
  }
}

}  // namespace
}  // namespace pegwarren

namespace pegwarren {
namespace {

// F10 at the guest's own pause leaves the game: the host is told quit.
TEST(GuestScreen, F10AtAPauseLeavesTheGameAndTellsTheHost) {
  int fds[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
  LineLink host(fds[0]), guest(fds[1]);
  Harness h(1, AgainstPerson("Bea"));
  NewGame(h.State);
  SeenEvent cut;
  cut.What = SeenEvent::Kind::kCut;
  ASSERT_TRUE(host.Send(SeenLine(cut, DealState{})));
  h.Console.Function(scan::kF10);
  std::string why;
  EXPECT_EQ(PlayGuestGame(h.State, guest, why), GameEnd::kQuit);
  EXPECT_EQ(why, "you left the game");
  EXPECT_EQ(host.Read(1000).Line, "quit");
  EXPECT_EQ(host.Read(1000).What, LineLink::Got::kClosed);
}

}  // namespace
}  // namespace pegwarren
