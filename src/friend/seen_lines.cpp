/*
 * Turns one engine event and the table after it into a single line of blank-separated words, and
 * reads such a line back. SeenLine and ReadSeenLine run the same field templates, one with a
 * Writer and one with a Reader, so the order of the calls in those templates is the format itself.
 * A line is the word "see", a kind word, the fields of that kind, a bar and then the table. The
 * reader remembers its first problem and goes on walking, and ReadSeenLine gives out an event only
 * if no problem came up, no word is left over and the counts agree.
 */
#include "friend/seen_lines.h"

#include <array>
#include <charconv>
#include <vector>

namespace pegwarren {

namespace {

// Indexed by the value of SeenEvent::Kind, both when writing and when reading, so the words must
// stay in the order of that enum. A kind added in the middle of one and not the other would rename
// those after it.
constexpr std::array<std::string_view, 14> kKindWords{
    "before", "cut", "settled", "started", "dealt",   "away",    "turnup",
    "laid",   "go",  "end",     "cleared", "counted", "claimed", "state"};

// The highest score a line may carry: 121 reached on a hand, the crib
// pegged after it.
constexpr int kTopScore = 180;

// Writes each field as a word; the same walk over the fields reads them
// back (Reader), so the two can never disagree on their order.
class Writer {
 public:
  // The range is there only so that the templates can call Writer and Reader alike; the writer
  // does not check it. A value beyond it is still written, and the reader then refuses the whole
  // line.
  void Num(int value, int, int) { Word(std::to_string(value)); }
  void Flag(bool value) { Word(value ? "1" : "0"); }
  void Who(Side side) { Num(side, 0, 2); }
  void Step(DealStep step) { Num(static_cast<int>(step), 0, 0); }
  void Source(PointSource source) { Num(static_cast<int>(source), 0, 0); }
  void Face(const Card& card) {
    // The blank and hidden cards are tested first because they have marks of their own, which
    // Reader::Face tests before it looks for a card's name.
    Word(card.IsBlank() ? "--" : card == HiddenCard ? "**" : card.Name());
  }
  void Bar() { Word("|"); }
  std::string Text() const { return text_; }

 private:
  // Each word brings its own leading blank, so Text() can follow the kind word directly and the
  // line never ends in a blank, which Words() would read as one more, empty word.
  void Word(const std::string& word) { text_ += " " + word; }
  std::string text_;
};

// Walks the words of a line in order and stores each field it accepts. The words are views into
// the caller's line, which must outlive the reader.
class Reader {
 public:
  explicit Reader(std::vector<std::string_view> words) : words_(std::move(words)) {}
  void Num(int& value, int lo, int hi) {
    const std::string_view word = Next();
    int read = 0;
    // With a range of 0 to 31, "7" is taken, while "07", "-0", "32" and "7x" are refused. A number
    // too big for an int comes back as an error and is refused too. The value is stored only after
    // the test, so a refused word leaves the field as it was.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), read);
    // Digits alone, no leading zero: one way to write each number.
    if (word.empty() || error != std::errc() || end != word.data() + word.size() ||
        word[0] == '-' || word[0] == '+' || (word.size() > 1 && word[0] == '0') || read < lo ||
        read > hi)
      return Fail("a number out of its place");
    value = read;
  }
  // For the fields held in 16 bits: the range is checked on the int, before the value is narrowed.
  // Starting from the old value keeps the field unchanged when the word is refused.
  void Num(std::int16_t& value, int lo, int hi) {
    int read = value;
    Num(read, lo, hi);
    value = static_cast<std::int16_t>(read);
  }
  void Flag(bool& value) {
    int read = 0;
    Num(read, 0, 1);
    value = read == 1;
  }
  void Who(Side& side) {
    int read = 0;
    Num(read, 0, 2);
    // The range check comes before the cast; a refused word leaves 0 here, and the recorded
    // problem keeps that stand-by value from being used.
    side = static_cast<Side>(read);
  }
  void Step(DealStep& step) {
    int read = 0;
    Num(read, 0, static_cast<int>(DealStep::kGameOver));
    step = static_cast<DealStep>(read);
  }
  void Source(PointSource& source) {
    int read = 0;
    Num(read, 0, static_cast<int>(PointSource::kMuggins));
    source = static_cast<PointSource>(read);
  }
  void Face(Card& card) {
    const std::string_view word = Next();
    if (word == "--") {
      card = BlankCard;
    } else if (word == "**") {
      card = HiddenCard;
    } else if (const std::optional<Card> named =
                   word.size() == 2 ? CardFromName(word) : std::nullopt) {
      card = *named;
    } else {
      Fail("a card that is no card");
    }
  }
  void Bar() {
    if (Next() != "|") Fail("the table is not where it belongs");
  }
  bool AtEnd() const { return at_ == words_.size(); }
  const std::string& Problem() const { return problem_; }

