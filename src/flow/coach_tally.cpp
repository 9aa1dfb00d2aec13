/*
 * Compares the person's discards and plays with the coach's best and adds the shortfall to
 * g.Given. NoteDiscard clears g.Coached, so it has to run before the deal's plays are noted.
 */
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
  const Card& first = engine.State().LaidAwayCards[kPerson][1];
  const Card& second = engine.State().LaidAwayCards[kPerson][2];
  // The two cards have already left the hand, so the six dealt are put together again from the
  // four kept and the two laid away. Any other count leaves the notes empty.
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
    if ((split.First == first && split.Second == second) ||
        (split.First == second && split.Second == first)) {
      notes.LaidNet = split.Net;
      notes.DiscardNoted = true;
    }
  }
  notes.LaidAway = {BlankCard, first, second};
  notes.BestAway = {BlankCard, splits[0].First, splits[0].Second};
  notes.BestNet = splits[0].Net;
  g.Given.Discards += notes.DiscardGiven();
}

void NotePlay(Game& g, int slot) {
  CoachNotes& notes = g.Coached;
  // Keeps the index used below within the plays one hand can have.
  if (notes.PlayCount >= kHandCards) return;
  const PlayAdvice advice = RankedPlays(PersonsView(g));
  if (advice.Count == 0) return;
  CoachNotes::PlayNote note;
  note.Best = advice.Cards[1].Advised;
  note.BestPoints = advice.Cards[1].Points;
  for (int i = 1; i <= advice.Count; ++i) {
    if (advice.Cards[i].Slot == slot) {
      note.Played = advice.Cards[i].Advised;
      note.PlayedPoints = advice.Cards[i].Points;
    }
  }
  // Still blank when the slot is not among the advised plays; then nothing is noted or added.
  if (note.Played.IsBlank()) return;
  notes.Plays[++notes.PlayCount] = note;
  // A best of 3 against 1 for the card played adds 2.
  g.Given.Play += note.BestPoints - note.PlayedPoints;
}

}  // namespace pegwarren
