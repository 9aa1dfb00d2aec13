// F4 at a prompt switches the whole screen to the other colour scheme at
// once: every text stays, and every cell shows the colours that the other
// scheme would have drawn it in from the start.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "flow/match.h"
#include "flow/scoring.h"
#include "input/discard_dialogue.h"
#include "input/events.h"
#include "input/play_dialogue.h"
#include "intro/tour.h"
#include "screen/card_table.h"
#include "screen/help.h"
#include "screen/regions.h"
#include "screen/score_table.h"
#include "screen/status_line.h"
#include "support/deal_fixture.h"
#include "support/harness.h"

namespace pegwarren {
namespace {

using testing::Harness;
using testing::MakeRow;

// A game under way in the scheme of g.ColourMode: pegs of both sides out
// and back, a score number each, the status line, face-down and face-up
// cards of both colours, the crib, the turn-up and the pile, the score
// table with the pip count.
void SetTheTable(Game& g, bool inPlay) {
  g.SoundOn = true;
  g.MousePresent = true;
  NewGame(g);
  g.InGame = true;
  testing::SetDealerKnown(g, true);
  testing::SetComputerDeals(g, true);
  testing::Peg(g, kPerson, 7, PointSource::kPlay);
  testing::Peg(g, kPerson, 60, PointSource::kPlay);
  testing::Peg(g, kComputer, 12, PointSource::kPlay);
  testing::Peg(g, kComputer, 3, PointSource::kPlay);
  ShowStatusLine(g);
  testing::SetTurnUp(g, Harness::C("KD"));
  testing::SetTurnedUp(g, true);
  if (inPlay) {
    testing::SetUnplayed(g, kPerson, MakeRow("5H TD -- KS"));
    testing::SetUnplayed(g, kComputer, MakeRow("AC -- 9S QD"));
    testing::SetCrib(g, MakeRow("2C 9D 4H JS"));
    Pile pile{};
    pile[1] = Harness::C("7H");
    pile[2] = Harness::C("2C");
    testing::SetPile(g, pile, 2);
  } else {
    testing::SetHand(g, kPerson, MakeRow("3S 5H 7C TD JS KH"));
    testing::SetHand(g, kComputer, MakeRow("4C 6D QC QD"));
    testing::SetCrib(g, MakeRow("2C 9D"));
    testing::SetTurnedUp(g, false);
  }
  DrawTableLabels(g);
  ShowHands(g);
  if (inPlay) ShowPlayPile(g);
  ShowScoreTable(g, {.Fifteens = 2});
}

struct Moment {
  const char* Name;
  int FirstKey;        // a function key before the one compared, or 0
  const char* Marker;  // a text the moment shows
  // Sets the screen up and runs the prompt, which reads the keys and then
  // waits again for what the script no longer has.
  std::function<void(Harness&)> Run;
};

void RunToTheNextWait(const Moment& m, Harness& h, int key) {
  h.Console.WithMouse();
  if (m.FirstKey != 0) h.Console.Function(m.FirstKey);
  h.Console.Function(key);
  EXPECT_THROW(m.Run(h), ScriptEnded);
}

const Moment kMoments[] = {
    {"play_prompt", 0, "which card do you",
     [](Harness& h) {
       SetTheTable(h.State, true);
       (void)AskPlayerPlay(h.State, false);
     }},
    {"pause_after_the_computer_won", 0, "I win",
     [](Harness& h) {
       SetTheTable(h.State, true);
       SelectHelpArea(h.State);
       h.Console.Foreground(h.State.Colours.HelpFore + 128);
       h.Console.Write("          * * * *     I win     * * * *");
       (void)WaitToContinue(h.State, kNoHelp);
     }},
    {"tour", 0, "This is the", [](Harness& h) { LayoutTour(h.State); }},
    // F1 at the first card shows the computer's advice, cards in colour.
    {"discard_advice", scan::kF1, "Discarding 3",
     [](Harness& h) {
       SetTheTable(h.State, false);
       (void)DiscardDialogue(h.State);
     }},
};

// Cells compared as the person sees them: a blank shows no writing colour.
void ExpectSameLook(const ScriptedConsole& got, const ScriptedConsole& want) {
  EXPECT_EQ(got.TextDump(), want.TextDump());
  for (int y = 1; y <= kScreenHeight; ++y) {
    for (int x = 1; x <= kScreenWidth; ++x) {
      const Cell &a = got.CellAt(x, y), &b = want.CellAt(x, y);
      const bool blank = a.Code == ' ';
      EXPECT_TRUE(a.Background() == b.Background() &&
                  (blank || (a.Foreground() == b.Foreground() && a.Blinks() == b.Blinks())))
          << "cell " << x << "," << y << " '" << got.Text(x, y, 1) << "': attribute " << std::hex
          << int{a.Attribute} << ", drawn in that scheme " << int{b.Attribute};
    }
  }
}

TEST(ColourSwitch, F4RepaintsTheWholeScreenInTheOtherSchemeKeepingEveryText) {
  for (const Moment& m : kMoments) {
    for (const bool fromColour : {true, false}) {
      SCOPED_TRACE(std::string(m.Name) +
                   (fromColour ? ", colour to black and white" : ", black and white to colour"));
      Harness switched, drawn;
      switched.State.ColourMode = fromColour;
      RunToTheNextWait(m, switched, scan::kF4);
      // The same screen drawn in the other scheme from the start, with a
      // key that redraws as much as F4 does and changes nothing.
      drawn.State.ColourMode = !fromColour;
      RunToTheNextWait(m, drawn, scan::kUp);
      EXPECT_EQ(switched.State.ColourMode, !fromColour);
      EXPECT_NE(switched.Console.TextDump().find(m.Marker), std::string::npos)
          << switched.Console.TextDump();
      ExpectSameLook(switched.Console, drawn.Console);
    }
  }
}

}  // namespace
}  // namespace pegwarren
