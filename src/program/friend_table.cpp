#include "program/friend_table.h"

#include <pwd.h>
#include <unistd.h>

#include <istream>
#include <ostream>

#include "engine/game_engine.h"
#include "engine/kept_replay.h"
#include "flow/friend_match.h"
#include "flow/guest_match.h"
#include "flow/match.h"
#include "flow/table_view.h"
#include "friend/guest_table.h"
#include "friend/remote_seat.h"
#include "friend/table_events.h"
#include "friend/table_protocol.h"
#include "input/mouse.h"
#include "program/keeping_listener.h"
#include "program/kept_game_offer.h"
#include "program/kept_table_game.h"
#include "screen/regions.h"

namespace pegwarren {

std::string PersonName(const std::string& given) {
  if (std::string name = CleanName(given); !name.empty()) return name;
  if (const passwd* user = ::getpwuid(::geteuid()); user != nullptr)
    if (std::string name = CleanName(user->pw_name); !name.empty()) return name;
  return "Guest";
}

std::vector<uid_t> AllowedUids(const std::vector<std::string>& users, std::string& problem) {
  std::vector<uid_t> uids;
  for (const std::string& user : users) {
    const passwd* entry = ::getpwnam(user.c_str());
    if (entry == nullptr) {
      problem = "--allow: there is no user " + CleanName(user);
      return {};
    }
    // The host's own account may always join: naming it would open a
    // door for nobody.
    if (entry->pw_uid == ::geteuid()) {
      problem = "--allow: " + CleanName(user) +
                " is this account, which may always join: --allow names another";
      return {};
    }
    uids.push_back(entry->pw_uid);
  }
  return uids;
}

void TurnAwayAllBut(TableHost& table, const SeatedGuest& guest) {
  table.TurnAwayEveryone(guest.Name + " is already playing at this table", guest.Name,
                         guest.Link.Fd());
}

namespace {

// F10 pressed at this terminal (any other key is passed over).
bool AskedToQuit(Console& c) {
  while (c.KeyPressed()) {
    if (c.ReadKey() == 0 && c.ReadKey() == scan::kF10) return true;
  }
  return false;
}

// The guest's seat waits for the same person to come back.
bool WaitForReturn(Game& g, TableHost& table, const std::string& hostName, SeatedGuest& guest) {
  Console& c = g.Io;
  table.StopTurningAway();
  // Back already, before the seat noticed the drop.
  std::optional<SeatedGuest> back = table.TakeReturned();
  if (!back) {
    SelectHelpArea(g);
    c.ClearRegion();
    c.Write(" Waiting for " + guest.Name + " to come back  (F10 leaves the game)");
    back = table.WaitForGuest(
        hostName, 10000, [](const std::string&) {}, [&c] { return AskedToQuit(c); }, 100,
        guest.Name);
    SelectHelpArea(g);
    c.ClearRegion();
  }
  if (!back) return false;
  guest.Link = std::move(back->Link);
  TurnAwayAllBut(table, guest);
  return true;
}

}  // namespace

Side PlayHostedGame(Game& g, TableHost& table, const std::string& hostName, SeatedGuest& guest,
                    std::string& why, TableKeeping keeping,
                    const std::function<void(int fd)>& seated) {
  Console& c = g.Io;
  DealEngine& engine = Engine(g);
  c.Start();
  g.MousePresent = MouseReset(g);
  g.GamesWon = {0, 0, 0};
  g.SoundOn = g.Options.Sound;
  if (seated) seated(guest.Link.Fd());
  RemoteSeat seat(guest.Link, [&](const std::string&) {
    if (!WaitForReturn(g, table, hostName, guest)) return false;
    if (seated) seated(guest.Link.Fd());
    return true;
  });
  RemoteView view(guest.Link, kComputer);
  // The guest's way of counting came with its hello and holds for the
  // game, whoever sits down again; a game begun again keeps its own.
  const TableCounting counting = keeping.GuestCounting.value_or(guest.Counting);
  const KeptTable people{hostName, guest.Name, CountingWord(counting)};
  std::optional<GameStart>& start = keeping.Start;
  GameEnd end = GameEnd::kQuit;
  for (;;) {
    if (start) {
      // The kept game's own pace and way of counting.
      g.Options.Brisk = start->Options.Brisk;
      g.Options.CountYourself = start->Options.CountYourself;
      g.Options.Muggins = start->Options.Muggins;
      ApplyMarks(g, start->Marks);  // the colours, before the new game draws
    }
    NewGame(g);
    Engine(g).SetClaims(kComputer, counting.Claims, counting.Muggins);
    KeptReplay replay;
    if (start) {
      c.SeedGame(start->Seed);
      replay = KeptReplay(start->Decisions, start->SeedsLogged);
      g.Given = start->Given;
      ApplyMarks(g, start->Marks);
      c.SetQuiet(true);
    }
    const std::uint32_t seed = c.GameSeed();
    engine.CheckEachDecision([&replay](const Decision& made) { replay.Made(made); });
    std::optional<GameKeeping> kept;
    if (keeping.Keeper != nullptr) kept.emplace(g, *keeping.Keeper, seed, replay, people);
    // The guest sits down again where the game stands, the deal's turn-up
    // shown again once it is turned.
    const auto caughtUp = [&guest](const DealEngine& e) {
      const DealStep next = e.Next();
      const bool turned = next != DealStep::kStartDeal && next != DealStep::kDeal &&
                          next != DealStep::kLayAway && next != DealStep::kTurnUp &&
                          next != DealStep::kCut && !e.State().TurnUp.IsBlank();
      (void)guest.Link.Send(StateLines(e, kComputer) +
                            (turned ? "\nturnup " + e.State().TurnUp.Name() : ""));
    };
    try {
      // As a game against the computer is begun again: the deals before
      // the last are the engine's alone, the last is played again quietly.
      if (const std::size_t lastDeal = replay.LastDealStart(); lastDeal > 0) {
        if (!ReplayGame(g, replay.Kept(), lastDeal))
          throw ReplayDoesNotFit("the deals before the last do not replay");
        replay.SkipTo(lastDeal);
        DrawBoardAsItStands(g);
      }
      end = PlayFriendGame(g, seat, view, {kept ? &*kept : nullptr, &replay, caughtUp});
      if (end == GameEnd::kRefused && replay.Replaying())
        throw ReplayDoesNotFit("a choice kept is not one the rules allow");
    } catch (const ReplayDoesNotFit& misfit) {
      // The guest has heard nothing of it: a fresh game begins at once.
      engine.CheckEachDecision(nullptr);
      c.SetQuiet(false);
      const std::string aside =
          keeping.Keeper != nullptr ? keeping.Keeper->SetAsideAsDamaged() : "";
      SayKeptGameUnusable(
          g, UnresumableReason(std::string("it does not replay (") + misfit.what() + ")", aside));
      start.reset();
      continue;
    }
    engine.CheckEachDecision(nullptr);
    c.SetQuiet(false);
    break;
  }
  // Over or left, the game is not to be resumed; a fault of the game's own
  // leaves it kept as it stands.
  if (keeping.Keeper != nullptr && (end == GameEnd::kOver || end == GameEnd::kQuit))
    keeping.Keeper->GameEnded();
  why = seat.Closed();
  if (end == GameEnd::kQuit && guest.Link.Open())
    (void)guest.Link.Send("bye the host left the game");
  c.End(0);
  return end == GameEnd::kOver ? Engine(g).Winner() : kNoSide;
}

Side PlayGuestOnScreen(Game& g, SeatedGuest& seat, std::string& why) {
  Console& c = g.Io;
  c.Start();
  g.MousePresent = MouseReset(g);
  g.GamesWon = {0, 0, 0};
  g.SoundOn = g.Options.Sound;
  NewGame(g);
  const GameEnd end = PlayGuestGame(g, seat.Link, why);
  c.End(0);
  return end == GameEnd::kOver ? Engine(g).Winner() : kNoSide;
}

std::string PlayAtTable(SeatedGuest& seat, std::istream& in, std::ostream& out) {
  GuestView view;
  view.Them = seat.Name;
  out << "At " << seat.Name << "'s table. Type cards as 5h, go, or quit.\n" << std::flush;
  std::string lastShown;
  const auto show = [&out, &lastShown](const std::string& text) {
    out << text << '\n' << std::flush;
    lastShown = text;
  };
  const GuestAnswer answer = [&](const GuestView& now,
                                 const std::string& what) -> std::optional<std::string> {
    for (;;) {
      out << "Score: you " << now.Yours << ", " << now.Them << ' ' << now.Theirs << ". Hand:";
      for (const std::string& card : now.Hand) out << ' ' << card;
      const bool claim = what.rfind("claim ", 0) == 0;
      out << (what == "away" ? "\nTwo for the crib> "
              : claim        ? "\nYour points> "
                             : "\nCount " + std::to_string(now.Count) + "> ")
          << std::flush;
      std::string typed;
      if (!std::getline(in, typed)) return std::nullopt;
      if (std::optional<std::string> move = TypedMove(what, typed)) return move;
      out << (what == "away" ? "Type two of your cards, such as 5h 6c\n"
              : claim        ? "Type your points, such as 8 (19 for none)\n"
                             : "Type one of your cards, such as td, or go\n");
    }
  };
  const std::string last = PlayAsGuest(seat.Link, view, answer, show);
  return last == lastShown ? "" : last;
}

}  // namespace pegwarren
