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
  Side by = kNoSide;
  Card card = BlankCard;
  int count = 0;      // of the series, with the card
  int points = 0;     // fifteens, pairs and runs it made
  int endPoints = 0;  // 31 or the last card, when the series ended on it
};

struct ReviewedCount {
  Side whose = kNoSide;
  bool crib = false;
  int fifteens = 0, pairs = 0, runs = 0, flush = 0, hisKnob = 0;
  int Total() const { return fifteens + pairs + runs + flush + hisKnob; }
};

struct DealReview {
  bool ready = false;  // a deal has begun
  bool over = false;   // and it is over: every count made, or the game won
  Side dealer = kNoSide;
  int heels = 0;  // 2 for a jack turned up
  std::vector<ReviewedCard> laid;
  std::vector<ReviewedCount> counts;  // in the order counted: as far as the deal went
  CoachNotes notes;
  // The person's chance to win the game as the deal began and as the next
  // one begins (1 or 0 once the game is won).
  double chanceBefore = 0, chanceAfter = 0;
};

}  // namespace pegwarren
