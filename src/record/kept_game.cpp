#include "record/kept_game.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <set>

namespace pegwarren {

namespace {

constexpr std::string_view kVersionWords = "pegwarren kept game ";
constexpr std::string_view kCheckWord = "check ";
// Far above any real game (a match's tally, a game's take-backs), far below
// anything that could overflow when counted on.
constexpr int kLargestCount = 1'000'000;
constexpr std::size_t kLongestWord = 32;
constexpr std::size_t kLongestName = 64;

// FNV-1a over the bytes: not a defence against a person who wants to
// change the file, only a sure sign of one changed by accident.
std::uint32_t CheckOf(std::string_view bytes) {
  std::uint32_t hash = 2166136261u;
  for (const char byte : bytes) {
    // The cast keeps a byte of 128 or more from being sign-extended where char is signed, which
    // would give another check for the same file.
    hash ^= static_cast<unsigned char>(byte);
    hash *= 16777619u;
  }
  return hash;
}

std::string Hex(std::uint32_t value) {
  // Eight digits and the terminator. The zero padding keeps the width fixed, and ParseKeptGame
  // relies on that to tell a whole check line.
  char text[9];
  std::snprintf(text, sizeof text, "%08x", value);
  return text;
}

// Splits at every single space, so "a  b" gives an empty word in the middle, which upsets the word
// count or fails IsWord. The words are views into the line and live only as long as its text.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  while (!line.empty()) {
    const auto space = line.find(' ');
    words.push_back(line.substr(0, space));
    if (space == std::string_view::npos) break;
    line.remove_prefix(space + 1);
  }
  return words;
}

bool IsWord(std::string_view word) {
  if (word.empty() || word.size() > kLongestWord) return false;
  for (const char letter : word)
    if (!((letter >= 'a' && letter <= 'z') || (letter >= '0' && letter <= '9') || letter == '-'))
      return false;
  return true;
}

// Digits only, no sign, no leading zero but for 0 itself.
template <typename Number>
bool ReadNumber(std::string_view text, Number largest, Number& value) {
  // Ten digits are enough for the largest seed, 4294967295, and 9999999999 still fits 64 bits, so
  // the conversion below cannot overflow. Refusing "007" leaves each number one spelling. On
  // failure the value is untouched.
  if (text.empty() || text.size() > 10 || (text.size() > 1 && text[0] == '0')) return false;
  for (const char digit : text)
    if (digit < '0' || digit > '9') return false;
  std::uint64_t read = 0;
  std::from_chars(text.data(), text.data() + text.size(), read);
  if (read > static_cast<std::uint64_t>(largest)) return false;
  value = static_cast<Number>(read);
  return true;
}

constexpr int kMostClaimed = 29;  // no hand or crib makes more

// A decision line of the first version, in the words of today's log:
// "person lay TD" is "P lay TD".
// A figure as the file writes it: the shortest text that reads back as
// exactly the same number.
std::string FigureText(double value) {
  char text[32];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return ec == std::errc{} ? std::string(text, end) : "0";
}

bool ReadFigure(std::string_view text, double& value) {
  if (text.empty() || text.size() > 30) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc{} && end == text.data() + text.size() && value > -1e6 && value < 1e6 &&
         text == FigureText(value);
}

std::string FromFirstVersion(const std::vector<std::string_view>& words) {
  if (words.size() < 2 || (words[0] != "person" && words[0] != "computer")) return "";
  // The first version kept no seeds: its games never drew one.
  if (words[1] == "seed") return "";
  std::string line = words[0] == "person" ? "P" : "C";
  for (std::size_t i = 1; i < words.size(); ++i) line.append(" ").append(words[i]);
  return line;
}

// Reads the lines of a text whose version line and check have already
// been found good, one field after the other.
class Reader {
 public:
  Reader(std::string_view body, int version) : rest_(body), version_(version) {}

  std::optional<std::string> Read(KeptGame& game) {
    if (!ReadSource(game)) return Fault("where its cards come from");
    if (version_ > 1 && rest_.substr(0, 5) == "host " && !ReadTable(game))
      return Fault("its two people");
    if (!ReadOptions(game)) return Fault("its options");
    if (!ReadTally(game)) return Fault("its tally");
    if (!ReadLine("takebacks", 1) || !ReadNumber(words_[1], kLargestCount, game.Takebacks))
      return Fault("its take-backs");
    if (!ReadMarks(game)) return Fault("its marks");
    if (version_ > 1 && !ReadGiven(game)) return Fault("its points given away");
    std::size_t count = 0;
    if (!ReadLine("decisions", 1) || !ReadNumber(words_[1], std::size_t{kLargestCount}, count))
      return Fault("its count of decisions");
    game.SeedsLogged = version_ > 1;
    for (std::size_t i = 0; i < count; ++i) {
      Decision decision;
      if (!ReadDecision(decision, game.Table.has_value()))
        return Fault("decision " + std::to_string(i + 1));
      game.Decisions.Decisions.push_back(decision);
    }
    if (!rest_.empty()) {
      ++line_number_;
      return Fault("what follows its decisions");
    }
    return std::nullopt;
  }

