// The help pages: every page's lines as they stand in the help area, the
// pages that only clear it, and F1 at the prompts.
#include "screen/help.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "input/events.h"
#include "support/harness.h"

namespace pegwarren {
namespace {

using testing::Harness;

// Columns in the help area. Expected lines are padded to this width, so the blanks after the text
// are compared too.
constexpr int kHelpWidth = 77;

struct PageCase {
  int Page;
  std::vector<std::string> Lines;
  // GoogleTest finds this by its name and argument types and uses it to print the parameter when a
  // test fails.
  friend void PrintTo(const PageCase& c, std::ostream* os) { *os << "page " << c.Page; }
};

const std::vector<std::string> kHandPage = {"The hand score will be displayed on the right",
                                            "and the running total on the peg board at the top",
                                            "The pegs \"leap frog\" to show the scores"};
const std::vector<std::string> kPlayPage = {
    "If you can't play a card which will keep the pip count", "below 32 then enter \"go\".",
    "Press \"u\" to take back your last card, go or discard of this deal."};
const std::vector<std::string> kEnterCardsPage = {
    "Enter cards by value first a=ace 2..9 t=ten j=jack q=queen k=king",
    "then suit h=hearts d=diamonds s=spades c=clubs.  If you can't go enter \"go\".",
    "For example ten of diamonds enter \"td\", six of clubs \"6c\".  \"u\" takes back."};

// Pages 2 and 3 share one text, as do 6 and 8. The pages with no lines include numbers outside the
// range, -1 and 1000, which must clear the area just as page 0 does.
std::vector<PageCase> AllPages() {
  return {
      {0, {}},
      {1,
       {"Each hand will now be scored starting with the non dealer",
        "Then the dealer and then his crib", "The points appear in the table on the right"}},
      {2, kHandPage},
      {3, kHandPage},
      {4,
       {"A flush in the crib must include the turn up card",
        "The crib score is added to the dealer's score"}},
      {5,
       {"When the pip count of the cards played equals 31 or",
        "neither player can play a card making the total 31 or less",
        "the player who played the last card scores and a fresh start is made"}},
      {6, kPlayPage},
      {7, {"Can't play so score for last card."}},
      {8, kPlayPage},
      {9, {}},
      {10, kEnterCardsPage},
      {11,
       {"Count the cards with the turn up card, type their points and press Enter.",
        "Backspace mends a mistake. For a hand of nothing type 0, or 19 as we say.",
        "Claim too few and the points you missed are lost; too many is refused."}},
      {12,
       {"Count the cards with the turn up card, type their points and press Enter.",
        "Backspace mends a mistake. For a hand of nothing type 0, or 19 as we say.",
        "Claim too few and I take the points you missed for myself: that's muggins!"}},
      {13, {}},
      {-1, {}},
      {1000, {}},
  };
}

class HelpPage : public ::testing::TestWithParam<PageCase> {
 protected:
  // Fills the help area with marks, so a page that leaves a line alone shows.
  void FillHelpArea() {
    h_.Console.SetRegion(HelpArea.X1, HelpArea.Y1, HelpArea.X2, HelpArea.Y2);
    h_.Console.Background(0);
    h_.Console.Foreground(7);
    for (int line = 1; line <= 3; ++line) {
      h_.Console.GoTo(1, line);
      h_.Console.Write(std::string(kHelpWidth - 1, '#'));
    }
  }
  Harness h_;
};

TEST_P(HelpPage, HasItsLines) {
  // Checks the text by itself, so a failure here points to the page's words and not to the
  // drawing.
  EXPECT_EQ(HelpLines(GetParam().Page), GetParam().Lines);
}

TEST_P(HelpPage, FillsTheClearedHelpAreaFromTheTop) {
  FillHelpArea();
  ShowHelp(h_.State, GetParam().Page);
  const std::vector<std::string>& lines = GetParam().Lines;
  for (int line = 1; line <= 3; ++line) {
    // Lines beyond the end of the page are expected blank, so the marks must have gone from all
    // three lines, even for a page without text.
    std::string want = line <= static_cast<int>(lines.size()) ? lines[line - 1] : "";
    // This must come before the resize, which would cut a line that is too long and hide the
    // fault.
    ASSERT_LE(want.size(), static_cast<std::size_t>(kHelpWidth)) << "line " << line;
    want.resize(kHelpWidth, ' ');
    EXPECT_EQ(h_.RegionText(HelpArea, 1, line, kHelpWidth), want) << "line " << line;
    for (int column = 1; column <= kHelpWidth; ++column) {
      const Cell& cell = h_.RegionCell(HelpArea, column, line);
      // The background has only three bits in the cell, so the colour is taken modulo 8 before
      // comparing. Every cell is checked, blanks included.
      ASSERT_EQ(cell.Background(), h_.State.Colours.HelpBack % 8) << column << "," << line;
      ASSERT_EQ(cell.Foreground(), h_.State.Colours.HelpFore) << column << "," << line;
    }
  }
  // Nothing outside the area: row 20 and row 24 are untouched.
  EXPECT_EQ(h_.Console.Row(20), std::string(80, ' '));
  EXPECT_EQ(h_.Console.Row(24), std::string(80, ' '));
}

// GoogleTest allows only letters, digits and underscores in these names, so the minus sign is
// spelt out: -1 becomes "Minus1", while 10 becomes "Page10".
INSTANTIATE_TEST_SUITE_P(Pages, HelpPage, ::testing::ValuesIn(AllPages()), [](const auto& p) {
  const int page = p.param.Page;
  return page < 0 ? "Minus" + std::to_string(-page) : "Page" + std::to_string(page);
});

// The joined lines are the longest; each must fit the 77 columns, so a
// page never wraps onto a line of its own and never scrolls the area.
TEST(HelpPageWidths, JoinedLinesFitTheHelpArea) {
  // Exact lengths, so that a change in the joining of the lines shows even where the result would
  // still fit. at() throws if the page has fewer lines.
  EXPECT_EQ(HelpLines(kHelpSeriesEnd).at(2).size(), 68U);
  EXPECT_EQ(HelpLines(kHelpEnterCards).at(0).size(), 65U);
  EXPECT_EQ(HelpLines(kHelpEnterCards).at(1).size(), 76U);
  // kHelpClaimMuggins is the highest page with text, so a page added after it needs this limit
  // raised.
  for (int page = 0; page <= kHelpClaimMuggins; ++page) {
    EXPECT_LE(HelpLines(page).size(), 3U) << "page " << page;
    for (const std::string& line : HelpLines(page))
      EXPECT_LE(line.size(), static_cast<std::size_t>(kHelpWidth)) << "page " << page;
  }
}

TEST(HelpPageCursor, LastLineLeftOpenButTheLastCardPageEndsItsLine) {
  Harness h;
  ShowHelp(h.State, kHelpEnterCards);
  // The third line is left open because a line end on the last line would scroll the page up by
  // one.
  EXPECT_EQ(h.Console.Screen().CursorY(), 3);
  EXPECT_EQ(h.Console.Screen().CursorX(), 76);  // after "... \"u\" takes back."
  ShowHelp(h.State, kHelpLastCard);
  // This page has one line and ends it, so the cursor stands at the start of the second.
  EXPECT_EQ(h.Console.Screen().CursorY(), 2);
  EXPECT_EQ(h.Console.Screen().CursorX(), 1);
  EXPECT_EQ(h.RegionText(HelpArea, 1, 1, 34), "Can't play so score for last card.");
}

TEST(HelpPageRepeat, EachShowingClearsTheLastOne) {
  Harness h;
  ShowHelp(h.State, kHelpEnterCards);
  ShowHelp(h.State, kHelpCrib);
  EXPECT_EQ(h.RegionText(HelpArea, 1, 3, kHelpWidth), std::string(kHelpWidth, ' '));
  EXPECT_EQ(h.RegionText(HelpArea, 1, 2, 45), "The crib score is added to the dealer's score");
}

// F1 twice in a pause shows the page once, in place: nothing piles up.
TEST(HelpAtAPause, F1TwiceShowsThePageOnce) {
  Harness h;
  h.Console.Function(scan::kF1).Function(scan::kF1);
  // The script holds two F1 keys and nothing that ends the pause, so the wait asks for more and
  // the console throws. That is the expected way out, and the screen can then be read as the
  // second F1 left it.
  EXPECT_THROW((void)WaitToContinue(h.State, kHelpEnterCards), ScriptEnded);
  for (int line = 1; line <= 3; ++line) {
    std::string want = kEnterCardsPage[line - 1];
    want.resize(kHelpWidth, ' ');
    EXPECT_EQ(h.RegionText(HelpArea, 1, line, kHelpWidth), want) << "line " << line;
  }
  EXPECT_FALSE(h.State.HelpOn) << "a pause shows help without switching it on";
}

TEST(HelpAtAPause, SpaceClearsThePage) {
  Harness h;
  // F1 puts the page up and the space ends the pause. Without the space the script would run out,
  // as in the test above.
  h.Console.Function(scan::kF1).Type(" ");
  (void)WaitToContinue(h.State, kHelpEnterCards);
  for (int line = 1; line <= 3; ++line)
    EXPECT_EQ(h.RegionText(HelpArea, 1, line, kHelpWidth), std::string(kHelpWidth, ' '));
}

TEST(HelpAtARead, F1ShowsThePlayPageAndSwitchesHelpOn) {
  Harness h;
  h.Console.Function(scan::kF1);
  // F1 is dealt with inside the read, yet still returned as a function event, so the caller learns
  // that no card or word was entered. The last argument chooses the page that belongs to the
  // prompt.
  EXPECT_EQ(ReadEvent(h.State, h.State.MouseX, h.State.MouseY, h.State.MouseButtons, kHelpPlay),
            kFunctionEvent);
  // Unlike in a pause, F1 at a read switches the help on and leaves it on.
  EXPECT_TRUE(h.State.HelpOn);
  EXPECT_EQ(h.RegionText(HelpArea, 1, 2, 25), "below 32 then enter \"go\".");
}

// While the welcome screen is up there is no help area to show: F1 leaves
// rows 21 to 23 as they are.
TEST(HelpOnTheWelcomeScreen, ShowsNothing) {
  Harness h;
  h.Console.GoTo(1, 22);
  h.Console.Write("welcome text");
  // Set only after the text is written, and without it ShowHelp would clear rows 21 to 23 and put
  // the page there.
  h.State.WelcomeShowing = true;
  ShowHelp(h.State, kHelpEnterCards);
  EXPECT_EQ(h.Console.Text(1, 22, 12), "welcome text");
  // The attribute is checked as well as the text: a cleared row would look just as blank but would
  // have taken on the help colours. 0x07 is light grey on black.
  EXPECT_EQ(h.Console.CellAt(2, 21).Attribute, 0x07);
}

}  // namespace
}  // namespace pegwarren
