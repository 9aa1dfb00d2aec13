// Stand-in until the real play scoring lands.
#include "game/play_scoring.h"

namespace pegwarren {

int FifteenPoints(const std::array<Card, 9>&, int) { return 0; }
int PairPoints(const std::array<Card, 9>&, int) { return 0; }
int RunPoints(const std::array<Card, 9>&, int) { return 0; }
void CheckFifteen(Game&, int) {}
void CheckPairs(Game&, int) {}
void CheckRun(Game&, int) {}
void ScorePlay(Game&) {}
void ShowPlayScore(Game&, int) {}
void ScoreSeriesEnd(Game&) {}

}  // namespace pegwarren