 private:
  std::string Fault(const std::string& what) const {
    return "the file is damaged (line " + std::to_string(line_number_) + ", " + what + ")";
  }

  // The next line, split into words; false at the end of the text.
  bool NextLine() {
    ++line_number_;  // a line missing at the end is named too
    if (rest_.empty()) return false;
    const auto end = rest_.find('\n');
    line_ = rest_.substr(0, end);
    words_ = Words(line_);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    return true;
  }

  // The next line, when it starts with `first` and has exactly `more`
  // words after it (any number when `more` is negative).
  bool ReadLine(std::string_view first, int more) {
    if (!NextLine() || words_[0] != first) return false;
    return more < 0 || words_.size() == static_cast<std::size_t>(more) + 1;
  }

  bool ReadSource(KeptGame& game) {
    if (!NextLine()) return false;
    // A seed leaves the deck empty and a deck leaves the seed unset, which keeps the rule that a
    // game has exactly one of them.
    if (words_[0] == "seed" && words_.size() == 2) {
      std::uint32_t seed = 0;
      if (!ReadNumber(words_[1], UINT32_MAX, seed)) return false;
      game.Seed = seed;
      return true;
    }
    if (words_[0] != "deck" || words_.size() != kDeckSize + 1) return false;
    std::set<std::string_view> seen;
    for (std::size_t i = 1; i < words_.size(); ++i) {
      // Thirteen ranks in four suits make 52 names, so 52 valid names without a repeat are a full
      // deck.
      if (!IsKeptCardName(words_[i]) || !seen.insert(words_[i]).second) return false;
      game.Deck.emplace_back(words_[i]);
    }
    return true;
  }

  // A name is the rest of its line: shown as it is, so nothing in it may
  // move the cursor or end the line.
  bool ReadName(std::string_view first, std::string& name) {
    if (!NextLine() || words_.size() < 2 || words_[0] != first) return false;
    name = line_.substr(first.size() + 1);
    if (name.empty() || name.front() == ' ' || name.back() == ' ' || name.size() > kLongestName)
      return false;
    for (const char byte : name)
      if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7f) return false;
    return true;
  }

  bool ReadTable(KeptGame& game) {
    KeptTable table;
    if (!ReadName("host", table.Host) || !ReadName("guest", table.Guest)) return false;
    if (!ReadLine("guest-counting", 1) || !IsWord(words_[1])) return false;
    table.GuestCounting = words_[1];
    game.Table = std::move(table);
    return true;
  }

  bool ReadOptions(KeptGame& game) {
    if (!ReadLine("options", -1)) return false;
    for (std::size_t i = 1; i < words_.size(); ++i) {
      // Splits at the first "="; in "a=b=c" the value "b=c" then fails IsWord.
      const auto equals = words_[i].find('=');
      if (equals == std::string_view::npos) return false;
      const std::string_view name = words_[i].substr(0, equals);
      const std::string_view value = words_[i].substr(equals + 1);
      if (!IsWord(name) || !IsWord(value)) return false;
      for (const auto& option : game.Options)
        if (option.first == name) return false;  // named twice
      game.Options.emplace_back(name, value);
    }
    return true;
  }

  bool ReadTally(KeptGame& game) {
    // Person first, then computer, as FormatKeptGame writes them; index 0 stays untouched.
    return ReadLine("tally", 2) && ReadNumber(words_[1], kLargestCount, game.Tally[kPerson]) &&
           ReadNumber(words_[2], kLargestCount, game.Tally[kComputer]);
  }

  bool ReadMarks(KeptGame& game) {
    if (!ReadLine("marks", -1)) return false;
    for (std::size_t i = 1; i < words_.size(); ++i) {
      if (!IsWord(words_[i])) return false;
      game.Marks.emplace_back(words_[i]);
    }
    return true;
  }

  bool ReadGiven(KeptGame& game) {
    GivenAway& given = game.Given;
    double* const figures[] = {&given.Discards,       &given.Play,           &given.Chance,
                               &given.ComputerPoints, &given.ComputerChance, &given.StartChance};
    if (!ReadLine("given", std::size(figures))) return false;
    for (std::size_t i = 0; i < std::size(figures); ++i)
      if (!ReadFigure(words_[i + 1], *figures[i])) return false;
    return true;
  }

  // One decision, strictly in the log's words (or the first version's);
  // a claim no hand or crib can make is refused.
  bool ReadDecision(Decision& decision, bool atTable) {
    if (!NextLine()) return false;
    std::string line;
    if (version_ == 1) {
      line = FromFirstVersion(words_);
    } else {
      for (const std::string_view word : words_) line.append(line.empty() ? "" : " ").append(word);
    }
    const std::optional<Decision> read = DecisionFromText(line);
    if (!read || DecisionText(*read) != line) return false;
    // Only a person counts: the computer never claims, a guest at a table may.
    if (read->Act == Decision::Kind::kClaim &&
        ((read->By != kPerson && !atTable) || read->Seed > kMostClaimed))
      return false;
    decision = *read;
    return true;
  }

  std::string_view rest_;
  std::string_view line_;  // the last line read, whole
  std::vector<std::string_view> words_;
  int version_;
  int line_number_ = 1;  // the version line is read before
};

}  // namespace

