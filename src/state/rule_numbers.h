// The two sides of the table, the numbers of the game's rules and the
// lengths of its pauses, each named once.
//
// Nothing here depends on anything else of the program, so every layer may
// use it.
#pragma once

namespace pegwarren {

// A side of the table. The values are the players' indexes in every
// two-player array (index 0 is unused) and the row numbers of their hands.
// kNoSide stands for "nobody yet": no card played, no winner.
enum Side : int { kNoSide = 0, kPerson = 1, kComputer = 2 };

// The other side of the table.
constexpr Side Opponent(Side side) {
  return side == kPerson ? kComputer : kPerson;
}

// --- The rules ---
inline constexpr int kDeckSize = 52;
inline constexpr int kDealtCards = 6;    // cards dealt to each side
inline constexpr int kHandCards = 4;     // cards each side keeps after laying two away
inline constexpr int kCribDiscards = 2;  // cards each side lays away into the crib
inline constexpr int kRowSlots = 6;      // slots of a row of the card table
inline constexpr int kPileSlots = 8;     // cards of the play: both hands of four
inline constexpr int kThirtyOne = 31;    // the count of the play never passes it
inline constexpr int kFifteen = 15;
inline constexpr int kGameHole = 121;      // the first to reach it wins the game
inline constexpr int kSkunkLine = 91;      // a game lost below it is lost double
inline constexpr int kHisHeelsPoints = 2;  // the dealer's, for a jack turned up
inline constexpr int kThirtyOnePoints = 2;
inline constexpr int kLastCardPoints = 1;

// --- Pauses, in milliseconds ---
inline constexpr int kDealPauseMs = 750;            // the dealt hands before the computer lays away
inline constexpr int kAfterEventPauseMs = 200;      // after a key or click answered a prompt
inline constexpr int kAfterContinuePauseMs = 500;   // after space or the left button moved on
inline constexpr int kAnnouncePauseMs = 1500;       // a score announced in the play
inline constexpr int kEchoPauseMs = 200;            // a card named by the mouse, echoed
inline constexpr int kKeyEchoPauseMs = 100;         // a typed letter, echoed
inline constexpr int kBlankPauseMs = 1000;          // "That's a blank" in the play
inline constexpr int kPastThirtyOnePauseMs = 1500;  // a card refused for passing 31
inline constexpr int kWelcomeAnswerPauseMs = 500;   // an answer on the welcome screen
// One blocking wait for input before polling again. Input, a resize or a
// resume ends the wait at once, so it is long: a prompt sleeps until then.
inline constexpr int kWaitSliceMs = 3'600'000;
// How long a digit may follow Escape to make the pair a function key
// (Escape then 1 is F1, ..., 0 is F10): a second lets a person who presses
// the two keys one after the other find the digit, while a terminal's Alt
// with the digit sends both at once. An Escape alone is read after it.
inline constexpr int kEscapeDigitMs = 1000;

// --- Pauses of brisk play, in milliseconds ---
// A regular player reads fast and types ahead: the game moves on as soon as
// a key has answered, and echoes need no pause of their own.
inline constexpr int kBriskAfterEventPauseMs = 60;     // after a key or click answered a prompt
inline constexpr int kBriskAfterContinuePauseMs = 60;  // after space or the left button moved on
inline constexpr int kBriskEchoPauseMs = 0;            // a card named, echoed
// After the person's own card that scored nothing there is no wait; the
// computer answers after the pause that follows a wait in the usual game.
inline constexpr int kBriskReplyPauseMs = kAfterContinuePauseMs;
// In brisk play the count-up asks for space only after the two hands and
// after the crib; the end of the play, the cards turned face up and the
// non-dealer's count each stay this long instead, long enough to read a
// count's four cards against the turn-up and its parts in the score table
// (up to five and the total): a little longer than a score announced in
// the play, which names one card's points.
inline constexpr int kBriskCountReadMs = 2000;
static_assert(kBriskCountReadMs > kAnnouncePauseMs);
// A deal's label ("My deal", "Your deal") needs no press in brisk play
// either: two words, and the status line names the dealer as well.
inline constexpr int kBriskDealShownMs = 1000;
// The go the game says for a person who cannot play stays as long as the
// error tone would sound; so does the computer's "I can't go", which needs
// no press in brisk play.
inline constexpr int kBriskGoShownMs = 750;

// --- The sound cues ---
inline constexpr int kScoreCueHz = 880, kScoreCueMs = 100;
inline constexpr int kErrorCueHz = 110, kErrorCueMs = 750;
static_assert(kBriskGoShownMs == kErrorCueMs);

}  // namespace pegwarren
