// The last deal again, as the coach shows it from the count-up until the
// next deal: every card laid with who laid it and what it scored, the
// counts with their parts, the person's discard against the best, the
// points each of the person's cards gave away against the best card, and
// the person's chance to win before the deal and after it.
#pragma once

#include <vector>

#include "state/cards.h"
#include "state/coach_notes.h"
#include "state/rule_numbers.h"

namespace pegwarren {

struct ReviewedCard {
  Side By = kNoSide;
  Card Laid = BlankCard;
  int Count = 0;      // of the series, with the card
  int Points = 0;     // fifteens, pairs and runs it made
  int EndPoints = 0;  // 31 or the last card, when the series ended on it
};

struct ReviewedCount {
  Side Whose = kNoSide;
  bool Crib = false;
  int Fifteens = 0, Pairs = 0, Runs = 0, Flush = 0, HisKnob = 0;  // the true count
  int Claimed = -1;  // what its side claimed, where that side counted
  int Total() const { return Fifteens + Pairs + Runs + Flush + HisKnob; }
};

struct DealReview {
  bool Ready = false;  // a deal has begun
  bool Over = false;   // and it is over: every count made, or the game won
  Side Dealer = kNoSide;
  int Heels = 0;  // 2 for a jack turned up
  std::vector<ReviewedCard> Laid;
  std::vector<ReviewedCount> Counts;  // in the order counted: as far as the deal went
  CoachNotes Notes;
  // The person's chance to win the game as the deal began and as the next
  // one begins (1 or 0 once the game is won).
  double ChanceBefore = 0, ChanceAfter = 0;
  // The points the game's person had given away as the deal began.
  GivenAway GivenBefore;
};

}  // namespace pegwarren
