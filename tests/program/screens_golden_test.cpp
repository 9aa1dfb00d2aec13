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
  const char* Golden;
  bool Mouse;
  int X, Y;
  const char* Marker;  // the screen stops when this text stands at (x, y)
};

class GoldenScreens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(GoldenScreens, MatchTheirApprovedScreens) {
  const ScreenCase s = GetParam();
  Harness h(4242);
  h.Console.WithMouse(s.Mouse);
  ScriptedPlayer player(h, 1);
  const std::string marker = s.Marker;
  player.StopWhen([&](const ScriptedConsole& c) {
    return c.Text(s.X, s.Y, static_cast<int>(marker.size())) == marker;
  });
  EXPECT_THROW(RunProgram(h.State), ScriptEnded) << "never reached " << marker;
  EXPECT_TRUE(player.Report().Faults.empty());
  testing::ExpectScreenMatchesGolden(h.Console, s.Golden);
}

INSTANTIATE_TEST_SUITE_P(
    Match, GoldenScreens,
    ::testing::Values(ScreenCase{"match_cut_shown", true, 36, 10, "My cut"},
                      ScreenCase{"match_first_discard", false, 2, 9, "which is the first"},
                      ScreenCase{"match_first_play", true, 2, 9, "which card do you"},
                      ScreenCase{"match_crib_count", false, 2, 9, "My crib score"},
                      ScreenCase{"match_tally", true, 3, 22, "If you would like another game"}),
    [](const auto& p) { return std::string(p.param.Golden); });

TEST(GoldenScreens, TheTourOfTheRegions) {
  Harness h;
  h.Console.WithMouse();
  h.Console.Type("cs").Type("x");  // colour, the rules, a key to end them
  EXPECT_THROW(RunProgram(h.State), ScriptEnded);
  testing::ExpectScreenMatchesGolden(h.Console, "tour_mouse");
}

}  // namespace
}  // namespace pegwarren
