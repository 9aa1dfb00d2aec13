/*
 * Turns a game's decisions into lines of text and back. Writer and reader share the same kind
 * words, so changing one makes logs already written unreadable. Only the form of a line is checked
 * here, not whether the decision fits the game.
 */
#include "rules/decision_log.h"

#include <charconv>
#include <sstream>

namespace pegwarren {

namespace {

constexpr std::string_view kAway = "away", kLay = "lay", kGo = "go", kSeed = "seed",
                           kClaim = "claim";

// Index 0 doubles as "not found", so both searches start at 1 and a name needs both letters
// matched.
std::optional<Card> CardNamed(std::string_view name) {
  if (name.size() != 2) return std::nullopt;
  int rank = 0, suit = 0;
  for (int r = 1; r < static_cast<int>(RankLetters.size()); ++r)
    if (RankLetters[r] == name[0]) rank = r;
  for (int s = 1; s < static_cast<int>(SuitLetters.size()); ++s)
    if (SuitLetters[s] == name[1]) suit = s;
  if (rank == 0 || suit == 0) return std::nullopt;
  return MakeCard(suit, rank);
}

}  // namespace

std::string DecisionText(const Decision& decision) {
  std::string text = decision.By == kPerson ? "P " : "C ";
  switch (decision.Act) {
    case Decision::Kind::kLayAway:
      return text.append(kAway).append(" ").append(decision.Laid.Name());
    case Decision::Kind::kLay:
      return text.append(kLay).append(" ").append(decision.Laid.Name());
    case Decision::Kind::kGo:
      return text.append(kGo);
    case Decision::Kind::kSeed:
      return text.append(kSeed).append(" ").append(std::to_string(decision.Seed));
    case Decision::Kind::kClaim:
      return text.append(kClaim).append(" ").append(std::to_string(decision.Seed));
  }
  return text;
}

std::optional<Decision> DecisionFromText(const std::string& line) {
  std::istringstream in(line);
  std::string side, kind, value, extra;
  if (!(in >> side >> kind)) return std::nullopt;
  in >> value;
  if (in >> extra) return std::nullopt;
  Decision d;
  if (side == "P") {
    d.By = kPerson;
  } else if (side == "C") {
    d.By = kComputer;
  } else {
    return std::nullopt;
  }
  if (kind == kGo) {
    d.Act = Decision::Kind::kGo;
    return value.empty() ? std::optional<Decision>(d) : std::nullopt;
  }
  if (kind == kSeed || kind == kClaim) {
    d.Act = kind == kSeed ? Decision::Kind::kSeed : Decision::Kind::kClaim;
    const char* end = value.data() + value.size();
    // The whole word must be a number that fits an int: "12x" stops before the end, an overflow
    // sets `ec`, and "-1" parses but is refused as negative.
    const auto [ptr, ec] = std::from_chars(value.data(), end, d.Seed);
    if (ec != std::errc{} || ptr != end || value.empty() || d.Seed < 0) return std::nullopt;
    return d;
  }
  if (kind != kAway && kind != kLay) return std::nullopt;
  d.Act = kind == kAway ? Decision::Kind::kLayAway : Decision::Kind::kLay;
  const std::optional<Card> card = CardNamed(value);
  if (!card) return std::nullopt;
  d.Laid = *card;
  return d;
}

std::string LogText(const DecisionLog& log) {
  std::string text;
  for (const Decision& d : log.Decisions) text.append(DecisionText(d)).append("\n");
  return text;
}

std::optional<DecisionLog> LogFromText(const std::string& text) {
  DecisionLog log;
  std::istringstream in(text);
  std::string line;
  // The last line's ending adds no empty line, and empty text gives an empty log. A blank line in
  // between has no words, so it refuses the whole log.
  while (std::getline(in, line)) {
    const std::optional<Decision> d = DecisionFromText(line);
    if (!d) return std::nullopt;
    log.Decisions.push_back(*d);
  }
  return log;
}

}  // namespace pegwarren
