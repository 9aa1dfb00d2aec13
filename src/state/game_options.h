// What the person chose: the command line, the settings file.
#pragma once

#include <optional>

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
  bool CountsOwnHands() const { return CountYourself || Muggins; }
  // The other side is a person at another terminal: their cards are never
  // revealed here, and the computer gives no advice.
  bool AgainstPerson = false;
};

}  // namespace pegwarren
