// The computer's two cards for the crib, and the same evaluation shown to
// the person as advice at the first card of the discard dialogue.
#include "input/choose_discards.h"

#include <string_view>

#include "engine/game_engine.h"
#include "rules/computer_chooser.h"
#include "rules/hand_count.h"
#include "screen/card_table.h"
#include "screen/regions.h"
#include "screen/score_table.h"
#include "screen/status_line.h"

namespace pegwarren {

namespace {

// The advice line: "Discarding 7C and 8C scores 5 in hand and puts 2 in
// the crib". Its counts are written from the blank behind the second card.
constexpr std::string_view kDiscarding = "Discarding ", kAnd = " and ";
constexpr int kAfterSecondCard =
    static_cast<int>(kDiscarding.size() + kAnd.size()) + 2 * kSlotWidth;

// The count of the first n cards of a row, none turned up yet.
HandCount CountWithoutTurnUp(CardRow cards, int n) {
  return CountCards(cards, n, /*withTurnUp=*/false, /*isCrib=*/false);
}

// The advice for the person: one line in the help area naming the two
// cards and what the kept hand and the pair would score, with the kept
// hand's breakdown in the score table.
void ShowDiscardAdvice(Game& g, std::pair<int, int> away) {
  Console& c = g.Io;
  const CardRow& hand = Engine(g).Hand(kPerson);
  SelectHelpArea(g);
  c.ClearRegion();
  c.Write(kDiscarding);
  DrawCard(g, hand[away.first]);
  c.Foreground(g.Colours.HelpFore);
  c.Write(kAnd);
  DrawCard(g, hand[away.second]);
  c.Foreground(g.Colours.HelpFore);

  CardRow kept{};
  int n = 0;
  for (int slot = 1; slot <= kDealtCards; ++slot)
    if (slot != away.first && slot != away.second) kept[++n] = hand[slot];
  const HandCount keep = CountWithoutTurnUp(kept, kHandCards);
  // The breakdown is shown as if it were scored, as every count is.
  ShowScoreTable(g, {keep.Fifteens, keep.Pairs, keep.Runs, keep.Flush, 0});

  SelectHelpArea(g);
  c.GoTo(kAfterSecondCard, 1);
  c.Write(" scores ");
  c.WriteInt(keep.Total());
  c.Write(" in hand and puts ");

  CardRow crib{};
  crib[1] = hand[away.first];
  crib[2] = hand[away.second];
  c.WriteInt(CountWithoutTurnUp(crib, kCribDiscards).Total());
  c.Write(" in the crib");
  c.EndLine();

  g.HelpOn = false;
  ShowStatusLine(g);
}

}  // namespace

std::pair<int, int> ChooseDiscards(Game& g, Side player) {
  const bool ownCrib = (player == kComputer) == Engine(g).ComputerDeals();
  // The advice follows the opponent in play: the expert advises as it
  // discards itself.
  const std::pair<int, int> away =
      ComputerDiscard(g.Options.Opponent, Engine(g).Hand(player), ownCrib);
  if (player == kPerson && g.HelpOn) ShowDiscardAdvice(g, away);
  return away;
}

}  // namespace pegwarren
