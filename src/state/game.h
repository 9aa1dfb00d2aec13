// The whole state of one run of the program, owned by one Game object.
//
// Every routine of the game takes the Game it works on, so a test can build
// a fresh one on a scripted console. The cards, the scores and the dealer
// of the game on the table are its deal engine's alone (Deal); the Game
// keeps the session around it and what the screen shows. The two-player
// arrays are indexed by Side (1 the person, 2 the computer); index 0 is
// unused.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "console/console.h"
#include "console/layout.h"
#include "console/line_out.h"
#include "state/cards.h"
#include "state/coach_notes.h"
#include "state/deal_review.h"
#include "state/game_options.h"
#include "state/game_stats.h"
#include "state/rule_numbers.h"

namespace pegwarren {

class DealEngine;
class RandomSource;

// The game's deal engine and its random source, the console's. Defined with
// the engine (engine/game_engine.cpp), which the layers below the rules
// cannot see; a copy holds an engine of its own in the same state.
struct EngineSlot {
  explicit EngineSlot(Console& console);
  EngineSlot(const EngineSlot& other);
  EngineSlot& operator=(const EngineSlot&) = delete;
  ~EngineSlot();

  std::unique_ptr<RandomSource> Random;
  std::unique_ptr<DealEngine> Engine;
};

// The person's discards while the dialogue takes them, as the card table
// shows them: his hand closing up behind each card he lays away, and the
// crib slots 3 and 4 the cards go to. The deal engine lays the two away
// only once both are chosen, as the first can still be taken back; until
// then the table shows these rows.
struct DiscardRows {
  bool Active = false;
  CardRow Hand{};              // slots 1..6
  std::array<Card, 3> Crib{};  // [1] the first card, [2] the second
};

struct Game {
  explicit Game(Console& screen, GameOptions chosen = {})
      : Io(screen), Options(chosen), Deal(screen) {}

  Console& Io;
  GameOptions Options;

  // --- The deal engine: the game's cards, scores and log of decisions ---
  EngineSlot Deal;

  // --- Match and game ---
  std::array<int, 3> GamesWon{};
  bool MousePresent = false;
  bool SoundOn = false;
  bool InGame = false;
  bool Helped = false;
  bool Peeked = false;
  bool RevealOn = false;
  bool ColourMode = true;
  bool RulesRead = false;
  bool HelpOn = false;
  // The welcome screen is up: there is no game on the screen yet, so the
  // waiting routines leave it as it is after a function key.
  bool WelcomeShowing = false;
  char AnswerKey = ' ';
  // The plain mode's lines: the game is told there, one sentence a line,
  // and the screen is never shown. Null on the full screen.
  LineOut* PlainOut = nullptr;
  // --- Take-back ---
  // The person's choices taken back in this game, for the record.
  int TakeBacks = 0;

  // --- Screen ---
  ColourScheme Colours;
  DiscardRows Discarding;

  // --- Input ---
  std::int16_t MouseX = 0, MouseY = 0, MouseButtons = 0;
  // Key codes read from the console after an Escape that they did not
  // make a function key: the next keys the waiting routines take.
  std::deque<int> HeldKeys;
  // The code of the ordinary key behind the last event read (0 for a
  // function key or a button), for entries that tell keys apart.
  int LastKeyCode = 0;

  // --- The person's choices in this deal, as the coach weighs them ---
  CoachNotes Coached;
  GivenAway Given;  // this game's, for the record
  // The deal last played, for the coach's review of it.
  DealReview LastDeal;
};

}  // namespace pegwarren
