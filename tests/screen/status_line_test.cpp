#include "screen/status_line.h"

#include <gtest/gtest.h>

#include "support/deal_fixture.h"
#include "support/harness.h"

namespace pegwarren {
namespace {

using testing::Harness;

struct StatusCase {
  const char* name;
  bool sound, reveal, inGame, dealerKnown, computerDeals, quit;
  const char* text;  // the 77 cells of the line, trailing blanks trimmed
};

std::string Trimmed(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

class StatusLineTest : public ::testing::TestWithParam<StatusCase> {};

TEST_P(StatusLineTest, FieldsStandAtTheirColumns) {
  const StatusCase c = GetParam();
  Harness h;
  h.game.SoundOn = c.sound;
  h.game.RevealOn = c.reveal;
  h.game.InGame = c.inGame;
  h.game.DealerKnown = c.dealerKnown;
  testing::SetComputerDeals(h.game, c.computerDeals);
  h.game.QuitRequested = c.quit;
  ShowStatusLine(h.game);
  EXPECT_EQ(Trimmed(h.console.Text(2, 7, 77)), c.text);
  EXPECT_EQ(h.console.Screen().CurrentRegion(), StatusLine) << "the line is left selected";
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
    [](const auto& p) { return std::string(p.param.name); });

TEST(StatusLine, UsesTheStatusColoursAcrossTheWholeLineInBothModes) {
  for (bool colour : {true, false}) {
    Harness h;
    h.game.ColourMode = colour;
    ApplyColourScheme(h.game);
    ShowStatusLine(h.game);
    for (int x = 2; x <= 78; ++x) {
      const Cell& cell = h.console.CellAt(x, 7);
      EXPECT_EQ(cell.Background(), colour ? 5 : 7) << x;
      EXPECT_EQ(cell.Foreground(), colour ? 15 : 0) << x;
      EXPECT_FALSE(cell.Blinks());
    }
    EXPECT_EQ(h.console.CellAt(1, 7).attribute, 0x07) << "column 1 is outside the line";
    EXPECT_EQ(h.console.CellAt(79, 7).attribute, 0x07);
  }
}

struct CueCase {
  void (*cue)(Game&);
  int hz, ms;
};

TEST(SoundCues, SoundTheirToneOnlyWithSoundOnButPauseEitherWay) {
  for (CueCase c : {CueCase{ScoreCue, 880, 100}, CueCase{ErrorCue, 110, 750}}) {
    Harness on;
    on.game.SoundOn = true;
    c.cue(on.game);
    EXPECT_EQ(on.console.Tones(), (std::vector<ToneEvent>{{0, c.hz}, {c.ms, 0}}));
    EXPECT_EQ(on.console.Now(), c.ms);

    Harness off;
    off.game.SoundOn = false;
    c.cue(off.game);
    EXPECT_TRUE(off.console.Tones().empty());
    EXPECT_EQ(off.console.Now(), c.ms) << "a silent cue keeps its message up as long";
  }
}

}  // namespace
}  // namespace pegwarren
