/*
 * Prices each decision of both sides, discards and plays, as points given away against the coach's
 * best choice, and adds them to g.Given. ChanceGivenBy turns the same points into a loss of
 * winning chance at the score of that moment, so a note must be made before the decision's own
 * points are pegged. The person's decisions also leave details in g.Coached, which NoteDiscard
 * empties and NotePlay then fills.
 */
#include "flow/coach_tally.h"

#include "engine/game_engine.h"
#include "rules/coach.h"
#include "rules/given_away.h"
#include "rules/win_chance.h"
#include "screen/coach_page.h"

namespace pegwarren {

namespace {

// What `points` given away by `side` now are worth as its chance to win.
double ChanceGivenBy(const Game& g, Side side, double points) {
  const DealEngine& engine = Engine(g);
  return ChanceGiven(engine.Score(side), engine.Score(Opponent(side)), engine.Dealer() == side,
                     points);
}

}  // namespace

// Rebuilds the six cards dealt from the four still held and the two laid away. If they don't make
// six, the notes stay empty and no totals change.
void NoteDiscard(Game& g) {
  CoachNotes& notes = g.Coached;
  notes = {};
  const DealEngine& engine = Engine(g);
  const CardRow& hand = engine.Hand(kPerson);
  const Card& first = engine.State().LaidAwayCards[kPerson][1];
  const Card& second = engine.State().LaidAwayCards[kPerson][2];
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
    // The ranked split may name the two cards in either order.
    if ((split.First == first && split.Second == second) ||
        (split.First == second && split.Second == first)) {
      notes.LaidNet = split.Net;
      notes.DiscardNoted = true;
    }
  }
  notes.LaidAway = {BlankCard, first, second};
  notes.BestAway = {BlankCard, splits[0].First, splits[0].Second};
  notes.BestNet = splits[0].Net;
  // DiscardGiven reads the notes, so both nets must be set first.
  g.Given.Discards += notes.DiscardGiven();
  g.Given.Chance += ChanceGivenBy(g, kPerson, notes.DiscardGiven());
}

void NotePlay(Game& g, int slot) {
  CoachNotes& notes = g.Coached;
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
  // The slot was not among the advised cards: nothing is noted or added.
  if (note.Played.IsBlank()) return;
  notes.Plays[++notes.PlayCount] = note;
  g.Given.Play += note.BestPoints - note.PlayedPoints;
  // With a best card worth 3 and a played one worth 1, Play grows by 2 and Chance by what 2 points
  // are worth now.
  g.Given.Chance += ChanceGivenBy(g, kPerson, note.BestPoints - note.PlayedPoints);
}

// A negative StartChance means not yet taken; it is the person's chance, though the computer is
// deciding.
void NoteComputerDiscard(Game& g, const CardRow& six, int first, int second) {
  const DealEngine& engine = Engine(g);
  GivenAway& given = g.Given;
  // The computer lays away first in every deal: the first deal's scores
  // are the game's start.
  if (given.StartChance < 0)
    given.StartChance =
        ChanceToWin(engine.Score(kPerson), engine.Score(kComputer), engine.Dealer() == kPerson);
  const double points = DiscardGiven(six, engine.ComputerDeals(), six[first], six[second]);
  given.ComputerPoints += points;
  given.ComputerChance += ChanceGivenBy(g, kComputer, points);
}

// Judged from the computer's own view of the table. Its plays and discards share one total, while
// the person's are kept apart.
void NoteComputerPlay(Game& g, int slot) {
  const double points = PlayGiven(Engine(g).ViewFor(kComputer), slot);
  g.Given.ComputerPoints += points;
  g.Given.ComputerChance += ChanceGivenBy(g, kComputer, points);
}

}  // namespace pegwarren
