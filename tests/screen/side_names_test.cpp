// The other person's name where the computer says "I" and "my": each text
// with the longest name there is (20 bytes), cut to fit its place.
#include <gtest/gtest.h>

#include <functional>

#include "engine/game_engine.h"
#include "screen/announcements.h"
#include "screen/card_table.h"
#include "screen/peg_board.h"
#include "screen/review_page.h"
#include "screen/side_names.h"
#include "screen/status_line.h"
#include "support/harness.h"

namespace pegwarren {
namespace {

using testing::Harness;

// Nine letters, a blank and ten letters. With room for 16 it is cut to "Annabelle Christ"; with
// room for 10 the cut falls just after the blank, which is dropped, leaving "Annabelle".
const std::string kLongest = "Annabelle Christinas";  // 20 bytes, as CleanName leaves it

GameOptions Against(const std::string& name) {
  GameOptions options;
  options.AgainstPerson = true;
  options.OtherName = name;
  return options;
}

// One text and the place it has. Text is what must stand there after the cut, so Width less its
// length is the number of cells that must be blank.
struct Shown {
  const char* What;
  std::function<void(Game&)> Draw;
  int Column, Row;  // where the text starts on the screen
  std::string Text;
  int Width;  // the place's columns from Column: nothing past them
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Shown.
// Without it a parameter is printed as raw bytes.
void PrintTo(const Shown& s, std::ostream* os) {
  *os << s.What;
}

class SideNames : public ::testing::TestWithParam<Shown> {};

TEST_P(SideNames, TheLongestNameIsCutToItsPlace) {
  const Shown& s = GetParam();
  // Checks the table itself: an expected text wider than its place would make rest negative below,
  // and the test for blanks would be skipped.
  ASSERT_LE(s.Text.size(), static_cast<std::size_t>(s.Width)) << s.What;
  Harness h(1, Against(kLongest));
  DealState state;
  state.Dealer = kComputer;
  state.Step = DealStep::kDeal;
  state.Stats.Deals = 1;
  Engine(h.State).Restore(state);
  h.State.InGame = true;
  s.Draw(h.State);
  EXPECT_EQ(h.Console.Text(s.Column, s.Row, static_cast<int>(s.Text.size())), s.Text) << s.What;
  const int rest = s.Width - static_cast<int>(s.Text.size());
  // A text that fills its place leaves nothing to test. "Annabelle's hand count" takes 22 of 23
  // cells, so the one at column 24 must be blank.
  if (rest > 0) {
    EXPECT_EQ(h.Console.Text(s.Column + static_cast<int>(s.Text.size()), s.Row, rest),
              std::string(static_cast<std::size_t>(rest), ' '))
        << s.What << ": " << h.Console.Row(s.Row);
  }
}

// The name gets what the fixed words leave over. Of 23 cells "'s deal" takes 7 and leaves 16, "
// can't go" takes 9 and leaves 14, "'s count first" takes 14 and leaves 9. A change of wording
// therefore moves the cut of the name too.
INSTANTIATE_TEST_SUITE_P(
    Texts, SideNames,
    ::testing::Values(
        Shown{"deal", [](Game& g) { AnnounceDealer(g, kComputer); }, 2, 9,
              "Annabelle Christ's deal", 23},
        Shown{"heels", [](Game& g) { AnnounceHeels(g, kComputer); }, 2, 9,
              "Annabelle Christ scores", 23},
        Shown{"go", [](Game& g) { AnnounceComputerGo(g); }, 2, 9, "Annabelle Chri can't go", 23},
        Shown{"score",
              [](Game& g) {
                AnnounceCountUp(g);
                // Position 1, 1 is expected at column 2, row 9 of the screen, so GoTo counts from
                // the corner of the region in use.
                g.Io.GoTo(1, 1);
                WriteScoreLine(g, kComputer, 12);
              },
              2, 9, "Annabelle Chr scores 12", 23},
        Shown{"first count", [](Game& g) { AnnounceCount(g, DealStep::kCountPone, false); }, 2, 9,
              "Annabelle's count first", 23},
        Shown{"hand count", [](Game& g) { AnnounceCount(g, DealStep::kCountDealer, true); }, 2, 9,
              "Annabelle's hand count", 23},
        Shown{"crib count", [](Game& g) { AnnounceCount(g, DealStep::kCountCrib, true); }, 2, 9,
              "Annabelle's crib score", 23},
        Shown{"muggins taken by the other person",
              [](Game& g) {
                AnnounceMuggins(g, HandCount{2, 0, 0, 0, 0}, 2, kComputer);
              },
              2, 13, "Muggins! Annabe takes 2", 23},
        Shown{"muggins taken here",
              [](Game& g) {
                AnnounceMuggins(g, HandCount{2, 0, 0, 0, 0}, 2, kPerson);
              },
              2, 13, "Muggins! You take 2", 23},
        Shown{"status line", [](Game& g) { ShowStatusLine(g); }, 36, 7,
              "Annabelle Christina's deal", 26},
        Shown{"hand label", [](Game& g) { DrawTableLabels(g); }, 26, 9, "Anna hand ", 10},
        Shown{"crib label", [](Game& g) { DrawTableLabels(g); }, 26, 11, "Anna crib ", 10},
        Shown{"peg board", [](Game& g) { DrawPegBoard(g); }, 2, 5, "Annabelle", 10},
        Shown{"winner", [](Game& g) { AnnounceWinner(g, kComputer); }, 2, 21,
              "          * * * *     Annabelle Christinas wins     * * * *", 77}),
    [](const auto& p) {
      std::string name = p.param.What;
      // GoogleTest allows only letters, digits and underscores here, and no name twice: "hand
      // count" becomes hand_count.
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

TEST(SideNames, TheCutCardsStandInOneColumnBesideTheirLabels) {
  Harness h(1, Against(kLongest));
  CutEvent cut{true, Harness::C("5H"), Harness::C("KS"), kComputer};
  ShowCutCards(h.State, cut);
  // Both texts are 24 cells long, so the ranks meet at column 59: one blank before the K, fifteen
  // before the 5.
  EXPECT_EQ(h.Console.Text(36, 10, 24), "Annabelle Christ's cut K");
  EXPECT_EQ(h.Console.Text(36, 12, 24), "Your cut               5");
}

TEST(SideNames, ShortNamesAreWholeAndOthersShowAsQuestionMarks) {
  Harness h(1, Against("Bo"));
  DrawTableLabels(h.State);
  // "Bo's hand" is nine cells and leaves the label's tenth blank; "Ann's hand" would fill all ten,
  // so there the 's goes.
  EXPECT_EQ(h.Console.Text(26, 9, 10), "Bo's hand ");
  EXPECT_EQ(h.Console.Text(26, 11, 10), "Bo's crib ");
  // One more letter and the name stands with the word alone.
  Harness three(1, Against("Ann"));
  DrawTableLabels(three.State);
  EXPECT_EQ(three.Console.Text(26, 9, 10), "Ann hand  ");
  EXPECT_EQ(three.Console.Text(26, 11, 10), "Ann crib  ");
  // The two bytes of one UTF-8 letter give a single question mark. The second name is cut to five
  // cells and then loses its trailing blanks.
  EXPECT_EQ(ScreenName("Jos\xc3\xa9 L", 20), "Jos? L");
  EXPECT_EQ(ScreenName("Ann   Lee", 5), "Ann");
}

TEST(SideNames, TheReviewNamesTheOtherPerson) {
  DealReview review;
  review.Dealer = kComputer;
  review.Laid.push_back({kComputer, Harness::C("5H"), 5, 0, 0});
  ReviewedCount crib;
  crib.Whose = kComputer;
  crib.Crib = true;
  review.Counts.push_back(crib);
  const std::vector<std::string> lines = ReviewLines(review, kLongest);
  // The heading has room for all 20 bytes, while the entries and counts below use the short "Ann".
  EXPECT_EQ(lines.at(0), "The last deal again (Annabelle Christinas's deal)");
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  EXPECT_NE(all.find("Ann 5"), std::string::npos) << all;
  EXPECT_NE(all.find("Ann's crib"), std::string::npos) << all;
  EXPECT_EQ(all.find(" me "), std::string::npos) << all;
}

}  // namespace
}  // namespace pegwarren
