// The peg board: two tracks of 60 holes out and 60 back per player, a start
// hole that is also the game hole, and two leap-frogging pegs each.
#pragma once

#include "game/game.h"

namespace pegwarren {

// The hole (screen column and row) that shows a score of a player: 1 to 60
// out, 61 to 120 back, 121 and more the start hole, which is the game hole.
PegPosition HoleForScore(int player, int score);
// Draws the labels, the start holes and the four rows of holes.
void DrawPegBoard(Game& g);
// Adds the points to the player's score and leap-frogs the pegs; does
// nothing at all while g.PegPoints is 0.
void MovePegs(Game& g, int player, int points);

}  // namespace pegwarren
