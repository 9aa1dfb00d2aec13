#include "record/entry.h"

#include <charconv>
#include <vector>

namespace pegwarren {

namespace {

constexpr std::string_view kTag = "game";
constexpr int kMostPoints = 9999;  // of any one source in one game
constexpr int kMostDeals = 999;
constexpr int kBestCount = 29;  // the most a hand or crib can count
constexpr int kMostTakebacks = 9999;
constexpr int kMostGivenTenths = 99999;  // 9999.9 points given away in one game

// Tenths of a point as "12.3".
std::string Tenths(int tenths) {
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string Pair(const SidePair& pair) {
  return std::to_string(pair[kPerson]) + ":" + std::to_string(pair[kComputer]);
}

std::optional<int> Number(std::string_view text, int most) {
  if (text.empty() || text.size() > 4) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > most)
    return std::nullopt;
  return value;
}

std::optional<SidePair> ParsePair(std::string_view text, int most) {
  const auto colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const auto person = Number(text.substr(0, colon), most);
  const auto computer = Number(text.substr(colon + 1), most);
  if (!person || !computer) return std::nullopt;
  return SidePair{0, *person, *computer};
}

// "12.3" (one decimal, no sign) as 123.
std::optional<int> ParseTenths(std::string_view text) {
  const auto point = text.find('.');
  if (point == std::string_view::npos || point + 2 != text.size()) return std::nullopt;
  const auto whole = Number(text.substr(0, point), kMostGivenTenths / 10);
  const char digit = text.back();
  if (!whole || digit < '0' || digit > '9') return std::nullopt;
  return *whole * 10 + (digit - '0');
}

bool AllOf(std::string_view text, std::string_view allowed, std::size_t shortest,
           std::size_t longest) {
  if (text.size() < shortest || text.size() > longest) return false;
  return text.find_first_not_of(allowed) == std::string_view::npos;
}

bool IsTime(std::string_view text) {
  return AllOf(text, "0123456789-:+TZ", 10, 32);
}
bool IsOpponentName(std::string_view text) {
  return AllOf(text, "abcdefghijklmnopqrstuvwxyz0123456789-", 1, 20);
}

// The fields of one entry, each once.
struct Fields {
  std::optional<std::string_view> at, opponent, winner, score, deals, play, hands, cribs, heels,
      bestHand, bestCrib, takebacks, givenDiscards, givenPlay, counting, counts, claimed, counted;

  // False for a key given twice. Keys this version does not know are
  // passed over.
  bool Take(std::string_view key, std::string_view value) {
    std::optional<std::string_view>* slot = Slot(key);
    if (slot == nullptr) return true;
    if (slot->has_value()) return false;
    *slot = value;
    return true;
  }

