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
  // Leap-frog: the back peg was lifted out and went in front at the new
  // score; the side's pegs are drawn where the engine has them.
  const Side side = scored.Scorer;
  const DealEngine& engine = Engine(g);
  DrawPegs(g, side, engine.State().BackPegs[side], engine.Score(side));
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
