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
  // The two cards it laid away with this hand, by number, when the hands
  // are drawn with them (ExpertPlaySettings::ReadsTheDiscard); else 0.
  std::array<int, 2> LaidAway{};
};

class OpponentHands {
 public:
  // `held`: how many cards the opponent still holds. readsTheDiscard: weigh
  // each hand, with two cards laid away beside it, by how likely the
  // opponent was to lay those two away from the six; else by what its kept
  // four score.
  OpponentHands(const ExpertPlayView& view, int held, bool readsTheDiscard = false);

  // Every possible hand with its weight when there are no more than
  // `samples`; else `samples` hands drawn in proportion to their weights
  // (then each of weight 1). Reading the discard, each hand comes with two
  // cards laid away, drawn by their likelihood.
  std::vector<WeightedHand> Hands(int samples, SeededRandom& random) const;

  // How likely a player valuing splits as the expert does, but not always
  // taking the best (a soft-max over the split values), lays away
  // six[5..6] from six[1..6]. ownCrib: it deals.
  static double DiscardLikelihood(const CardRow& six, bool ownCrib);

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
  // `weight` times kPassedUpLikelihood for each held card that would have
  // scored more than a card the opponent laid.
  double PassedUpWeight(const std::array<int, 4>& numbers, double weight) const;
  // Draws two cards laid away beside the hand, from the unseen cards it
  // does not hold, and returns how likely that discard was.
  double DrawLaidAway(WeightedHand& hand, SeededRandom& random) const;
  void Enumerate(int from, int depth, std::array<int, 4>& pick,
                 std::vector<WeightedHand>& hands) const;

  int held_;
  bool reads_the_discard_;
  bool opponent_deals_;
  Unplayed opponent_played_;
  std::vector<PassedUp> passed_up_;
  std::vector<int> unseen_;
  std::vector<int> eligible_;  // the unseen cards the go's allow it
};

}  // namespace pegwarren
