// The play as a pure state: whose turn it is, go, 31, the last card and
// what each card laid scores. The match runner and the expert's look-ahead
// both step through the play with these, and the points come from the
// game's own play scoring, so there is one set of rules for all of them.
#pragma once

#include <array>

#include "state/by_side.h"
#include "state/cards.h"
#include "state/rule_numbers.h"

namespace pegwarren {

using Unplayed = std::array<Card, 5>;  // slots 1..4; a played slot is BlankCard
using Pile = std::array<Card, 9>;      // slots 1..8: the current series, in the order played

// The count of pile[1..n].
int SeriesCount(const Pile& pile, int n);
// A card that is held (not an empty slot) and keeps the count at 31 or below.
bool Playable(const Card& card, int count);
bool HasPlayable(const Unplayed& cards, int count);
bool HoldsNoCards(const Unplayed& cards);
// The slots (ascending) of the playable cards into slots[1..]; gives how many.
int PlayableSlots(const Unplayed& cards, int count, std::array<int, 5>& slots);
// What the card just laid at pile[n] scores with the cards before it:
// fifteen, pairs and run. A lead scores nothing.
struct LaidPoints {
  int Fifteens = 0, Pairs = 0, Runs = 0;
  int Total() const { return Fifteens + Pairs + Runs; }
};
LaidPoints LaidCardParts(const Pile& pile, int n);
// Their total, as the look-ahead asks for it over and over.
int LaidCardPoints(const Pile& pile, int n);
// What the last card of a series scores: 2 at exactly 31, else 1.
int SeriesEndPoints(int count);

// One play between the two sides.
struct PlayTable {
  BySide<Unplayed> Held{};
  Pile OnPile{};
  int PileCount = 0;
  int Count = 0;        // of the current series
  int CardsPlayed = 0;  // in this play, 0..8
  // A side is stopped for the rest of the series when it said go, when it
  // holds no cards, or (both sides) when the count reached 31.
  BySide<bool> Stopped{};
  Side ToPlay = kNoSide;      // the side to act next; never a stopped side while the other plays
  Side LastPlayer = kNoSide;  // the side that laid the last card of the series

  bool operator==(const PlayTable&) const = default;
};

// The start of the play: four cards each, `leader` (the non-dealer) to lead.
PlayTable StartPlay(const Unplayed& person, const Unplayed& computer, Side leader);
// Both sides are stopped: the series has to be closed.
bool SeriesOver(const PlayTable& table);
// All eight cards are down and the last series is closed.
bool PlayOver(const PlayTable& table);
// The side to play lays its card at `slot` (a playable one); gives the
// points it scores. The turn passes unless the other side is stopped.
int LayCard(PlayTable& table, int slot);
// The side to play holds no playable card and says go.
void SayGo(PlayTable& table);
// Closes a series that is over: gives the points of its last card (to
// table.lastPlayer as it was), empties the pile, and hands the lead to the
// side that did not play last, or to the other when it holds no cards.
int CloseSeries(PlayTable& table);

}  // namespace pegwarren
