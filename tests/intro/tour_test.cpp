// The layout tour: its label in every region while it waits, the pause and
// its function keys, and the tour as the program runs it after the rules.
#include "intro/tour.h"
#include "program/run_program.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "flow/match.h"
#include "support/deal_fixture.h"
#include "support/harness.h"

namespace pegwarren {
namespace {

using testing::Harness;

// Runs LayoutTour against a scripted console and compares the cells it leaves with expected texts
// and colours. A wait that finds no answer left in the script throws ScriptEnded, so a test that
// expects the throw sees the screen as it stood during the pause. A script that ends the pause
// lets the call return, and its result is then checked as well. Each test builds its own Harness
// and queues its keys before the call, because the tour reads them while it runs. The tests
// through RunProgram must first queue the welcome screen's answers in that same script.
struct Label {
  const char* Where;
  Region Within;
  // Both count from 1 inside the region, not from the screen's corner.
  int Column, Line;
  std::string Text;
  // GoogleTest finds this by argument lookup and prints the short name for a failing case.
  friend void PrintTo(const Label& l, std::ostream* os) { *os << l.Where; }
};

// Every text of the tour, and the blank lines between them that must stay
// blank, padded to the region's width.
std::vector<Label> TourLabels() {
  return {
      {"message 1", MessageArea, 1, 1, "This area is used for"},
      {"message 2", MessageArea, 1, 2, "messages about playing"},
      {"message 3", MessageArea, 1, 3, "the game"},
      {"message 4", MessageArea, 1, 4, ""},
      {"message 5", MessageArea, 1, 5, "you may press F1-F3"},
      {"message 6", MessageArea, 1, 6, "at any time"},
      {"message 7", MessageArea, 1, 7, "The status line will"},
      {"message 8", MessageArea, 1, 8, "tell you what is on"},
      {"card table 5", CardTable, 1, 5, ""},
      {"card table 6", CardTable, 1, 6, "    This is the"},
      {"card table 7", CardTable, 1, 7, ""},
      {"card table 8", CardTable, 1, 8, "    card table"},
      {"card table 9", CardTable, 1, 9, ""},
      {"score table 1", ScoreTable, 1, 1, ""},
      {"score table 2", ScoreTable, 1, 2, ""},
      {"score table 6", ScoreTable, 1, 6, " scores are"},
      {"score table 7", ScoreTable, 1, 7, ""},
      {"score table 8", ScoreTable, 1, 8, " shown here"},
      {"score table 9", ScoreTable, 1, 9, ""},
      {"status line", StatusLine, 1, 1,
       "STATUS LINE   The accumulating scores are shown on the peg board above"},
      {"help 1", HelpArea, 1, 1, "Help messages appear here"},
      {"help 2", HelpArea, 1, 2, "Reveal is turned OFF after every game."},
      {"help 3", HelpArea, 1, 3, ""},
  };
}

// Trailing blanks make the comparison cover the rest of the line, so text left over from an
// earlier drawing fails the test. A text longer than the width is cut.
std::string Padded(std::string text, int width) {
  text.resize(static_cast<std::size_t>(width), ' ');
  return text;
}

class TourRegionLabel : public ::testing::TestWithParam<Label> {};

TEST_P(TourRegionLabel, StandInTheirRegionWhileTheTourWaits) {
  Harness h;
  EXPECT_THROW(LayoutTour(h.State), ScriptEnded);
  const Label& l = GetParam();
  // The cells from the label's column to the region's right edge: column 1 gives the full width,
  // and column 5 in a region 20 wide would give 20 - 5 + 1 = 16.
  const int width = l.Within.Width() - l.Column + 1;
  EXPECT_EQ(h.RegionText(l.Within, l.Column, l.Line, width), Padded(l.Text, width));
}

INSTANTIATE_TEST_SUITE_P(Regions, TourRegionLabel, ::testing::ValuesIn(TourLabels()),
                         [](const auto& p) {
                           // GoogleTest accepts only letters, digits and underscores in a case
                           // name, so "card table 5" becomes "card_table_5". The names must also
                           // differ from one another.
                           std::string name = p.param.Where;
                           for (char& c : name)
                             if (c == ' ') c = '_';
                           return name;
                         });

TEST(TourColours, EachLabelInItsRegionsColours) {
  Harness h;
  EXPECT_THROW(LayoutTour(h.State), ScriptEnded);
  const ColourScheme& k = h.State.Colours;
  constexpr int kAnyFore = -1;  // a blank shows no foreground
  const struct {
    Region Within;
    int Column, Line, Fore, Back;
  } cells[] = {
      {MessageArea, 1, 1, k.MessageFore, k.MessageBack},
      {CardTable, 5, 6, k.TableFore, k.TableBack},
      {CardTable, 1, 1, kAnyFore, k.TableBack},  // a blank in the table's colour
      {ScoreTable, 2, 6, k.ScoreFore, k.ScoreBack},
      {ScoreTable, 1, 2, k.ScoreFore, k.ScoreBack},  // the table's rule is wiped
      {StatusLine, 1, 1, k.StatusFore, k.StatusBack},
      {StatusLine, 77, 1, k.StatusFore, k.StatusBack},
      {HelpArea, 1, 1, k.HelpFore, k.HelpBack},
  };
  // The status text is 70 characters long, so the cell at column 77 shows that the blank tail has
  // the status colours too.
  for (const auto& c : cells) {
    const Cell& cell = h.RegionCell(c.Within, c.Column, c.Line);
    if (c.Fore != kAnyFore) {
      EXPECT_EQ(cell.Foreground(), c.Fore) << c.Within.X1 << "," << c.Within.Y1;
    }
    // A cell keeps only three bits of background, while a scheme's number may go up to 15; a
    // scheme value of 15 is therefore found as 7.
    EXPECT_EQ(cell.Background(), c.Back % 8) << c.Within.X1 << "," << c.Within.Y1;
  }
  // The game's frame drawn by the new game stays round the labels.
  EXPECT_EQ(h.Console.Text(33, 1, 10), "Pegwarren ");
  EXPECT_NE(h.Console.Text(7, 25, 61).find("F1-HELP"), std::string::npos);
}

// Line9 and Line10 are lines of MessageArea; an empty text means that the whole line must be
// blank.
struct PromptCase {
  bool Mouse;
  std::string Line9, Line10;
  friend void PrintTo(const PromptCase& c, std::ostream* os) {
    *os << (c.Mouse ? "mouse" : "no mouse");
  }
};

class TourPrompt : public ::testing::TestWithParam<PromptCase> {};

TEST_P(TourPrompt, TakesTheLinesUnderTheLabels) {
  Harness h;
  h.Console.WithMouse(GetParam().Mouse);
  // The tour is called directly here, so the state's flag is set by hand to agree with the
  // console's mouse.
  h.State.MousePresent = GetParam().Mouse;
  EXPECT_THROW(LayoutTour(h.State), ScriptEnded);
  const int width = MessageArea.Width();
  EXPECT_EQ(h.RegionText(MessageArea, 1, 8, width), Padded("tell you what is on", width));
  EXPECT_EQ(h.RegionText(MessageArea, 1, 9, width), Padded(GetParam().Line9, width));
  EXPECT_EQ(h.RegionText(MessageArea, 1, 10, width), Padded(GetParam().Line10, width));
  // This line is the same with and without a mouse; only the two lines above it depend on the
  // mouse.
  EXPECT_EQ(h.RegionText(MessageArea, 1, 11, width), Padded("Press space ", width));
}

INSTANTIATE_TEST_SUITE_P(Mouse, TourPrompt,
                         ::testing::Values(PromptCase{false, "", ""},
                                           PromptCase{true, "Press left mouse", "button or"}),
                         [](const auto& p) { return p.param.Mouse ? "Mouse" : "NoMouse"; });

// No dealer is named on the tour's status line, nor by the redraws its
// pause makes after a key.
TEST(TourStatusLine, ClearsInGame) {
  Harness h;
  // Start with a game running and a dealer set, so that a tour that left them alone would have a
  // dealer to name.
  h.State.InGame = true;
  testing::SetComputerDeals(h.State, true);
  // "x" does not end the pause: the tour handles it, waits again and finds the script empty.
  h.Console.Type("x");
  EXPECT_THROW(LayoutTour(h.State), ScriptEnded);
  EXPECT_FALSE(h.State.InGame);
  // The tour's label has "res are" in these seven columns, so blanks here also show that the
  // redraw after the key replaced the label.
  EXPECT_EQ(h.RegionText(StatusLine, 35, 1, 7), "       ") << h.Console.Row(7);
}

TEST(TourPause, F1ClearsTheHelpArea) {
  Harness h;
  h.Console.Function(scan::kF1);
  EXPECT_THROW(LayoutTour(h.State), ScriptEnded);
  for (int line = 1; line <= 3; ++line)
    EXPECT_EQ(h.RegionText(HelpArea, 1, line, 77), std::string(77, ' ')) << "line " << line;
  // The rest of the tour is still up.
  EXPECT_EQ(h.RegionText(MessageArea, 1, 1, 21), "This area is used for");
}

TEST(TourPause, SpaceEndsItOnABlackScreen) {
  Harness h;
  h.Console.Type(" ");
  // True tells the caller to go on, false that F10 was pressed.
  EXPECT_TRUE(LayoutTour(h.State));
  for (int y = 1; y <= 25; ++y) {
    EXPECT_EQ(h.Console.Row(y), std::string(80, ' ')) << "row " << y;
    // A blank can still have a coloured background, so the row texts alone would not prove a black
    // screen. The assertion stops at the first wrong cell instead of reporting up to 2000.
    for (int x = 1; x <= 80; ++x)
      ASSERT_EQ(h.Console.CellAt(x, y).Background(), 0) << x << "," << y;
  }
}

TEST(TourPause, F10LeavesTheTourOnTheScreen) {
  Harness h;
  h.Console.Function(scan::kF10);
  EXPECT_FALSE(LayoutTour(h.State));
  EXPECT_EQ(h.RegionText(StatusLine, 1, 1, 11), "STATUS LINE");
  EXPECT_EQ(h.RegionText(HelpArea, 1, 1, 25), "Help messages appear here");
}

// --- The tour as the program runs it ---

// Display "c", rules "s", "x" ends the rules page; then the tour's pause.
void AnswerUpToTheTour(Harness& h) {
  // Only the console gets a mouse; MousePresent is left to the program, unlike in the tests that
  // call the tour directly.
  h.Console.WithMouse();
  h.Console.Type("c").Type("s").Type("x");
}

TEST(TourInTheProgram, F10InThePauseEndsTheProgram) {
  Harness h;
  AnswerUpToTheTour(h);
  h.Console.Function(scan::kF10);
  EXPECT_EQ(RunProgram(h.State), 0);
  EXPECT_EQ(h.Console.ExitCode(), 0);
  EXPECT_TRUE(h.Console.ScriptDone());
  EXPECT_FALSE(h.State.InGame);
  EXPECT_EQ(h.RegionText(StatusLine, 1, 1, 11), "STATUS LINE") << "the screen is left as it was";
}

TEST(TourInTheProgram, F10OnTheRulesPageIsForgotten) {
  Harness h;
  h.Console.WithMouse();
  // The first F10 ends the rules page and the second ends the tour. If the first one quit the
  // program, the second would stay in the script and ScriptDone would fail.
  h.Console.Type("c").Type("s").Function(scan::kF10).Function(scan::kF10);
  EXPECT_EQ(RunProgram(h.State), 0);
  EXPECT_TRUE(h.Console.ScriptDone()) << "the tour waited for a second F10";
  EXPECT_EQ(h.RegionText(HelpArea, 1, 2, 38), "Reveal is turned OFF after every game.");
}

TEST(TourInTheProgram, ColourKeyInThePauseCarriesIntoTheGame) {
  Harness h;
  AnswerUpToTheTour(h);
  // F4 switches the display but does not end the pause, so the space is still needed to reach the
  // new game.
  h.Console.Function(scan::kF4).Type(" ");
  // The game's first pause (the cut) has no answer left in the script.
  EXPECT_THROW(RunProgram(h.State), ScriptEnded);
  EXPECT_FALSE(h.State.ColourMode);
  // RulesRead was set by the "s" answer and is cleared again by the time the cut is asked for.
  EXPECT_FALSE(h.State.RulesRead);
  EXPECT_EQ(h.RegionText(MessageArea, 1, 1, 14), "Cut for dealer");
  // Black writing on light grey: the new game drew in black and white.
  for (const Region& r : {MessageArea, ScoreTable, HelpArea, FunctionKeyLine}) {
    const Cell& cell = h.RegionCell(r, 1, 1);
    EXPECT_EQ(cell.Background(), 7) << r.X1 << "," << r.Y1;
    EXPECT_EQ(cell.Foreground(), 0) << r.X1 << "," << r.Y1;
  }
}

TEST(TourInTheProgram, NotShownWithoutTheRules) {
  Harness h;
  // "x" answers the rules question by starting the game, so the next wait is the cut, with no tour
  // pause between.
  h.Console.Type("c").Type("x");
  EXPECT_THROW(RunProgram(h.State), ScriptEnded);
  EXPECT_TRUE(h.State.ColourMode);
  EXPECT_EQ(h.RegionText(MessageArea, 1, 1, 14), "Cut for dealer");
  // 6 is the message background of the colour scheme, so the answer "c" has reached the game's
  // drawing.
  EXPECT_EQ(h.RegionCell(MessageArea, 1, 1).Background(), 6);
}

}  // namespace
}  // namespace pegwarren
