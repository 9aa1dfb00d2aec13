// Whole screens of a seeded match, compared with their approved goldens.
// Each test plays until the named screen asks for a key and stops there.
#include <gtest/gtest.h>

#include "flow/match.h"
#include "program/run_program.h"
#include "support/golden.h"
#include "support/scripted_player.h"

namespace pegwarren {
namespace {

using testing::Harness;
using testing::ScriptedPlayer;

struct ScreenCase {
  const char* golden;
  bool mouse;
  int x, y;
  const char* marker;  // the screen stops when this text stands at (x, y)
};

class GoldenScreens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(GoldenScreens, MatchTheirApprovedScreens) {
  const ScreenCase s = GetParam();
  Harness h(4242);
  h.console.WithMouse(s.mouse);
  ScriptedPlayer player(h, 1);
  const std::string marker = s.marker;
  player.StopWhen([&](const ScriptedConsole& c) {
    return c.Text(s.x, s.y, static_cast<int>(marker.size())) == marker;
  });
  EXPECT_THROW(RunProgram(h.game), ScriptEnded) << "never reached " << marker;
  EXPECT_TRUE(player.Report().faults.empty());
  testing::ExpectScreenMatchesGolden(h.console, s.golden);
}

INSTANTIATE_TEST_SUITE_P(
    Match, GoldenScreens,
    ::testing::Values(ScreenCase{"match_cut_shown", true, 36, 10, "My cut"},
                      ScreenCase{"match_first_discard", false, 2, 9, "which is the first"},
                      ScreenCase{"match_first_play", true, 2, 9, "which card do you"},
                      ScreenCase{"match_crib_count", false, 2, 9, "My crib score"},
                      ScreenCase{"match_tally", true, 3, 22, "If you would like another game"}),
    [](const auto& p) { return std::string(p.param.golden); });

TEST(GoldenScreens, TheTourOfTheRegions) {
  Harness h;
  h.console.WithMouse();
  h.console.Type("cs").Type("x");  // colour, the rules, a key to end them
  EXPECT_THROW(RunProgram(h.game), ScriptEnded);
  testing::ExpectScreenMatchesGolden(h.console, "tour_mouse");
}

}  // namespace
}  // namespace pegwarren
