/*
 * Turns choices into lines of text and back, and cuts a log short when the person takes a choice
 * back. Writer and reader share one set of kind words, and a single bad line rejects the whole
 * log. Taking back leaves the given log alone: it checks that the person has chosen in this deal,
 * then scans from the end for the choice to drop and returns a shorter copy.
 */
#include "state/decision_log.h"

#include <charconv>
#include <sstream>

namespace pegwarren {

namespace {

constexpr std::string_view kAway = "away", kLay = "lay", kGo = "go", kSeed = "seed",
                           kClaim = "claim";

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
  // A fourth word spoils the line. A missing third word passes here, since a go has none; the
  // other kinds reject the empty value below.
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
    const auto [ptr, ec] = std::from_chars(value.data(), end, d.Seed);
    // The whole word must be a number that fits an int: "12x" stops short of `end`, and "-3"
    // parses but is below 0.
    if (ec != std::errc{} || ptr != end || value.empty() || d.Seed < 0) return std::nullopt;
    return d;
  }
  if (kind != kAway && kind != kLay) return std::nullopt;
  d.Act = kind == kAway ? Decision::Kind::kLayAway : Decision::Kind::kLay;
  const std::optional<Card> card = CardFromName(value);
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
  // Empty text gives an empty log, but a blank line between decisions fails the whole text.
  while (std::getline(in, line)) {
    const std::optional<Decision> d = DecisionFromText(line);
    if (!d) return std::nullopt;
    log.Decisions.push_back(*d);
  }
  return log;
}

bool PersonChoseInDeal(const DecisionLog& log) {
  const std::vector<Decision>& made = log.Decisions;
  for (auto it = made.rbegin(); it != made.rend(); ++it) {
    if (it->By == kPerson) return true;
    if (it->Act == Decision::Kind::kLayAway) return false;  // the computer's, at the deal's start
  }
  return false;
}

DecisionLog WithoutPersonsLastChoice(const DecisionLog& log, bool goesSaidForThePerson) {
  if (!PersonChoseInDeal(log)) return log;
  const std::vector<Decision>& made = log.Decisions;
  const auto taken = [goesSaidForThePerson](const Decision& d) {
    return d.By == kPerson && !(goesSaidForThePerson && d.Act == Decision::Kind::kGo);
  };
  // `end` is the number of decisions kept, so the one looked at is made[end - 1].
  std::size_t end = made.size();
  while (end > 0 && !taken(made[end - 1])) --end;  // the deal's discard comes first
  if (end == 0) return log;
  --end;
  // With C away, C away, P away, P away, C lay, `end` goes from 5 to 3 and then to 2, so the
  // computer's two cards stay laid away.
  if (made[end].Act == Decision::Kind::kLayAway) {
    // The discard's first card goes with its second.
    while (end > 0 && made[end - 1].By == kPerson && made[end - 1].Act == Decision::Kind::kLayAway)
      --end;
  }
  DecisionLog kept;
  kept.Decisions.assign(made.begin(), made.begin() + static_cast<std::ptrdiff_t>(end));
  return kept;
}

}  // namespace pegwarren
