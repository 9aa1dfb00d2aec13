// The welcome screen: the choice of display, the function keys, the offer
// of the rules, and the one page of rules when asked for.
//
// It waits three times at most, each through ReadEvent with no help page:
// for the display (an "A" gives black and white, anything else colour;
// not asked when the display was chosen beforehand, by a setting, the
// command line or NO_COLOR), for
// the rules or the game (an "S" or the left button gives the rules), and on
// the rules page for any event at all. A function key at a wait does its
// usual work (sound, reveal, colours, quit) and counts as an answer like any
// other key: colour at the first wait, the start of the game at the second,
// the end of the rules page at the third. While this screen is up the
// waiting routines draw nothing of the game over it (see WelcomeShowing).
#include "intro/welcome.h"

#include <span>
#include <string_view>

#include "input/events.h"
#include "intro/welcome_text.h"
#include "screen/help.h"
#include "screen/regions.h"
#include "state/pauses.h"

namespace pegwarren {

namespace {

constexpr int kBlack = 0, kGreen = 2, kMagenta = 5, kYellow = 14, kWhite = 15;
// ReadEvent never gives this, so the rules page waits for a real event.
constexpr char kNoAnswer = '!';
constexpr int kCountingRulesRow = 25;

// Marks the welcome screen as showing for as long as WelcomeScreen runs,
// whichever way it returns.
class WelcomeShowingScope {
 public:
  explicit WelcomeShowingScope(Game& g) : g_(g) { g_.WelcomeShowing = true; }
  ~WelcomeShowingScope() { g_.WelcomeShowing = false; }
  WelcomeShowingScope(const WelcomeShowingScope&) = delete;
  WelcomeShowingScope& operator=(const WelcomeShowingScope&) = delete;

 private:
  Game& g_;
};

void WriteLine(Game& g, std::string_view text) {
  g.Io.Write(text);
  g.Io.EndLine();
}

void WriteLines(Game& g, std::span<const std::string_view> lines) {
  for (std::string_view line : lines) WriteLine(g, line);
}

// Colour mode shows some rows in a colour of their own; black and white
// keeps every row white.
void RowColour(Game& g, int colour) {
  g.Io.Foreground(g.ColourMode ? colour : kWhite);
}

void ClearToWhiteOnBlack(Game& g) {
  Console& c = g.Io;
  SelectRegion(g, FullScreen);
  c.Background(kBlack);
  c.Foreground(kWhite);
  c.ClearRegion();
}

char Answer(Game& g) {
  return ReadEvent(g, g.MouseX, g.MouseY, g.MouseButtons, kNoHelp);
}

bool ShowRulesPage(Game& g) {
  Console& c = g.Io;
  g.RulesRead = true;
  ClearToWhiteOnBlack(g);
  RowColour(g, kYellow);
  WriteLine(g, welcome_text::kRulesTitle);
  RowColour(g, kGreen);
  WriteLines(g, welcome_text::kRules);
  c.Write(welcome_text::kRulesPrompt);
  if (g.MousePresent) {
    c.Write(welcome_text::kRulesPromptMouse);
    c.EndLine();  // row 24 is free, so this scrolls nothing
  }
  if (g.Options.CountsOwnHands()) {
    const int cursorX = c.Screen().CursorX(), cursorY = c.Screen().CursorY();
    c.GoTo(1, kCountingRulesRow);
    RowColour(g, kYellow);
    c.Write(g.Options.Muggins ? welcome_text::kRulesMuggins : welcome_text::kRulesCountYourself);
    c.GoTo(cursorX, cursorY);
  }
  g.AnswerKey = kNoAnswer;
  while (g.AnswerKey == kNoAnswer) g.AnswerKey = Answer(g);
  return g.AnswerKey != kQuitEvent;
}

}  // namespace

bool WelcomeScreen(Game& g) {
  Console& c = g.Io;
  const WelcomeShowingScope showing(g);
  g.RulesRead = false;
  ClearToWhiteOnBlack(g);
  WriteLine(g, welcome_text::kTitle);
  WriteLine(g, welcome_text::kCredit);
  WriteLine(g, "");
  if (g.Options.Colour) {
    // The display was chosen beforehand: the question is not asked and its
    // rows stay empty.
    g.ColourMode = *g.Options.Colour;
  } else {
    WriteLines(g, welcome_text::kDisplayChoice);
    WriteLine(g, "");
    g.AnswerKey = Answer(g);
    if (g.AnswerKey == kQuitEvent) return false;
    c.Delay(WelcomeAnswerPauseMs(g.Options));
    g.ColourMode = g.AnswerKey != 'A';  // ReadEvent has upper-cased it
  }
  ApplyColourScheme(g);

  // The rest of the screen goes on from row 9, in white. The wait left the
  // screen alone; placing the cursor again keeps the rows in their place
  // whatever it did.
  SelectRegion(g, FullScreen);
  c.Background(kBlack);
  c.Foreground(kWhite);
  c.GoTo(1, 9);
  WriteLines(g, welcome_text::kFunctionKeys);
  // Their other keys go below everything else, then the rows go on here.
  c.GoTo(1, welcome_text::kOtherFunctionKeysRow);
  WriteLine(g, welcome_text::kOtherFunctionKeys);
  WriteLine(g, welcome_text::kCoachKey);
  c.GoTo(1, 13);
  WriteLine(g, "");
  RowColour(g, kGreen);
  WriteLines(g, welcome_text::kRulesOrStart);
  if (g.MousePresent) {
    WriteLines(g, welcome_text::kMouseChoice);
    RowColour(g, kMagenta);
    WriteLine(g, "");
    WriteLines(g, welcome_text::kButtonRoles);
  }

  g.AnswerKey = Answer(g);
  if (g.AnswerKey == kQuitEvent) return false;
  c.Delay(WelcomeAnswerPauseMs(g.Options));
  // The left button asks for the rules; the right and the middle start.
  if (g.MousePresent) {
    if (g.MouseButtons == 1) {
      g.AnswerKey = 'S';
    } else if (g.MouseButtons == 2 || g.MouseButtons == 4) {
      g.AnswerKey = 'N';
    }
  }
  if (g.AnswerKey != 'S') return true;
  return ShowRulesPage(g);
}

}  // namespace pegwarren
