#include "record/entry.h"

#include <charconv>
#include <vector>

#include "record/person_opponent.h"

namespace pegwarren {

namespace {

constexpr std::string_view kTag = "game";
constexpr int kMostPoints = 9999;  // of any one source in one game
constexpr int kMostDeals = 999;
constexpr int kBestCount = 29;  // the most a hand or crib can count
constexpr int kMostTakebacks = 9999;
constexpr int kMostGivenTenths = 99999;
constexpr int kMostReplayed =
    9999;  // the number of the game a replay played again  // 9999.9 points given away in one game

// Tenths of a point as "12.3".
std::string Tenths(int tenths) {
  // 123 gives "12.3"; the remainder is written as it is, so the amount must not be negative.
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// Signed tenths as "-1.5" or "12.3".
std::string SignedTenths(int tenths) {
  return (tenths < 0 ? "-" : "") + Tenths(tenths < 0 ? -tenths : tenths);
}

std::string Pair(const SidePair& pair) {
  return std::to_string(pair[kPerson]) + ":" + std::to_string(pair[kComputer]);
}

// The whole text has to be the number: for "12a" from_chars stops before the a, and `end` shows
// it. from_chars accepts a minus sign, hence the test for values below 0. Four characters are
// enough for the largest limit used here, 9999.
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
  // Slot 0 belongs to neither side; the person's number stands before the colon.
  return SidePair{0, *person, *computer};
}

// "12.3" (one decimal, no sign) as 123.
std::optional<int> ParseTenths(std::string_view text) {
  const auto point = text.find('.');
  // Exactly one character may follow the point: in "12.3" the point is at 2 and the size is 4.
  if (point == std::string_view::npos || point + 2 != text.size()) return std::nullopt;
  const auto whole = Number(text.substr(0, point), kMostGivenTenths / 10);
  const char digit = text.back();
  if (!whole || digit < '0' || digit > '9') return std::nullopt;
  return *whole * 10 + (digit - '0');
}

// "-12.3" or "12.3".
std::optional<int> ParseSignedTenths(std::string_view text) {
  const bool below = !text.empty() && text.front() == '-';
  const auto tenths = ParseTenths(below ? text.substr(1) : text);
  if (!tenths) return std::nullopt;
  return below ? -*tenths : *tenths;
}

// A seed: digits only, 0 to 4294967295.
std::optional<std::uint32_t> ParseSeedField(std::string_view text) {
  if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != text.npos)
    return std::nullopt;
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool AllOf(std::string_view text, std::string_view allowed, std::size_t shortest,
           std::size_t longest) {
  if (text.size() < shortest || text.size() > longest) return false;
  return text.find_first_not_of(allowed) == std::string_view::npos;
}

bool IsTime(std::string_view text) {
  return AllOf(text, "0123456789-:+TZ", 10, 32);
}
// A date "2027-01-04": the digits and dashes where they belong.
bool IsDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}
bool IsOpponentName(std::string_view text) {
  return AllOf(text, "abcdefghijklmnopqrstuvwxyz0123456789-", 1, 20);
}

// The fields of one entry, each once.
struct Fields {
  std::optional<std::string_view> At, Opponent, Winner, Score, Deals, Play, Hands, Cribs, Heels,
      BestHand, BestCrib, Takebacks, GivenDiscards, GivenPlay, Counting, Counts, Claimed, Counted,
      GivenChance, Luck, Daily, Seed, Replay;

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
    if (key == "at") return &At;
    if (key == "opponent") return &Opponent;
    if (key == "winner") return &Winner;
    if (key == "score") return &Score;
    if (key == "deals") return &Deals;
    if (key == "play") return &Play;
    if (key == "hands") return &Hands;
    if (key == "cribs") return &Cribs;
    if (key == "heels") return &Heels;
    if (key == "best-hand") return &BestHand;
    if (key == "best-crib") return &BestCrib;
    if (key == "takebacks") return &Takebacks;
    if (key == "given-discards") return &GivenDiscards;
    if (key == "given-play") return &GivenPlay;
    if (key == "counting") return &Counting;
    if (key == "counts") return &Counts;
    if (key == "claimed") return &Claimed;
    if (key == "counted") return &Counted;
    if (key == "given-chance") return &GivenChance;
    if (key == "luck") return &Luck;
    if (key == "daily") return &Daily;
    if (key == "seed") return &Seed;
    if (key == "replay") return &Replay;
    return nullptr;
  }
};

