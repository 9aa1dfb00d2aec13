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
  double Discards = 0, Play = 0;
  bool operator==(const GivenAway&) const = default;
};

struct CoachNotes {
  bool DiscardNoted = false;
  std::array<Card, 3> LaidAway{}, BestAway{};  // [1..2]
  double LaidNet = 0, BestNet = 0;             // the net of each split

  struct PlayNote {
    Card Played = BlankCard, Best = BlankCard;
    double PlayedPoints = 0, BestPoints = 0;  // to the end of the play
  };
  std::array<PlayNote, 5> Plays{};  // [1..playCount], in the order played
  int PlayCount = 0;

  double DiscardGiven() const { return DiscardNoted ? BestNet - LaidNet : 0; }
  double PlayGiven() const {
    double given = 0;
    for (int i = 1; i <= PlayCount; ++i) given += Plays[i].BestPoints - Plays[i].PlayedPoints;
    return given;
  }
};

}  // namespace pegwarren
