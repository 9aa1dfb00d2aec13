/*
 * Finds the average crib for two laid-away cards in generated rows that are compiled in. The same
 * nested loops, written once for key to row and once for row to key, fix the order of the rows, so
 * both must change together with the data.
 */
#include "rules/crib_table.h"

#include <algorithm>
#include <cstdio>

#include "rules/expert.h"

namespace pegwarren {

namespace {

#include "rules/crib_table.inc"

static_assert(sizeof(kRows) / sizeof(kRows[0]) == kCribRows, "one row for every key");

// The row index of every (own crib, low, high, suited), built once.
struct RowIndex {
  std::array<int, 2 * 14 * 14 * 2> At{};
  static int Slot(const CribRowKey& k) {
    // Ranks 1..13 serve as digits of base 14: own crib, low 1, high 2, suited gives ((1 * 14 + 1)
    // * 14 + 2) * 2 + 1 = 425 of the 784 places.
    return ((int{k.OwnCrib} * 14 + k.Low) * 14 + k.High) * 2 + int{k.Suited};
  }
  RowIndex() {
    // Places the loops skip, such as low above high or a suited pair, keep -1, so a key must be in
    // order before it is looked up.
    At.fill(-1);
    int index = 0;
    for (bool own : {true, false})
      for (int low = 1; low <= 13; ++low)
        for (int high = low; high <= 13; ++high)
          for (bool suited : {false, true})
            if (!(suited && low == high)) At[Slot({own, low, high, suited})] = index++;
  }
};

const RowIndex& Index() {
  static const RowIndex index;
  return index;
}

}  // namespace

// Counts through the rows until it reaches the index. An index outside 0..337 gives the default
// key, which is also the key of row 0.
CribRowKey CribRowKeyAt(int index) {
  int i = 0;
  for (bool own : {true, false})
    for (int low = 1; low <= 13; ++low)
      for (int high = low; high <= 13; ++high)
        for (bool suited : {false, true})
          if (!(suited && low == high) && i++ == index) return {own, low, high, suited};
  return {};
}

int CribRowIndex(const CribRowKey& key) {
  return Index().At[RowIndex::Slot(key)];
}

const std::array<CribRow, kCribRows>& CribTable() {
  static const std::array<CribRow, kCribRows> table = [] {
    std::array<CribRow, kCribRows> rows{};
    std::copy(std::begin(kRows), std::end(kRows), rows.begin());
    return rows;
  }();
  return table;
}

std::uint64_t CribTableSeed() {
  return kSeed;
}

int CribTableDeals() {
  return kDeals;
}

std::string FormatCribRow(const CribRow& row) {
  char text[64];
  std::snprintf(text, sizeof text, "{{%s, %d, %d, %s}, %.4f},", row.Key.OwnCrib ? "true" : "false",
                row.Key.Low, row.Key.High, row.Key.Suited ? "true" : "false", row.Mean);
  return text;
}

double ExpectedCrib(const Card& first, const Card& second, bool ownCrib) {
  CribRowKey key{ownCrib, std::min(first.RankNumber, second.RankNumber),
                 std::max(first.RankNumber, second.RankNumber), false};
  key.Suited = key.Low != key.High && first.Suit == second.Suit;
  return kRows[CribRowIndex(key)].Mean;
}

}  // namespace pegwarren
