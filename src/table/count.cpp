/*
 * Runs the CountHand row through CountCards and copies the parts into the game, so that his knob
 * can outlast the count that found it.
 */
#include "table/count.h"

namespace pegwarren {

void ScoreHand(Game& g, int cardCount, bool withTurnUp, bool isCrib) {
  CardRow& cards = g.CardRows[CountHand];
  if (withTurnUp) cards[5] = g.TurnUp;
  const HandCount count = CountCards(cards, cardCount, withTurnUp, isCrib);
  g.Fifteens = count.fifteens;
  g.Pairs = count.pairs;
  g.Runs = count.runs;
  g.Flush = count.flush;
  if (count.hisKnob != 0) g.HisKnob = 1;  // cleared only by ClearScoreTable
  g.CountTotal = count.Total();
}

}  // namespace pegwarren
