// The table of expected crib scores by the two cards one player lays away,
// made by the crib table generator and kept as data in crib_table.inc.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pegwarren {

// One row: the ranks laid away (low <= high), whether the two share a suit
// (never for a pair), and whether the crib is the layer's own.
struct CribRowKey {
  bool OwnCrib = true;
  int Low = 1, High = 1;
  bool Suited = false;
  bool operator==(const CribRowKey&) const = default;
};

struct CribRow {
  CribRowKey Key;
  double Mean = 0;  // average crib points, his knob included
};

// Own crib first, then the opponent's; within each the rank pairs in order
// (ace-ace, ace-two off suit, ace-two suited, ...), 169 rows each.
inline constexpr int kCribRows = 338;

CribRowKey CribRowKeyAt(int index);
int CribRowIndex(const CribRowKey& key);

// The table as made, with the seed and the deals per row that made it.
const std::array<CribRow, kCribRows>& CribTable();
std::uint64_t CribTableSeed();
int CribTableDeals();

// A row as the generator writes it into crib_table.inc.
std::string FormatCribRow(const CribRow& row);

}  // namespace pegwarren
