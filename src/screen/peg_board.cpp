// Stand-in until the real peg board lands: scores grow, nothing is drawn.
#include "screen/peg_board.h"

namespace pegwarren {

PegPosition HoleForScore(int player, int) { return {12, player == 1 ? 3 : 4}; }
void DrawPegBoard(Game&) {}
void MovePegs(Game& g, int player, int points) {
  if (g.PegPoints == 0) return;
  g.PeggedScores[player] += points;
  g.Scores[player] = g.PeggedScores[player];
}

}  // namespace pegwarren
