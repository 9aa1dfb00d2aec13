// The expert cannot see the opponent's cards, but it knows more than that
// they are among the unseen ones:
//
// - after a go at count c, every card the opponent kept back has more than
//   31 - c pips (ExpertPlayView::opponentLeastPips);
// - a player lays away for points: reading the discard, the expert draws
//   the two cards laid away with each hand and weighs the six by how likely
//   a player valuing splits as it does lays those two away (a soft-max over
//   the split values, so that a player who values them otherwise is not
//   misread); else its four kept cards score far more often than four
//   cards at random (kKeptLikelihood);
// - players take the points a card offers, so a card that would have scored
//   more than the one the opponent laid is unlikely to be in its hand.
#include "rules/opponent_hands.h"

#include <algorithm>
#include <cmath>

#include "rules/card_set.h"
#include "rules/hand_count.h"

namespace pegwarren {

namespace {

// How many times likelier a player laying away for points keeps four cards
// that score 0, 1, 2 .. 12 or more without a turn-up than four random cards
// do (measured on random deals with the classic and the expert discards
// alike, which keep hands of nearly the same spread).
constexpr std::array<double, 13> kKeptLikelihood{0.07, 0.3, 0.3, 0.9, 1.6, 2.1, 3.3,
                                                 5.0,  7.7, 8.5, 8.2, 9.0, 11.0};
// A hand with a card that would have scored more than the one the opponent
// laid is this much less likely, for each such card and play.
constexpr double kPassedUpLikelihood = 0.1;
// Hands drawn for each one searched, before they are kept by their weights.
constexpr int kOverdraw = 4;
// The same reading the discard, where a six drawn at random is seldom one
// a player splits that way and more are needed; also the discards drawn
// beside each hand when every hand is tried. It caps the sixes valued for
// one card at 16 times the samples (1024, about 4 ms).
constexpr int kDiscardOverdraw = 16;
// The soft-max's spread, in points of split value: a split 0.3 points below
// the best is e (2.7) times less likely to be chosen, one a point below it
// 28 times.
constexpr double kDiscardSpread = 0.3;

// C(n, k), or more than `cap` once it passes it.
long Combinations(int n, int k, int cap) {
  long c = 1;
  for (int i = 0; i < k; ++i) {
    c = c * (n - i) / (i + 1);
    if (c > cap) return cap + 1L;
  }
  return c;
}

}  // namespace

OpponentHands::OpponentHands(const ExpertPlayView& view, int held, bool readsTheDiscard)
    : held_(held),
      reads_the_discard_(readsTheDiscard),
      opponent_deals_(view.Dealer == Opponent(view.Self)),
      opponent_played_(view.OpponentPlayed),
      passed_up_(OpponentsPlays(view)) {
  CardSet seen;
  for (int slot = 1; slot <= kHandCards; ++slot) {
    seen.Add(view.Kept[slot]);
    seen.Add(view.OpponentPlayed[slot]);
  }
  seen.Add(view.LaidAway[1]);
  seen.Add(view.LaidAway[2]);
  seen.Add(view.TurnUp);
  for (int slot = 1; slot <= view.PileCount; ++slot) seen.Add(view.OnPile[slot]);
  for (int number = 1; number <= kDeckSize; ++number) {
    if (seen.Has(number)) continue;
    unseen_.push_back(number);
    if (CardOfNumber(number).Pips >= view.OpponentLeastPips) eligible_.push_back(number);
  }
  // What the go's told cannot be true of cards it was never dealt; then
  // trust only what is unseen.
  if (static_cast<int>(eligible_.size()) < held_) eligible_ = unseen_;
}

std::vector<WeightedHand> OpponentHands::Hands(int samples, SeededRandom& random) const {
  std::vector<WeightedHand> hands;
  const int n = static_cast<int>(eligible_.size());
  if (Combinations(n, held_, samples) <= samples) {
    std::array<int, 4> pick{};
    Enumerate(0, 0, pick, hands);
    for (WeightedHand& hand : hands) {
      if (!reads_the_discard_) {
        hand.Weight = Weight(hand.Numbers);
        continue;
      }
      // The hand's weight is its discards' likelihood averaged over a few
      // drawn; one of them, by likelihood, goes with it into the search.
      double sum = 0;
      WeightedHand kept = hand;
      for (int k = 0; k < kDiscardOverdraw; ++k) {
        WeightedHand trial = hand;
        const double likelihood = DrawLaidAway(trial, random);
        sum += likelihood;
        if (random.Below(1 << 30) * 0x1.0p-30 * sum < likelihood) kept = trial;
      }
      kept.Weight = PassedUpWeight(hand.Numbers, 1) * sum / kDiscardOverdraw;
      hand = kept;
    }
    return hands;
  }
  // Draw more hands than are searched, and keep them by their weights.
  std::vector<WeightedHand> drawn;
  std::vector<int> pool = eligible_;
  double sum = 0;
  const int draws = samples * (reads_the_discard_ ? kDiscardOverdraw : kOverdraw);
  for (int s = 0; s < draws; ++s) {
    WeightedHand hand;
    for (int i = 0; i < held_; ++i) {
      std::swap(pool[i], pool[i + random.Below(n - i)]);
      hand.Numbers[i] = pool[i];
    }
    hand.Weight = reads_the_discard_ ? PassedUpWeight(hand.Numbers, 1) * DrawLaidAway(hand, random)
                                     : Weight(hand.Numbers);
    sum += hand.Weight;
    drawn.push_back(hand);
  }
  // Systematic resampling: evenly spaced marks over the summed weights.
  const double step = sum / samples;
  double mark = step * (static_cast<double>(random.Next() >> 11) * 0x1.0p-53);
  double reached = 0;
  for (const WeightedHand& hand : drawn) {
    reached += hand.Weight;
    while (mark < reached && static_cast<int>(hands.size()) < samples) {
      hands.push_back({hand.Numbers, 1.0, hand.LaidAway});
      mark += step;
    }
  }
  return hands;
}

// The weight of a hand: its whole kept four (the cards it played and these)
// counted without a turn-up, and the points its plays passed up.
double OpponentHands::Weight(const std::array<int, 4>& numbers) const {
  CardRow four{};
  int n = 0;
  for (int slot = 1; slot <= kHandCards; ++slot)
    if (opponent_played_[slot].Pips != 0) four[++n] = opponent_played_[slot];
  for (int i = 0; i < held_; ++i) four[++n] = CardOfNumber(numbers[i]);
  const int points = CountCards(four, 4, /*withTurnUp=*/false, /*isCrib=*/false).Total();
  return PassedUpWeight(
      numbers, kKeptLikelihood[std::min(points, static_cast<int>(kKeptLikelihood.size()) - 1)]);
}

double OpponentHands::PassedUpWeight(const std::array<int, 4>& numbers, double weight) const {
  for (const PassedUp& play : passed_up_)
    for (int i = 0; i < held_; ++i)
      if (play.Beats(CardOfNumber(numbers[i]))) weight *= kPassedUpLikelihood;
  return weight;
}

double OpponentHands::DrawLaidAway(WeightedHand& hand, SeededRandom& random) const {
  std::array<int, 52> rest{};
  int n = 0;
  for (int number : unseen_)
    if (std::find(hand.Numbers.begin(), hand.Numbers.begin() + held_, number) ==
        hand.Numbers.begin() + held_)
      rest[n++] = number;
  if (n < 2) return 1;  // no two cards left to have laid away: nothing to read
  CardRow six{};
  int slot = 0;
  for (int s = 1; s <= kHandCards; ++s)
    if (opponent_played_[s].Pips != 0) six[++slot] = opponent_played_[s];
  for (int i = 0; i < held_; ++i) six[++slot] = CardOfNumber(hand.Numbers[i]);
  for (int i = 0; i < 2; ++i) {
    std::swap(rest[i], rest[i + random.Below(n - i)]);
    hand.LaidAway[i] = rest[i];
    six[5 + i] = CardOfNumber(rest[i]);
  }
  return DiscardLikelihood(six, opponent_deals_);
}

double OpponentHands::DiscardLikelihood(const CardRow& six, bool ownCrib) {
  const std::array<SplitValue, 15> splits = ExpertSplitValues(six, ownCrib);
  double best = splits[0].Value;
  for (const SplitValue& split : splits) best = std::max(best, split.Value);
  double sum = 0, laidAway = 0;
  for (const SplitValue& split : splits) {
    const double odds = std::exp((split.Value - best) / kDiscardSpread);
    sum += odds;
    if (split.First == 5 && split.Second == 6) laidAway = odds;
  }
  return laidAway / sum;
}

bool OpponentHands::PassedUp::Beats(const Card& card) const {
  if (!Playable(card, Count)) return false;
  Pile trial = Before;
  trial[N] = card;
  return LaidCardPoints(trial, N) > Scored;
}

std::vector<OpponentHands::PassedUp> OpponentHands::OpponentsPlays(const ExpertPlayView& view) {
  std::vector<PassedUp> plays;
  for (int i = 1; i <= view.LaidCount; ++i) {
    const LaidCard& laid = view.Laid[i];
    // A lead passes nothing up; a place beyond the cards laid is no place.
    if (laid.By != Opponent(view.Self) || laid.Position < 2 || laid.Position > i) continue;
    PassedUp play;
    play.N = laid.Position;
    for (int p = 1; p < laid.Position; ++p) play.Before[p] = view.Laid[i - laid.Position + p].Laid;
    play.Count = SeriesCount(play.Before, play.N - 1);
    Pile after = play.Before;
    after[play.N] = laid.Laid;
    play.Scored = LaidCardPoints(after, play.N);
    plays.push_back(play);
  }
  return plays;
}

void OpponentHands::Enumerate(int from, int depth, std::array<int, 4>& pick,
                              std::vector<WeightedHand>& hands) const {
  if (depth == held_) {
    hands.push_back({pick, 1.0});
    return;
  }
  for (int i = from; i < static_cast<int>(eligible_.size()); ++i) {
    pick[depth] = eligible_[i];
    Enumerate(i + 1, depth + 1, pick, hands);
  }
}

}  // namespace pegwarren
