/*
 * Advances a PlayTable one action at a time. After StartPlay, LayCard or SayGo acts for ToPlay
 * until SeriesOver holds; CloseSeries then readies the next series, until PlayOver. Points are
 * returned, not kept in the table, so the caller has to credit them.
 */
#include "rules/play_step.h"

#include <cstdint>

#include "rules/play_points.h"

namespace pegwarren {

int SeriesCount(const Pile& pile, int n) {
  int count = 0;
  for (int slot = 1; slot <= n; ++slot) count += pile[slot].Pips;
  return count;
}

bool Playable(const Card& card, int count) {
  return !card.IsBlank() && count + card.Pips <= kThirtyOne;
}

bool HasPlayable(const Unplayed& cards, int count) {
  for (int slot = 1; slot <= kHandCards; ++slot)
    if (Playable(cards[slot], count)) return true;
  return false;
}

bool HoldsNoCards(const Unplayed& cards) {
  for (int slot = 1; slot <= kHandCards; ++slot)
    if (!cards[slot].IsBlank()) return false;
  return true;
}

int PlayableSlots(const Unplayed& cards, int count, std::array<int, 5>& slots) {
  int n = 0;
  for (int slot = 1; slot <= kHandCards; ++slot)
    if (Playable(cards[slot], count)) slots[++n] = slot;
  return n;
}

LaidPoints LaidCardParts(const Pile& pile, int n) {
  LaidPoints points;
  if (n > 1) {
    points.Fifteens = FifteenPoints(pile, n);
    points.Pairs = PairPoints(pile, n);
  }
  if (n > 2) points.Runs = RunPoints(pile, n);
  return points;
}

namespace {

int ScoreLaidCard(const Pile& pile, int n) {
  return LaidCardParts(pile, n).Total();
}

// The points of a laid card depend only on the ranks of the series, so the
// expert's look-ahead, which lays the same series over and over, keeps the
// answers it has had in a small table of its own thread: the series' ranks
// packed four bits each (with a leading 1 that marks its length) name the
// slot, and the slot keeps the whole key beside the points.
struct PointsMemo {
  static constexpr int kSlotBits = 14;
  static constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;
  std::array<std::uint64_t, kSlots> Keys{};
  std::array<std::int8_t, kSlots> Points{};
};

// Ranks 5 and 10 give 0x15A. Eight cards take 33 bits, so nothing is shifted out of the 64.
std::uint64_t SeriesKey(const Pile& pile, int n) {
  std::uint64_t key = 1;
  for (int slot = 1; slot <= n; ++slot)
    key = key << 4 | static_cast<std::uint64_t>(pile[slot].RankNumber & 0xF);
  return key;
}

}  // namespace

int LaidCardPoints(const Pile& pile, int n) {
  // SeriesKey does not bound n as the scoring checks do, so a length outside the pile must not
  // reach it.
  if (n < 2 || n > 8) return ScoreLaidCard(pile, n);
  thread_local PointsMemo memo;
  const std::uint64_t key = SeriesKey(pile, n);
  const std::size_t slot = (key * 0x9E3779B97F4A7C15ULL) >> (64 - PointsMemo::kSlotBits);
  // An unused slot holds key 0, which the leading 1 keeps any series from having. Series that
  // share a slot overwrite each other, and comparing the whole key stops one from getting the
  // other's points.
  if (memo.Keys[slot] != key) {
    memo.Keys[slot] = key;
    memo.Points[slot] = static_cast<std::int8_t>(ScoreLaidCard(pile, n));
  }
  return memo.Points[slot];
}

int SeriesEndPoints(int count) {
  return count == kThirtyOne ? kThirtyOnePoints : kLastCardPoints;
}

PlayTable StartPlay(const Unplayed& person, const Unplayed& computer, Side leader) {
  PlayTable table;
  table.Held = {person, computer};
  table.ToPlay = leader;
  table.Stopped = {HoldsNoCards(person), HoldsNoCards(computer)};
  if (table.Stopped[leader]) table.ToPlay = Opponent(leader);
  return table;
}

bool SeriesOver(const PlayTable& table) {
  return table.Stopped[kPerson] && table.Stopped[kComputer];
}

// Both sides stay stopped after the last close, so SeriesOver is still true then; test this first,
// or an empty series gets closed for a point.
bool PlayOver(const PlayTable& table) {
  return table.CardsPlayed == 8 && table.PileCount == 0;
}

int LayCard(PlayTable& table, int slot) {
  const Side side = table.ToPlay;
  Card& card = table.Held[side][slot];
  table.OnPile[++table.PileCount] = card;
  table.Count += card.Pips;
  // This blanks the held slot itself, so the copy and the pips must be taken before it, and the
  // empty-hand test must come after.
  card = BlankCard;
  ++table.CardsPlayed;
  table.LastPlayer = side;
  const int points = LaidCardPoints(table.OnPile, table.PileCount);
  if (HoldsNoCards(table.Held[side])) table.Stopped[side] = true;
  if (table.Count == kThirtyOne) table.Stopped = {true, true};
  // With the other side stopped, the same side keeps the turn and lays on alone.
  if (!table.Stopped[Opponent(side)]) table.ToPlay = Opponent(side);
  return points;
}

void SayGo(PlayTable& table) {
  table.Stopped[table.ToPlay] = true;
  table.ToPlay = Opponent(table.ToPlay);
}

int CloseSeries(PlayTable& table) {
  // Read before the count is cleared below, or a 31 would be paid as a plain last card.
  const int points = SeriesEndPoints(table.Count);
  table.OnPile = Pile{};
  table.PileCount = 0;
  table.Count = 0;
  // A go or a 31 lapses with the series; an empty hand still stops its side.
  for (Side side : kBothSides) table.Stopped[side] = HoldsNoCards(table.Held[side]);
  table.ToPlay = Opponent(table.LastPlayer);
  if (table.Stopped[table.ToPlay]) table.ToPlay = table.LastPlayer;
  return points;
}

}  // namespace pegwarren
