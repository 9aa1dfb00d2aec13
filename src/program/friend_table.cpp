#include "program/friend_table.h"

#include <pwd.h>
#include <unistd.h>

#include <istream>
#include <ostream>

#include "engine/game_engine.h"
#include "flow/friend_match.h"
#include "flow/guest_match.h"
#include "flow/match.h"
#include "friend/guest_table.h"
#include "friend/remote_seat.h"
#include "friend/table_events.h"
#include "friend/table_protocol.h"
#include "input/mouse.h"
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
  SelectHelpArea(g);
  c.ClearRegion();
  c.Write(" Waiting for " + guest.Name + " to come back  (F10 leaves the game)");
  std::optional<SeatedGuest> back = table.WaitForGuest(
      hostName, 10000, [](const std::string&) {}, [&c] { return AskedToQuit(c); }, 100, guest.Name);
  SelectHelpArea(g);
  c.ClearRegion();
  if (!back) return false;
  guest.Link = std::move(back->Link);
  table.TurnAwayEveryone(guest.Name + " is already playing at this table");
  return true;
}

}  // namespace

Side PlayHostedGame(Game& g, TableHost& table, const std::string& hostName, SeatedGuest& guest,
                    std::string& why) {
  Console& c = g.Io;
  c.Start();
  g.MousePresent = MouseReset(g);
  g.GamesWon = {0, 0, 0};
  g.SoundOn = g.Options.Sound;
  NewGame(g);
  // The host's own way of counting is its side's; the guest's came with
  // its hello and holds for the game, whoever sits down again.
  Engine(g).SetClaims(kComputer, guest.Counting.Claims, guest.Counting.Muggins);
  RemoteSeat seat(guest.Link,
                  [&](const std::string&) { return WaitForReturn(g, table, hostName, guest); });
  RemoteView view(guest.Link, kComputer);
  const GameEnd end = PlayFriendGame(g, seat, view);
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