// The own counts are all four fields or none. A claim of too many is never
// taken, so no game claims more than its cards made; a person counts his
// hand every deal and his crib every other.
std::optional<std::optional<OwnCountTally>> OwnCountsOf(const Fields& f, int deals) {
  const int given = int{f.Counting.has_value()} + int{f.Counts.has_value()} +
                    int{f.Claimed.has_value()} + int{f.Counted.has_value()};
  // There are two layers of optional: an empty tally inside a value means the entry has no own
  // counts, while a plain nullopt means the entry is refused.
  if (given == 0) return std::optional<OwnCountTally>{};
  if (given != 4) return std::nullopt;
  OwnCountTally t;
  if (*f.Counting == "muggins") {
    t.Muggins = true;
  } else if (*f.Counting != "yourself") {
    return std::nullopt;
  }
  // With 3 deals there may be at most 6 counts; 4 counts then allow `counted` up to 4 * 29 = 116,
  // and `claimed` may not exceed `counted`.
  const auto counts = Number(*f.Counts, 2 * deals);
  const auto claimed = Number(*f.Claimed, kMostPoints);
  const auto counted = Number(*f.Counted, kMostPoints);
  if (!counts || !claimed || !counted || *claimed > *counted || *counted > kBestCount * *counts)
    return std::nullopt;
  t.Counts = *counts;
  t.Claimed = *claimed;
  t.Counted = *counted;
  return t;
}

// The word of the side that is not the record's own person.
std::string_view OtherSideWord(bool againstPerson) {
  return againstPerson ? "opponent" : "computer";
}

std::optional<RecordEntry> EntryOf(const Fields& f) {
  if (!f.At || !f.Opponent || !f.Winner || !f.Score) return std::nullopt;
  RecordEntry e;
  const bool againstPerson = PersonOf(*f.Opponent).has_value();
  if (!IsTime(*f.At) || (!againstPerson && !IsOpponentName(*f.Opponent))) return std::nullopt;
  e.At = std::string(*f.At);
  e.Opponent = std::string(*f.Opponent);
  if (*f.Winner == "person") {
    e.Winner = kPerson;
  } else if (*f.Winner == OtherSideWord(againstPerson)) {
    e.Winner = kComputer;
  } else {
    return std::nullopt;
  }
  const auto score = ParsePair(*f.Score, kMostPoints);
  if (!score) return std::nullopt;
  // A game ends when one side reaches 121; the other never has.
  const Side loser = Opponent(e.Winner);
  if ((*score)[e.Winner] < kGameHole || (*score)[loser] >= kGameHole) return std::nullopt;
  e.Score = *score;
  // A game against a person may come without the deals and the points by
  // source (its guest sat down again during it): all of them or none.
  // Against the computer they are always there, his heels aside.
  const int tally = int{f.Deals.has_value()} + int{f.Play.has_value()} + int{f.Hands.has_value()} +
                    int{f.Cribs.has_value()} + int{f.BestHand.has_value()} +
                    int{f.BestCrib.has_value()};
  if (againstPerson && tally + int{f.Heels.has_value()} == 0) {
    e.Tallied = false;
    // Nor can such a game be the deal of the day, a replay, or have counts
    // without deals.
    if (f.Daily || f.Replay || f.Takebacks || f.Counting || f.Counts || f.Claimed || f.Counted)
      return std::nullopt;
    return e;
  }
  if (tally != 6 || (againstPerson && !f.Heels)) return std::nullopt;
  // Take-backs are the computer's games' alone: one on a person's line
  // would be read and never written again.
  if (againstPerson && (f.Daily || f.Replay || f.Takebacks)) return std::nullopt;
  const auto deals = Number(*f.Deals, kMostDeals);
  const auto play = ParsePair(*f.Play, kMostPoints);
  const auto hands = ParsePair(*f.Hands, kMostPoints);
  const auto cribs = ParsePair(*f.Cribs, kMostPoints);
  const auto heels = f.Heels ? ParsePair(*f.Heels, kMostPoints) : SidePair{};
  const auto bestHand = ParsePair(*f.BestHand, kBestCount);
  const auto bestCrib = ParsePair(*f.BestCrib, kBestCount);
  const auto takebacks = f.Takebacks ? Number(*f.Takebacks, kMostTakebacks) : 0;
  if (!deals || *deals < 1 || !play || !hands || !cribs || !heels || !bestHand || !bestCrib ||
      !takebacks)
    return std::nullopt;
  const auto ownCounts = OwnCountsOf(f, *deals);
  if (!ownCounts) return std::nullopt;
  e.Deals = *deals;
  e.Play = *play;
  e.Hands = *hands;
  e.Cribs = *cribs;
  e.Heels = *heels;
  e.BestHand = *bestHand;
  e.BestCrib = *bestCrib;
  e.OwnCounts = *ownCounts;
  e.Takebacks = *takebacks;
  // The points given away come both or not at all.
  if (f.GivenDiscards.has_value() != f.GivenPlay.has_value()) return std::nullopt;
  if (f.GivenDiscards) {
    const auto discards = ParseTenths(*f.GivenDiscards);
    const auto inPlay = ParseTenths(*f.GivenPlay);
    if (!discards || !inPlay) return std::nullopt;
    e.GivenDiscardsTenths = *discards;
    e.GivenPlayTenths = *inPlay;
  }
  // So do the chance given away and the luck.
  if (f.GivenChance.has_value() != f.Luck.has_value()) return std::nullopt;
  if (f.GivenChance) {
    const auto chance = ParseTenths(*f.GivenChance);
    const auto luck = ParseSignedTenths(*f.Luck);
    if (!chance || !luck) return std::nullopt;
    e.GivenChanceTenths = *chance;
    e.LuckTenths = *luck;
  }
  if (f.Daily) {
    if (!IsDate(*f.Daily)) return std::nullopt;
    e.Daily = std::string(*f.Daily);
  }
  if (f.Seed) {
    e.Seed = ParseSeedField(*f.Seed);
    if (!e.Seed) return std::nullopt;
  }
  if (f.Replay) {
    const auto replay = Number(*f.Replay, kMostReplayed);
    if (!replay || *replay < 1) return std::nullopt;
    e.Replay = *replay;
  }
  return e;
}

}  // namespace

