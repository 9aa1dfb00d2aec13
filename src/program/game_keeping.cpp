/*
 * Turns a running Game into the form its file holds, and that form back into a start the game can
 * be replayed from. KeptGameOf gathers the seed, options, tally, marks and decisions; StartOf
 * checks the seed and options before it copies them back. MarksOf and ApplyMarks share the same
 * words, so a word changed in one must change in the other or its flag is lost.
 */
#include "program/game_keeping.h"

#include <algorithm>
#include <string_view>

#include "program/kept_game_options.h"
#include "screen/regions.h"

namespace pegwarren {

namespace {

bool Has(const std::vector<std::string>& marks, std::string_view mark) {
  return std::find(marks.begin(), marks.end(), mark) != marks.end();
}

}  // namespace

std::vector<std::string> MarksOf(const Game& g) {
  std::vector<std::string> marks;
  if (g.Peeked) marks.emplace_back("peeked");
  if (g.Helped) marks.emplace_back("helped");
  if (g.RevealOn) marks.emplace_back("reveal");
  if (g.HelpOn) marks.emplace_back("help");
  // Sound and colour are written only when off, so an empty list means both are on and the other
  // four flags are false.
  if (!g.SoundOn) marks.emplace_back("sound-off");
  if (!g.ColourMode) marks.emplace_back("black-and-white");
  return marks;
}

// Each flag is set whether its mark is listed or not: {"help"} turns HelpOn on and clears Peeked,
// Helped and RevealOn.
void ApplyMarks(Game& g, const std::vector<std::string>& marks) {
  g.Peeked = Has(marks, "peeked");
  g.Helped = Has(marks, "helped");
  g.RevealOn = Has(marks, "reveal");
  g.HelpOn = Has(marks, "help");
  g.SoundOn = !Has(marks, "sound-off");
  g.ColourMode = !Has(marks, "black-and-white");
  ApplyColourScheme(g);
}

KeptGame KeptGameOf(const Game& g, std::uint32_t seed, const DecisionLog& decisions,
                    const GivenAway& given) {
  KeptGame kept;
  kept.Seed = seed;
  kept.Options = KeptOptionsOf(g.Options);
  kept.Tally = g.GamesWon;
  kept.Takebacks = g.TakeBacks;
  kept.Marks = MarksOf(g);
  kept.Given = given;
  kept.Decisions = decisions;
  return kept;
}

std::optional<GameStart> StartOf(const KeptGame& kept, std::string& problem) {
  if (!kept.Seed) {
    problem = "it deals from a deck laid out in advance, which this Pegwarren does not";
    return std::nullopt;
  }
  const std::optional<GameOptions> options = GameOptionsOf(kept.Options, problem);
  if (!options) return std::nullopt;
  GameStart start;
  start.Seed = *kept.Seed;
  start.Options = *options;
  start.Tally = kept.Tally;
  start.Takebacks = kept.Takebacks;
  start.Marks = kept.Marks;
  start.Decisions = kept.Decisions;
  start.Given = kept.Given;
  start.SeedsLogged = kept.SeedsLogged;
  return start;
}

}  // namespace pegwarren
