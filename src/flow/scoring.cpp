#include "flow/scoring.h"

#include <string>
#include <vector>

#include "engine/game_engine.h"
#include "rules/play_score_names.h"
#include "screen/announcements.h"
#include "screen/card_table.h"
#include "screen/peg_board.h"
#include "screen/regions.h"
#include "screen/score_table.h"
#include "screen/status_line.h"

namespace pegwarren {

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
  SelectMessageArea(g);
  g.Io.ClearRegion();
  const bool thirtyOne = end.Parts.ThirtyOne != 0;
  PegScore(g, end);
  SelectMessageArea(g);
  if (g.Options.Brisk) {
    WriteNamedScore(g, end.Scorer, end.Points, {SeriesEndName(thirtyOne)});
  } else {
    AnnounceSeriesEnd(g, end.Scorer, thirtyOne);
  }
  ScoreCue(g);
}

}  // namespace pegwarren
