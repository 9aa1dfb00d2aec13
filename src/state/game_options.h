// What the person chose: the command line, the settings file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pegwarren {

// Which computer opponent plays: the classic merit rules, or the expert
// that values discards over every turn-up and looks ahead in the play.
enum class OpponentKind { kClassic, kExpert };

// Without any option the game is exactly the classic one.
struct GameOptions {
  OpponentKind Opponent = OpponentKind::kClassic;
  bool Brisk = false;  // short pauses, automatic go, scores named in the play
  // The display chosen beforehand (true colour, false black and white): the
  // welcome screen then does not ask. Unset, it asks.
  std::optional<bool> Colour = std::nullopt;
  bool Sound = true;  // the sound as the first game starts
  // The person says the points of his own hand and crib; with muggins the
  // computer takes what a low claim missed. Muggins is counting oneself too.
  bool CountYourself = false;
  bool Muggins = false;
  // The date (UTC, "2027-01-04") of the deal of the day being played:
  // the game dealt from that date's seed, with no take-back, no reveal and
  // no advice before each deal is done. Empty for any other game.
  std::string Daily = std::string();
  // A replay: game Replay of the record played again from its seed (its
  // cards), kept apart in the record. 0 for any other game.
  int Replay = 0;
  std::uint32_t ReplaySeed = 0;
  // The game told in plain lines, one sentence a line, for a screen reader.
  bool Plain = false;
  bool CountsOwnHands() const { return CountYourself || Muggins; }
  // The other side is a person at another terminal: their cards are never
  // revealed here, and the computer gives no advice.
  bool AgainstPerson = false;
  // That person's name, cleaned, where the computer says "I" and "my"
  // ("Ann scores 2", "Ann's crib"). Empty in a game against the computer.
  std::string OtherName = std::string();
};

}  // namespace pegwarren
