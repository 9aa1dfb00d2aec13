// The person's turn in the play. A card is named by its value letter and
// suit letter ("td"), or picked with the right button on the person's row
// of the card table; go is typed as "go" or picked on the "GO" label beside
// the row. Whatever cannot be played is refused with a message and the
// error cue, and the question is asked again.
#include "input/play_dialogue.h"

#include <string>

#include "input/events.h"
#include "rules/play_scoring.h"
#include "rules/play_step.h"
#include "screen/card_table.h"
#include "screen/help.h"
#include "screen/regions.h"
#include "screen/score_table.h"
#include "screen/status_line.h"

namespace pegwarren {

namespace {

// The "GO" label stands in the sixth slot of the hand line, past the four
// cards of the play and a gap, so the mouse picks it like a card.
constexpr int kGoSlot = 6;
constexpr int kGoLabelColumn = ColumnOfSlot(kGoSlot);
constexpr int kNoCard = 0;  // a typed entry that names no card held
constexpr int kGoAccepted = -1;
constexpr int kAskAgain = -2;
// The mouse words and "enter card" start below the question.
constexpr int kEntryHintLine = 8;

void WriteLine(Console& c, const std::string& text) {
  c.Write(text);
  c.EndLine();
}

// Starts a refusal: a clean message area in the message colours.
void ClearMessages(Game& g) {
  SelectMessageArea(g);
  g.console.ClearRegion();
}

void ShowPrompt(Game& g) {
  Console& c = g.console;
  SelectCardTable(g);
  c.GoTo(kGoLabelColumn, kPlayerHandLine);
  // The label is written like the table's own row labels, so it reads the
  // same whatever card was drawn last.
  c.Foreground(g.Colours.TableFore);
  c.Write("GO");
  SelectMessageArea(g);
  c.ClearRegion();
  c.Foreground(g.Colours.MessageFore);
  WriteLine(c, "which card do you");
  WriteLine(c, "want to play ? ");
  c.GoTo(1, kEntryHintLine);
  c.Foreground(g.Colours.MessageFore);
  if (g.MousePresent) {
    WriteLine(c, "use right button");
    WriteLine(c, "to select or");
  }
  WriteLine(c, "enter card");
}

char NextEvent(Game& g) {
  return ReadEvent(g, g.MouseX, g.MouseY, g.MouseButtons, kHelpPlay);
}

void RefuseBlank(Game& g) {
  Console& c = g.console;
  ClearMessages(g);
  WriteLine(c, "That's a blank");
  WriteLine(c, "Try again");
  ErrorCue(g);
  c.Delay(kBlankPauseMs);
  c.ClearRegion();
  g.Play.PlaySlot = kAskAgain;
}

void TakeGo(Game& g) {
  if (HasPlayable(g.PlayerUnplayed, PipCount(g))) {
    ClearMessages(g);
    WriteLine(g.console, "You can go!");
    ErrorCue(g);
    g.Play.PlaySlot = kAskAgain;
    return;
  }
  g.Play.PlaySlot = kGoAccepted;
  g.Play.Stopped[1] = true;
}

void RefuseNotHeld(Game& g) {
  Console& c = g.console;
  ClearMessages(g);
  WriteLine(c, "You don't have " + g.Play.PlayEntry);
  WriteLine(c, "try again");
  ErrorCue(g);
  g.Play.PlaySlot = kAskAgain;
}

// A held card that would take the count past 31 is refused with the count
// it would make.
void RefusePastThirtyOne(Game& g) {
  PlayState& p = g.Play;
  const Card& card = g.PlayerUnplayed[p.PlaySlot];
  const int total = PipCount(g) + card.pips;
  if (total <= kThirtyOne) return;
  Console& c = g.console;
  ClearMessages(g);
  p.PlayEntry = card.Name();
  WriteLine(c, "playing " + p.PlayEntry + " makes ");
  WriteLine(c, "count " + std::to_string(total));
  WriteLine(c, "Try again");
  WriteLine(c, "or enter \"go\"");
  ErrorCue(g);
  p.PlaySlot = kAskAgain;
  c.Delay(kPastThirtyOnePauseMs);
}

// The take-back key: true when the game takes the person's last choice
// back (the dialogue ends as for F10); else the bell, and the prompt waits on.
bool TakeBack(Game& g) {
  if (!g.TakeBackOffered) {
    ErrorCue(g);
    return false;
  }
  g.TakeBackRequested = g.QuitRequested = true;
  return true;
}

// One prompt and its answer. Returns false when F10 or the take-back key
// ends it.
bool AskOnce(Game& g) {
  Console& c = g.console;
  PlayState& p = g.Play;
  p.PlayEntry = "  ";
  p.PlaySlot = kNoCard;
  ShowPrompt(g);

  // The first event is a typed character or the right button; other keys,
  // function keys (acted on inside ReadEvent) and the left and middle
  // buttons are passed over.
  char first;
  do {
    first = NextEvent(g);
    if (g.QuitRequested) return false;
    if (first == kTakeBackEvent && TakeBack(g)) return false;
  } while (first == kOtherKeyEvent || first == kFunctionEvent || first == kLeftButton ||
           first == kMiddleButton || first == kTakeBackEvent);

  const bool typed = first != kRightButton;
  if (typed) {
    c.WriteChar(static_cast<std::uint8_t>(first));
    char second;
    do {
      second = NextEvent(g);
      if (g.QuitRequested) return false;
    } while (second == kOtherKeyEvent || second == kFunctionEvent || second == kTakeBackEvent);
    c.WriteChar(static_cast<std::uint8_t>(second));
    p.PlayEntry = std::string{first, second};
  } else {
    p.PlaySlot = SlotFromMouseX(g.MouseX);
    if (p.PlaySlot == kGoSlot) {
      p.PlayEntry = "GO";
    } else if (p.PlaySlot < 1 || p.PlaySlot > 4 || g.PlayerUnplayed[p.PlaySlot].IsBlank()) {
      // The gap after the fourth card, a played card's place, or (should a
      // pointer ever report a spot off the row) anything that is no slot.
      RefuseBlank(g);
    }
  }

  if (p.PlayEntry == "GO") {
    TakeGo(g);
    return true;
  }
  if (typed) {
    FindPlayEntry(g);
    if (p.PlaySlot == kNoCard) RefuseNotHeld(g);
  }
  if (p.PlaySlot >= 1 && p.PlaySlot <= 4) RefusePastThirtyOne(g);
  return true;
}

// The person's card or go in a game replayed, from its list of choices,
// taken only where the prompt would take it.
void ReplayPlay(Game& g) {
  PlayState& p = g.Play;
  ShowPrompt(g);  // the "GO" label stays on the table
  const Choice& choice = NextReplayed(g.Choices, 0, Choice::Kind::kLay);
  if (choice.kind == Choice::Kind::kGo) {
    if (HasPlayable(g.PlayerUnplayed, PipCount(g)))
      throw ReplayDoesNotFit("a go kept, but a card fits");
    p.PlaySlot = kGoAccepted;
    p.Stopped[1] = true;
    return;
  }
  p.PlayEntry = choice.card.Name();
  FindPlayEntry(g);
  if (p.PlaySlot == kNoCard || PipCount(g) + g.PlayerUnplayed[p.PlaySlot].pips > kThirtyOne)
    throw ReplayDoesNotFit("the card kept, " + p.PlayEntry + ", cannot be laid");
}

}  // namespace

void AskPlayerPlay(Game& g) {
  if (Replaying(g.Choices)) {
    ReplayPlay(g);
    SelectMessageArea(g);
    g.console.ClearRegion();
    return;
  }
  ReachedLiveChoice(g);
  // Within a deal the person's last choice can be taken back.
  g.TakeBackOffered = PersonChoseInDeal(g.Choices.made);
  do {
    if (!AskOnce(g)) return;  // F10 or a take-back: the prompt stays as it is
  } while (g.Play.PlaySlot <= kAskAgain);
  SelectMessageArea(g);
  g.console.ClearRegion();
}

void FindPlayEntry(Game& g) {
  PlayState& p = g.Play;
  p.PlaySlot = kNoCard;
  // An empty slot reads as two blanks; it is passed over, so that no entry,
  // blanks included, can ever name a card that is not there.
  for (int slot = 1; slot <= kHandCards; ++slot) {
    const Card& card = g.PlayerUnplayed[slot];
    if (!card.IsBlank() && card.Name() == p.PlayEntry) p.PlaySlot = slot;
  }
}

}  // namespace pegwarren
