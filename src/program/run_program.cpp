#include "program/run_program.h"

#include "flow/deal.h"
#include "flow/match.h"
#include "input/mouse.h"
#include "intro/tour.h"
#include "intro/welcome.h"
#include "rules/game_end.h"

namespace pegwarren {

int RunProgram(Game& g, RecordKeeper* record) {
  Console& c = g.console;
  c.Start();
  g.MousePresent = MouseReset(g);
  g.GamesWon = {0, 0, 0};
  g.InGame = false;
  g.QuitRequested = false;
  g.HelpOn = false;
  WelcomeScreen(g);
  if (g.RulesRead) LayoutTour(g);
  if (g.QuitRequested) {
    c.End(0);
    return 0;
  }
  g.SoundOn = g.Options.sound;
  do {
    NewGame(g);
    g.RulesRead = false;  // the tour belongs to start-up only
    CutForDealer(g);
    g.InGame = true;
    do {
      PlayDeal(g);
    } while (WinnerOf(g.Scores) == kNoSide && !g.QuitRequested);
    // Kept before the end-of-game waits, so a run ended there keeps it too.
    if (record != nullptr && g.Winner != kNoSide) record->GameFinished(FinishedOf(g));
  } while (EndOfGame(g));
  c.End(0);
  return 0;
}

}  // namespace pegwarren