 private:
  std::string_view Next() {
    if (at_ >= words_.size()) {
      // Running out of words is a problem like any other, so the templates need no length check of
      // their own: they go on asking, get empty words, and the line is refused at the end.
      Fail("a line cut short");
      return "";
    }
    return words_[at_++];
  }
  void Fail(const std::string& why) {
    // Only the first problem is kept, since one bad word often makes later fields fail as well,
    // and the first names the cause.
    if (problem_.empty()) problem_ = why;
  }
  std::vector<std::string_view> words_;
  std::size_t at_ = 0;
  std::string problem_;
};

// Eleven words: the scorer, the total, its source and the eight parts. The parts are not added up
// against the total. S is const when writing and plain when reading, which is why the loop takes
// its pointers with auto.
template <typename IO, typename S>
void ScoreFields(IO& io, S& e) {
  io.Who(e.Scorer);
  io.Num(e.Points, 0, 99);
  io.Source(e.Source);
  for (auto* part : {&e.Parts.Fifteens, &e.Parts.Pairs, &e.Parts.Runs, &e.Parts.Flush,
                     &e.Parts.HisKnob, &e.Parts.HisHeels, &e.Parts.ThirtyOne, &e.Parts.LastCard})
    io.Num(*part, 0, 99);
}

template <typename IO, typename S>
void BySideNums(IO& io, S& values, int lo, int hi) {
  for (const Side side : kBothSides) io.Num(values[side], lo, hi);
}

// The table, in the one order both directions share. Slots count from 1, so slot 0 is never sent.
// The upper bounds matter to whoever indexes by these numbers: PileCount, for one, cannot point
// past the last pile slot.
template <typename IO, typename S>
void StateFields(IO& io, S& s) {
  io.Who(s.Dealer);
  for (const Side side : kBothSides)
    for (int slot = 1; slot <= kDealtCards; ++slot) io.Face(s.Hands[side][slot]);
  for (int slot = 1; slot <= kDealtCards; ++slot) io.Face(s.Crib[slot]);
  io.Face(s.TurnUp);
  io.Flag(s.TurnedUp);
  BySideNums(io, s.LaidAway, 0, kCribDiscards);
  for (const Side side : kBothSides)
    for (int n = 1; n <= kCribDiscards; ++n) io.Face(s.LaidAwayCards[side][n]);
  for (const Side side : kBothSides)
    for (int slot = 1; slot <= kHandCards; ++slot) io.Face(s.Play.Held[side][slot]);
  for (int slot = 1; slot <= kPileSlots; ++slot) io.Face(s.Play.OnPile[slot]);
  io.Num(s.Play.PileCount, 0, kPileSlots);
  io.Num(s.Play.Count, 0, 31);
  io.Num(s.Play.CardsPlayed, 0, kPileSlots);
  for (const Side side : kBothSides) io.Flag(s.Play.Stopped[side]);
  io.Who(s.Play.ToPlay);
  io.Who(s.Play.LastPlayer);
  io.Flag(s.SeriesScored);
  for (int n = 1; n <= kPileSlots; ++n) io.Face(s.Laid[n]);
  for (int n = 1; n <= kPileSlots; ++n) io.Who(s.LaidBy[n]);
  for (int n = 1; n <= kPileSlots; ++n) io.Num(s.LaidPosition[n], 0, kPileSlots);
  BySideNums(io, s.LeastPips, 0, 31);
  io.Step(s.Step);
  BySideNums(io, s.Scores, 0, kTopScore);
  BySideNums(io, s.BackPegs, 0, kTopScore);
  io.Num(s.Stats.Deals, 0, 999);
  for (auto* each : {&s.Stats.Play, &s.Stats.Hands, &s.Stats.Cribs, &s.Stats.Heels,
                     &s.Stats.BestHand, &s.Stats.BestCrib, &s.Stats.Muggins})
    BySideNums(io, *each, 0, 999);
  // Who counts his own cards, and with muggins.
  for (const Side side : kBothSides) {
    io.Flag(s.Claims[side]);
    io.Flag(s.Muggins[side]);
  }
}

// What must be set before this is called, because it alone decides which fields follow. Fields of
// the other kinds are neither written nor read and keep their defaults.
template <typename IO, typename E>
void EventFields(IO& io, E& e) {
  using Kind = SeenEvent::Kind;
  switch (e.What) {
    case Kind::kBefore:
      io.Step(e.Step);
      break;
    case Kind::kSettled:
      io.Face(e.Cut.Person);
      io.Face(e.Cut.Computer);
      io.Who(e.Cut.Higher);
      break;
    case Kind::kStarted:
      io.Who(e.Started.Dealer);
      break;
    case Kind::kAway:
      io.Who(e.Away.By);
      io.Face(e.Away.Laid);
      io.Num(e.Away.Number, 1, kCribDiscards);
      break;
    case Kind::kTurnUp:
      io.Face(e.TurnUp.Shown);
      ScoreFields(io, e.TurnUp.Heels);
      break;
    case Kind::kLaid:
      io.Who(e.By);
      io.Face(e.Laid.Laid);
      io.Num(e.Laid.Count, 1, 31);
      ScoreFields(io, e.Laid.Score);
      break;
    case Kind::kGo:
      io.Who(e.Go.By);
      break;
    case Kind::kEnd:
      ScoreFields(io, e.Score);
      break;
    case Kind::kCleared:
      io.Who(e.Cleared.Leader);
      io.Flag(e.Cleared.PlayOver);
      break;
    case Kind::kCounted:
      io.Who(e.By);
      io.Flag(e.IsCrib);
      ScoreFields(io, e.Score);
      break;
    case Kind::kClaimed:
      io.Flag(e.IsCrib);
      ScoreFields(io, e.Claimed.Own);
      ScoreFields(io, e.Claimed.Muggins);
      break;
    // These kinds carry nothing of their own, so the bar comes straight after the kind word, as in
    // "see cut | ...".
    case Kind::kCut:
    case Kind::kDealt:
    case Kind::kState:
      break;
  }
}

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  for (;;) {
    const std::size_t blank = line.find(' ', start);
    // Every single blank separates, so two in a row give an empty word, which is neither a number
    // nor a card and gets the line refused. At the last word blank is npos, and substr cuts the
    // oversized length at the end of the line.
    words.push_back(line.substr(start, blank - start));
    if (blank == std::string_view::npos) return words;
    start = blank + 1;
  }
}

// What the screen reads of the table without looking twice: the cards
// laid agree with the counts that index them.
std::string Inconsistent(const SeenEvent& e, const DealState& s) {
  if (s.Play.PileCount > s.Play.CardsPlayed) return "a pile larger than the play";
  // A card just laid must be on the pile, so both counts are at least 1 here; the ranges alone
  // would let a 0 through.
  if (e.What == SeenEvent::Kind::kLaid && (s.Play.CardsPlayed == 0 || s.Play.PileCount == 0))
    return "a card laid on no pile";
  if (e.What == SeenEvent::Kind::kLaid && e.By == kNoSide) return "a card laid by nobody";
  for (const Side side : kBothSides)
    if (s.BackPegs[side] > s.Scores[side]) return "a back peg ahead of its score";
  return "";
}

}  // namespace

