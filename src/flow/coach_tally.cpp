#include "flow/coach_tally.h"

#include "engine/game_engine.h"
#include "rules/coach.h"
#include "screen/coach_page.h"

namespace pegwarren {

void NoteDiscard(Game& g) {
  CoachNotes& notes = g.Coached;
  notes = {};
  const DealEngine& engine = Engine(g);
  const CardRow& hand = engine.Hand(kPerson);
  const Card& first = engine.State().laidAwayCards[kPerson][1];
  const Card& second = engine.State().laidAwayCards[kPerson][2];
  CardRow six{};
  int n = 0;
  for (int slot = 1; slot <= kDealtCards; ++slot)
    if (!hand[slot].IsBlank() && n < kDealtCards) six[++n] = hand[slot];
  if (n != kHandCards || first.IsBlank() || second.IsBlank()) return;
  six[++n] = first;
  six[++n] = second;
  SortCards(six.data(), kDealtCards);
  const std::array<SplitAdvice, 15> splits = RankedSplits(six, !Engine(g).ComputerDeals());
  for (const SplitAdvice& split : splits) {
    if ((split.first == first && split.second == second) ||
        (split.first == second && split.second == first)) {
      notes.laidNet = split.net;
      notes.discardNoted = true;
    }
  }
  notes.laidAway = {BlankCard, first, second};
  notes.bestAway = {BlankCard, splits[0].first, splits[0].second};
  notes.bestNet = splits[0].net;
  g.Given.discards += notes.DiscardGiven();
}

void NotePlay(Game& g, int slot) {
  CoachNotes& notes = g.Coached;
  if (notes.playCount >= kHandCards) return;
  const PlayAdvice advice = RankedPlays(PersonsView(g));
  if (advice.count == 0) return;
  CoachNotes::PlayNote note;
  note.best = advice.cards[1].card;
  note.bestPoints = advice.cards[1].points;
  for (int i = 1; i <= advice.count; ++i) {
    if (advice.cards[i].slot == slot) {
      note.played = advice.cards[i].card;
      note.playedPoints = advice.cards[i].points;
    }
  }
  if (note.played.IsBlank()) return;
  notes.plays[++notes.playCount] = note;
  g.Given.play += note.bestPoints - note.playedPoints;
}

}  // namespace pegwarren
