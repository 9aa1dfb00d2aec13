/*
 * Turns the lines of the table's conversation into values and back, without touching a socket. The
 * joiner's opening goes through HelloLine and CountingLine and is read by ParseHello and
 * ParseCountingLine; later moves go through GuestLine and ParseGuestLine. The parsers accept one
 * exact spelling for each meaning and answer anything else with a short reason, which the table
 * code can send on after "bye ".
 */
#include "friend/table_protocol.h"

#include <charconv>
#include <vector>

#include "state/printable_text.h"

namespace pegwarren {

namespace {

// The words of a line split at single blanks; nullopt when two blanks
// meet or a blank starts or ends it.
std::optional<std::vector<std::string_view>> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  for (;;) {
    const std::size_t blank = line.find(' ', start);
    // For the last word blank is npos and the count is huge, which substr cuts to the end of the
    // line. "lay  TD" and "go " both reach an empty word and are refused, as is an empty line, so
    // a returned list has at least one word.
    const std::string_view word = line.substr(start, blank - start);
    if (word.empty()) return std::nullopt;
    words.push_back(word);
    if (blank == std::string_view::npos) return words;
    start = blank + 1;
  }
}

std::optional<Card> CardWord(std::string_view word) {
  if (word.size() != 2) return std::nullopt;
  return CardFromName(word);
}

bool HasOnlyPrintable(std::string_view line) {
  for (const char c : line) {
    // Where char is signed, bytes from 0x80 up would be negative and count as below 0x20. As
    // unsigned they pass here and are left to the word checks.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) return false;
  }
  return true;
}

ParsedMove Refuse(std::string problem) {
  return {std::nullopt, std::move(problem)};
}

}  // namespace

std::string CleanName(std::string_view name) {
  // A lone 0x9B, say, is CSI to some terminals: only whole printable
  // characters pass.
  return PrintableName(name, kMaxNameBytes);
}

// A name with nothing left after cleaning still gives a line, ending in a blank, which ParseHello
// refuses.
std::string HelloLine(std::string_view name) {
  return std::string(kTableHello) + " " + std::to_string(kTableVersion) + " " + CleanName(name);
}

Hello ParseHello(std::string_view line) {
  if (line.size() > kMaxLineBytes) return {"", "the first line is too long"};
  const std::string prefix = std::string(kTableHello) + " ";
  if (line.substr(0, prefix.size()) != prefix) return {"", "not a table of this game"};
  line.remove_prefix(prefix.size());
  const std::size_t blank = line.find(' ');
  const std::string_view version = line.substr(0, blank);
  // Compared as text, so "02" is not 2. The version is judged before the name, so another
  // version's joiner hears about that first, and at most 8 bytes of its text are repeated back.
  if (version != std::to_string(kTableVersion))
    return {"", "version " + std::string(version.substr(0, 8)) + " is not version " +
                    std::to_string(kTableVersion)};
  if (blank == std::string_view::npos) return {"", "the first line has no name"};
  const std::string_view name = line.substr(blank + 1);
  const std::string clean = CleanName(name);
  // A name that cleaning would change is refused rather than mended, so both sides hold the same
  // bytes.
  if (clean.empty() || clean != name) return {"", "the name is not a plain name"};
  return {clean, ""};
}

std::string CountingLine(const TableCounting& counting) {
  // Muggins without Claims is written as "computer", so it does not survive the trip back through
  // ParseCountingLine.
  return std::string("counting ") + (!counting.Claims   ? "computer"
                                     : counting.Muggins ? "muggins"
                                                        : "yourself");
}

std::optional<TableCounting> ParseCountingLine(std::string_view line, std::string& problem) {
  if (line == "counting computer") return TableCounting{};
  if (line == "counting yourself") return TableCounting{true, false};
  if (line == "counting muggins") return TableCounting{true, true};
  problem = "the second line is not counting computer, yourself or muggins";
  return std::nullopt;
}

ParsedMove ParseGuestLine(std::string_view line) {
  if (line.size() > kMaxLineBytes) return Refuse("a line too long");
  if (!HasOnlyPrintable(line)) return Refuse("a line with control characters");
  const std::optional<std::vector<std::string_view>> words = Words(line);
  if (!words) return Refuse("a line that is not words at single blanks");
  // Words gives no empty list, so the first word is there.
  const std::string_view verb = (*words)[0];
  const std::size_t count = words->size();
  GuestMove move;
  if (verb == "go" || verb == "quit") {
    if (count != 1) return Refuse(std::string(verb) + " takes nothing after it");
    move.Act = verb == "go" ? GuestMove::Kind::kGo : GuestMove::Kind::kQuit;
    return {move, ""};
  }
  if (verb == "lay") {
    if (count != 2) return Refuse("lay takes one card");
    const std::optional<Card> card = CardWord((*words)[1]);
    if (!card) return Refuse("lay takes a card such as TD");
    move.Act = GuestMove::Kind::kLay;
    move.First = *card;
    return {move, ""};
  }
  if (verb == "away") {
    if (count != 3) return Refuse("away takes two cards");
    const std::optional<Card> first = CardWord((*words)[1]);
    const std::optional<Card> second = CardWord((*words)[2]);
    if (!first || !second) return Refuse("away takes two cards such as 5H 6C");
    // Both words can be good cards and still be no move: "away 5H 5H" stops here.
    if (*first == *second) return Refuse("away takes two different cards");
    move.Act = GuestMove::Kind::kAway;
    move.First = *first;
    move.Second = *second;
    return {move, ""};
  }
  if (verb == "claim") {
    if (count != 2) return Refuse("claim takes one number");
    const std::string_view digits = (*words)[1];
    // from_chars would read a minus sign, so anything but digits is turned away first.
    if (digits.find_first_not_of("0123456789") != std::string_view::npos)
      return Refuse("claim takes 0 to 29 points");
    int points = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), points);
    // "0", "7" and "29" pass; "07" fails for its leading zero, "30" for its value, and "007" for
    // its length. A number too big for int comes back as an error from from_chars.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.size() > 2 ||
        (digits.size() == 2 && digits[0] == '0') || points < 0 || points > 29)
      return Refuse("claim takes 0 to 29 points");
    move.Act = GuestMove::Kind::kClaim;
    move.Points = points;
    return {move, ""};
  }
  return Refuse("an unknown word");
}

// Writes what it is given without checking: 30 points would become "claim 30", which
// ParseGuestLine refuses.
std::string GuestLine(const GuestMove& move) {
  switch (move.Act) {
    case GuestMove::Kind::kAway:
      return "away " + move.First.Name() + " " + move.Second.Name();
    case GuestMove::Kind::kLay:
      return "lay " + move.First.Name();
    case GuestMove::Kind::kGo:
      return "go";
    case GuestMove::Kind::kClaim:
      return "claim " + std::to_string(move.Points);
    case GuestMove::Kind::kQuit:
      return "quit";
  }
  // Reached only by a value outside the enum. Without a default case, compilers can warn when a
  // new Kind is not handled above.
  return "";
}

}  // namespace pegwarren
