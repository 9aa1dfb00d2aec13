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

int Find(const CardRow& row, const Card& card, int slots) {
  for (int slot = 1; slot <= slots; ++slot)
    if (!row[slot].IsBlank() && row[slot] == card) return slot;
  return 0;
}

void Compact(CardRow& row) {
  int to = 1;
  for (int slot = 1; slot <= kRowSlots; ++slot)
    if (!row[slot].IsBlank()) row[to++] = row[slot];
  while (to <= kRowSlots) row[to++] = BlankCard;
}

ScoreParts CountParts(const CardRow& four, const Card& turnUp, bool isCrib) {
  const HandCount count = CountFour(four, turnUp, isCrib);
  ScoreParts parts;
  parts.fifteens = count.fifteens;
  parts.pairs = count.pairs;
  parts.runs = count.runs;
  parts.flush = count.flush;
  parts.hisKnob = count.hisKnob;
  return parts;
}

}  // namespace

// --- The pack ---

void DealEngine::FreshDeck() {
  for (int i = 1; i <= kDeckSize; ++i) s_.deck.numbers[i] = static_cast<std::int16_t>(i);
  s_.deck.count = kDeckSize + 1;
}

// A card at random from the live numbers[1..count - 1]; the last live one
// fills its place.
Card DealEngine::Draw() {
  Deck& deck = s_.deck;
  if (deck.count <= 1) FreshDeck();  // never within a deal; see Cut
  deck.count = static_cast<std::int16_t>(deck.count - 1);
  const int k = random_.Below(deck.count) + 1;
  const int number = deck.numbers[k];
  deck.numbers[k] = deck.numbers[deck.count];
  return MakeCard((number - 1) / 13 + 1, (number - 1) % 13 + 1);
}

// --- What comes next ---

bool DealEngine::Over() const {
  return Winner() != kNoSide;
}

// Should both sides be there, the computer is named, as the game does.
Side DealEngine::Winner() const {
  if (s_.scores[kComputer] >= kGameHole) return kComputer;
  if (s_.scores[kPerson] >= kGameHole) return kPerson;
  return kNoSide;
}

DealStep DealEngine::Next() const {
  if (s_.step == DealStep::kCountCrib) return s_.step;  // the crib follows the dealer's hand
  if (Over()) return DealStep::kGameOver;
  if (s_.step != DealStep::kPlay) return s_.step;
  if (s_.seriesScored) return DealStep::kClearSeries;
  if (s_.Play.stopped[kPerson] && s_.Play.stopped[kComputer]) {
    return s_.Play.pileCount > 0 ? DealStep::kEndSeries : DealStep::kCountPone;
  }
  return DealStep::kPlay;
}

Side DealEngine::SideToAct() const {
  switch (Next()) {
    case DealStep::kLayAway:
      return s_.laidAway[kComputer] < kCribDiscards ? kComputer : kPerson;
    case DealStep::kPlay:
      return s_.Play.toPlay;
    default:
      return kNoSide;
  }
}

// --- The game ---

void DealEngine::NewGame() {
  s_.scores = {};
  s_.stats = {};
  s_.log = {};
  s_.crib = {};
  s_.Play.pile = {};
  s_.Play.pileCount = 0;
  s_.Play.count = 0;
  s_.step = DealStep::kCut;
}

CutEvent DealEngine::Cut() {
  FreshDeck();
  CutEvent cut;
  do {
    // Should every pair of the pack tie, the pack is gathered up again
    // rather than cut past its last card.
    if (s_.deck.count < 3) FreshDeck();
    cut.person = Draw();
    cut.computer = Draw();
  } while (cut.person.pips == cut.computer.pips);  // a ten against a king is a tie too
  cut.higher = cut.computer.pips >= cut.person.pips ? kComputer : kPerson;
  return cut;
}

void DealEngine::SettleCut(const CutEvent& cut) {
  s_.dealer = cut.higher;
  s_.step = DealStep::kStartDeal;
}

void DealEngine::StartDeal() {
  s_.dealer = Opponent(s_.dealer);
  s_.Play.pile = {};
  s_.Play.pileCount = 0;
  s_.Play.count = 0;
  for (int slot = 1; slot <= kHandCards; ++slot) {
    s_.crib[slot] = BlankCard;
    s_.Play.unplayed[kPerson][slot] = BlankCard;
    s_.Play.unplayed[kComputer][slot] = BlankCard;
  }
  s_.step = DealStep::kDeal;
}

