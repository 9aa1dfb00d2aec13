// F1 at the waits of the play shows the page that fits each moment.
#include <gtest/gtest.h>

#include "play_fixture.h"

namespace pegwarren {
namespace {

using testing::PlayTable;

constexpr const char* kPlayHelp = "If you can't play a card which will keep the pip count";
constexpr const char* kSeriesHelp = "When the pip count of the cards played equals 31 or";

// The first help line at each space the person presses.
std::vector<std::string> HelpAtSpaces(PlayTable& t, const std::vector<std::string>& script) {
  std::vector<std::string> seen;
  t.Console.BeforeEachStep([&](ScriptedConsole& c) {
    std::string line = c.Text(2, 21, 77);
    line.erase(line.find_last_not_of(' ') + 1);
    seen.push_back(line);
  });
  for (const auto& step : script) {
    if (step == "F1") {
      t.Console.Function(scan::kF1);
    } else {
      t.Console.Type(step);
    }
  }
  t.Play();
  // Each F1 comes just before the space it describes: keep the screens seen
  // as the spaces arrived.
  std::vector<std::string> atSpaces;
  for (std::size_t i = 0, step = 0; i < script.size(); ++i) {
    if (script[i] == " " && i > 0 && script[i - 1] == "F1") atSpaces.push_back(seen[step]);
    step += script[i] == "F1" || script[i] == " " ? 1 : script[i].size();
  }
  return atSpaces;
}

TEST(PlayHelp, AfterYourCardAndAtASeriesEnd) {
  PlayTable t;
  t.Deal("TS JS QS 2D", "AH 9C KC 4H", true);
  const auto help = HelpAtSpaces(
      t, {"ts", "F1", " ", "js", "F1", " ", "F1", " ", "qs", "F1", " ", "2d", " ", "F1", " "});
  EXPECT_EQ(help,
            (std::vector<std::string>{kPlayHelp, kPlayHelp, kSeriesHelp, kPlayHelp, kSeriesHelp}));
}

}  // namespace
}  // namespace pegwarren
