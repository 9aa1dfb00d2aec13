/*
 * Builds the closing text of a deal-of-the-day game from the engine's final score and the losses
 * tallied in g.Given.
 */
#include "program/daily.h"

#include <cstdio>

#include "engine/game_engine.h"
#include "record/game_entry.h"

namespace pegwarren {

std::string DailyEndLine(const Game& g) {
  // A game that is not a deal of the day gives the empty string too.
  if (g.Options.Daily.empty() || !Engine(g).Over()) return "";
  const DealEngine& engine = Engine(g);
  char text[320];
  // Given.Chance is a fraction, so 0.034 prints as 3.4%; snprintf cuts an overlong text to fit the
  // buffer.
  std::snprintf(text, sizeof text,
                "Deal of the day %s against %s: you %s %d to %d; against the coach's best on\n"
                "the same cards you gave away %.1f points in the discards and %.1f in the play,\n"
                "%.1f%% of the chance to win.",
                g.Options.Daily.c_str(), OpponentName(g.Options.Opponent).c_str(),
                Engine(g).Winner() == kPerson ? "won" : "lost", engine.Score(kPerson),
                engine.Score(kComputer), g.Given.Discards, g.Given.Play, 100 * g.Given.Chance);
  return text;
}

}  // namespace pegwarren
