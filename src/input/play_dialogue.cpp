// The person's turn in the play. A card is named by its value letter and
// suit letter ("td"), or picked with the right button on the person's row
// of the card table; go is typed as "go" or picked on the "GO" label beside
// the row. Whatever cannot be played is refused with a message and the
// error cue, and the question is asked again.
#include "input/play_dialogue.h"

#include <optional>
#include <string>

#include "engine/game_engine.h"
#include "input/brisk_entry.h"
#include "input/events.h"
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
  g.Io.ClearRegion();
}

}  // namespace

void ShowPlayPrompt(Game& g) {
  Console& c = g.Io;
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

namespace {

char NextEvent(Game& g) {
  return ReadEvent(g, g.MouseX, g.MouseY, g.MouseButtons, kHelpPlay, CoachStep::kPlay);
}

int RefuseBlank(Game& g) {
  Console& c = g.Io;
  ClearMessages(g);
  WriteLine(c, "That's a blank");
  WriteLine(c, "Try again");
  ErrorCue(g);
  c.Delay(kBlankPauseMs);
  c.ClearRegion();
  return kAskAgain;
}

int TakeGo(Game& g) {
  if (HasPlayable(PlayerUnplayed(g), PipCount(g))) {
    ClearMessages(g);
    WriteLine(g.Io, "You can go!");
    ErrorCue(g);
    return kAskAgain;
  }
  return kGoAccepted;
}

int RefuseNotHeld(Game& g, const std::string& entry) {
  Console& c = g.Io;
  ClearMessages(g);
  WriteLine(c, "You don't have " + entry);
  WriteLine(c, "try again");
  ErrorCue(g);
  return kAskAgain;
}

// A held card that would take the count past 31 is refused with the count
// it would make; any other keeps its slot.
int RefusePastThirtyOne(Game& g, int slot) {
  const Card& card = PlayerUnplayed(g)[slot];
  const int total = PipCount(g) + card.Pips;
  if (total <= kThirtyOne) return slot;
  Console& c = g.Io;
  ClearMessages(g);
  WriteLine(c, "playing " + card.Name() + " makes ");
  WriteLine(c, "count " + std::to_string(total));
  WriteLine(c, "Try again");
  WriteLine(c, "or enter \"go\"");
  ErrorCue(g);
  c.Delay(kPastThirtyOnePauseMs);
  return kAskAgain;
}

// One prompt and its answer: a slot, kGoAccepted or kAskAgain; or why
// the dialogue ends (F10, or the take-back key where one is offered; else
// that key rings the bell and the prompt waits on).
struct Asked {
  int Answer = kAskAgain;
  Reaction Why = Reaction::kWentOn;
};

// The take-back key: the dialogue ends where one is offered; else the
// bell, and the prompt waits on.
bool TakeBack(Game& g, bool takeBackOffered) {
  if (!takeBackOffered) RefuseTakeBack(g);
  return takeBackOffered;
}

// The slot the right button picked, or kAskAgain after a refusal.
int PickedSlot(Game& g) {
  const int slot = SlotFromMouseX(g.MouseX);
  if (slot == kGoSlot) return kGoSlot;
  // The gap after the fourth card, a played card's place, or (should a
  // pointer ever report a spot off the row) anything that is no slot.
  if (slot < 1 || slot > 4 || PlayerUnplayed(g)[slot].IsBlank()) return RefuseBlank(g);
  return slot;
}

// AskOnce in brisk play: the typed entry is mended as it is typed (see
// BriskEntry); the right button, the function keys and the take-back key
// do as without it.
Asked AskOnceBrisk(Game& g, bool takeBackOffered) {
  BriskEntry typing(g, /*goAllowed=*/true);
  for (;;) {
    const char event = NextEvent(g);
    if (event == kQuitEvent) return {kAskAgain, Reaction::kQuit};
    if (typing.Take(event)) {
      const std::optional<std::string> entry = typing.Name();
      if (!entry) continue;
      if (*entry == "GO") return {TakeGo(g)};
      const int slot = FindPlayEntry(g, *entry);
      if (slot == kNoCard) return {RefuseNotHeld(g, *entry)};
      return {RefusePastThirtyOne(g, slot)};
    }
    if (event == kRightButton) {
      typing.Clear();
      const int slot = PickedSlot(g);
      if (slot == kGoSlot) return {TakeGo(g)};
      return {slot >= 1 ? RefusePastThirtyOne(g, slot) : slot};
    }
    if (event == kTakeBackEvent && !typing.Typing() && TakeBack(g, takeBackOffered))
      return {kAskAgain, Reaction::kTakeBack};
    typing.Redraw();
  }
}

Asked AskOnce(Game& g, bool takeBackOffered) {
  Console& c = g.Io;
  std::string entry = "  ";
  int slot = kNoCard;
  ShowPlayPrompt(g);
  if (g.Options.Brisk) return AskOnceBrisk(g, takeBackOffered);

  // The first event is a typed character or the right button; other keys,
  // function keys (acted on inside ReadEvent) and the left and middle
  // buttons are passed over.
  char first;
  do {
    first = NextEvent(g);
    if (first == kQuitEvent) return {kAskAgain, Reaction::kQuit};
    if (first == kTakeBackEvent && TakeBack(g, takeBackOffered))
      return {kAskAgain, Reaction::kTakeBack};
  } while (first == kOtherKeyEvent || first == kFunctionEvent || first == kLeftButton ||
           first == kMiddleButton || first == kTakeBackEvent);

  const bool typed = first != kRightButton;
  if (typed) {
    c.WriteChar(static_cast<std::uint8_t>(first));
    char second;
    do {
      second = NextEvent(g);
      if (second == kQuitEvent) return {kAskAgain, Reaction::kQuit};
    } while (second == kOtherKeyEvent || second == kFunctionEvent || second == kTakeBackEvent);
    c.WriteChar(static_cast<std::uint8_t>(second));
    entry = std::string{first, second};
  } else {
    slot = SlotFromMouseX(g.MouseX);
    if (slot == kGoSlot) {
      entry = "GO";
    } else if (slot < 1 || slot > 4 || PlayerUnplayed(g)[slot].IsBlank()) {
      // The gap after the fourth card, a played card's place, or (should a
      // pointer ever report a spot off the row) anything that is no slot.
      slot = RefuseBlank(g);
    }
  }

  if (entry == "GO") return {TakeGo(g)};
  if (typed) {
    slot = FindPlayEntry(g, entry);
    if (slot == kNoCard) slot = RefuseNotHeld(g, entry);
  }
  if (slot >= 1 && slot <= 4) slot = RefusePastThirtyOne(g, slot);
  return {slot};
}

}  // namespace

SeatAnswer<PlayChoice> AskPlayerPlay(Game& g, bool takeBackOffered) {
  Asked asked;
  do {
    asked = AskOnce(g, takeBackOffered);
    // F10 or a take-back: the prompt stays as it is.
    if (asked.Why != Reaction::kWentOn) return SeatAnswer<PlayChoice>::Stop(asked.Why);
  } while (asked.Answer <= kAskAgain);
  SelectMessageArea(g);
  g.Io.ClearRegion();
  if (asked.Answer == kGoAccepted) return SeatAnswer<PlayChoice>::Of({});
  return SeatAnswer<PlayChoice>::Of({asked.Answer});
}

int FindPlayEntry(const Game& g, const std::string& entry) {
  int found = kNoCard;
  // An empty slot reads as two blanks; it is passed over, so that no entry,
  // blanks included, can ever name a card that is not there.
  for (int slot = 1; slot <= kHandCards; ++slot) {
    const Card& card = PlayerUnplayed(g)[slot];
    if (!card.IsBlank() && card.Name() == entry) found = slot;
  }
  return found;
}

}  // namespace pegwarren
