// The hands the opponent may hold, as the expert reckons them: drawn from
// the cards it has not seen, and weighted by what the opponent's discard and
// plays suggest.
#pragma once

#include <array>
#include <vector>

#include "rules/expert.h"
#include "rules/seeded_random.h"

namespace pegwarren {

struct WeightedHand {
  std::array<int, 4> Numbers{};  // card numbers, the first `held` of them
  double Weight = 1;
};

class OpponentHands {
 public:
  // `held`: how many cards the opponent still holds.
  OpponentHands(const ExpertPlayView& view, int held);

  // Every possible hand with its weight when there are no more than
  // `samples`; else `samples` hands drawn in proportion to their weights
  // (then each of weight 1).
  std::vector<WeightedHand> Hands(int samples, SeededRandom& random) const;

  // The cards the expert has not seen, by number.
  const std::vector<int>& Unseen() const { return unseen_; }

 private:
  // An opponent's card laid on a series, and what it scored there.
  struct PassedUp {
    Pile Before{};
    int N = 0;  // the card's place in the series
    int Count = 0;
    int Scored = 0;
    // A card it still holds that would have scored more there.
    bool Beats(const Card& card) const;
  };
  static std::vector<PassedUp> OpponentsPlays(const ExpertPlayView& view);

  double Weight(const std::array<int, 4>& numbers) const;
  void Enumerate(int from, int depth, std::array<int, 4>& pick,
                 std::vector<WeightedHand>& hands) const;

  int held_;
  Unplayed opponent_played_;
  std::vector<PassedUp> passed_up_;
  std::vector<int> unseen_;
  std::vector<int> eligible_;  // the unseen cards the go's allow it
};

}  // namespace pegwarren
