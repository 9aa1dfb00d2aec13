#include <gtest/gtest.h>
#include "flow/match.h"
#include "program/run_program.h"
#include "support/harness.h"
namespace pegwarren {
namespace {
TEST(Smoke, RunsDealsAndQuits) {
  testing::Harness h;
  h.console.Type("cx   ").Function(scan::kF10).Function(scan::kF10).Type("n");
  EXPECT_EQ(RunProgram(h.game), 0);
  EXPECT_EQ(h.console.ExitCode(), 0);
  EXPECT_TRUE(h.console.ScriptDone());
  EXPECT_NE(h.console.Row(21).find("You've won 0 -  I've won 0"), std::string::npos)
      << h.console.TextDump();
}
}  // namespace
}  // namespace pegwarren
