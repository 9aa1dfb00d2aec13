/*
 * Translates a game's options into name and value pairs for its file and back, and words the
 * message about command-line options that a resumed game does not take over. KeptOptionsOf and
 * GameOptionsOf must agree on the spelling of names and values, since one unknown pair makes the
 * reading refuse the whole list. OverruledOptions only compares and changes neither set of
 * options.
 */
#include "program/kept_game_options.h"

namespace pegwarren {

namespace {

const char* OpponentWord(OpponentKind opponent) {
  return opponent == OpponentKind::kExpert ? "expert" : "classic";
}

const char* OnOff(bool on) {
  return on ? "on" : "off";
}

// How the person's cards are counted, for a game he counts himself;
// nothing when the computer counts them (as kept games always did).
const char* CountingWord(const GameOptions& options) {
  return options.Muggins ? "muggins" : "yourself";
}

}  // namespace

KeptOptions KeptOptionsOf(const GameOptions& options) {
  KeptOptions kept = {{"opponent", OpponentWord(options.Opponent)},
                      {"brisk", OnOff(options.Brisk)}};
  // Left out when the computer counts, so reading such a list leaves the counting fields at their
  // defaults.
  if (options.CountsOwnHands()) kept.emplace_back("counting", CountingWord(options));
  return kept;
}

std::optional<GameOptions> GameOptionsOf(const KeptOptions& kept, std::string& problem) {
  GameOptions options;
  // Pairs may come in any order, and a name given twice takes its last value.
  for (const auto& [name, value] : kept) {
    bool known = false;
    if (name == "opponent" && (value == "classic" || value == "expert")) {
      options.Opponent = value == "expert" ? OpponentKind::kExpert : OpponentKind::kClassic;
      known = true;
    } else if (name == "brisk" && (value == "on" || value == "off")) {
      options.Brisk = value == "on";
      known = true;
    } else if (name == "counting" && (value == "yourself" || value == "muggins")) {
      options.CountYourself = true;
      options.Muggins = value == "muggins";
      known = true;
    }
    if (!known) {
      problem =
          "it is played with an option this Pegwarren does not know (" + name + "=" + value + ")";
      return std::nullopt;
    }
  }
  return options;
}

std::string OverruledOptions(const GameOptions& kept, const GameOptions& asked) {
  const GameOptions usual;
  std::string named;
  const auto name = [&named](const std::string& option) {
    named += (named.empty() ? "" : ", ") + option;
  };
  // Named only if it differs from both the default and the kept game: with classic as the default,
  // asking for expert when the kept game is already expert says nothing.
  if (asked.Opponent != usual.Opponent && asked.Opponent != kept.Opponent)
    name(std::string("--opponent ") + OpponentWord(asked.Opponent));
  if (asked.Brisk != usual.Brisk && asked.Brisk != kept.Brisk) name("--brisk");
  // Asking for muggins when the kept game is counted without it names --muggins, though the person
  // counts in both.
  if (asked.CountsOwnHands() &&
      (asked.CountsOwnHands() != kept.CountsOwnHands() || asked.Muggins != kept.Muggins))
    name(asked.Muggins ? "--muggins" : "--count-yourself");
  if (named.empty()) return "";
  const std::string counting = !kept.CountsOwnHands() ? ""
                               : kept.Muggins         ? ", muggins"
                                                      : ", counting yourself";
  return "The kept game goes on with its own options (against " +
         std::string(OpponentWord(kept.Opponent)) + (kept.Brisk ? ", brisk" : "") + counting +
         "), not " + named + ".";
}

}  // namespace pegwarren
