#include "flow/scoring.h"

#include <string>
#include <vector>

#include "rules/play_score_names.h"
#include "screen/card_table.h"
#include "screen/peg_board.h"
#include "screen/regions.h"
#include "screen/score_table.h"
#include "screen/status_line.h"
#include "table/play_scoring.h"

namespace pegwarren {

namespace {

const char* SideWord(Side side) {
  return side == kComputer ? "I " : "You ";
}

// "You score 6" / "I score 6", and the line ended.
void WriteScoreLine(Game& g, Side side) {
  Console& c = g.console;
  c.Write(SideWord(side));
  c.Write("score ");
  c.WriteInt(g.PegPoints);
  c.EndLine();
}

// Brisk play's announcement: "You score 4", and under it what scored
// ("fifteen 2, a pair 2"), wrapped after a comma to fit the message area.
void WriteNamedScore(Game& g, Side side, const std::vector<std::string>& names) {
  Console& c = g.console;
  WriteScoreLine(g, side);
  for (const std::string& line : WrapNames(names, MessageArea.Width())) {
    c.Write(line);
    c.EndLine();
  }
}

}  // namespace

void ClearScoreTable(Game& g) {
  g.PegPoints = 0;
  g.Fifteens = g.Pairs = g.Runs = g.Flush = g.HisKnob = 0;
  ShowScoreTable(g, 0, 0, 0, 0, 0);
}

void PegScore(Game& g, Side side, int points, PointSource source) {
  if (points == 0) return;
  g.Stats.Add(source, side, points);
  const int score = g.Scores[side] + points;
  g.Scores[side] = score;
  // Leap-frog: the back peg is lifted out, the front peg stays and becomes
  // the back one, and the lifted peg goes in front at the new score.
  const PegPosition lifted = g.BackPeg[side];
  g.BackPeg[side] = g.FrontPeg[side];
  g.FrontPeg[side] = HoleForScore(side, score);
  MovePegs(g, side, lifted, g.FrontPeg[side], score);
}

void ScorePlay(Game& g, Side side) {
  const int n = g.PileCount;
  // A lead card scores nothing; the components keep the zeros that the
  // score table was cleared to.
  if (n > 1) {
    CheckFifteen(g, n);
    CheckPairs(g, n);
  }
  if (n > 2) CheckRun(g, n);
  ShowPlayPile(g);
  g.PegPoints = g.Fifteens + g.Pairs + g.Runs;
  ShowScoreTable(g, g.Fifteens, g.Pairs, g.Runs, 0, 0);
  PegScore(g, side, g.PegPoints, PointSource::kPlay);
}

void ShowPlayScore(Game& g, Side side) {
  Console& c = g.console;
  SelectMessageArea(g);
  c.ClearRegion();
  if (g.Options.brisk) {
    // The announcement stays until the person goes on: the play waits.
    WriteNamedScore(g, side, PlayScoreNames(g.Fifteens, g.Pairs, g.Runs));
    ScoreCue(g);
    return;
  }
  WriteScoreLine(g, side);
  ScoreCue(g);
  c.Delay(kAnnouncePauseMs);
  c.ClearRegion();
}

void ScoreSeriesEnd(Game& g) {
  Console& c = g.console;
  SelectMessageArea(g);
  c.ClearRegion();
  const bool thirtyOne = PipCount(g) == kThirtyOne;
  g.PegPoints = thirtyOne ? kThirtyOnePoints : kLastCardPoints;
  PegScore(g, g.Play.LastPlayer, g.PegPoints, PointSource::kPlay);
  SelectMessageArea(g);
  if (g.Options.brisk) {
    WriteNamedScore(g, g.Play.LastPlayer, {SeriesEndName(thirtyOne)});
    ScoreCue(g);
    return;
  }
  c.Write(g.Play.LastPlayer == kComputer ? "I score " : "You score");
  c.EndLine();
  c.Write(thirtyOne ? " 31 for 2" : "one for last card");
  c.EndLine();
  ScoreCue(g);
}

}  // namespace pegwarren
