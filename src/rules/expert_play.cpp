// The expert's play. It cannot see the opponent's cards, so it draws hands
// the opponent may hold (rules/opponent_hands) and, for each, searches the
// rest of the play with both hands open: its own turns take the best card
// for itself, the opponent's the best for the opponent. Cards of one rank
// are the same card in the play, so only one of them is tried. The card with
// the best value summed over the drawn hands (by their weights) is played.
//
// A line that ends the game in this deal (reaching the target in the play,
// or in the count after it: the non-dealer's hand first, then the dealer's
// hand and crib) is a win or a loss. Any other line is worth the expert's
// chance to win the game from the scores after the count, the other side
// dealing next: a point counts for more near the end, where the gap between
// the scores and who deals next matter. Without ChanceToWin (the coach's
// values, and the expert of 2026) the value is the points the expert pegs
// less those the opponent pegs from here to the end of the play, and a win
// kWin, far beyond any difference in points.
#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "rules/card_set.h"
#include "rules/expert.h"
#include "rules/hand_count.h"
#include "rules/opponent_hands.h"
#include "rules/seeded_random.h"
#include "rules/win_chance.h"

namespace pegwarren {

namespace {

constexpr double kWin = 1000;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// What the rest of the deal brings after the play, for one drawn hand.
struct DealAfterPlay {
  int ExpertHand = 0, OpponentHand = 0, Crib = 0;
};

class PlaySearch {
 public:
  PlaySearch(const ExpertPlayView& view, const DealAfterPlay& after, bool chanceToWin)
      : view_(view),
        after_(after),
        self_(view.Self),
        self_deals_(view.Dealer == view.Self),
        chance_to_win_(chanceToWin),
        win_(chanceToWin ? 1 : kWin),
        loss_(chanceToWin ? 0 : -kWin) {}

  // The value of laying the card at `slot` from `table` (the expert to play).
  double ValueOfCard(const PlayTable& table, int slot) const {
    PlayTable next = table;
    const int points = LayCard(next, slot);
    return AfterPoints(next, self_, points, view_.Scores[self_], view_.Scores[Opponent(self_)], 0,
                       -kInfinity, kInfinity);
  }

 private:
  // `side` has just scored `points` (scores and difference before them).
  double AfterPoints(const PlayTable& table, Side side, int points, int expertScore,
                     int opponentScore, int difference, double alpha, double beta) const {
    if (side == self_) {
      expertScore += points;
      difference += points;
      if (expertScore >= view_.Target) return win_;
    } else {
      opponentScore += points;
      difference -= points;
      if (opponentScore >= view_.Target) return loss_;
    }
    return Value(table, expertScore, opponentScore, difference, alpha, beta);
  }

