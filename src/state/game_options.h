// What the person chose on the command line.
#pragma once

namespace pegwarren {

// Which computer opponent plays: the classic merit rules, or the expert
// that values discards over every turn-up and looks ahead in the play.
enum class OpponentKind { kClassic, kExpert };

// Without any option the game is exactly the classic one.
struct GameOptions {
  OpponentKind opponent = OpponentKind::kClassic;
  bool brisk = false;  // short pauses, automatic go, scores named in the play
};

}  // namespace pegwarren
