#include "input/discard_dialogue.h"

#include <cstdint>
#include <optional>
#include <string>

#include "engine/game_engine.h"
#include "input/brisk_entry.h"
#include "input/choose_discards.h"
#include "input/events.h"
#include "screen/card_table.h"
#include "screen/help.h"
#include "screen/regions.h"
#include "screen/status_line.h"
#include "state/pauses.h"

namespace pegwarren {

namespace {

// The line of the message area where an entry is echoed and answered.
constexpr int kEntryLine = 4;

void AskForCard(Game& g, int cardNumber) {
  Console& c = g.Io;
  SelectMessageArea(g);
  c.ClearRegion();
  c.Write("which is the ");
  c.Write(cardNumber == 1 ? "first " : "second ");
  c.EndLine();
  c.Write("card you wish to put");
  c.EndLine();
  c.Write("in the crib ? ");
  c.EndLine();
  c.EndLine();
  c.Write("Enter card");
  c.EndLine();
  if (g.MousePresent) c.Write("or use right button ");
  // The cursor waits where the answer is echoed, for a terminal that shows it.
  c.GoTo(1, kEntryLine);
}

char NextEvent(Game& g) {
  return ReadEvent(g, g.MouseX, g.MouseY, g.MouseButtons, kNoHelp, CoachStep::kDiscard);
}

// What ReadCardName gives for the take-back key at the second card: the
// first card comes back to the hand. No card's name is one letter.
const std::string kTakeBackFirst = "u";

// The name of the card under the pointer, echoed on the entry line. An
// empty slot is refused here and answered by a name that matches no card.
std::string NameUnderPointer(Game& g) {
  Console& c = g.Io;
  const int slot = SlotFromMouseX(g.MouseX);
  // The pointer is held over the six slots; any other position is taken
  // as an empty slot rather than read outside the hand.
  const bool empty = slot < 1 || slot > kDealtCards || g.Discarding.Hand[slot].IsBlank();
  // A single blank, the name of no card, stands for the empty slot.
  const std::string name = empty ? std::string(1, ' ') : g.Discarding.Hand[slot].Name();
  SelectMessageArea(g);
  if (empty) {
    c.GoTo(1, kEntryLine);
    c.Write("can't it's a blank!");
    c.EndLine();
    ErrorCue(g);
  }
  c.GoTo(1, kEntryLine);
  c.Write(name);
  c.Delay(EchoPauseMs(g.Options, kEchoPauseMs));
  return name;
}

// The person asked for help at the first card: the computer's own choice
// for this hand is shown as advice, and the game remembers it helped.
void ShowAdvice(Game& g) {
  g.Helped = true;
  ChooseDiscards(g, kPerson);
  SortCards(g.Discarding.Hand.data(), kDealtCards);
  g.HelpOn = false;
}

// ReadCardName in brisk play: the typed name is mended as it is typed
// (see BriskEntry); the right button, the function keys and the take-back
// key do as without it.
std::optional<std::string> ReadBriskCardName(Game& g, int cardNumber) {
  Console& c = g.Io;
  SelectMessageArea(g);
  c.GoTo(1, kEntryLine);
  BriskEntry entry(g, /*goAllowed=*/false);
  for (;;) {
    const char event = NextEvent(g);
    if (event == kQuitEvent) return std::nullopt;
    if (entry.Take(event)) {
      const std::optional<std::string> name = entry.Name();
      if (!name) continue;
      c.EndLine();
      c.Delay(EchoPauseMs(g.Options, kKeyEchoPauseMs));
      return name;
    }
    if (event == kRightButton) {
      entry.Clear();
      std::string name = NameUnderPointer(g);
      SelectMessageArea(g);
      c.GoTo(1, kEntryLine);
      return name;
    }
    if (event == kFunctionEvent && cardNumber == 1 && g.HelpOn) ShowAdvice(g);
    if (event == kTakeBackEvent && !entry.Typing()) {
      if (cardNumber == 2) return kTakeBackFirst;
      RefuseTakeBack(g);
    }
    entry.Redraw();
  }
}

// The name of the card the person gives for the crib: the card under the
// pointer at a right click, or two typed letters; nullopt on a quit.
std::optional<std::string> ReadCardName(Game& g, int cardNumber) {
  if (g.Options.Brisk) return ReadBriskCardName(g, cardNumber);
  Console& c = g.Io;
  for (;;) {
    const char event = NextEvent(g);
    if (event == kQuitEvent) return std::nullopt;
    std::string name;
    if (event == kRightButton) name = NameUnderPointer(g);
    if (event == kFunctionEvent && cardNumber == 1 && g.HelpOn && !g.Options.AgainstPerson)
      ShowAdvice(g);
    SelectMessageArea(g);
    c.GoTo(1, kEntryLine);
    if (event == kRightButton) return name;
    // At the first card nothing of this deal has been chosen yet.
    if (event == kTakeBackEvent && cardNumber == 1) RefuseTakeBack(g);
    if (event == kTakeBackEvent && cardNumber == 2) return kTakeBackFirst;
    // Function keys and keys outside the card letters: keep waiting.
    // The left and middle buttons carry no card name; they are ignored
    // the same way, so a stray click never answers the question.
    if (event == kFunctionEvent || event == kOtherKeyEvent || event == kLeftButton ||
        event == kMiddleButton || event == kTakeBackEvent)
      continue;

    // A typed name: this letter and the next event that is not a function
    // key or an ignored key (a button's letter is taken as it comes, and
    // fails as a name).
    c.WriteChar(static_cast<std::uint8_t>(event));
    char second = NextEvent(g);
    if (second == kQuitEvent) return std::nullopt;
    while (second == kFunctionEvent || second == kOtherKeyEvent || second == kTakeBackEvent) {
      second = NextEvent(g);
      if (second == kQuitEvent) return std::nullopt;
    }
    c.WriteChar(static_cast<std::uint8_t>(second));
    c.EndLine();
    c.Delay(EchoPauseMs(g.Options, kKeyEchoPauseMs));
    return std::string{event, second};
  }
}

}  // namespace

void BeginDiscards(Game& g) {
  if (g.Discarding.Active) return;
  g.Discarding = {true, Engine(g).Hand(kPerson), {}};
}

void EndDiscards(Game& g) {
  Console& c = g.Io;
  SelectHelpArea(g);
  c.ClearRegion();
  SelectMessageArea(g);
  c.ClearRegion();
}

Reaction DiscardDialogue(Game& g) {
  Console& c = g.Io;
  BeginDiscards(g);
  int cardNumber = 1;
  // The name handled by the latest attempt at the first card; once the
  // first card is in the crib, that card's name.
  std::string firstDiscardName;
  // The hand as it was before the first card went, so taking that card
  // back shows the hand exactly as it was dealt.
  CardRow handBefore = g.Discarding.Hand;
  for (;;) {
    AskForCard(g, cardNumber);
    const std::optional<std::string> name = ReadCardName(g, cardNumber);
    if (!name) return Reaction::kQuit;
    if (*name == kTakeBackFirst) {
      g.Discarding.Hand = handBefore;
      g.Discarding.Crib[1] = BlankCard;
      ShowHands(g);
      cardNumber = 1;
      continue;
    }

    if (cardNumber == 1) firstDiscardName = *name;
    bool accepted = true;
    if (cardNumber == 2 && *name == firstDiscardName) {
      c.Write("You have already");
      c.EndLine();
      c.Write("discarded that card");
      c.EndLine();
      ErrorCue(g);
      accepted = false;
    }
    // Also when refused above: the first card has left the hand, so the
    // search fails and adds "try again ".
    if (cardNumber == 1) handBefore = g.Discarding.Hand;
    const bool moved = DiscardByName(g, *name, cardNumber);
    if (!moved || !accepted) continue;
    if (cardNumber == 2) break;
    cardNumber = 2;
  }
  EndDiscards(g);
  return Reaction::kWentOn;
}

bool DiscardByName(Game& g, const std::string& name, int cardNumber) {
  Console& c = g.Io;
  BeginDiscards(g);
  CardRow& hand = g.Discarding.Hand;
  // The person's cards go to crib slots 3 and 4 only; slots 1 and 2 hold
  // the computer's.
  if (cardNumber != 1 && cardNumber != 2) return false;
  // Only real cards match: the name of an empty slot (two blanks) must
  // never lay a blank away.
  int found = 0;
  for (int slot = 1; slot <= kDealtCards && found == 0; ++slot)
    if (!hand[slot].IsBlank() && hand[slot].Name() == name) found = slot;
  if (found == 0) {
    c.Write("try again ");
    ErrorCue(g);
    return false;
  }

  const Card card = hand[found];
  g.Discarding.Crib[cardNumber] = card;
  hand[found] = BlankCard;

  // The person's two cards take crib slots 3 and 4, after the computer's.
  SelectCardTable(g);
  c.GoTo(ColumnOfSlot(cardNumber + 2),
         Engine(g).ComputerDeals() ? kComputerCribLine : kPlayerCribLine);
  DrawSlot(g, card, g.RevealOn);

  // The hand closes up behind the card: empty slots sort first.
  c.GoTo(1, kPlayerHandLine);
  SortCards(hand.data(), kDealtCards);
  for (int slot = 1; slot <= kDealtCards; ++slot) {
    if (hand[slot].IsBlank()) {
      c.Write("   ");
    } else {
      DrawCard(g, hand[slot]);
    }
  }
  return true;
}

}  // namespace pegwarren
