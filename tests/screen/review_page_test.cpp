// The review page's lines of the play: every entry whole, whatever it
// scored, and the usual four entries a line when they fit.
#include "screen/review_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/harness.h"

namespace pegwarren {
namespace {

using testing::Harness;

// The lines of the play: between "The play:" and the counts' heading.
std::vector<std::string> PlayLines(const DealReview& review) {
  const std::vector<std::string> lines = ReviewLines(review);
  std::vector<std::string> play;
  bool in = false;
  for (const std::string& line : lines) {
    if (line.rfind("The counts:", 0) == 0) break;
    if (in) play.push_back(line);
    if (line == "The play:") in = true;
  }
  return play;
}

DealReview EightLaid(int points, int endPoints, int count) {
  DealReview review;
  review.Ready = true;
  const char* names[] = {"5H", "5D", "5C", "5S", "KH", "KD", "KC", "KS"};
  for (int i = 0; i < 8; ++i)
    review.Laid.push_back(
        {i % 2 == 0 ? kPerson : kComputer, Harness::C(names[i]), count, points, endPoints});
  return review;
}

TEST(ReviewPage, NoEntryOfThePlayIsCut) {
  const struct {
    const char* Name;
    DealReview Review;
    std::vector<std::string> Entries;  // each must stand whole on a line
    std::size_t Lines;
  } cases[] = {
      {"plain entries, four a line", EightLaid(0, 0, 9), {"you 5\x03  9", "me  K\x06  9"}, 2},
      {"each scores and takes the last card",
       EightLaid(12, 1, 29),
       {"you 5\x03 29 +12 last +1", "me  K\x06 29 +12 last +1"},
       3},
      {"each scores and makes 31",
       EightLaid(12, 2, 31),
       {"you 5\x03 31 +12 31 +2", "me  K\x06 31 +12 31 +2"},
       3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::vector<std::string> play = PlayLines(c.Review);
    EXPECT_EQ(play.size(), c.Lines);
    std::string all;
    for (const std::string& line : play) {
      EXPECT_LE(static_cast<int>(line.size()), kReviewArea.Width()) << line;
      all += line + "\n";
    }
    for (const std::string& entry : c.Entries)
      EXPECT_NE(all.find(entry), std::string::npos) << entry << " in\n" << all;
    EXPECT_LE(ReviewLines(c.Review).size(), static_cast<std::size_t>(kReviewArea.Height()));
  }
}

}  // namespace
}  // namespace pegwarren
