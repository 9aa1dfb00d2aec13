#include "screen/status_line.h"

#include "engine/game_engine.h"
#include "screen/regions.h"

namespace pegwarren {

namespace {
// Columns of the status line's fields.
constexpr int kSoundColumn = 5, kDealColumn = 35, kRevealColumn = 62, kQuitColumn = 30;
}  // namespace

void ShowStatusLine(Game& g, bool aboutToQuit) {
  Console& c = g.Io;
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
  // Only once a deal has begun: during the cut nobody deals yet.
  if (g.InGame && DealerKnown(Engine(g)))
    c.Write(Engine(g).ComputerDeals() ? "My deal" : "Your deal");
  if (aboutToQuit) {
    c.ClearRegion();
    c.GoTo(kQuitColumn, 1);
    c.Write("About to Quit");
  }
}

namespace {
// The cue's length is also the time its message stands before the game goes
// on (a refusal is cleared when the question is asked again), so the pause
// is kept with sound off; only the tone is left out.
void Cue(Game& g, int hz, int ms) {
  const bool sound = g.SoundOn;
  if (sound) g.Io.ToneOn(hz);
  g.Io.Delay(ms);
  if (sound) g.Io.ToneOff();
}
}  // namespace

void ScoreCue(Game& g) {
  Cue(g, kScoreCueHz, kScoreCueMs);
}
void ErrorCue(Game& g) {
  Cue(g, kErrorCueHz, kErrorCueMs);
}

}  // namespace pegwarren