  double Value(const PlayTable& table, int expertScore, int opponentScore, int difference,
               double alpha, double beta) const {
    if (SeriesOver(table)) {
      PlayTable next = table;
      const Side side = table.LastPlayer;
      const int points = CloseSeries(next);
      if (PlayOver(next)) {
        const bool expertLast = side == self_;
        const int expertAfter = expertScore + (expertLast ? points : 0);
        const int opponentAfter = opponentScore + (expertLast ? 0 : points);
        if (expertAfter >= view_.Target) return win_;
        if (opponentAfter >= view_.Target) return loss_;
        return AfterCount(expertAfter, opponentAfter, difference + (expertLast ? points : -points));
      }
      return AfterPoints(next, side, points, expertScore, opponentScore, difference, alpha, beta);
    }
    const Side side = table.ToPlay;
    if (!HasPlayable(table.Held[side], table.Count)) {
      PlayTable next = table;
      SayGo(next);
      return Value(next, expertScore, opponentScore, difference, alpha, beta);
    }
    const bool expertToPlay = side == self_;
    double best = expertToPlay ? -kInfinity : kInfinity;
    unsigned triedRanks = 0;
    for (int slot = 1; slot <= kHandCards; ++slot) {
      const Card& card = table.Held[side][slot];
      if (!Playable(card, table.Count)) continue;
      const unsigned rankBit = 1u << card.RankNumber;
      if ((triedRanks & rankBit) != 0) continue;
      triedRanks |= rankBit;
      PlayTable next = table;
      const int points = LayCard(next, slot);
      const double value =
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
  double AfterCount(int expertScore, int opponentScore, int difference) const {
    if (self_deals_) {
      if (opponentScore + after_.OpponentHand >= view_.Target) return loss_;
      if (expertScore + after_.ExpertHand + after_.Crib >= view_.Target) return win_;
    } else {
      if (expertScore + after_.ExpertHand >= view_.Target) return win_;
      if (opponentScore + after_.OpponentHand + after_.Crib >= view_.Target) return loss_;
    }
    if (!chance_to_win_) return difference;
    const int expertFinal = expertScore + after_.ExpertHand + (self_deals_ ? after_.Crib : 0);
    const int opponentFinal = opponentScore + after_.OpponentHand + (self_deals_ ? 0 : after_.Crib);
    // The table's game is to 121: a nearer target is as far from both scores.
    const int shift = kGameHole - view_.Target;
    return ChanceToWin(expertFinal + shift, opponentFinal + shift, /*ownDeals=*/!self_deals_);
  }

  const ExpertPlayView& view_;
  const DealAfterPlay& after_;
  const Side self_;  // the expert's side; the opponent is the other
  const bool self_deals_;
  const bool chance_to_win_;
  const double win_, loss_;
};

int HandCountWith(const Unplayed& four, const Card& turnUp, bool isCrib) {
  const HandCount count = CountFour(four, turnUp, isCrib);
  return count.Total() + count.HisKnob;
}

int CardsIn(const Unplayed& cards) {
  int n = 0;
  for (int slot = 1; slot <= kHandCards; ++slot) n += cards[slot].Pips != 0 ? 1 : 0;
  return n;
}

// Each candidate card's value summed over the drawn hands, by their
// weights: the one search behind the expert's card and the values it shows.
struct CandidateTotals {
  std::array<int, 5> Slots{};  // [1..count]: one slot of each playable rank
  std::array<double, 5> Total{};
  int Count = 0;
  double Weight = 0;  // of all the hands drawn
};

// A single rank is searched only when `evenOne` (the expert just plays it).
CandidateTotals SearchCandidates(const ExpertPlayView& view, std::uint64_t seed,
                                 const ExpertPlaySettings& settings, bool evenOne) {
  CandidateTotals result;
  // The expert's candidates: one card of each playable rank.
  std::array<int, 5> slots{};
  const int playable = PlayableSlots(view.Hand, SeriesCount(view.OnPile, view.PileCount), slots);
  std::array<int, 5>& candidates = result.Slots;
  int& candidateCount = result.Count;
  unsigned ranks = 0;
  for (int i = 1; i <= playable; ++i) {
    const unsigned bit = 1u << view.Hand[slots[i]].RankNumber;
    if ((ranks & bit) == 0) candidates[++candidateCount] = slots[i];
    ranks |= bit;
  }
  if (candidateCount == 0 || (candidateCount == 1 && !evenOne)) return result;

  const int opponentHeld = 4 - CardsIn(view.OpponentPlayed);
  SeededRandom random(seed);
  const OpponentHands possible(view, opponentHeld, settings.ReadsTheDiscard);
  const std::vector<WeightedHand> hands = possible.Hands(settings.Samples, random);

  const Side opponent = Opponent(view.Self);
  PlayTable table;
  table.Held[view.Self] = view.Hand;
  table.OnPile = view.OnPile;
  table.PileCount = view.PileCount;
  table.Count = SeriesCount(view.OnPile, view.PileCount);
  table.CardsPlayed = (4 - CardsIn(view.Hand)) + (4 - opponentHeld);
  table.ToPlay = view.Self;
  table.LastPlayer = opponent;

  DealAfterPlay after;
  after.ExpertHand = HandCountWith(view.Kept, view.TurnUp, false);
  std::array<double, 5>& total = result.Total;
  for (const WeightedHand& weighted : hands) {
    const std::array<int, 4>& hand = weighted.Numbers;
    Unplayed opponentHand{};
    Unplayed opponentWhole{};  // its four cards at the count: played and held
    CardSet inHand;
    int whole = 0;
    for (int slot = 1; slot <= kHandCards; ++slot)
      if (view.OpponentPlayed[slot].Pips != 0) opponentWhole[++whole] = view.OpponentPlayed[slot];
    for (int i = 0; i < opponentHeld; ++i) {
      opponentHand[i + 1] = CardOfNumber(hand[i]);
      opponentWhole[++whole] = opponentHand[i + 1];
      inHand.AddNumber(hand[i]);
    }
    // The two cards it laid away, for the crib: any two of the rest.
    Unplayed crib{};
    crib[1] = view.LaidAway[1];
    crib[2] = view.LaidAway[2];
    if (weighted.LaidAway[0] != 0) {  // drawn with the hand
      crib[3] = CardOfNumber(weighted.LaidAway[0]);
      crib[4] = CardOfNumber(weighted.LaidAway[1]);
    } else {
      std::vector<int> rest;
      for (int number : possible.Unseen())
        if (!inHand.Has(number)) rest.push_back(number);
      for (int i = 0; i < 2 && i < static_cast<int>(rest.size()); ++i) {
        std::swap(rest[i], rest[i + random.Below(static_cast<int>(rest.size()) - i)]);
        crib[3 + i] = CardOfNumber(rest[i]);
      }
    }
    after.OpponentHand = HandCountWith(opponentWhole, view.TurnUp, false);
    after.Crib = HandCountWith(crib, view.TurnUp, true);

    table.Held[opponent] = opponentHand;
    table.Stopped[view.Self] = false;
    table.Stopped[opponent] = view.OpponentStopped || opponentHeld == 0;
    result.Weight += weighted.Weight;
    const PlaySearch search(view, after, settings.ChanceToWin);
    for (int i = 1; i <= candidateCount; ++i)
      total[i] += weighted.Weight * search.ValueOfCard(table, candidates[i]);
  }

  return result;
}

}  // namespace

int ExpertPlay(const ExpertPlayView& view, std::uint64_t seed, const ExpertPlaySettings& settings) {
  const CandidateTotals totals = SearchCandidates(view, seed, settings, /*evenOne=*/false);
  if (totals.Count <= 1) return totals.Slots[1];
  int best = 1;
  for (int i = 2; i <= totals.Count; ++i)
    if (totals.Total[i] > totals.Total[best]) best = i;
  return totals.Slots[best];
}

ExpertCardValues ExpertPlayValues(const ExpertPlayView& view, std::uint64_t seed,
                                  const ExpertPlaySettings& settings) {
  ExpertCardValues values;
  std::array<int, 5> slots{};
  values.Count = PlayableSlots(view.Hand, SeriesCount(view.OnPile, view.PileCount), slots);
  const CandidateTotals totals = SearchCandidates(view, seed, settings, /*evenOne=*/true);
  for (int i = 1; i <= values.Count; ++i) {
    values.Slots[i] = slots[i];
    // Cards of one rank are one card in the play: each takes its rank's value.
    for (int k = 1; k <= totals.Count; ++k)
      if (view.Hand[totals.Slots[k]].RankNumber == view.Hand[slots[i]].RankNumber &&
          totals.Weight > 0)
        values.Points[i] = totals.Total[k] / totals.Weight;
  }
  return values;
}

}  // namespace pegwarren
