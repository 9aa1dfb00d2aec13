// The expert's play. It cannot see the opponent's cards, so it draws hands
// the opponent may hold from the cards it has not seen (keeping to what the
// opponent's go's have shown: after a go at count c every card it kept back
// has more than 31 - c pips) and, for each, searches the rest of the play
// with both hands open: its own turns take the best card for itself, the
// opponent's the best for the opponent. Cards of one rank are the same card
// in the play, so only one of them is tried. The card with the best value
// summed over the drawn hands is played.
//
// A value is the points the expert pegs less those the opponent pegs from
// here to the end of the play, unless the game ends in this deal: reaching
// the target in the play, or in the count after it (the non-dealer's hand
// first, then the dealer's hand and crib), is worth kWin, the opponent's
// reaching it -kWin, far beyond any difference in points.
#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "game/count.h"
#include "rules/card_set.h"
#include "rules/expert.h"
#include "rules/seeded_random.h"

namespace pegwarren {

namespace {

constexpr int kExpert = 0;
constexpr int kOpponent = 1;
constexpr int kWin = 1000;
constexpr int kInfinity = std::numeric_limits<int>::max() / 2;

// What the rest of the deal brings after the play, for one drawn hand.
struct DealAfterPlay {
  int expertHand = 0, opponentHand = 0, crib = 0;
};

class PlaySearch {
 public:
  PlaySearch(const ExpertPlayView& view, const DealAfterPlay& after) : view_(view), after_(after) {}

  // The value of laying the card at `slot` from `table` (the expert to play).
  int ValueOfCard(const PlayTable& table, int slot) const {
    PlayTable next = table;
    const int points = LayCard(next, slot);
    return AfterPoints(next, kExpert, points, view_.expertScore, view_.opponentScore, 0, -kInfinity,
                       kInfinity);
  }

 private:
  // `side` has just scored `points` (scores and difference before them).
  int AfterPoints(const PlayTable& table, int side, int points, int expertScore, int opponentScore,
                  int difference, int alpha, int beta) const {
    if (side == kExpert) {
      expertScore += points;
      difference += points;
      if (expertScore >= view_.target) return kWin;
    } else {
      opponentScore += points;
      difference -= points;
      if (opponentScore >= view_.target) return -kWin;
    }
    return Value(table, expertScore, opponentScore, difference, alpha, beta);
  }

  int Value(const PlayTable& table, int expertScore, int opponentScore, int difference, int alpha,
            int beta) const {
    if (SeriesOver(table)) {
      PlayTable next = table;
      const int side = table.lastPlayer;
      const int points = CloseSeries(next);
      if (PlayOver(next)) {
        const int expertAfter = expertScore + (side == kExpert ? points : 0);
        const int opponentAfter = opponentScore + (side == kOpponent ? points : 0);
        if (expertAfter >= view_.target) return kWin;
        if (opponentAfter >= view_.target) return -kWin;
        return AfterCount(expertAfter, opponentAfter,
                          difference + (side == kExpert ? points : -points));
      }
      return AfterPoints(next, side, points, expertScore, opponentScore, difference, alpha, beta);
    }
    const int side = table.toPlay;
    if (!HasPlayable(table.unplayed[side], table.count)) {
      PlayTable next = table;
      SayGo(next);
      return Value(next, expertScore, opponentScore, difference, alpha, beta);
    }
    const bool expertToPlay = side == kExpert;
    int best = expertToPlay ? -kInfinity : kInfinity;
    unsigned triedRanks = 0;
    for (int slot = 1; slot <= 4; ++slot) {
      const Card& card = table.unplayed[side][slot];
      if (!Playable(card, table.count)) continue;
      const unsigned rankBit = 1u << card.rankNumber;
      if ((triedRanks & rankBit) != 0) continue;
      triedRanks |= rankBit;
      PlayTable next = table;
      const int points = LayCard(next, slot);
      const int value =
          AfterPoints(next, side, points, expertScore, opponentScore, difference, alpha, beta);
      if (expertToPlay) {
        best = std::max(best, value);
        alpha = std::max(alpha, value);
      } else {
        best = std::min(best, value);
        beta = std::min(beta, value);
      }
      if (alpha >= beta) break;
    }
    return best;
  }

  // The count after the play: the non-dealer's hand first, then the
  // dealer's hand and crib. Winning there outweighs the points.
  int AfterCount(int expertScore, int opponentScore, int difference) const {
    if (view_.expertDeals) {
      if (opponentScore + after_.opponentHand >= view_.target) return -kWin;
      if (expertScore + after_.expertHand + after_.crib >= view_.target) return kWin;
    } else {
      if (expertScore + after_.expertHand >= view_.target) return kWin;
      if (opponentScore + after_.opponentHand + after_.crib >= view_.target) return -kWin;
    }
    return difference;
  }

