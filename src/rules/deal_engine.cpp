/*
 * Holds one game as a DealState and changes it through verbs that test the call, alter the state
 * and return an event. Next() derives the coming step from the stored step, the scores and the
 * play table, and the verbs of laying away, the play and the count refuse a call out of turn
 * through it or the state it reads. Cut, SettleCut, StartDeal and Deal make no such test, so the
 * caller must keep to the order Next() gives. Points go through Peg, except claimed counts, which
 * CountClaimed pegs itself. Decisions are logged through Record once their change is complete.
 */
#include "rules/deal_engine.h"

#include <algorithm>

#include "rules/hand_count.h"

namespace pegwarren {

namespace {

// The computer lays away first, into crib slots 1 and 2; the person's two
// cards follow in slots 3 and 4.
int FirstCribSlot(Side side) {
  return side == kComputer ? 1 : 1 + kCribDiscards;
}

// Rows are filled from slot 1, so 0 is free to mean "not held". The blank test keeps a blank card
// from matching an emptied slot.
int Find(const CardRow& row, const Card& card, int slots) {
  for (int slot = 1; slot <= slots; ++slot)
    if (!row[slot].IsBlank() && row[slot] == card) return slot;
  return 0;
}

// Works in place because the writing slot never passes the reading one. The order is kept: 3,
// blank, 5, 6, blank, 9 becomes 3, 5, 6, 9 and then blanks.
void Compact(CardRow& row) {
  int to = 1;
  for (int slot = 1; slot <= kRowSlots; ++slot)
    if (!row[slot].IsBlank()) row[to++] = row[slot];
  while (to <= kRowSlots) row[to++] = BlankCard;
}

// His knob stands outside HandCount's own total but inside ScoreParts::Total(), so it must be
// carried over here or the jack's point is lost. The fields for heels, 31 and last card stay 0.
ScoreParts CountParts(const CardRow& four, const Card& turnUp, bool isCrib) {
  const HandCount count = CountFour(four, turnUp, isCrib);
  ScoreParts parts;
  parts.Fifteens = count.Fifteens;
  parts.Pairs = count.Pairs;
  parts.Runs = count.Runs;
  parts.Flush = count.Flush;
  parts.HisKnob = count.HisKnob;
  return parts;
}

}  // namespace

// --- The pack ---

void DealEngine::FreshDeck() {
  for (int i = 1; i <= kDeckSize; ++i) s_.Pack.Numbers[i] = static_cast<std::int16_t>(i);
  // Count is one past the last live number, so a full pack of 52 has 53 and an empty one has 1.
  s_.Pack.Count = kDeckSize + 1;
}

// A card at random from the live numbers[1..count - 1]; the last live one
// fills its place.
Card DealEngine::Draw() {
  Deck& deck = s_.Pack;
  if (deck.Count <= 1) FreshDeck();  // never within a deal; see Cut
  // With Count at 53 it becomes 52, k falls in 1..52, and number 52 moves into the gap. The drawn
  // number is thus out of the live range and cannot come again before FreshDeck.
  deck.Count = static_cast<std::int16_t>(deck.Count - 1);
  const int k = random_.Below(deck.Count) + 1;
  const int number = deck.Numbers[k];
  deck.Numbers[k] = deck.Numbers[deck.Count];
  // Numbers run through the suits thirteen at a time: 27 gives 26 / 13 + 1 = suit 3 and 26 % 13 +
  // 1 = rank 1.
  return MakeCard((number - 1) / 13 + 1, (number - 1) % 13 + 1);
}

// --- What comes next ---

bool DealEngine::Over() const {
  return Winner() != kNoSide;
}

// Should both sides be there, the computer is named, as the game does.
Side DealEngine::Winner() const {
  if (s_.Scores[kComputer] >= kGameHole) return kComputer;
  if (s_.Scores[kPerson] >= kGameHole) return kPerson;
  return kNoSide;
}

// The order of the tests matters, as several can hold at once. The crib comes before the end of
// the game, and the end of the game before every other step.
DealStep DealEngine::Next() const {
  if (s_.Step == DealStep::kCountCrib) return s_.Step;  // the crib follows the dealer's hand
  if (Over()) return DealStep::kGameOver;
  if (s_.Step != DealStep::kPlay) return s_.Step;
  // EndSeries leaves the pile and both stops as they were, so this must come before the test of
  // the stops, or the same series would be asked for again.
  if (s_.SeriesScored) return DealStep::kClearSeries;
  if (s_.Play.Stopped[kPerson] && s_.Play.Stopped[kComputer]) {
    return s_.Play.PileCount > 0 ? DealStep::kEndSeries : DealStep::kCountPone;
  }
  return DealStep::kPlay;
}

Side DealEngine::SideToAct() const {
  switch (Next()) {
    case DealStep::kLayAway:
      // This gives the order only. LayAway itself takes either side while it has a card to lay,
      // and the crib slot depends on the side, not on who came first.
      return s_.LaidAway[kComputer] < kCribDiscards ? kComputer : kPerson;
    case DealStep::kPlay:
      return s_.Play.ToPlay;
    default:
      return kNoSide;
  }
}

// --- The game ---

void DealEngine::NewGame() {
  // Scores at 0 also release Next() from kGameOver. The claims settings are left alone.
  s_.Scores = {};
  s_.BackPegs = {};
  s_.Stats = {};
  s_.Log = {};
  s_.Crib = {};
  s_.Play.OnPile = {};
  s_.Play.PileCount = 0;
  s_.Play.Count = 0;
  s_.Step = DealStep::kCut;
}

// Of the state only the pack changes. The step stays until SettleCut, so a cut not yet settled is
// still asked for.
CutEvent DealEngine::Cut() {
  FreshDeck();
  CutEvent cut;
  do {
    // Should every pair of the pack tie, the pack is gathered up again
    // rather than cut past its last card.
    if (s_.Pack.Count < 3) FreshDeck();
    cut.Person = Draw();
    cut.Computer = Draw();
  } while (cut.Person.Pips == cut.Computer.Pips);  // a ten against a king is a tie too
  cut.Higher = cut.Computer.Pips >= cut.Person.Pips ? kComputer : kPerson;
  cut.Accepted = true;
  return cut;
}

void DealEngine::SettleCut(const CutEvent& cut) {
  // If the computer cuts the higher card it is named here, and StartDeal then passes the deal to
  // the person.
  s_.Dealer = cut.Higher;
  s_.Step = DealStep::kStartDeal;
}

DealStartEvent DealEngine::StartDeal() {
  s_.Dealer = Opponent(s_.Dealer);
  // The turn-up of the deal before is face down again: it is gathered up.
  s_.TurnedUp = false;
  s_.Play.OnPile = {};
  s_.Play.PileCount = 0;
  s_.Play.Count = 0;
  for (int slot = 1; slot <= kHandCards; ++slot) {
    s_.Crib[slot] = BlankCard;
    s_.Play.Held[kPerson][slot] = BlankCard;
    s_.Play.Held[kComputer][slot] = BlankCard;
  }
  s_.Step = DealStep::kDeal;
  return {true, s_.Dealer};
}

DealtEvent DealEngine::Deal() {
  // Thirteen cards are drawn from the full pack, so Draw never refills it midway and no card comes
  // twice. The order of the draws decides who gets which card from a given random stream.
  FreshDeck();
  for (Side side : {kPerson, kComputer})
    for (int slot = 1; slot <= kDealtCards; ++slot) s_.Hands[side][slot] = Draw();
  s_.TurnUp = Draw();
  s_.TurnedUp = false;
  SortCards(s_.Hands[kPerson].data(), kDealtCards);
  SortCards(s_.Hands[kComputer].data(), kDealtCards);
  s_.LaidAway = {};
  s_.LaidAwayCards = {};
  ++s_.Stats.Deals;
  s_.Step = DealStep::kLayAway;
  return {true};
}

LayAwayEvent DealEngine::LayAway(Side side, const Card& card) {
  if (Next() != DealStep::kLayAway || (side != kPerson && side != kComputer)) return {};
  if (s_.LaidAway[side] >= kCribDiscards) return {};
  CardRow& hand = s_.Hands[side];
  const int slot = Find(hand, card, kDealtCards);
  if (slot == 0) return {};
  // LaidAway still holds the number laid before this card: the person's second goes to 3 + 1 = 4.
  // The count must therefore rise only afterwards.
  s_.Crib[FirstCribSlot(side) + s_.LaidAway[side]] = card;
  hand[slot] = BlankCard;
  s_.LaidAwayCards[side][s_.LaidAway[side] + 1] = card;
  ++s_.LaidAway[side];
  // The person's hand closes up behind each card as the table shows it
  // (the gaps sort first); the computer's gaps close after its second.
  if (side == kPerson) SortCards(hand.data(), kDealtCards);
  // The play and the count read only slots 1..4, so the four kept cards must be moved there once
  // both discards are gone.
  if (s_.LaidAway[side] == kCribDiscards) {
    Compact(hand);
    if (side == kPerson) SortCards(hand.data(), kHandCards);
  }
  if (s_.LaidAway[kPerson] == kCribDiscards && s_.LaidAway[kComputer] == kCribDiscards) {
    SortCards(s_.Crib.data(), kHandCards);
    s_.Step = DealStep::kTurnUp;
  }
  // Logged last, so the observer already sees the new step and the sorted crib.
  Record({Decision::Kind::kLayAway, side, card, 0});
  return {true, side, card, s_.LaidAway[side]};
}

TurnUpEvent DealEngine::TurnUp() {
  ScoreEvent heels;
  if (Next() != DealStep::kTurnUp) return {};
  s_.TurnedUp = true;
  if (s_.TurnUp.Rank == 'J') {
    ScoreParts parts;
    parts.HisHeels = kHisHeelsPoints;
    heels = Peg(s_.Dealer, PointSource::kHeels, parts);
  }
  // The play works on copies of the hands, so the hands reach the count
  // whole.
  BySide<Unplayed> kept;
  for (Side side : kBothSides)
    for (int slot = 1; slot <= kHandCards; ++slot) kept[side][slot] = s_.Hands[side][slot];
  s_.Play = StartPlay(kept[kPerson], kept[kComputer], Opponent(s_.Dealer));  // the non-dealer leads
  s_.SeriesScored = false;
  s_.Laid = {};
  s_.LaidBy = {};
  s_.LaidPosition = {};
  // No card has fewer than 1 pip, so 1 means that nothing is known yet about a side's cards.
  s_.LeastPips = {0, 1, 1};
  // Set even when his heels took the dealer to 121; Next() then answers kGameOver before it looks
  // at this step.
  s_.Step = DealStep::kPlay;
  return {true, s_.TurnUp, heels};
}

// --- The play ---

int DealEngine::PipCount() const {
  return s_.Play.Count;
}

bool DealEngine::CanLay(Side side) const {
  return Next() == DealStep::kPlay && side == s_.Play.ToPlay &&
         HasPlayable(s_.Play.Held[side], PipCount());
}

LayEvent DealEngine::Lay(Side side, int slot) {
  LayEvent event;
  if (Next() != DealStep::kPlay || side != s_.Play.ToPlay || slot < 1 || slot > kHandCards)
    return event;
  Card& card = s_.Play.Held[side][slot];
  if (!Playable(card, PipCount())) return event;
  event.Accepted = true;
  // Copied before LayCard steps the table, because `card` refers to a slot of that same table.
  event.Laid = card;
  LayCard(s_.Play, slot);
  const PlayTable& table = s_.Play;
  // Laid runs through the whole deal while the pile starts again with each series: the deal's
  // fourth card, leading a second series, has index 4 and position 1.
  s_.Laid[table.CardsPlayed] = event.Laid;
  s_.LaidBy[table.CardsPlayed] = side;
  s_.LaidPosition[table.CardsPlayed] = table.PileCount;
  event.Count = table.Count;
  const LaidPoints points = LaidCardParts(table.OnPile, table.PileCount);
  ScoreParts parts;
  parts.Fifteens = points.Fifteens;
  parts.Pairs = points.Pairs;
  parts.Runs = points.Runs;
  // A count of 31 earns nothing here; EndSeries pegs it.
  event.Score = Peg(side, PointSource::kPlay, parts);
  Record({Decision::Kind::kLay, side, event.Laid, 0});
  return event;
}

// A go at 25 with cards in hand proves each has at least 31 + 1 - 25 = 7 pips. A later go at 28
// would prove only 4, so the larger bound is kept. With no cards left a go proves nothing.
GoEvent DealEngine::Go(Side side) {
  if (Next() != DealStep::kPlay || side != s_.Play.ToPlay) return {};
  if (HasPlayable(s_.Play.Held[side], PipCount())) return {};
  // A go while holding cards shows that every one of them is too big.
  if (!HoldsNoCards(s_.Play.Held[side]))
    s_.LeastPips[side] = std::max(s_.LeastPips[side], kThirtyOne + 1 - PipCount());
  SayGo(s_.Play);
  Record({Decision::Kind::kGo, side, BlankCard, 0});
  return {true, side};
}

ScoreEvent DealEngine::EndSeries() {
  if (Next() != DealStep::kEndSeries) return {};
  ScoreParts parts;
  const int points = SeriesEndPoints(PipCount());
  if (PipCount() == kThirtyOne) {
    parts.ThirtyOne = points;
  } else {
    parts.LastCard = points;
  }
  // Stops a second pegging: another call finds kClearSeries or kGameOver and is refused.
  s_.SeriesScored = true;
  return Peg(s_.Play.LastPlayer, PointSource::kPlay, parts);
}

SeriesClearedEvent DealEngine::ClearSeries() {
  // Tests the flag and not Next(), so the pile can still be cleared when the last card's points
  // ended the game.
  if (!s_.SeriesScored) return {};
  s_.SeriesScored = false;
  (void)CloseSeries(s_.Play);  // its points were pegged by EndSeries
  const bool over = s_.Play.CardsPlayed == kPileSlots;
  if (over) s_.Step = DealStep::kCountPone;
  return {true, over ? kNoSide : s_.Play.ToPlay, over};
}

// --- The count ---

ScoreEvent DealEngine::CountHand(Side side) {
  if (AwaitsClaim()) return {};
  const DealStep step = Next();
  const bool pone = step == DealStep::kCountPone && side == Opponent(s_.Dealer);
  const bool dealer = step == DealStep::kCountDealer && side == s_.Dealer;
  if (!pone && !dealer) return {};
  s_.Play.OnPile = {};
  s_.Play.PileCount = 0;
  s_.Play.Count = 0;
  // If the non-dealer reaches 121, Next() answers kGameOver in place of kCountDealer. After the
  // dealer's hand the stored kCountCrib still comes through, whatever the score.
  s_.Step = pone ? DealStep::kCountDealer : DealStep::kCountCrib;
  return Peg(side, PointSource::kHand, CountParts(s_.Hands[side], s_.TurnUp, /*isCrib=*/false));
}

ScoreEvent DealEngine::CountCrib() {
  if (AwaitsClaim() || Next() != DealStep::kCountCrib) return {};
  s_.Step = DealStep::kStartDeal;
  return Peg(s_.Dealer, PointSource::kCrib, CountParts(s_.Crib, s_.TurnUp, /*isCrib=*/true));
}

void DealEngine::SetClaims(Side side, bool claims, bool muggins) {
  if (side != kPerson && side != kComputer) return;
  s_.Claims[side] = claims;
  // Muggins without claims is stored as false, since there is then no claim that could miss
  // points.
  s_.Muggins[side] = claims && muggins;
}

Side DealEngine::Claimant() const {
  Side side = kNoSide;
  switch (Next()) {
    case DealStep::kCountPone:
      side = Opponent(s_.Dealer);
      break;
    case DealStep::kCountDealer:
    case DealStep::kCountCrib:
      side = s_.Dealer;
      break;
    default:
      return kNoSide;
  }
  return s_.Claims[side] ? side : kNoSide;
}

ScoreParts DealEngine::PartsToCount() const {
  switch (Next()) {
    case DealStep::kCountPone:
      return CountParts(s_.Hands[Opponent(s_.Dealer)], s_.TurnUp, /*isCrib=*/false);
    case DealStep::kCountDealer:
      return CountParts(s_.Hands[s_.Dealer], s_.TurnUp, /*isCrib=*/false);
    case DealStep::kCountCrib:
      return CountParts(s_.Crib, s_.TurnUp, /*isCrib=*/true);
    default:
      return {};
  }
}

ClaimedCount DealEngine::CountClaimed(int claimed) {
  const Side side = Claimant();
  if (side == kNoSide) return {};
  // Must be read before the step moves on, because PartsToCount follows Next(). A claim of 0 is
  // accepted.
  const ScoreParts parts = PartsToCount();
  if (claimed < 0 || claimed > parts.Total()) return {};
  const DealStep step = Next();
  const PointSource source = step == DealStep::kCountCrib ? PointSource::kCrib : PointSource::kHand;
  if (step == DealStep::kCountCrib) {
    s_.Step = DealStep::kStartDeal;
  } else {
    s_.Play.OnPile = {};
    s_.Play.PileCount = 0;
    s_.Play.Count = 0;
    s_.Step = step == DealStep::kCountPone ? DealStep::kCountDealer : DealStep::kCountCrib;
  }
  ClaimedCount out;
  out.Accepted = true;
  out.Own = {side, claimed, source, parts, true};
  // The tally of own counts is the person's, for his record.
  if (side == kPerson) s_.Stats.AddOwnCount(claimed, parts.Total());
  // Peg would add the full total, so the claim is pegged by hand. For a hand of 12 claimed as 8,
  // the side gets 8 and, with muggins, the other side 4.
  if (claimed > 0) {
    s_.BackPegs[side] = s_.Scores[side];
    s_.Scores[side] += claimed;
    s_.Stats.Add(source, side, claimed);
  }
  const Side other = Opponent(side);
  const int missed = parts.Total() - claimed;
  if (s_.Muggins[side] && missed > 0 && !Over()) {
    out.Muggins = {other, missed, PointSource::kMuggins, {}, true};
    s_.BackPegs[other] = s_.Scores[other];
    s_.Scores[other] += missed;
    s_.Stats.Add(PointSource::kMuggins, other, missed);
    // The step is kCountCrib by now, which Next() would put before the end of the game. Moving it
    // to kStartDeal lets kGameOver show.
    if (Over() && step == DealStep::kCountDealer) s_.Step = DealStep::kStartDeal;
  }
  Record({Decision::Kind::kClaim, side, BlankCard, claimed});
  return out;
}

// Each call moves the shared random source on, so one call more or fewer changes all later draws
// of the game.
int DealEngine::DrawSeed(Side side) {
  const int seed = random_.Below(1 << 30);
  Record({Decision::Kind::kSeed, side, BlankCard, seed});
  return seed;
}

// --- Scores and the log ---

ScoreEvent DealEngine::Peg(Side side, PointSource source, const ScoreParts& parts) {
  // Nothing scored is still an accepted event, but the back peg and the tallies stay put. From 40,
  // a score of 6 leaves the back peg at 40 and the front at 46.
  ScoreEvent event{side, parts.Total(), source, parts, true};
  if (event.Points == 0) return event;
  s_.BackPegs[side] = s_.Scores[side];
  s_.Scores[side] += event.Points;
  s_.Stats.Add(source, side, event.Points);
  return event;
}

void DealEngine::Record(const Decision& decision) {
  // If the check throws, the decision is already in the log and its change already made, and the
  // observer is not called.
  s_.Log.Decisions.push_back(decision);
  if (check_) check_(decision);
  if (observer_) observer_(*this);
}

// Of the other side's cards only those it has laid are passed on, with its stop and its least
// pips; its hand and its discards stay out. Hand is what remains to play, while Kept is the whole
// four.
ExpertPlayView DealEngine::ViewFor(Side side) const {
  const Side other = Opponent(side);
  ExpertPlayView view;
  view.Self = side;
  view.Hand = s_.Play.Held[side];
  for (int slot = 1; slot <= kHandCards; ++slot) view.Kept[slot] = s_.Hands[side][slot];
  view.LaidAway = s_.LaidAwayCards[side];
  view.TurnUp = s_.TurnUp;
  view.OnPile = s_.Play.OnPile;
  view.PileCount = s_.Play.PileCount;
  int otherPlayed = 0;
  for (int i = 1; i <= s_.Play.CardsPlayed; ++i) {
    view.Laid[i] = {s_.Laid[i], s_.LaidBy[i], s_.LaidPosition[i]};
    if (s_.LaidBy[i] == other) view.OpponentPlayed[++otherPlayed] = s_.Laid[i];
  }
  view.LaidCount = s_.Play.CardsPlayed;
  view.OpponentStopped = s_.Play.Stopped[other];
  view.OpponentLeastPips = s_.LeastPips[other];
  view.Dealer = s_.Dealer;
  for (Side each : kBothSides) view.Scores[each] = s_.Scores[each];
  view.Target = kGameHole;
  return view;
}

}  // namespace pegwarren
