/*
 * Drives one short run from scripted keys to exit code 0, with the whole script used up and the
 * series tally still at nil to nil.
 */
#include <gtest/gtest.h>
#include "flow/match.h"
#include "program/run_program.h"
#include "support/harness.h"
namespace pegwarren {
namespace {
TEST(Smoke, RunsDealsAndQuits) {
  testing::Harness h;
  h.Console.Type("cx   ").Function(scan::kF10).Function(scan::kF10).Type("n");
  EXPECT_EQ(RunProgram(h.State), 0);
  EXPECT_EQ(h.Console.ExitCode(), 0);
  EXPECT_TRUE(h.Console.ScriptDone());
  EXPECT_NE(h.Console.Row(21).find("You've won 0 -  I've won 0"), std::string::npos)
      << h.Console.TextDump();
}
}  // namespace
}  // namespace pegwarren