void DealEngine::Deal() {
  FreshDeck();
  for (Side side : {kPerson, kComputer})
    for (int slot = 1; slot <= kDealtCards; ++slot) s_.hands[side][slot] = Draw();
  s_.turnUp = Draw();
  s_.turnedUp = false;
  SortCards(s_.hands[kPerson].data(), kDealtCards);
  SortCards(s_.hands[kComputer].data(), kDealtCards);
  s_.laidAway = {};
  s_.laidAwayCards = {};
  ++s_.stats.Deals;
  s_.step = DealStep::kLayAway;
}

bool DealEngine::LayAway(Side side, const Card& card) {
  if (Next() != DealStep::kLayAway || (side != kPerson && side != kComputer)) return false;
  if (s_.laidAway[side] >= kCribDiscards) return false;
  CardRow& hand = s_.hands[side];
  const int slot = Find(hand, card, kDealtCards);
  if (slot == 0) return false;
  s_.crib[FirstCribSlot(side) + s_.laidAway[side]] = card;
  hand[slot] = BlankCard;
  s_.laidAwayCards[side][s_.laidAway[side] + 1] = card;
  ++s_.laidAway[side];
  // The person's hand closes up behind each card as the table shows it
  // (the gaps sort first); the computer's gaps close after its second.
  if (side == kPerson) SortCards(hand.data(), kDealtCards);
  if (s_.laidAway[side] == kCribDiscards) {
    Compact(hand);
    if (side == kPerson) SortCards(hand.data(), kHandCards);
  }
  if (s_.laidAway[kPerson] == kCribDiscards && s_.laidAway[kComputer] == kCribDiscards) {
    SortCards(s_.crib.data(), kHandCards);
    s_.step = DealStep::kTurnUp;
  }
  Record({Decision::Kind::kLayAway, side, card, 0});
  return true;
}

ScoreEvent DealEngine::TurnUp() {
  ScoreEvent heels;
  if (Next() != DealStep::kTurnUp) return heels;
  s_.turnedUp = true;
  if (s_.turnUp.rank == 'J') {
    ScoreParts parts;
    parts.hisHeels = kHisHeelsPoints;
    heels = Peg(s_.dealer, PointSource::kHeels, parts);
  }
  // The play works on copies of the hands, so the hands reach the count
  // whole.
  BySide<Unplayed> kept;
  for (Side side : kBothSides)
    for (int slot = 1; slot <= kHandCards; ++slot) kept[side][slot] = s_.hands[side][slot];
  s_.Play = StartPlay(kept[kPerson], kept[kComputer], Opponent(s_.dealer));  // the non-dealer leads
  s_.seriesScored = false;
  s_.laid = {};
  s_.laidBy = {};
  s_.laidPosition = {};
  s_.leastPips = {0, 1, 1};
  s_.step = DealStep::kPlay;
  return heels;
}

// --- The play ---

int DealEngine::PipCount() const {
  return s_.Play.count;
}

bool DealEngine::CanLay(Side side) const {
  return Next() == DealStep::kPlay && side == s_.Play.toPlay &&
         HasPlayable(s_.Play.unplayed[side], PipCount());
}

LayEvent DealEngine::Lay(Side side, int slot) {
  LayEvent event;
  if (Next() != DealStep::kPlay || side != s_.Play.toPlay || slot < 1 || slot > kHandCards)
    return event;
  Card& card = s_.Play.unplayed[side][slot];
  if (!Playable(card, PipCount())) return event;
  event.accepted = true;
  event.card = card;
  LayCard(s_.Play, slot);
  const PlayTable& table = s_.Play;
  s_.laid[table.cardsPlayed] = event.card;
  s_.laidBy[table.cardsPlayed] = side;
  s_.laidPosition[table.cardsPlayed] = table.pileCount;
  event.count = table.count;
  const LaidPoints points = LaidCardParts(table.pile, table.pileCount);
  ScoreParts parts;
  parts.fifteens = points.Fifteens;
  parts.pairs = points.Pairs;
  parts.runs = points.Runs;
  event.score = Peg(side, PointSource::kPlay, parts);
  Record({Decision::Kind::kLay, side, event.card, 0});
  return event;
}

bool DealEngine::Go(Side side) {
  if (Next() != DealStep::kPlay || side != s_.Play.toPlay) return false;
  if (HasPlayable(s_.Play.unplayed[side], PipCount())) return false;
  // A go while holding cards shows that every one of them is too big.
  if (!HoldsNoCards(s_.Play.unplayed[side]))
    s_.leastPips[side] = std::max(s_.leastPips[side], kThirtyOne + 1 - PipCount());
  SayGo(s_.Play);
  Record({Decision::Kind::kGo, side, BlankCard, 0});
  return true;
}

ScoreEvent DealEngine::EndSeries() {
  if (Next() != DealStep::kEndSeries) return {};
  ScoreParts parts;
  const int points = SeriesEndPoints(PipCount());
  if (PipCount() == kThirtyOne) {
    parts.thirtyOne = points;
  } else {
    parts.lastCard = points;
  }
  s_.seriesScored = true;
  return Peg(s_.Play.lastPlayer, PointSource::kPlay, parts);
}

