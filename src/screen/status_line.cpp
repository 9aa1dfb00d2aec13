#include "screen/status_line.h"

#include "engine/game_engine.h"
#include "screen/regions.h"
#include "screen/side_names.h"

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
    c.Write(!Engine(g).ComputerDeals() ? "Your deal"
            : OtherIsPerson(g)         ? NameWith(g, "'s deal", kRevealColumn - kDealColumn - 1)
                                       : "My deal");
  if (aboutToQuit) {
    c.ClearRegion();
    c.GoTo(kQuitColumn, 1);
    c.Write("About to Quit");
  }
}

void ShowStatusNotice(Game& g, std::string_view text) {
  Console& c = g.Io;
  const TextScreen& screen = c.Screen();
  const Region was = screen.CurrentRegion();
  const int x = screen.CursorX(), y = screen.CursorY();
  const std::uint8_t attribute = screen.CurrentAttribute();
  SelectRegion(g, StatusLine);
  c.Background(g.Colours.StatusBack);
  c.Foreground(g.Colours.StatusFore);
  c.ClearRegion();
  c.GoTo(1, 1);
  c.Write(text.substr(0, static_cast<std::size_t>(StatusLine.Width())));
  c.SetRegion(was.X1, was.Y1, was.X2, was.Y2);
  c.GoTo(x, y);
  c.Background((attribute >> 4) & 0x07);
  c.Foreground((attribute & 0x0F) + ((attribute & 0x80) != 0 ? kBlink : 0));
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
