// What the coach noted of the person's choices in the deal under way: the
// discard against the best, and each card played against the best card,
// in the expert's expected points.
#pragma once

#include <array>

#include "state/cards.h"

namespace pegwarren {

// The points the person gave away in a game against the best choice, in
// the expert's expectation: in the discards and in the play; and what the
// decisions of both sides gave away as a chance to win the game.
struct GivenAway {
  double Discards = 0, Play = 0;
  double Chance = 0;                              // the person's
  double ComputerPoints = 0, ComputerChance = 0;  // the computer's
  double StartChance = -1;  // the person's chance as the first deal began; -1 until then

  // What the decisions earned the person against the computer's, as a
  // chance to win: the computer's giving away less the person's.
  double Skill() const { return ComputerChance - Chance; }
  // The game's result (1 won, 0 lost) less the chance the person had at
  // its start and less what the decisions earned: the part the cards
  // brought, so that a lost game played well reads as a loss to the cards.
  double Luck(bool personWon) const {
    const double start = StartChance < 0 ? 0.5 : StartChance;
    return (personWon ? 1.0 : 0.0) - start - Skill();
  }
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
