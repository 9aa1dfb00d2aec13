// The top of the game: start-up, the match loop, one game and one deal.
#pragma once

#include "game/game.h"

namespace pegwarren {

// The whole program: welcome screen, tour, games until the person declines
// another. Returns the exit code.
int RunProgram(Game& g);
void NewGame(Game& g);
void CutForDealer(Game& g);
void PlayDeal(Game& g);
void TurnUpAndHeels(Game& g);
void CheckGameOver(Game& g);
// The winner's lines, the tally and the another-game question; true when
// the person asked for another game.
bool EndOfGame(Game& g);
// "You've won N -  I've won M"
std::string TallyLine(const Game& g);

}  // namespace pegwarren
