// A game at a table kept by its host and begun again: the host started
// again on what it kept at any of its choices, the guest sitting down
// anew, goes on to the same end as the game played through, and the guest
// hears nothing of the choices made again, only where the game stands.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>
#include <vector>

#include "engine/game_engine.h"
#include "friend/guest_table.h"
#include "friend/table_host.h"
#include "program/friend_table.h"
#include "program/kept_table_game.h"
#include "record/kept_game_file.h"
#include "support/scripted_player.h"
#include "support/temp_dir.h"

namespace pegwarren {
namespace {

using testing::Harness;
using testing::ReadWholeFile;
using testing::ScriptedPlayer;
using testing::TempDir;

// The guest's way: the first two cards away, the first card that fits,
// none of its points claimed when it counts its own.
std::optional<std::string> FirstFit(const GuestView& view, const std::string& what) {
  if (what.rfind("claim ", 0) == 0) return "claim 0";
  if (what == "away") return "away " + view.Hand[0] + " " + view.Hand[1];
  for (const std::string& card : view.Hand)
    if (CardFromName(card)->Pips + view.Count <= 31) return "lay " + card;
  return "go";
}

struct Guest {
  TableCounting Counting;
  GuestView View;
  std::vector<std::string> Shown;
  std::string Problem;
};

struct TableEnd {
  Side Winner = kNoSide;
  std::array<int, 3> Scores{};
  bool StillKept = true;
};

// One run of the host at a table in `folder`, its person the scripted
// player, the guest in a thread at the other end of the table's socket.
// `atChoice` is told of each of the host's choices.
TableEnd HostOnce(const std::string& folder, std::uint32_t seed, Guest& guest,
                  const std::function<void()>& atChoice = {}) {
  const TablePlace place = LocateTable(folder.c_str(), nullptr, nullptr);
  TableHost table;
  EXPECT_EQ(table.Open(place, {}), "");
  std::thread guestSide([&guest, place] {
    std::optional<SeatedGuest> seat = JoinTable(place, "Ann", guest.Problem, 10000, guest.Counting);
    if (!seat) return;
    guest.View.Them = seat->Name;
    (void)PlayAsGuest(seat->Link, guest.View, FirstFit,
                      [&guest](const std::string& shown) { guest.Shown.push_back(shown); });
  });
  std::optional<SeatedGuest> seated = table.WaitForGuest("Bea", 5000, {});
  EXPECT_TRUE(seated);
  TableEnd end;
  if (seated) {
    TurnAwayAllBut(table, *seated);
    const RecordLocation where = LocateKeptFriendGame(folder.c_str(), nullptr);
    GameKeeper keeper(where, /*atTable=*/true);
    const GameKeeper::Opening opening = keeper.Open();
    TableKeeping keeping{&keeper, std::nullopt, std::nullopt};
    if (opening.Outcome == GameKeeper::Found::kGame) {
      std::string problem;
      keeping.Start = StartOf(opening.Game, problem);
      EXPECT_TRUE(keeping.Start) << problem;
      keeping.GuestCounting = CountingOfWord(opening.Game.Table->GuestCounting);
    }
    GameOptions options;
    options.AgainstPerson = true;
    Harness h(seed, options);
    ScriptedPlayer player(h, 1);
    std::size_t lastMade = SIZE_MAX;
    h.Console.BeforeEachStep([&](ScriptedConsole& c) {
      const std::string first = c.Text(2, 9, 18);
      const bool choosing =
          first == "which is the first" || first.rfind("which card do you", 0) == 0;
      if (!choosing || Log(h.State).Decisions.size() == lastMade) return;
      lastMade = Log(h.State).Decisions.size();
      if (atChoice) atChoice();
    });
    std::string why;
    try {
      end.Winner = PlayHostedGame(h.State, table, "Bea", *seated, why, std::move(keeping));
    } catch (const std::exception& fault) {
      ADD_FAILURE() << "the host's game ended with " << fault.what();
    }
    end.Scores = Engine(h.State).Scores();
    end.StillKept = std::filesystem::exists(where.Path);
    seated->Link.Close();
  }
  guestSide.join();
  return end;
}

// The guest counting its own cards with muggins, its claims of none in
// the kept log, is the second case; begun again, its way of counting is the
// kept game's, whatever the guest who sits down says.
TEST(KeptTableGame, BegunAgainAtAnyChoiceOfTheHostsItEndsAsThePlayedGame) {
  for (const auto& [seed, counting] :
       {std::pair{3U, TableCounting{}}, std::pair{17U, TableCounting{true, true}}}) {
    TempDir played;
    const std::string kept = LocateKeptFriendGame(played.Path().c_str(), nullptr).Path;
    std::vector<std::string> keptAtChoice;
    Guest guest;
    guest.Counting = counting;
    const TableEnd through = HostOnce(played.Path(), seed, guest, [&] {
      if (std::filesystem::exists(kept)) keptAtChoice.push_back(ReadWholeFile(kept));
    });
    ASSERT_NE(through.Winner, kNoSide) << seed << ": " << guest.Problem;
    EXPECT_FALSE(through.StillKept) << "a game over is no longer kept";
    ASSERT_GT(keptAtChoice.size(), 20U) << seed;
    for (std::size_t at = 0; at < keptAtChoice.size(); at += 3) {
      TempDir again;
      ASSERT_EQ(ReplaceFileWhole(LocateKeptFriendGame(again.Path().c_str(), nullptr).Path,
                                 keptAtChoice[at], true),
                std::nullopt);
      Guest back;
      back.Counting = TableCounting{!counting.Claims, false};
      const TableEnd resumed = HostOnce(again.Path(), /*seed=*/999, back);
      EXPECT_EQ(resumed.Scores, through.Scores) << seed << ", kept at choice " << at;
      EXPECT_EQ(resumed.Winner, through.Winner) << seed << ", kept at choice " << at;
      EXPECT_FALSE(resumed.StillKept);
      // The guest's own picture agrees, and it was told first where the
      // game stood, nothing of the choices made again.
      EXPECT_EQ(back.View.Yours, through.Scores[kComputer]) << seed << ", at " << at;
      ASSERT_FALSE(back.Shown.empty()) << back.Problem;
      EXPECT_EQ(back.Shown.front().rfind("Back at the table. Your cards: ", 0), 0U)
          << seed << ", at " << at << ": " << back.Shown.front();
    }
  }
}

}  // namespace
}  // namespace pegwarren