  const ExpertPlayView& view_;
  const DealAfterPlay& after_;
};

int HandCountWith(const Unplayed& four, const Card& turnUp, bool isCrib) {
  CardRow cards{};
  for (int slot = 1; slot <= 4; ++slot) cards[slot] = four[slot];
  cards[5] = turnUp;
  const HandCount count = CountCards(cards, 4, /*withTurnUp=*/true, isCrib);
  return count.Total() + count.hisKnob;
}

int CardsIn(const Unplayed& cards) {
  int n = 0;
  for (int slot = 1; slot <= 4; ++slot) n += cards[slot].pips != 0 ? 1 : 0;
  return n;
}

struct WeightedHand {
  std::array<int, 4> numbers{};  // card numbers, the first `held` of them
  double weight = 1;
};

// Kept hands score more than four cards at random: how many times likelier
// a player laying away for points keeps four cards that score 0, 1, 2 ..
// 12 or more without a turn-up than four random cards do (measured on
// random deals with the classic and the expert discards alike, which keep
// hands of nearly the same spread).
constexpr std::array<double, 13> kKeptLikelihood{0.07, 0.3, 0.3, 0.9, 1.6, 2.1, 3.3,
                                                 5.0,  7.7, 8.5, 8.2, 9.0, 11.0};
constexpr int kOverdraw = 4;
// Players take the points a card offers: a hand with a card that would have
// scored more than the one the opponent laid is this much less likely.
constexpr double kPassedUpLikelihood = 0.1;

// The opponent's possible hands: every one when there are no more than
// `samples`, else `samples` drawn at random.
class OpponentHands {
 public:
  OpponentHands(const ExpertPlayView& view, int held)
      : held_(held), opponentPlayed_(view.opponentPlayed), passedUp_(OpponentsPlays(view)) {
    CardSet seen;
    for (int slot = 1; slot <= 4; ++slot) {
      seen.Add(view.kept[slot]);
      seen.Add(view.opponentPlayed[slot]);
    }
    seen.Add(view.laidAway[1]);
    seen.Add(view.laidAway[2]);
    seen.Add(view.turnUp);
    for (int slot = 1; slot <= view.pileCount; ++slot) seen.Add(view.pile[slot]);
    for (int number = 1; number <= 52; ++number) {
      if (seen.Has(number)) continue;
      unseen_.push_back(number);
      if (CardOfNumber(number).pips >= view.opponentLeastPips) eligible_.push_back(number);
    }
    // What the go's told cannot be true of cards it was never dealt; then
    // trust only what is unseen.
    if (static_cast<int>(eligible_.size()) < held_) eligible_ = unseen_;
  }

  // Every possible hand with its weight, or `samples` hands drawn in
  // proportion to their weights (then each of weight 1).
  std::vector<WeightedHand> Hands(int samples, SeededRandom& random) const {
    std::vector<WeightedHand> hands;
    const int n = static_cast<int>(eligible_.size());
    if (Combinations(n, held_, samples) <= samples) {
      std::array<int, 4> pick{};
      Enumerate(0, 0, pick, hands);
      for (WeightedHand& hand : hands) hand.weight = Weight(hand.numbers);
      return hands;
    }
    // Draw more hands than are searched, and keep them by their weights.
    std::vector<WeightedHand> drawn;
    std::vector<int> pool = eligible_;
    double sum = 0;
    for (int s = 0; s < samples * kOverdraw; ++s) {
      WeightedHand hand;
      for (int i = 0; i < held_; ++i) {
        std::swap(pool[i], pool[i + random.Below(n - i)]);
        hand.numbers[i] = pool[i];
      }
      hand.weight = Weight(hand.numbers);
      sum += hand.weight;
      drawn.push_back(hand);
    }
    // Systematic resampling: evenly spaced marks over the summed weights.
    const double step = sum / samples;
    double mark = step * (static_cast<double>(random.Next() >> 11) * 0x1.0p-53);
    double reached = 0;
    for (const WeightedHand& hand : drawn) {
      reached += hand.weight;
      while (mark < reached && static_cast<int>(hands.size()) < samples) {
        hands.push_back({hand.numbers, 1.0});
        mark += step;
      }
    }
    return hands;
  }

  const std::vector<int>& Unseen() const { return unseen_; }

 private:
  // C(n, k), or more than `cap` once it passes it.
  static long Combinations(int n, int k, int cap) {
    long c = 1;
    for (int i = 0; i < k; ++i) {
      c = c * (n - i) / (i + 1);
      if (c > cap) return cap + 1L;
    }
    return c;
  }

  // How much likelier the opponent is to have kept these cards than any
  // four at random: its whole kept hand (the cards it played and these)
  // counted without a turn-up, looked up in kKeptLikelihood.
  double Weight(const std::array<int, 4>& numbers) const {
    CardRow four{};
    int n = 0;
    for (int slot = 1; slot <= 4; ++slot)
      if (opponentPlayed_[slot].pips != 0) four[++n] = opponentPlayed_[slot];
    for (int i = 0; i < held_; ++i) four[++n] = CardOfNumber(numbers[i]);
    const int points = CountCards(four, 4, /*withTurnUp=*/false, /*isCrib=*/false).Total();
    double weight = kKeptLikelihood[std::min(points, static_cast<int>(kKeptLikelihood.size()) - 1)];
    for (const PassedUp& play : passedUp_)
      for (int i = 0; i < held_; ++i)
        if (play.Beats(CardOfNumber(numbers[i]))) weight *= kPassedUpLikelihood;
    return weight;
  }

