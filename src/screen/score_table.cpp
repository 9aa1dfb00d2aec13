/*
 * Draws the boxed table of points inside its own screen region, with all positions counted from
 * that region's top left. ShowScoreTable clears the region and redraws everything, so a claim has
 * to be written after it or it is wiped. Both drawing functions leave the region and its colours
 * current.
 */
#include "screen/score_table.h"

#include "engine/game_engine.h"
#include "screen/regions.h"

namespace pegwarren {

namespace {
constexpr std::uint8_t kRule = 196, kBar = 179, kTee = 194, kCross = 197;
constexpr int kValueColumn = 13, kBarColumn = 11;
// The line under the total: free in the count-up, where no pip count shows.
constexpr int kClaimLine = 10;
}  // namespace

void ShowScoreTable(Game& g, const ScoreParts& parts) {
  Console& c = g.Io;
  SelectRegion(g, ScoreTable);
  c.Background(g.Colours.ScoreBack);
  c.Foreground(g.Colours.ScoreFore);
  c.ClearRegion();
  c.Write(" Score Points");
  c.EndLine();
  const struct {
    const char* Label;
    int Value;
  } lines[] = {{" Fifteens", parts.Fifteens},
               {" pairs", parts.Pairs},
               {" runs", parts.Runs},
               {" flush", parts.Flush},
               {" His knob", parts.HisKnob}};
  for (int i = 0; i < 5; ++i) {
    c.GoTo(1, 3 + i);
    c.Write(lines[i].Label);
    c.GoTo(kValueColumn, 3 + i);
    c.WriteInt(lines[i].Value);
    c.EndLine();
  }
  c.GoTo(1, 9);
  c.Write(" Total");
  c.GoTo(kValueColumn, 9);
  c.WriteInt(parts.Fifteens + parts.Pairs + parts.Runs + parts.Flush + parts.HisKnob);
  c.EndLine();
  if (const int pips = PipCount(g); pips != 0) {
    c.GoTo(1, 11);
    c.Write("Pip count");
    c.GoTo(kValueColumn, 11);
    c.WriteInt(pips);
  }
  for (int line = 3; line <= 9; ++line) {
    c.GoTo(kBarColumn, line);
    c.WriteChar(kBar);
  }
  for (int line : {2, 8}) {
    c.GoTo(2, line);
    for (int column = 2; column <= 15; ++column) c.WriteChar(kRule);
  }
  c.GoTo(kBarColumn, 2);
  c.WriteChar(kTee);
  c.GoTo(kBarColumn, 8);
  c.WriteChar(kCross);
}

void ClearScoreTable(Game& g) {
  ShowScoreTable(g, {});
}

void ShowClaimInScoreTable(Game& g, int claimed, Side claimant) {
  Console& c = g.Io;
  SelectRegion(g, ScoreTable);
  c.Background(g.Colours.ScoreBack);
  c.Foreground(g.Colours.ScoreFore);
  c.GoTo(1, kClaimLine);
  // Clears the line first, so that a claim of 4 after one of 12 leaves no old digit behind.
  c.ClearToEndOfLine();
  c.Write(claimant == kPerson ? " You said" : " Claimed");
  c.GoTo(kValueColumn, kClaimLine);
  c.WriteInt(claimed);
}

}  // namespace pegwarren