std::string FormatEntry(const RecordEntry& e) {
  const bool againstPerson = PersonOf(e.Opponent).has_value();
  const std::string_view winner = e.Winner == kComputer ? OtherSideWord(againstPerson) : "person";
  std::string line = std::string(kTag) + " at=" + e.At + " opponent=" + e.Opponent +
                     " winner=" + std::string(winner) + " score=" + Pair(e.Score);
  if (!e.Tallied) return line;
  line += " deals=" + std::to_string(e.Deals) + " play=" + Pair(e.Play) +
          " hands=" + Pair(e.Hands) + " cribs=" + Pair(e.Cribs) + " heels=" + Pair(e.Heels) +
          " best-hand=" + Pair(e.BestHand) + " best-crib=" + Pair(e.BestCrib);
  if (e.HasGiven())
    line += " given-discards=" + Tenths(e.GivenDiscardsTenths) +
            " given-play=" + Tenths(e.GivenPlayTenths);
  if (e.GivenChanceTenths && e.LuckTenths)
    line +=
        " given-chance=" + Tenths(*e.GivenChanceTenths) + " luck=" + SignedTenths(*e.LuckTenths);
  if (!e.Daily.empty()) line += " daily=" + e.Daily;
  if (e.Seed) line += " seed=" + std::to_string(*e.Seed);
  if (e.Replay > 0) line += " replay=" + std::to_string(e.Replay);
  // Take-backs are the computer's games' alone.
  if (!againstPerson) line += " takebacks=" + std::to_string(e.Takebacks);
  if (const auto& t = e.OwnCounts) {
    line += std::string(" counting=") + (t->Muggins ? "muggins" : "yourself") +
            " counts=" + std::to_string(t->Counts) + " claimed=" + std::to_string(t->Claimed) +
            " counted=" + std::to_string(t->Counted);
  }
  return line;
}

ParsedLine ParseLine(std::string_view line) {
  // Tested before the length, so a comment line is passed over however long it is.
  if (line.empty() || line.front() == '#') return {LineKind::kPassedOver, {}};
  if (line.size() > kMaxRecordLine) return {};
  // Words are separated by single blanks; the first is the tag.
  std::vector<std::string_view> words;
  std::size_t start = 0;
  for (;;) {
    const auto blank = line.find(' ', start);
    // At the last word `blank` is npos, and substr cuts the overlong count to the end of the line.
    // A doubled or trailing blank makes an empty word, which is refused below for want of an
    // equals sign.
    words.push_back(line.substr(start, blank - start));
    if (blank == std::string_view::npos) break;
    start = blank + 1;
  }
  if (words.front() != kTag) return {};
  Fields fields;
  for (std::size_t i = 1; i < words.size(); ++i) {
    // The first equals sign divides the word, so a value may itself contain one. An empty key is
    // refused here, while an empty value under a known key is left for EntryOf to judge.
    const auto equals = words[i].find('=');
    if (equals == std::string_view::npos || equals == 0) return {};
    if (!fields.Take(words[i].substr(0, equals), words[i].substr(equals + 1))) return {};
  }
  auto entry = EntryOf(fields);
  if (!entry) return {};
  return {LineKind::kEntry, std::move(*entry)};
}

}  // namespace pegwarren