  // An opponent's card laid on a series: a card it still holds that would
  // have scored more there is one it would most likely have laid instead.
  struct PassedUp {
    Pile before{};
    int n = 0;  // the card's place
    int count = 0;
    int scored = 0;
    bool Beats(const Card& card) const {
      if (!Playable(card, count)) return false;
      Pile trial = before;
      trial[n] = card;
      return LaidCardPoints(trial, n) > scored;
    }
  };

  static std::vector<PassedUp> OpponentsPlays(const ExpertPlayView& view) {
    std::vector<PassedUp> plays;
    for (int i = 1; i <= view.laidCount; ++i) {
      const LaidCard& laid = view.laid[i];
      if (!laid.byOpponent || laid.position < 2) continue;
      PassedUp play;
      play.n = laid.position;
      for (int p = 1; p < laid.position; ++p)
        play.before[p] = view.laid[i - laid.position + p].card;
      play.count = SeriesCount(play.before, play.n - 1);
      Pile after = play.before;
      after[play.n] = laid.card;
      play.scored = LaidCardPoints(after, play.n);
      plays.push_back(play);
    }
    return plays;
  }

  void Enumerate(int from, int depth, std::array<int, 4>& pick,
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

  int held_;
  Unplayed opponentPlayed_;
  std::vector<PassedUp> passedUp_;
  std::vector<int> unseen_;
  std::vector<int> eligible_;
};

}  // namespace

int ExpertPlay(const ExpertPlayView& view, std::uint64_t seed, const ExpertPlaySettings& settings) {
  // The expert's candidates: one card of each playable rank.
  std::array<int, 5> slots{};
  const int playable = PlayableSlots(view.hand, SeriesCount(view.pile, view.pileCount), slots);
  std::array<int, 5> candidates{};
  int candidateCount = 0;
  unsigned ranks = 0;
  for (int i = 1; i <= playable; ++i) {
    const unsigned bit = 1u << view.hand[slots[i]].rankNumber;
    if ((ranks & bit) == 0) candidates[++candidateCount] = slots[i];
    ranks |= bit;
  }
  if (candidateCount <= 1) return candidates[1];

  const int opponentHeld = 4 - CardsIn(view.opponentPlayed);
  SeededRandom random(seed);
  const OpponentHands possible(view, opponentHeld);
  const std::vector<WeightedHand> hands = possible.Hands(settings.samples, random);

  PlayTable table;
  table.unplayed[kExpert] = view.hand;
  table.pile = view.pile;
  table.pileCount = view.pileCount;
  table.count = SeriesCount(view.pile, view.pileCount);
  table.cardsPlayed = (4 - CardsIn(view.hand)) + (4 - opponentHeld);
  table.toPlay = kExpert;
  table.lastPlayer = kOpponent;

  Unplayed expertKept = view.kept;
  std::array<double, 5> total{};
  for (const WeightedHand& weighted : hands) {
    const std::array<int, 4>& hand = weighted.numbers;
    Unplayed opponentHand{};
    Unplayed opponentWhole{};  // its four cards at the count: played and held
    CardSet inHand;
    int whole = 0;
    for (int slot = 1; slot <= 4; ++slot)
      if (view.opponentPlayed[slot].pips != 0) opponentWhole[++whole] = view.opponentPlayed[slot];
    for (int i = 0; i < opponentHeld; ++i) {
      opponentHand[i + 1] = CardOfNumber(hand[i]);
      opponentWhole[++whole] = opponentHand[i + 1];
      inHand.AddNumber(hand[i]);
    }
    // The two cards it laid away, for the crib: any two of the rest.
    Unplayed crib{};
    crib[1] = view.laidAway[1];
    crib[2] = view.laidAway[2];
    std::vector<int> rest;
    for (int number : possible.Unseen())
      if (!inHand.Has(number)) rest.push_back(number);
    for (int i = 0; i < 2 && i < static_cast<int>(rest.size()); ++i) {
      std::swap(rest[i], rest[i + random.Below(static_cast<int>(rest.size()) - i)]);
      crib[3 + i] = CardOfNumber(rest[i]);
    }
    DealAfterPlay after;
    after.expertHand = HandCountWith(expertKept, view.turnUp, false);
    after.opponentHand = HandCountWith(opponentWhole, view.turnUp, false);
    after.crib = HandCountWith(crib, view.turnUp, true);

    table.unplayed[kOpponent] = opponentHand;
    table.stopped = {false, view.opponentStopped || opponentHeld == 0};
    const PlaySearch search(view, after);
    for (int i = 1; i <= candidateCount; ++i)
      total[i] += weighted.weight * search.ValueOfCard(table, candidates[i]);
  }

  int best = 1;
  for (int i = 2; i <= candidateCount; ++i)
    if (total[i] > total[best]) best = i;
  return candidates[best];
}

}  // namespace pegwarren
