#include "rules/play_step.h"

#include <cstdint>

#include "rules/play_points.h"

namespace pegwarren {

int SeriesCount(const Pile& pile, int n) {
  int count = 0;
  for (int slot = 1; slot <= n; ++slot) count += pile[slot].pips;
  return count;
}

bool Playable(const Card& card, int count) {
  return !card.IsBlank() && count + card.pips <= kThirtyOne;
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
  std::array<std::uint64_t, kSlots> keys{};
  std::array<std::int8_t, kSlots> points{};
};

std::uint64_t SeriesKey(const Pile& pile, int n) {
  std::uint64_t key = 1;
  for (int slot = 1; slot <= n; ++slot)
    key = key << 4 | static_cast<std::uint64_t>(pile[slot].rankNumber & 0xF);
  return key;
}

}  // namespace

int LaidCardPoints(const Pile& pile, int n) {
  if (n < 2 || n > 8) return ScoreLaidCard(pile, n);
  thread_local PointsMemo memo;
  const std::uint64_t key = SeriesKey(pile, n);
  const std::size_t slot = (key * 0x9E3779B97F4A7C15ULL) >> (64 - PointsMemo::kSlotBits);
  if (memo.keys[slot] != key) {
    memo.keys[slot] = key;
    memo.points[slot] = static_cast<std::int8_t>(ScoreLaidCard(pile, n));
  }
  return memo.points[slot];
}

int SeriesEndPoints(int count) {
  return count == kThirtyOne ? kThirtyOnePoints : kLastCardPoints;
}

PlayTable StartPlay(const Unplayed& person, const Unplayed& computer, Side leader) {
  PlayTable table;
  table.unplayed = {person, computer};
  table.toPlay = leader;
  table.stopped = {HoldsNoCards(person), HoldsNoCards(computer)};
  if (table.stopped[leader]) table.toPlay = Opponent(leader);
  return table;
}

bool SeriesOver(const PlayTable& table) {
  return table.stopped[kPerson] && table.stopped[kComputer];
}

bool PlayOver(const PlayTable& table) {
  return table.cardsPlayed == 8 && table.pileCount == 0;
}

int LayCard(PlayTable& table, int slot) {
  const Side side = table.toPlay;
  Card& card = table.unplayed[side][slot];
  table.pile[++table.pileCount] = card;
  table.count += card.pips;
  card = BlankCard;
  ++table.cardsPlayed;
  table.lastPlayer = side;
  const int points = LaidCardPoints(table.pile, table.pileCount);
  if (HoldsNoCards(table.unplayed[side])) table.stopped[side] = true;
  if (table.count == kThirtyOne) table.stopped = {true, true};
  if (!table.stopped[Opponent(side)]) table.toPlay = Opponent(side);
  return points;
}

void SayGo(PlayTable& table) {
  table.stopped[table.toPlay] = true;
  table.toPlay = Opponent(table.toPlay);
}

int CloseSeries(PlayTable& table) {
  const int points = SeriesEndPoints(table.count);
  table.pile = Pile{};
  table.pileCount = 0;
  table.count = 0;
  for (Side side : kBothSides) table.stopped[side] = HoldsNoCards(table.unplayed[side]);
  table.toPlay = Opponent(table.lastPlayer);
  if (table.stopped[table.toPlay]) table.toPlay = table.lastPlayer;
  return points;
}

}  // namespace pegwarren