std::string SeenLine(const SeenEvent& event, const DealState& state) {
  Writer out;
  EventFields(out, event);
  out.Bar();
  StateFields(out, state);
  return "see " + std::string(kKindWords[static_cast<std::size_t>(event.What)]) + out.Text();
}

SeenRead ReadSeenLine(std::string_view line) {
  SeenRead read;
  // Tested before the line is split, so the length also bounds the number of words.
  if (line.size() > kMaxHostLineBytes) return {std::nullopt, {}, "a line too long"};
  std::vector<std::string_view> words = Words(line);
  if (words.size() < 2 || words[0] != "see") return {std::nullopt, {}, "not a line of the table"};
  SeenEvent event;
  bool known = false;
  for (std::size_t k = 0; k < kKindWords.size(); ++k)
    if (words[1] == kKindWords[k]) {
      event.What = static_cast<SeenEvent::Kind>(k);
      known = true;
    }
  if (!known) return {std::nullopt, {}, "an event this game does not know"};
  words.erase(words.begin(), words.begin() + 2);
  Reader in(std::move(words));
  EventFields(in, event);
  in.Bar();
  StateFields(in, read.State);
  // Words left over count as a problem only if nothing failed before, so an earlier and more exact
  // reason is not hidden. Each refusal returns a fresh empty state, never the half-read table.
  if (in.Problem().empty() && !in.AtEnd())
    return {std::nullopt, {}, "a line too long for its kind"};
  if (!in.Problem().empty()) return {std::nullopt, {}, in.Problem()};
  // Accepted is not on the line. It is set in every event, whichever kind was read, so a user of
  // the event finds the same flag as on an accepted engine event.
  for (ScoreEvent* score : {&event.TurnUp.Heels, &event.Laid.Score, &event.Score,
                            &event.Claimed.Own, &event.Claimed.Muggins})
    score->Accepted = true;
  event.Cut.Accepted = event.Started.Accepted = event.Away.Accepted = event.TurnUp.Accepted =
      event.Laid.Accepted = event.Go.Accepted = event.Cleared.Accepted = event.Claimed.Accepted =
          true;
  if (std::string why = Inconsistent(event, read.State); !why.empty())
    return {std::nullopt, {}, why};
  read.Event = event;
  return read;
}

}  // namespace pegwarren
