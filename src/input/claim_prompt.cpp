#include "input/claim_prompt.h"

#include <string>

#include "input/events.h"
#include "input/mouse.h"
#include "screen/help.h"
#include "screen/regions.h"
#include "screen/status_line.h"
#include "state/pauses.h"

namespace pegwarren {

namespace {

// Line 1 of the message area names the count; the question and its
// entry stand below it, a hint under them, and a refusal further down,
// where it stays while the person types again.
constexpr int kQuestionLine = 3;
constexpr int kEntryColumn = 19;  // after "How many points ? "
constexpr int kHintLine = 5;
constexpr int kRefusalLine = 8, kRefusalLines = 2;

void WriteAt(Game& g, int line, const std::string& text) {
  Console& c = g.Io;
  c.GoTo(1, line);
  c.ClearToEndOfLine();
  c.Write(text);
}

// The entry as typed so far, the cursor after it.
void ShowEntry(Game& g, const std::string& typed) {
  Console& c = g.Io;
  SelectMessageArea(g);
  c.GoTo(kEntryColumn, kQuestionLine);
  c.ClearToEndOfLine();
  c.Write(typed);
}

void ShowQuestion(Game& g) {
  SelectMessageArea(g);
  WriteAt(g, kQuestionLine, "How many points ? ");
  WriteAt(g, kHintLine, "type them and Enter");
}

// A refusal stays on the screen until the claim is answered; the entry
// starts again.
void Refuse(Game& g, const std::string& first, const std::string& second, std::string& typed) {
  SelectMessageArea(g);
  WriteAt(g, kRefusalLine, first);
  WriteAt(g, kRefusalLine + 1, second);
  ErrorCue(g);
  typed.clear();
  ShowEntry(g, typed);
}

void ClearRefusal(Game& g) {
  SelectMessageArea(g);
  for (int line = kRefusalLine; line < kRefusalLine + kRefusalLines; ++line) WriteAt(g, line, "");
}

int HelpPageOf(const Game& g) {
  return g.Options.Muggins ? kHelpClaimMuggins : kHelpClaim;
}

// One key, typed or extended, in order; blocks between polls. The mouse
// is read as at a pause, so its reports are taken in, but no button
// answers here.
KeyPress NextKey(Game& g) {
  Console& c = g.Io;
  for (;;) {
    if (g.MousePresent) MouseRead(g, g.MouseX, g.MouseY, g.MouseButtons);
    if (KeyWaiting(g)) return ReadKeyPress(g);
    c.WaitForInput(kWaitSliceMs);
  }
}

}  // namespace

std::optional<ClaimVerdict> AskClaim(Game& g, const HandCount& parts) {
  Console& c = g.Io;
  // A click made before the prompt answers nothing here, nor after it.
  MouseForgetPresses(g);
  // The status line tells the reveal of the count-up as the question is
  // put, however the game came here (a game resumed draws it afresh).
  ShowStatusLine(g);
  ShowQuestion(g);
  std::string typed;
  ShowEntry(g, typed);
  for (;;) {
    const KeyPress key = NextKey(g);
    const int code = key.Code;
    if (code == 0) {
      // As at a pause: the key acts, the status line is redrawn, and the
      // question stands as it was. HelpOn is the play's and stays alone.
      if (ActOnFunctionKey(g, key.ScanCode, HelpPageOf(g), /*toggleHelp=*/false,
                           CoachStep::kReview))
        return std::nullopt;
      ShowStatusLine(g);
      ShowEntry(g, typed);
      continue;
    }
    if (code >= '0' && code <= '9') {
      if (typed.size() == static_cast<std::size_t>(kClaimDigits)) {
        Refuse(g, "Two digits at most", "Try again", typed);
      } else {
        typed += static_cast<char>(code);
        ShowEntry(g, typed);
      }
    } else if (code == kBackspaceKey) {
      if (!typed.empty()) typed.pop_back();
      ShowEntry(g, typed);
    } else if (code == kEnterKey) {
      const std::optional<int> claim = ClaimFromDigits(typed);
      if (!claim) {
        Refuse(g, "Type the points first", "then press Enter", typed);
        continue;
      }
      const ClaimVerdict verdict = JudgeClaim(parts, *claim);
      if (verdict.Kind == ClaimKind::kTooMany) {
        Refuse(g, "That's too many", "Count again", typed);
        continue;
      }
      c.Delay(AfterEventPauseMs(g.Options));
      ClearRefusal(g);
      return verdict;
    } else {
      Refuse(g, "Digits only, please", "Try again", typed);
    }
  }
}

}  // namespace pegwarren