void DealEngine::ClearSeries() {
  if (!s_.seriesScored) return;
  s_.seriesScored = false;
  CloseSeries(s_.Play);  // its points were pegged by EndSeries
  if (s_.Play.cardsPlayed == kPileSlots) s_.step = DealStep::kCountPone;
}

// --- The count ---

ScoreEvent DealEngine::CountHand(Side side) {
  if (AwaitsClaim()) return {};
  const DealStep step = Next();
  const bool pone = step == DealStep::kCountPone && side == Opponent(s_.dealer);
  const bool dealer = step == DealStep::kCountDealer && side == s_.dealer;
  if (!pone && !dealer) return {};
  s_.Play.pile = {};
  s_.Play.pileCount = 0;
  s_.Play.count = 0;
  s_.step = pone ? DealStep::kCountDealer : DealStep::kCountCrib;
  return Peg(side, PointSource::kHand, CountParts(s_.hands[side], s_.turnUp, /*isCrib=*/false));
}

ScoreEvent DealEngine::CountCrib() {
  if (AwaitsClaim() || Next() != DealStep::kCountCrib) return {};
  s_.step = DealStep::kStartDeal;
  return Peg(s_.dealer, PointSource::kCrib, CountParts(s_.crib, s_.turnUp, /*isCrib=*/true));
}

void DealEngine::SetPersonClaims(bool claims, bool muggins) {
  s_.personClaims = claims;
  s_.muggins = claims && muggins;
}

bool DealEngine::AwaitsClaim() const {
  if (!s_.personClaims) return false;
  switch (Next()) {
    case DealStep::kCountPone:
      return s_.dealer == kComputer;
    case DealStep::kCountDealer:
    case DealStep::kCountCrib:
      return s_.dealer == kPerson;
    default:
      return false;
  }
}

ScoreParts DealEngine::PartsToCount() const {
  switch (Next()) {
    case DealStep::kCountPone:
      return CountParts(s_.hands[Opponent(s_.dealer)], s_.turnUp, /*isCrib=*/false);
    case DealStep::kCountDealer:
      return CountParts(s_.hands[s_.dealer], s_.turnUp, /*isCrib=*/false);
    case DealStep::kCountCrib:
      return CountParts(s_.crib, s_.turnUp, /*isCrib=*/true);
    default:
      return {};
  }
}

ClaimedCount DealEngine::CountClaimed(int claimed) {
  if (!AwaitsClaim()) return {};
  const ScoreParts parts = PartsToCount();
  if (claimed < 0 || claimed > parts.Total()) return {};
  const DealStep step = Next();
  const PointSource source = step == DealStep::kCountCrib ? PointSource::kCrib : PointSource::kHand;
  if (step == DealStep::kCountCrib) {
    s_.step = DealStep::kStartDeal;
  } else {
    s_.Play.pile = {};
    s_.Play.pileCount = 0;
    s_.Play.count = 0;
    s_.step = step == DealStep::kCountPone ? DealStep::kCountDealer : DealStep::kCountCrib;
  }
  ClaimedCount out;
  out.accepted = true;
  out.own = {kPerson, claimed, source, parts};
  s_.stats.AddOwnCount(claimed, parts.Total());
  if (claimed > 0) {
    s_.scores[kPerson] += claimed;
    s_.stats.Add(source, kPerson, claimed);
  }
  const int missed = parts.Total() - claimed;
  if (s_.muggins && missed > 0 && !Over()) {
    out.muggins = {kComputer, missed, PointSource::kMuggins, {}};
    s_.scores[kComputer] += missed;
    s_.stats.Add(PointSource::kMuggins, kComputer, missed);
    if (Over() && step == DealStep::kCountDealer) s_.step = DealStep::kStartDeal;
  }
  Record({Decision::Kind::kClaim, kPerson, BlankCard, claimed});
  return out;
}

int DealEngine::DrawSeed(Side side) {
  const int seed = random_.Below(1 << 30);
  Record({Decision::Kind::kSeed, side, BlankCard, seed});
  return seed;
}

// --- Scores and the log ---

ScoreEvent DealEngine::Peg(Side side, PointSource source, const ScoreParts& parts) {
  ScoreEvent event{side, parts.Total(), source, parts};
  if (event.points == 0) return event;
  s_.scores[side] += event.points;
  s_.stats.Add(source, side, event.points);
  return event;
}

void DealEngine::Record(const Decision& decision) {
  s_.log.decisions.push_back(decision);
  if (observer_) observer_(*this);
}

