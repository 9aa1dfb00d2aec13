// One game of the match: a fresh board, the cut for the first deal, the
// test for 121, and the end of the game with its tally.
#pragma once

#include <string>

#include "record/game_entry.h"
#include "state/game.h"

namespace pegwarren {

void NewGame(Game& g);
void CutForDealer(Game& g);
// The test for 121: names the Winner once a side is there (the game is
// over from then on), and then waits for the person to see it.
void CheckGameOver(Game& g);
// The winner's lines, the tally and the another-game question; true when
// the person asked for another game.
bool EndOfGame(Game& g);
// "You've won N -  I've won M"
std::string TallyLine(const Game& g);
// What the record keeps of the game g has just played.
FinishedGame FinishedOf(const Game& g);

}  // namespace pegwarren
