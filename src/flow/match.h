// One game of the match: a fresh board, the game played on through the
// game loop with this terminal's seats and views, and the end of the game
// with its tally.
#pragma once

#include <string>

#include "engine/kept_replay.h"
#include "record/game_entry.h"
#include "rules/game_loop.h"
#include "state/game.h"

namespace pegwarren {

void NewGame(Game& g);

// Plays the game on the table on from where its engine stands, through
// the one game loop: `person` answers for the person (this terminal's
// dialogues when null), the computer plays the opponent chosen, and the
// screen, the review and `keeping` (when given) are told every event.
// Stops at `until` when given. While `replay` has decisions left, the
// computer's come from it.
GameEnd PlayOn(Game& g, Seat* person = nullptr, DealListener* keeping = nullptr,
               const StopAt& until = {}, const KeptReplay* replay = nullptr);

// The game played from its cut to its end, or until the person leaves it
// or takes a choice back. A game that reached 121 is over whatever was
// pressed at its last wait.
GameEnd PlayWholeGame(Game& g, Seat& person, DealListener* keeping,
                      const KeptReplay* replay = nullptr);

// The winner's lines, the tally and the another-game question; true when
// the person asked for another game. `winner` is none for a game left.
bool EndOfGame(Game& g, Side winner);
// "You've won N -  I've won M"
std::string TallyLine(const Game& g);
// What the record keeps of the game g has just played.
FinishedGame FinishedOf(const Game& g);

}  // namespace pegwarren