ExpertPlayView DealEngine::ViewFor(Side side) const {
  const Side other = Opponent(side);
  ExpertPlayView view;
  view.Self = side;
  view.hand = s_.Play.unplayed[side];
  for (int slot = 1; slot <= kHandCards; ++slot) view.kept[slot] = s_.hands[side][slot];
  view.laidAway = s_.laidAwayCards[side];
  view.turnUp = s_.turnUp;
  view.pile = s_.Play.pile;
  view.pileCount = s_.Play.pileCount;
  int otherPlayed = 0;
  for (int i = 1; i <= s_.Play.cardsPlayed; ++i) {
    view.laid[i] = {s_.laid[i], s_.laidBy[i], s_.laidPosition[i]};
    if (s_.laidBy[i] == other) view.opponentPlayed[++otherPlayed] = s_.laid[i];
  }
  view.laidCount = s_.Play.cardsPlayed;
  view.opponentStopped = s_.Play.stopped[other];
  view.opponentLeastPips = s_.leastPips[other];
  view.Dealer = s_.dealer;
  for (Side each : kBothSides) view.Scores[each] = s_.scores[each];
  view.target = kGameHole;
  return view;
}

// --- Driving the steps ---

void AdvanceToChoice(DealEngine& engine) {
  for (;;) {
    switch (engine.Next()) {
      case DealStep::kCut:
        engine.SettleCut(engine.Cut());
        break;
      case DealStep::kStartDeal:
        engine.StartDeal();
        break;
      case DealStep::kDeal:
        engine.Deal();
        break;
      case DealStep::kTurnUp:
        engine.TurnUp();
        break;
      case DealStep::kEndSeries:
        engine.EndSeries();
        break;
      case DealStep::kClearSeries:
        engine.ClearSeries();
        break;
      case DealStep::kCountPone:
        if (engine.AwaitsClaim()) return;  // the person's claim is his choice
        engine.CountHand(Opponent(engine.Dealer()));
        break;
      case DealStep::kCountDealer:
        if (engine.AwaitsClaim()) return;
        engine.CountHand(engine.Dealer());
        break;
      case DealStep::kCountCrib:
        if (engine.AwaitsClaim()) return;
        engine.CountCrib();
        break;
      case DealStep::kLayAway:
      case DealStep::kPlay:
      case DealStep::kGameOver:
        return;
    }
  }
}

void PlayToEnd(DealEngine& engine, Chooser& person, Chooser& computer) {
  for (;;) {
    AdvanceToChoice(engine);
    const DealStep step = engine.Next();
    if (step == DealStep::kGameOver) return;
    // A chooser claims no counts: a person's count is claimed right.
    if (engine.AwaitsClaim()) {
      engine.CountClaimed(engine.PartsToCount().Total());
      continue;
    }
    const Side side = engine.SideToAct();
    Chooser& chooser = side == kPerson ? person : computer;
    if (step == DealStep::kLayAway) {
      const CardRow six = engine.Hand(side);
      const auto [first, second] = chooser.LayAway(engine, side);
      engine.LayAway(side, six[first]);
      engine.LayAway(side, six[second]);
    } else if (!engine.CanLay(side)) {
      engine.Go(side);
    } else {
      engine.Lay(side, chooser.Lay(engine, side));
    }
  }
}

bool ReplayDecisions(DealEngine& fresh, const DecisionLog& log, std::size_t count) {
  count = std::min(count, log.decisions.size());
  for (std::size_t i = 0; i < count; ++i) {
    const Decision& d = log.decisions[i];
    AdvanceToChoice(fresh);
    bool fits = false;
    switch (d.kind) {
      case Decision::Kind::kLayAway:
        fits = fresh.LayAway(d.side, d.card);
        break;
      case Decision::Kind::kLay: {
        const Unplayed& cards = fresh.UnplayedOf(d.side);
        int slot = 0;
        for (int k = 1; k <= kHandCards; ++k)
          if (!cards[k].IsBlank() && cards[k] == d.card) slot = k;
        fits = slot != 0 && fresh.Lay(d.side, slot).accepted;
        break;
      }
      case Decision::Kind::kGo:
        fits = fresh.Go(d.side);
        break;
      case Decision::Kind::kSeed:
        fits = fresh.Next() == DealStep::kPlay && fresh.DrawSeed(d.side) == d.seed;
        break;
      case Decision::Kind::kClaim:
        fits = d.side == kPerson && fresh.CountClaimed(d.seed).accepted;
        break;
    }
    if (!fits) return false;
  }
  return true;
}

bool ReplayDecisions(DealEngine& fresh, const DecisionLog& log) {
  return ReplayDecisions(fresh, log, log.decisions.size());
}

}  // namespace pegwarren
