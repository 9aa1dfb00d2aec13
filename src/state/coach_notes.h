// What the coach noted of the person's choices in the deal under way: the
// discard against the best, and each card played against the best card,
// in the expert's expected points.
#pragma once

#include <array>

#include "state/cards.h"

namespace pegwarren {

// The points the person gave away in a game against the best choice, in
// the expert's expectation: in the discards and in the play.
struct GivenAway {
  double discards = 0, play = 0;
};

struct CoachNotes {
  bool discardNoted = false;
  std::array<Card, 3> laidAway{}, bestAway{};  // [1..2]
  double laidNet = 0, bestNet = 0;             // the net of each split

  struct PlayNote {
    Card played = BlankCard, best = BlankCard;
    double playedPoints = 0, bestPoints = 0;  // to the end of the play
  };
  std::array<PlayNote, 5> plays{};  // [1..playCount], in the order played
  int playCount = 0;

  double DiscardGiven() const { return discardNoted ? bestNet - laidNet : 0; }
  double PlayGiven() const {
    double given = 0;
    for (int i = 1; i <= playCount; ++i) given += plays[i].bestPoints - plays[i].playedPoints;
    return given;
  }
};

}  // namespace pegwarren
