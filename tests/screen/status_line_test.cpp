/*
 * Draws the status line from a game's flags and reads it back from the harness's console: the
 * texts at their columns, the colours in both display modes, and the two sound cues with their
 * pauses. Each case builds its own Harness and sets the flags before it draws or sounds anything,
 * so no case depends on another.
 */
#include "screen/status_line.h"

#include <gtest/gtest.h>

#include "support/deal_fixture.h"
#include "support/harness.h"

namespace pegwarren {
namespace {

using testing::Harness;

// DealerKnown decides whether a dealer is shown at all, ComputerDeals only which one:
// BeforeTheFirstCut has ComputerDeals true and still expects the field blank.
struct StatusCase {
  const char* Name;
  bool Sound, Reveal, InGame, DealerKnown, ComputerDeals, Quit;
  const char* Text;  // the 77 cells of the line, trailing blanks trimmed
};

std::string Trimmed(std::string s) {
  // On a string of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so everything is
  // erased.
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

class StatusLineTest : public ::testing::TestWithParam<StatusCase> {};

TEST_P(StatusLineTest, FieldsStandAtTheirColumns) {
  const StatusCase c = GetParam();
  Harness h;
  h.State.SoundOn = c.Sound;
  h.State.RevealOn = c.Reveal;
  h.State.InGame = c.InGame;
  testing::SetDealerKnown(h.State, c.DealerKnown);
  testing::SetComputerDeals(h.State, c.ComputerDeals);
  ShowStatusLine(h.State, c.Quit);
  EXPECT_EQ(Trimmed(h.Console.Text(2, 7, 77)), c.Text);
  EXPECT_EQ(h.Console.Screen().CurrentRegion(), StatusLine) << "the line is left selected";
}

INSTANTIATE_TEST_SUITE_P(
    Flags, StatusLineTest,
    ::testing::Values(
        StatusCase{"MyDeal", true, false, true, true, true, false,
                   "    SOUND ON                      My deal                    REVEAL OFF"},
        StatusCase{"YourDealRevealed", false, true, true, true, false, false,
                   "    SOUND OFF                     Your deal                  REVEAL ON"},
        StatusCase{"BeforeTheFirstCut", true, false, false, false, true, false,
                   "    SOUND ON                                                 REVEAL OFF"},
        // A later game's cut: the flag holds the higher cut, not a dealer.
        StatusCase{"AtTheCutOfALaterGame", true, false, true, false, false, false,
                   "    SOUND ON                                                 REVEAL OFF"},
        StatusCase{"QuitStandsAlone", true, true, true, true, true, true,
                   "                             About to Quit"}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST(StatusLine, UsesTheStatusColoursAcrossTheWholeLineInBothModes) {
  for (bool colour : {true, false}) {
    Harness h;
    h.State.ColourMode = colour;
    ApplyColourScheme(h.State);
    ShowStatusLine(h.State);
    for (int x = 2; x <= 78; ++x) {
      // The low four bits of an attribute are the foreground, the next three the background, the
      // top one the blink: 0x5F is 15 on 5, 0x70 is 0 on 7.
      const Cell& cell = h.Console.CellAt(x, 7);
      EXPECT_EQ(cell.Background(), colour ? 5 : 7) << x;
      EXPECT_EQ(cell.Foreground(), colour ? 15 : 0) << x;
      EXPECT_FALSE(cell.Blinks());
    }
    EXPECT_EQ(h.Console.CellAt(1, 7).Attribute, 0x07) << "column 1 is outside the line";
    EXPECT_EQ(h.Console.CellAt(79, 7).Attribute, 0x07);
  }
}

struct CueCase {
  void (*Cue)(Game&);
  int Hz, Ms;
};

TEST(SoundCues, SoundTheirToneOnlyWithSoundOnButPauseEitherWay) {
  for (CueCase c : {CueCase{ScoreCue, 880, 100}, CueCase{ErrorCue, 110, 750}}) {
    Harness on;
    on.State.SoundOn = true;
    c.Cue(on.State);
    // An event is a time and a pitch, and pitch 0 ends the tone: ScoreCue gives 880 at time 0 and
    // 0 at time 100. The pause shows on the console's own clock, which starts at 0 in a new
    // Harness.
    EXPECT_EQ(on.Console.Tones(), (std::vector<ToneEvent>{{0, c.Hz}, {c.Ms, 0}}));
    EXPECT_EQ(on.Console.Now(), c.Ms);

    Harness off;
    off.State.SoundOn = false;
    c.Cue(off.State);
    EXPECT_TRUE(off.Console.Tones().empty());
    EXPECT_EQ(off.Console.Now(), c.Ms) << "a silent cue keeps its message up as long";
  }
}

}  // namespace
}  // namespace pegwarren
