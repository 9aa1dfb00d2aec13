// The pauses that brisk play shortens: each gives the usual length, or the
// brisk one when the person asked for brisk play.
#pragma once

#include "state/game.h"
#include "state/rule_numbers.h"

namespace pegwarren {

inline int AfterEventPauseMs(const GameOptions& options) {
  return options.Brisk ? kBriskAfterEventPauseMs : kAfterEventPauseMs;
}
inline int AfterContinuePauseMs(const GameOptions& options) {
  return options.Brisk ? kBriskAfterContinuePauseMs : kAfterContinuePauseMs;
}
// An echo's pause, usually `usualMs`.
inline int EchoPauseMs(const GameOptions& options, int usualMs) {
  return options.Brisk ? kBriskEchoPauseMs : usualMs;
}
// The pause after an answer on the welcome screen.
inline int WelcomeAnswerPauseMs(const GameOptions& options) {
  return options.Brisk ? kBriskAfterContinuePauseMs : kWelcomeAnswerPauseMs;
}

}  // namespace pegwarren
