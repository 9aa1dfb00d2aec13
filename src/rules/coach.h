// The coach's numbers: what each choice open to the person is worth, by the
// expert's own reckoning. Pure functions of what the person can see.
#pragma once

#include <array>

#include "rules/expert.h"
#include "state/cards.h"

namespace pegwarren {

// One way to lay two of six cards away, valued as the expert values it.
struct SplitAdvice {
  int FirstSlot = 0, SecondSlot = 0;  // in the six, first < second
  Card First = BlankCard, Second = BlankCard;
  double Hand = 0;  // the kept four's average count over the 46 turn-ups
  // The crib's expected points: added for one's own crib (with the chance of
  // his heels), taken off (so negative) for the opponent's.
  double Crib = 0;
  double Net = 0;  // hand + crib
};

// The 15 splits of six[1..6], the greatest net first; splits of equal net
// keep the order (1,2), (1,3) .. (5,6).
std::array<SplitAdvice, 15> RankedSplits(const CardRow& six, bool ownCrib);

// A card that can be played and the points it is expected to bring.
struct CardAdvice {
  int Slot = 0;  // in the hand of the view
  Card Advised = BlankCard;
  double Points = 0;  // own points less the opponent's, to the end of the play
};

struct PlayAdvice {
  std::array<CardAdvice, 5> Cards{};  // [1..count], the most points first
  int Count = 0;
};

// Every playable card of view.hand with the points the expert's search
// expects from it to the end of the play. Only points count here (the
// game's end is left out of the reckoning, so the numbers stay points),
// and the hands the opponent may hold are drawn from a fixed seed: the
// same position always shows the same numbers, and no game's random
// stream is touched.
PlayAdvice RankedPlays(const ExpertPlayView& view);

}  // namespace pegwarren
