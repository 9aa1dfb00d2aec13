#include "screen/status_line.h"

#include "screen/regions.h"

namespace pegwarren {

void ShowStatusLine(Game& g) {
  Console& c = g.console;
  SelectRegion(g, StatusLine);
  c.ClearRegion();
  c.Background(g.Colours.StatusBack);
  c.Foreground(g.Colours.StatusFore);
  c.ClearRegion();
  c.GoTo(5, 1);
  c.Write("SOUND ");
  c.Write(g.SoundOn ? "ON" : "OFF");
  c.GoTo(62, 1);
  c.Write("REVEAL ");
  c.Write(g.RevealOn ? "ON" : "OFF");
  c.GoTo(35, 1);
  if (g.InGame) c.Write(g.ComputerDeals ? "My deal" : "Your deal");
  if (g.QuitRequested) {
    c.ClearRegion();
    c.GoTo(30, 1);
    c.Write("About to Quit");
  }
}

namespace {
void Cue(Game& g, int hz, int ms) {
  if (!g.SoundOn) return;
  g.console.ToneOn(hz);
  g.console.Delay(ms);
  g.console.ToneOff();
}
}  // namespace

void ScoreCue(Game& g) {
  Cue(g, 880, 100);
}
void ErrorCue(Game& g) {
  Cue(g, 110, 750);
}

}  // namespace pegwarren
