#include "game/discard_choice.h"

#include "game/count.h"
#include "screen/card_table.h"
#include "screen/regions.h"
#include "screen/score_table.h"
#include "screen/status_line.h"

namespace pegwarren {

namespace {

// Tries the 15 ways of laying two of six cards away, (1,2), (1,3) .. (5,6),
// and gives the slots of the best. The kept four and the pair laid away are
// each counted without a turn-up, as none is known while discarding; the
// pair counts for the player when the crib is the player's own and against
// the player otherwise. Only a strictly greater value replaces the split
// held, so among equals the first split wins, also when every value is 0.
//
// count(cards, n) counts cards[1..n] and gives the points. It decides where
// the cards are counted: on a private copy
// for the pure evaluation, or in the game's CountHand for ChooseDiscards, so
// that the shared score components hold the last count afterwards.
template <typename Count>
std::pair<int, int> EvaluateSplits(const CardRow& hand, bool ownCrib, Count count) {
  std::pair<int, int> best{1, 2};
  bool haveBest = false;
  int bestValue = 0;
  for (int i = 1; i <= 5; ++i) {
    for (int j = i + 1; j <= 6; ++j) {
      CardRow kept{};
      int n = 0;
      for (int slot = 1; slot <= 6; ++slot)
        if (slot != i && slot != j) kept[++n] = hand[slot];
      const int keep = count(kept, 4);

      CardRow away{};
      away[1] = hand[i];
      away[2] = hand[j];
      const int laidAway = count(away, 2);

      const int value = ownCrib ? keep + laidAway : keep - laidAway;
      if (!haveBest || value > bestValue) {
        best = {i, j};
        bestValue = value;
        haveBest = true;
      }
    }
  }
  return best;
}

// Counts cards in the game's CountHand with ScoreHand and gives CountTotal.
int CountInCountHand(Game& g, const CardRow& cards, int n) {
  CardRow& countHand = g.CardRows[CountHand];
  for (int slot = 1; slot <= n; ++slot) countHand[slot] = cards[slot];
  ScoreHand(g, n, /*withTurnUp=*/false, /*isCrib=*/false);
  return g.CountTotal;
}

// The computer's two cards go to crib slots 1 and 2 and show at the start
// of the dealer's crib line, face down unless reveal is on.
void LayAwayComputerCards(Game& g) {
  CardRow& hand = g.CardRows[ComputerHand];
  CardRow& crib = g.CardRows[Crib];
  crib[1] = hand[g.DiscardFirst];
  crib[2] = hand[g.DiscardSecond];
  hand[g.DiscardFirst] = BlankCard;
  hand[g.DiscardSecond] = BlankCard;  // the caller closes the gaps

  SelectCardTable(g);
  g.console.GoTo(1, g.ComputerDeals ? kComputerCribLine : kPlayerCribLine);
  if (g.RevealOn) {
    DrawCard(g, crib[1]);
    DrawCard(g, crib[2]);
  } else {
    g.console.Foreground(g.Colours.CardBackFore);
    g.console.Write("** ** ");
  }
}

// The advice for the person: one line in the help area naming the two
// cards and what the kept hand and the pair would score, with the kept
// hand's breakdown in the score table.
void ShowDiscardAdvice(Game& g) {
  Console& c = g.console;
  const CardRow& hand = g.CardRows[PlayerHand];
  SelectHelpArea(g);
  c.ClearRegion();
  c.Write("Discarding ");
  DrawCard(g, hand[g.DiscardFirst]);
  c.Foreground(g.Colours.HelpFore);
  c.Write(" and ");
  DrawCard(g, hand[g.DiscardSecond]);
  c.Foreground(g.Colours.HelpFore);

  CardRow kept{};
  int n = 0;
  for (int slot = 1; slot <= 6; ++slot)
    if (slot != g.DiscardFirst && slot != g.DiscardSecond) kept[++n] = hand[slot];
  const int keep = CountInCountHand(g, kept, 4);
  ShowScoreTable(g, g.Fifteens, g.Pairs, g.Runs, g.Flush, 0);

  SelectHelpArea(g);
  c.GoTo(22, 1);  // the blank behind the second card
  c.Write(" scores ");
  c.WriteInt(keep);
  c.Write(" in hand and puts ");

  CardRow away{};
  away[1] = hand[g.DiscardFirst];
  away[2] = hand[g.DiscardSecond];
  c.WriteInt(CountInCountHand(g, away, 2));
  c.Write(" in the crib");
  c.EndLine();

  g.HelpOn = false;
  ShowStatusLine(g);
}

}  // namespace

std::pair<int, int> BestDiscard(const CardRow& hand, bool ownCrib) {
  return EvaluateSplits(hand, ownCrib, [](CardRow& cards, int n) {
    return CountCards(cards, n, /*withTurnUp=*/false, /*isCrib=*/false).Total();
  });
}

void ChooseDiscards(Game& g, int player) {
  const bool ownCrib = (player == ComputerHand) == g.ComputerDeals;
  const auto [first, second] =
      EvaluateSplits(g.CardRows[player], ownCrib,
                     [&g](CardRow& cards, int n) { return CountInCountHand(g, cards, n); });
  g.DiscardFirst = first;
  g.DiscardSecond = second;

  if (player == ComputerHand) {
    LayAwayComputerCards(g);
  } else if (g.HelpOn) {
    ShowDiscardAdvice(g);
  }
}

}  // namespace pegwarren
