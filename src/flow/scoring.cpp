#include "flow/scoring.h"

#include <string>
#include <vector>

#include "engine/game_engine.h"
#include "rules/play_score_names.h"
#include "screen/card_table.h"
#include "screen/peg_board.h"
#include "screen/regions.h"
#include "screen/score_table.h"
#include "screen/status_line.h"

namespace pegwarren {

namespace {

const char* SideWord(Side side) {
  return side == kComputer ? "I " : "You ";
}

// "You score 6" / "I score 6", and the line ended.
void WriteScoreLine(Game& g, Side side, int points) {
  Console& c = g.Io;
  c.Write(SideWord(side));
  c.Write("score ");
  c.WriteInt(points);
  c.EndLine();
}

// Brisk play's announcement: "You score 4", and under it what scored
// ("fifteen 2, a pair 2"), wrapped after a comma to fit the message area.
void WriteNamedScore(Game& g, Side side, int points, const std::vector<std::string>& names) {
  Console& c = g.Io;
  WriteScoreLine(g, side, points);
  for (const std::string& line : WrapNames(names, MessageArea.Width())) {
    c.Write(line);
    c.EndLine();
  }
}

}  // namespace

void PegScore(Game& g, const ScoreEvent& scored) {
  if (scored.Points == 0) return;
  const Side side = scored.Scorer;
  const int score = Engine(g).Score(side);
  // Leap-frog: the back peg is lifted out, the front peg stays and becomes
  // the back one, and the lifted peg goes in front at the new score.
  const PegPosition lifted = g.BackPeg[side];
  g.BackPeg[side] = g.FrontPeg[side];
  g.FrontPeg[side] = HoleForScore(side, score);
  MovePegs(g, side, lifted, g.FrontPeg[side], score);
}

void ScorePlay(Game& g, const ScoreEvent& laid) {
  ShowPlayPile(g);
  ShowScoreTable(g, laid.Parts);
  PegScore(g, laid);
}

void ShowPlayScore(Game& g, const ScoreEvent& laid) {
  const Side side = laid.Scorer;
  Console& c = g.Io;
  SelectMessageArea(g);
  c.ClearRegion();
  if (g.Options.Brisk) {
    // The announcement stays until the person goes on: the play waits.
    WriteNamedScore(g, side, laid.Points,
                    PlayScoreNames(laid.Parts.Fifteens, laid.Parts.Pairs, laid.Parts.Runs));
    ScoreCue(g);
    return;
  }
  WriteScoreLine(g, side, laid.Points);
  ScoreCue(g);
  c.Delay(kAnnouncePauseMs);
  c.ClearRegion();
}

void ScoreSeriesEnd(Game& g, const ScoreEvent& end) {
  Console& c = g.Io;
  SelectMessageArea(g);
  c.ClearRegion();
  const bool thirtyOne = end.Parts.ThirtyOne != 0;
  PegScore(g, end);
  SelectMessageArea(g);
  if (g.Options.Brisk) {
    WriteNamedScore(g, end.Scorer, end.Points, {SeriesEndName(thirtyOne)});
    ScoreCue(g);
    return;
  }
  c.Write(end.Scorer == kComputer ? "I score " : "You score");
  c.EndLine();
  c.Write(thirtyOne ? " 31 for 2" : "one for last card");
  c.EndLine();
  ScoreCue(g);
}

}  // namespace pegwarren