bool IsKeptCardName(std::string_view name) {
  return CardFromName(name).has_value();
}

std::string FormatKeptGame(const KeptGame& game) {
  std::string text = std::string(kVersionWords) + std::to_string(kKeptGameVersion) + "\n";
  if (game.Seed) {
    text += "seed " + std::to_string(*game.Seed) + "\n";
  } else {
    text += "deck";
    for (const std::string& card : game.Deck) text += " " + card;
    text += "\n";
  }
  if (game.Table) {
    text += "host " + game.Table->Host + "\nguest " + game.Table->Guest + "\nguest-counting " +
            game.Table->GuestCounting + "\n";
  }
  text += "options";
  for (const auto& [name, value] : game.Options) text += " " + name + "=" + value;
  text += "\ntally " + std::to_string(game.Tally[kPerson]) + " " +
          std::to_string(game.Tally[kComputer]) + "\n";
  text += "takebacks " + std::to_string(game.Takebacks) + "\n";
  text += "marks";
  for (const std::string& mark : game.Marks) text += " " + mark;
  const GivenAway& given = game.Given;
  text += "\ngiven";
  for (const double figure : {given.Discards, given.Play, given.Chance, given.ComputerPoints,
                              given.ComputerChance, given.StartChance})
    text += " " + FigureText(figure);
  text += "\ndecisions " + std::to_string(game.Decisions.Decisions.size()) + "\n";
  text += LogText(game.Decisions);
  text += std::string(kCheckWord) + Hex(CheckOf(text)) + "\n";
  return text;
}

KeptGameParse ParseKeptGame(std::string_view text) {
  if (text.empty()) return {std::nullopt, "the file is empty"};
  const auto firstEnd = text.find('\n');
  const std::string_view first = text.substr(0, firstEnd);
  if (first.substr(0, kVersionWords.size()) != kVersionWords)
    return {std::nullopt, "it is not a game kept by Pegwarren"};
  int version = 0;
  if (!ReadNumber(first.substr(kVersionWords.size()), kLargestCount, version) || version == 0)
    return {std::nullopt, "it is not a game kept by Pegwarren"};
  if (version > kKeptGameVersion)
    return {std::nullopt, "it was kept by a newer Pegwarren (format " + std::to_string(version) +
                              ", this one reads " + std::to_string(kKeptGameVersion) + ")"};

  // The check line is the last; anything short of a whole one is a file
  // cut short while it was copied or by a full disk.
  if (text.back() != '\n') return {std::nullopt, "the file is cut short"};
  const auto lastStart = text.rfind('\n', text.size() - 2);
  if (lastStart == std::string_view::npos) return {std::nullopt, "the file is cut short"};
  const std::string_view body = text.substr(0, lastStart + 1);
  const std::string_view last = text.substr(lastStart + 1, text.size() - lastStart - 2);
  if (last.substr(0, kCheckWord.size()) != kCheckWord || last.size() != kCheckWord.size() + 8)
    return {std::nullopt, "the file is cut short"};
  if (last.substr(kCheckWord.size()) != Hex(CheckOf(body)))
    return {std::nullopt, "the file is damaged (its check does not match)"};

  KeptGame game;
  Reader reader(body.substr(firstEnd + 1), version);
  if (auto problem = reader.Read(game)) return {std::nullopt, *problem};
  return {std::move(game), ""};
}

}  // namespace pegwarren