 private:
  std::optional<std::string_view>* Slot(std::string_view key) {
    if (key == "at") return &at;
    if (key == "opponent") return &opponent;
    if (key == "winner") return &winner;
    if (key == "score") return &score;
    if (key == "deals") return &deals;
    if (key == "play") return &play;
    if (key == "hands") return &hands;
    if (key == "cribs") return &cribs;
    if (key == "heels") return &heels;
    if (key == "best-hand") return &bestHand;
    if (key == "best-crib") return &bestCrib;
    if (key == "takebacks") return &takebacks;
    if (key == "given-discards") return &givenDiscards;
    if (key == "given-play") return &givenPlay;
    if (key == "counting") return &counting;
    if (key == "counts") return &counts;
    if (key == "claimed") return &claimed;
    if (key == "counted") return &counted;
    return nullptr;
  }
};

// The own counts are all four fields or none. A claim of too many is never
// taken, so no game claims more than its cards made; a person counts his
// hand every deal and his crib every other.
std::optional<std::optional<OwnCountTally>> OwnCountsOf(const Fields& f, int deals) {
  const int given = int{f.counting.has_value()} + int{f.counts.has_value()} +
                    int{f.claimed.has_value()} + int{f.counted.has_value()};
  if (given == 0) return std::optional<OwnCountTally>{};
  if (given != 4) return std::nullopt;
  OwnCountTally t;
  if (*f.counting == "muggins") {
    t.muggins = true;
  } else if (*f.counting != "yourself") {
    return std::nullopt;
  }
  const auto counts = Number(*f.counts, 2 * deals);
  const auto claimed = Number(*f.claimed, kMostPoints);
  const auto counted = Number(*f.counted, kMostPoints);
  if (!counts || !claimed || !counted || *claimed > *counted || *counted > kBestCount * *counts)
    return std::nullopt;
  t.counts = *counts;
  t.claimed = *claimed;
  t.counted = *counted;
  return t;
}

std::optional<RecordEntry> EntryOf(const Fields& f) {
  if (!f.at || !f.opponent || !f.winner || !f.score || !f.deals || !f.play || !f.hands ||
      !f.cribs || !f.bestHand || !f.bestCrib)
    return std::nullopt;
  RecordEntry e;
  if (!IsTime(*f.at) || !IsOpponentName(*f.opponent)) return std::nullopt;
  e.at = std::string(*f.at);
  e.opponent = std::string(*f.opponent);
  if (*f.winner == "person") {
    e.winner = kPerson;
  } else if (*f.winner == "computer") {
    e.winner = kComputer;
  } else {
    return std::nullopt;
  }
  const auto score = ParsePair(*f.score, kMostPoints);
  const auto deals = Number(*f.deals, kMostDeals);
  const auto play = ParsePair(*f.play, kMostPoints);
  const auto hands = ParsePair(*f.hands, kMostPoints);
  const auto cribs = ParsePair(*f.cribs, kMostPoints);
  const auto heels = f.heels ? ParsePair(*f.heels, kMostPoints) : SidePair{};
  const auto bestHand = ParsePair(*f.bestHand, kBestCount);
  const auto bestCrib = ParsePair(*f.bestCrib, kBestCount);
  const auto takebacks = f.takebacks ? Number(*f.takebacks, kMostTakebacks) : 0;
  if (!score || !deals || *deals < 1 || !play || !hands || !cribs || !heels || !bestHand ||
      !bestCrib || !takebacks)
    return std::nullopt;
  const auto ownCounts = OwnCountsOf(f, *deals);
  if (!ownCounts) return std::nullopt;
  // A game ends when one side reaches 121; the other never has.
  const Side loser = Opponent(e.winner);
  if ((*score)[e.winner] < kGameHole || (*score)[loser] >= kGameHole) return std::nullopt;
  e.score = *score;
  e.deals = *deals;
  e.play = *play;
  e.hands = *hands;
  e.cribs = *cribs;
  e.heels = *heels;
  e.bestHand = *bestHand;
  e.bestCrib = *bestCrib;
  e.ownCounts = *ownCounts;
  e.takebacks = *takebacks;
  // The points given away come both or not at all.
  if (f.givenDiscards.has_value() != f.givenPlay.has_value()) return std::nullopt;
  if (f.givenDiscards) {
    const auto discards = ParseTenths(*f.givenDiscards);
    const auto inPlay = ParseTenths(*f.givenPlay);
    if (!discards || !inPlay) return std::nullopt;
    e.givenDiscardsTenths = *discards;
    e.givenPlayTenths = *inPlay;
  }
  return e;
}

}  // namespace

std::string FormatEntry(const RecordEntry& e) {
  std::string own;
  if (const auto& t = e.ownCounts) {
    own = std::string(" counting=") + (t->muggins ? "muggins" : "yourself") +
          " counts=" + std::to_string(t->counts) + " claimed=" + std::to_string(t->claimed) +
          " counted=" + std::to_string(t->counted);
  }
  return std::string(kTag) + " at=" + e.at + " opponent=" + e.opponent +
         " winner=" + (e.winner == kComputer ? "computer" : "person") + " score=" + Pair(e.score) +
         " deals=" + std::to_string(e.deals) + " play=" + Pair(e.play) + " hands=" + Pair(e.hands) +
         " cribs=" + Pair(e.cribs) + " heels=" + Pair(e.heels) + " best-hand=" + Pair(e.bestHand) +
         " best-crib=" + Pair(e.bestCrib) +
         (e.HasGiven() ? " given-discards=" + Tenths(e.givenDiscardsTenths) +
                             " given-play=" + Tenths(e.givenPlayTenths)
                       : "") +
         " takebacks=" + std::to_string(e.takebacks) + own;
}

ParsedLine ParseLine(std::string_view line) {
  if (line.empty() || line.front() == '#') return {LineKind::kPassedOver, {}};
  if (line.size() > kMaxRecordLine) return {};
  // Words are separated by single blanks; the first is the tag.
  std::vector<std::string_view> words;
  std::size_t start = 0;
  for (;;) {
    const auto blank = line.find(' ', start);
    words.push_back(line.substr(start, blank - start));
    if (blank == std::string_view::npos) break;
    start = blank + 1;
  }
  if (words.front() != kTag) return {};
  Fields fields;
  for (std::size_t i = 1; i < words.size(); ++i) {
    const auto equals = words[i].find('=');
    if (equals == std::string_view::npos || equals == 0) return {};
    if (!fields.Take(words[i].substr(0, equals), words[i].substr(equals + 1))) return {};
  }
  auto entry = EntryOf(fields);
  if (!entry) return {};
  return {LineKind::kEntry, std::move(*entry)};
}

}  // namespace pegwarren
