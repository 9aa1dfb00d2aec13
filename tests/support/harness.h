// A fresh game on a scripted console, for tests that drive the real routines.
#pragma once

#include <string>

#include "screen/regions.h"
#include "state/game.h"
#include "support/scripted_console.h"

namespace pegwarren::testing {

struct Harness {
  explicit Harness(std::uint32_t seed = 1, GameOptions options = {})
      : Console(seed), State(Console, options) {
    ApplyColourScheme(State);
  }

  // The card whose two-letter name (rank then suit, as typed) is given.
  static Card C(const std::string& name);

  // The text of `len` cells at a region's column and line (1-based).
  std::string RegionText(const Region& region, int column, int line, int len) const {
    return Console.Text(region.X1 + column - 1, region.Y1 + line - 1, len);
  }
  const Cell& RegionCell(const Region& region, int column, int line) const {
    return Console.CellAt(region.X1 + column - 1, region.Y1 + line - 1);
  }

  ScriptedConsole Console;
  Game State;
};

// A row of cards from names ("5H 5D 5C JS"); unnamed slots stay blank.
CardRow MakeRow(const std::string& names);

// A play pile from names in the order played, and how many there are;
// slots above them stay blank.
std::array<Card, 9> MakePile(const std::string& names, int* count);

}  // namespace pegwarren::testing
