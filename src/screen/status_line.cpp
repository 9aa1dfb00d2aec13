#include "screen/status_line.h"

#include "screen/regions.h"

namespace pegwarren {

namespace {
// Columns of the status line's fields.
constexpr int kSoundColumn = 5, kDealColumn = 35, kRevealColumn = 62, kQuitColumn = 30;
}  // namespace

void ShowStatusLine(Game& g) {
  Console& c = g.console;
  SelectRegion(g, StatusLine);
  c.ClearRegion();
  c.Background(g.Colours.StatusBack);
  c.Foreground(g.Colours.StatusFore);
  c.ClearRegion();
  c.GoTo(kSoundColumn, 1);
  c.Write("SOUND ");
  c.Write(g.SoundOn ? "ON" : "OFF");
  c.GoTo(kRevealColumn, 1);
  c.Write("REVEAL ");
  c.Write(g.RevealOn ? "ON" : "OFF");
  c.GoTo(kDealColumn, 1);
  if (g.InGame) c.Write(g.ComputerDeals ? "My deal" : "Your deal");
  if (g.QuitRequested) {
    c.ClearRegion();
    c.GoTo(kQuitColumn, 1);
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
  Cue(g, kScoreCueHz, kScoreCueMs);
}
void ErrorCue(Game& g) {
  Cue(g, kErrorCueHz, kErrorCueMs);
}

}  // namespace pegwarren
