// The whole state of one run of the program, owned by one Game object.
//
// Every routine of the game takes the Game it works on, so a test can build
// a fresh one on a scripted console. The two-player arrays are indexed by
// Side (1 the person, 2 the computer); index 0 is unused.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "console/console.h"
#include "console/layout.h"
#include "state/cards.h"
#include "state/game_stats.h"
#include "state/rule_numbers.h"

namespace pegwarren {

struct PegPosition {
  int column = 12;
  int row = 3;
  bool operator==(const PegPosition&) const = default;
};

// The state of one play (the pegging), read and written by the play, its
// scoring, the computer's choice of card and the person's play dialogue.
struct PlayState {
  int CardsPlayed = 0;
  std::array<bool, 3> Stopped{};  // [1] the person, [2] the computer
  bool ComputerToPlay = false;
  Side LastPlayer = kNoSide;
  int PlaySlot = 0;
  std::string PlayEntry = "  ";
  std::array<int, 5> Candidates{};  // [1..CandidateCount]
  int CandidateCount = 0;
  std::array<int, 5> PlayMerit{};  // per candidate (reply) or per slot (lead)
  // Every card laid this deal, [1..CardsPlayed] in order, who laid it and
  // its place in its series: what the expert remembers of the play.
  std::array<Card, 9> Laid{};
  std::array<Side, 9> LaidBy{};
  std::array<int, 9> LaidPosition{};
  // Every card the person still holds has at least these pips: after a go
  // at count c, all of them were above 31 - c. 1 until the person says go.
  int PersonLeastPips = 1;
};

// Which computer opponent plays: the classic merit rules, or the expert
// that values discards over every turn-up and looks ahead in the play.
enum class OpponentKind { kClassic, kExpert };

// What the person chose on the command line. Without any option the game
// is exactly the classic one.
struct GameOptions {
  OpponentKind opponent = OpponentKind::kClassic;
  bool brisk = false;  // short pauses, automatic go, scores named in the play
  // The person says the points of his own hand and crib; with muggins the
  // computer takes what a low claim missed. Muggins is counting oneself too.
  bool countYourself = false;
  bool muggins = false;
  bool CountsOwnHands() const { return countYourself || muggins; }
};

struct Game {
  explicit Game(Console& screen, GameOptions chosen = {}) : console(screen), Options(chosen) {}

  Console& console;
  GameOptions Options;

  // --- Cards ---
  Deck TheDeck;
  int LastSuit = 0, LastRank = 0;     // of the last TakeFromDeck
  std::array<CardRow, 5> CardRows{};  // [PlayerHand], [ComputerHand], [Crib], [CountHand]
  Card TurnUp = BlankCard;
  std::array<Card, 5> PlayerUnplayed{};    // slots 1..4
  std::array<Card, 5> ComputerUnplayed{};  // slots 1..4
  std::array<Card, 9> PlayPile{};          // slots 1..8
  int PileCount = 0;

  // --- Match and game ---
  std::array<int, 3> Scores{};
  std::array<int, 3> GamesWon{};
  Side Winner = kNoSide;
  bool MousePresent = false;
  bool SoundOn = false;
  bool InGame = false;
  bool Helped = false;
  bool Peeked = false;
  bool GameOver = false;
  bool RevealOn = false;
  bool ComputerDeals = false;
  // The first deal of the game has begun, so ComputerDeals names its dealer
  // (from the cut until then it holds the higher cut); the status line names
  // no dealer before.
  bool DealerKnown = false;
  bool QuitRequested = false;
  bool ColourMode = true;
  bool RulesRead = false;
  bool HelpOn = false;
  // The welcome screen is up: there is no game on the screen yet, so the
  // waiting routines leave it as it is after a function key.
  bool WelcomeShowing = false;
  char AnswerKey = ' ';

  // --- Scoring ---
  int Fifteens = 0, Pairs = 0, Runs = 0, Flush = 0, HisKnob = 0;
  int CountTotal = 0;
  int PegPoints = 0;
  Side Scorer = kNoSide;

  // --- Peg board ---
  std::array<int, 3> PeggedScores{};
  std::array<PegPosition, 3> BackPeg{};
  std::array<PegPosition, 3> FrontPeg{};

  // --- Screen ---
  ColourScheme Colours;
  bool TurnUpShown = false;

  // --- Computer's discards ---
  int DiscardFirst = 0, DiscardSecond = 0;

  // --- Input ---
  std::int16_t MouseX = 0, MouseY = 0, MouseButtons = 0;

  // --- The play ---
  PlayState Play;

  // --- This game's points by source, for the record of games ---
  GameStats Stats;

  CardRow& Row(int row) { return CardRows[row]; }
};

}  // namespace pegwarren
