// The program's side of a table for two people: the host's game on this
// terminal with the other person's seat, and the guest's plain-text
// terminal that shows what the host tells it and sends what is typed.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "friend/table_host.h"
#include "friend/table_protocol.h"
#include "program/game_keeping.h"
#include "record/kept_game_file.h"
#include "state/game.h"

namespace pegwarren {

// The name shown to the other person: `given` (--name) cleaned, else the
// login name, else "Guest".
std::string PersonName(const std::string& given);

// The uids --allow names, or in `problem` the user that does not exist or
// is this account.
std::vector<uid_t> AllowedUids(const std::vector<std::string>& users, std::string& problem);

// Every joiner is sent away while `guest` plays, but for the same person
// back after its terminal closed.
void TurnAwayAllBut(TableHost& table, const SeatedGuest& guest);

// The game at the table kept by its host: the keeper, and the game begun
// again from what it kept (none for a fresh game).
struct TableKeeping {
  GameKeeper* Keeper = nullptr;
  std::optional<GameStart> Start;
  std::optional<TableCounting> GuestCounting;  // of the game begun again
};

// One game on this terminal against the seated guest. A guest whose
// terminal closes is waited for at `table` ("Waiting for Ann to come
// back", F10 leaves the game) and the same person sits down again at the
// same choice. With a keeper the game is kept after every choice and gone
// once it is over or left; a kept game begun again is made again quietly
// to where it stood, and the guest is told where that is. `seated` hears
// the descriptor of the guest's link each time the guest sits down. Gives
// the winner, or none for a game either person left; `why` says why the
// guest's seat closed, when it did.
Side PlayHostedGame(Game& g, TableHost& table, const std::string& hostName, SeatedGuest& guest,
                    std::string& why, TableKeeping keeping = {},
                    const std::function<void(int fd)>& seated = {});

// The guest on this terminal's full screen, at the table `seat` sits at:
// the host's game drawn as the host's own screen draws it. Gives the
// winner, or none for a game left with `why` (the host's reason, a hang-up,
// "you left the game").
Side PlayGuestOnScreen(Game& g, SeatedGuest& seat, std::string& why);

// The guest at a plain terminal: every line of the host's shown as text
// on `out`, each answer read from `in` (a bad one is asked again). Gives
// the last word of the game when it is not shown already (a hang-up).
std::string PlayAtTable(SeatedGuest& seat, std::istream& in, std::ostream& out);

}  // namespace pegwarren
