// The peg board: two tracks of 60 holes out and 60 back per player, a start
// hole that is also the game hole, and two leap-frogging pegs each.
#pragma once

#include "state/game.h"

namespace pegwarren {

// A hole of the board, in screen cells.
struct PegPosition {
  int Column = 12;
  int Row = 3;
  bool operator==(const PegPosition&) const = default;
};

// The hole (screen column and row) that shows a score of a player: 1 to 60
// out, 61 to 120 back, 121 and more the start hole, which is the game hole.
PegPosition HoleForScore(Side side, int score);
// Draws the labels, the start holes and the four rows of holes.
void DrawPegBoard(Game& g);
// Draws one move of a side's pegs: the hole the back peg was lifted from
// empty again, the peg in its new front hole, and the score number.
// A side's pegs where they stand: the back peg at score `back`, the front
// one at `score` (a peg at 0 is in the start hole, which shows no peg),
// the score beside the board, and the rest of the side's track empty.
void DrawPegs(Game& g, Side side, int back, int score);
void MovePegs(Game& g, Side side, const PegPosition& lifted, const PegPosition& front, int score);
// After a change of colour scheme: the tracks, labels, holes, pegs and
// score numbers on the screen take the colours the board is drawn in now.
void RecolourPegBoard(Game& g);

}  // namespace pegwarren
