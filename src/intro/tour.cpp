// The tour of the screen for a person who read the rules: the empty game
// table with a short label in each region saying what it is for, one pause,
// then a black screen for the game to draw on.
#include "intro/tour.h"

#include <string_view>

#include "flow/match.h"
#include "input/events.h"
#include "screen/help.h"
#include "screen/regions.h"
#include "screen/score_table.h"
#include "screen/status_line.h"

namespace pegwarren {

namespace {

void WriteLine(Game& g, std::string_view text) {
  g.Io.Write(text);
  g.Io.EndLine();
}

void LabelMessageArea(Game& g) {
  SelectMessageArea(g);
  g.Io.ClearRegion();
  // Eight of the area's eleven lines: the pause prompt takes lines 9 to 11.
  for (std::string_view line :
       {"This area is used for", "messages about playing", "the game", "", "you may press F1-F3",
        "at any time", "The status line will", "tell you what is on"})
    WriteLine(g, line);
}

void LabelCardTable(Game& g) {
  Console& c = g.Io;
  SelectCardTable(g);
  c.ClearRegion();
  c.Foreground(g.Colours.TableFore);
  c.GoTo(5, 6);
  c.Write("This is the");
  c.GoTo(5, 8);
  c.Write("card table");
}

void LabelScoreTable(Game& g) {
  Console& c = g.Io;
  ShowScoreTable(g, {});
  // The table is drawn and then wiped to its plain colours for the label.
  SelectRegion(g, ScoreTable);
  c.Background(g.Colours.ScoreBack);
  c.Foreground(g.Colours.ScoreFore);
  c.ClearRegion();
  c.GoTo(2, 6);
  WriteLine(g, "scores are");
  WriteLine(g, "");
  WriteLine(g, " shown here");
}

void LabelStatusLine(Game& g) {
  Console& c = g.Io;
  g.InGame = false;  // so the line names no dealer
  ShowStatusLine(g);
  SelectRegion(g, StatusLine);
  c.Background(g.Colours.StatusBack);
  c.Foreground(g.Colours.StatusFore);
  c.ClearRegion();
  c.Write("STATUS LINE   The accumulating scores are shown on the peg board above");
}

void LabelHelpArea(Game& g) {
  SelectHelpArea(g);
  g.Io.ClearRegion();
  WriteLine(g, "Help messages appear here");
  WriteLine(g, "Reveal is turned OFF after every game.");
}

}  // namespace

bool LayoutTour(Game& g) {
  NewGame(g);
  LabelMessageArea(g);
  LabelCardTable(g);
  LabelScoreTable(g);
  LabelStatusLine(g);
  LabelHelpArea(g);
  // F10 ends the program from here; the screen stays as it is.
  if (WaitToContinue(g, kNoHelp) == Reaction::kQuit) return false;
  Console& c = g.Io;
  SelectRegion(g, FullScreen);
  c.Background(0);
  c.ClearRegion();
  return true;
}

}  // namespace pegwarren
