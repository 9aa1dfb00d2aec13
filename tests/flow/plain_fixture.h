// The plain mode on the scripted console: its lines caught in a transcript,
// a person who answers each question as it is asked, and a referee who
// reads the transcript back and recounts every score from the words alone.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "console/line_out.h"
#include "engine/game_engine.h"
#include "flow/plain_words.h"
#include "input/claim_prompt.h"
#include "rules/claim.h"
#include "rules/deal_engine.h"
#include "rules/play_step.h"
#include "support/harness.h"
#include "support/recount.h"

namespace pegwarren::testing {

// Every byte the plain mode wrote.
class Transcript final : public LineOut {
 public:
  // It only grows during a run, so PlainPerson can tell by its size whether anything new was said.
  // OpenLine takes what follows the last line feed: empty just after one, and the whole text if
  // there is none yet, as npos + 1 wraps to 0.
  std::string All;
  // The open line: the question being asked, and what was typed at it.
  std::string OpenLine() const { return All.substr(All.rfind('\n') + 1); }

 protected:
  void Write(std::string_view text) override { All += text; }
};

// Answers every question as it is asked: the first two cards of the hand
// into the crib, the first card the count allows (or go), the true count,
// and no to another game. `Before` may type keys first at a question (the
// keys that say things again, say); it is asked once for each question.
class PlainPerson {
 public:
  // The state keeps a pointer to the transcript and the console a callback that captures this, so
  // both objects must outlive the run, and this one must stay where it was built.
  PlainPerson(Harness& h, Transcript& out) : h_(h), out_(out) {
    h.State.PlainOut = &out;
    h.State.Options.Plain = true;
    h.Console.OnWait([this](ScriptedConsole&) { Answer(); });
  }
  // May be left unset. When it returns text, only that is typed at this wait; the real answer
  // comes at a later wait, once the transcript has grown. An empty string means answer as usual.
  std::function<std::string(const std::string& question)> Before;
  // Counts the waits at which the transcript had grown, so a question that is said again counts
  // again.
  int Questions = 0;

 private:
  void Answer() {
    // The console may wait again before the typed keys have shown in the transcript. Without this
    // check the same answer would be typed twice and spill into the next question.
    if (out_.All.size() == answered_) return;  // the answer is on its way
    answered_ = out_.All.size();
    const std::string question = out_.OpenLine();
    ++Questions;
    if (Before) {
      const std::string first = Before(question);
      if (!first.empty()) {
        h_.Console.Type(first);
        return;
      }
    }
    const DealEngine& e = Engine(h_.State);
    if (question.starts_with("Your first card for")) {
      h_.Console.Type(NameOf(CardsOf(e.Hand(kPerson))[0]));
    } else if (question == "Your second card? ") {
      // Index 1 relies on the engine's hand still holding the card named in the first answer.
      h_.Console.Type(NameOf(CardsOf(e.Hand(kPerson))[1]));
    } else if (question == "Your card, or go? ") {
      h_.Console.Type("go");
    } else if (question == "Your card? ") {
      const Unplayed& held = e.UnplayedOf(kPerson);
      // Slots are numbered from 1, and a blank slot is a card already played. The engine's own
      // Playable decides what fits the present count.
      for (std::size_t slot = 1; slot < held.size(); ++slot) {
        if (!held[slot].IsBlank() && Playable(held[slot], e.PipCount())) {
          h_.Console.Type(NameOf(held[slot]));
          break;
        }
      }
    } else if (question == "How many points? ") {
      const int points = TrueCount(HandCountOf(e.PartsToCount()));
      // The count alone is finished with Enter; the cards, go and n are typed without it.
      h_.Console.Type(std::to_string(points)).Key(kEnterKey);
    } else if (question.starts_with("Another game?")) {
      h_.Console.Type("n");
    } else {
      // A new or reworded question fails the test here by name, so the texts compared above must
      // be kept in step with the plain mode's wording.
      ADD_FAILURE() << "a question the person does not know: \"" << question << "\"";
    }
  }
  static std::string NameOf(const Card& card) {
    std::string name = card.Name();
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return name;
  }
  Harness& h_;
  Transcript& out_;
  // Starts at the largest value, which no transcript size equals, so the first wait is answered
  // even if nothing has been written.
  std::size_t answered_ = static_cast<std::size_t>(-1);
};

// Reads a transcript line by line, keeping the scores as a person at the
// table would from what is said, and recounting every hand, crib, card of
// the play, his heels and the last card from the cards named.
class PlainReferee {
 public:
  // Reading goes on after a fault, so one wrong score may bring more faults in the lines after it.
  std::vector<std::string> Faults;
  // Lines the referee does not know are passed over, so a transcript in changed wording could give
  // no faults at all. These tallies let a test demand that enough was really read.
  int Deals = 0, Counts = 0, Cards = 0;
  // Indexed by side, and set back to 0 when a win is announced, so it holds the scores of the game
  // in progress.
  std::array<int, 3> Scores{};

  void Read(const std::string& transcript) {
    std::istringstream lines(transcript);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
      line_ = number;
      Take(line);
    }
  }

 private:
  void Fault(const std::string& what, const std::string& line) {
    Faults.push_back("line " + std::to_string(line_) + ": " + what + ": " + line);
  }

  // Turns "the five of hearts" into the card named 5H, with or without "the". Anything that is not
  // a known rank, " of " and a known suit gives nullopt, and the caller reports it.
  static std::optional<Card> CardOfWords(std::string words) {
    static const std::map<std::string, char> kRanks{
        {"ace", 'A'},  {"two", '2'},   {"three", '3'}, {"four", '4'}, {"five", '5'},
        {"six", '6'},  {"seven", '7'}, {"eight", '8'}, {"nine", '9'}, {"ten", 'T'},
        {"jack", 'J'}, {"queen", 'Q'}, {"king", 'K'}};
    static const std::map<std::string, char> kSuits{
        {"spades", 'S'}, {"clubs", 'C'}, {"diamonds", 'D'}, {"hearts", 'H'}};
    if (words.starts_with("the ")) words = words.substr(4);
    const std::size_t of = words.find(" of ");
    if (of == std::string::npos) return std::nullopt;
    const auto rank = kRanks.find(words.substr(0, of));
    const auto suit = kSuits.find(words.substr(of + 4));
    if (rank == kRanks.end() || suit == kSuits.end()) return std::nullopt;
    // The braces make a string of the two characters; parentheses would choose the constructor
    // that takes a length and a fill character.
    return CardFromName(std::string{rank->second, suit->second});
  }

  // Each " and " becomes ", " first, so "A, B and C" splits on one separator. A comma written
  // before the "and" would stay stuck to the card's words and be reported as a fault.
  std::vector<Card> CardsOfWords(std::string words, const std::string& line) {
    for (std::size_t at; (at = words.find(" and ")) != std::string::npos;)
      words.replace(at, 5, ", ");
    std::vector<Card> cards;
    std::size_t start = 0;
    for (;;) {
      const std::size_t comma = words.find(", ", start);
      // At the last card comma is npos, and the huge length that results is cut by substr to the
      // end of the string.
      const std::optional<Card> card = CardOfWords(words.substr(start, comma - start));
      if (!card) Fault("not a card: \"" + words.substr(start, comma - start) + "\"", line);
      // A card that cannot be read is left out, so the callers' checks on the number of cards fail
      // as well.
      if (card) cards.push_back(*card);
      if (comma == std::string::npos) break;
      start = comma + 2;
    }
    return cards;
  }

  // The number after `word` in the line, or -1.
  static int NumberAfter(const std::string& line, const std::string& word) {
    const std::size_t at = line.find(word);
    if (at == std::string::npos) return -1;
    // Reading stops at the first character that is not a digit. If no number follows the word the
    // result is 0, which a caller can't tell from a real 0.
    return std::atoi(line.c_str() + at + word.size());
  }

  // "X score N" at the start of `said` adds N for X; the "You have A, I
  // have B." that ends the line must then agree.
  void Scored(Side side, int points, const std::string& line, const char* why) {
    // If the score is missing altogether this is -1, which no recount equals, so silence is a
    // fault too.
    const int said = NumberAfter(line, side == kPerson ? "You score " : "I score ");
    if (said != points)
      Fault(std::string("the words make ") + std::to_string(points) + " " + why, line);
    // The recounted points are added, not the ones said, so the kept scores never follow a mistake
    // in the transcript.
    Scores[side] += points;
    CheckTotals(line);
  }

  void CheckTotals(const std::string& line) {
    const int you = NumberAfter(line, "You have "), me = NumberAfter(line, ", I have ");
    // A line may leave the totals out, but giving only one of them is a fault, as the other reads
    // as -1.
    if (you < 0 && me < 0) return;
    if (you != Scores[kPerson] || me != Scores[kComputer])
      Fault("the scores kept are " + std::to_string(Scores[kPerson]) + " and " +
                std::to_string(Scores[kComputer]),
            line);
  }

  // Points for the card just laid, the last in pile_: fifteen, pairs and runs. The points for
  // reaching 31 are left to the last-card line, so they are not counted twice.
  int PlayPoints() const {
    int points = 0;
    const int n = static_cast<int>(pile_.size());
    int count = 0;
    for (const Card& card : pile_) count += card.Pips;
    if (count == 15) points += 2;
    int same = 1;
    while (same < n && pile_[n - 1 - same].RankNumber == pile_[n - 1].RankNumber) ++same;
    // A card alone gives 0, a pair 2, three alike 6 and four 12. Ranks are compared, not pips, as
    // a ten and a jack add alike but make no pair.
    points += same * (same - 1);
    // Tries the longest tail first and stops at the first run, so 2 3 4 5 scores 4 and not 4 + 3.
    // Sorting lets the cards come in any order: 3 5 4 is a run of 3. A repeated rank breaks the
    // step of one.
    for (int length = n; length >= 3; --length) {
      std::vector<int> ranks;
      for (int i = n - length; i < n; ++i) ranks.push_back(pile_[i].RankNumber);
      std::sort(ranks.begin(), ranks.end());
      bool run = true;
      for (int i = 1; i < length; ++i) run = run && ranks[i] == ranks[i - 1] + 1;
      if (run) {
        points += length;
        break;
      }
    }
    return points;
  }

  // Expects the cards between ": " and "; the turn-up ", then the turn-up up to the next ". ",
  // then the points or a claim. The cards are recounted by RecountHand and not by the engine under
  // test.
  void Count(Side side, bool crib, const std::string& line) {
    ++Counts;
    const std::size_t colon = line.find(": ");
    const std::size_t semi = line.find("; the turn-up ");
    const std::size_t end = line.find(". ", semi);
    if (colon == std::string::npos || semi == std::string::npos || end == std::string::npos)
      return Fault("a count not in its words", line);
    const std::vector<Card> cards = CardsOfWords(line.substr(colon + 2, semi - colon - 2), line);
    const std::optional<Card> turnUp = CardOfWords(line.substr(semi + 14, end - semi - 14));
    if (cards.size() != 4 || !turnUp || !(*turnUp == turn_up_))
      return Fault("not four cards and the turn-up", line);
    const Recount recount = RecountHand({cards[0], cards[1], cards[2], cards[3]}, *turnUp, crib);
    // A hand could be recounted correctly and still be the wrong one, so the cards must also match
    // what earlier lines said: the person's four kept, or the four the computer played.
    if (side == kPerson && !crib && !SameCards(cards, kept_)) Fault("not the four kept", line);
    if (side == kComputer && !crib && !SameCards(cards, mine_))
      Fault("not the four cards I played", line);
    if (crib) {
      // Only the two cards the person laid away can be checked, those of the six dealt that were
      // not kept.
      for (const Card& card : six_)
        if (std::find(kept_.begin(), kept_.end(), card) == kept_.end() &&
            std::find(cards.begin(), cards.end(), card) == cards.end())
          Fault("a card the person laid away is not in the crib", line);
    }
    if (line.find("You claim ") != std::string::npos) {
      const int claimed = NumberAfter(line, "You claim ");
      // A claim below the count is allowed. For a 6 claimed as 4 the person gets 4, and if muggins
      // is said it must be 2; if it is not said, the 2 are lost.
      if (claimed > recount.Total()) Fault("a claim above the count pegged", line);
      Scores[kPerson] += claimed;
      const int muggins = NumberAfter(line, "Muggins: I take ");
      if (muggins >= 0 && muggins != recount.Total() - claimed) Fault("muggins wrong", line);
      if (muggins > 0) Scores[kComputer] += muggins;
      CheckTotals(line);
      return;
    }
    // Finds the first " point" and goes back to the ": " before it, so ": 6 points" gives 6. The
    // short form without the s also matches "1 point".
    const std::size_t pointsAt = line.rfind(": ", line.find(" point"));
    const int points = std::atoi(line.c_str() + pointsAt + 2);
    if (points != recount.Total())
      Fault("the words make " + std::to_string(recount.Total()) + " for the count", line);
    Scores[side] += recount.Total();
    CheckTotals(line);
  }

  // Sorts a line by its opening words and updates the state that later lines are checked against.
  // The order of the tests matters, since several kinds of line begin alike.
  void Take(const std::string& line) {
    const std::size_t open = line.rfind("? ");
    if (open != std::string::npos && line.find(". ", open) == std::string::npos &&
        (line.starts_with("Your ") || line.starts_with("How many"))) {
      return;  // a question and its answer
    }
    if (line == "My deal." || line == "Your deal.") {
      ++Deals;
      // Kept until the turn-up, as the 2 for his heels go to the dealer.
      dealer_ = line == "My deal." ? kComputer : kPerson;
      pile_.clear();
      mine_.clear();
      return;
    }
    if (line.starts_with("You are dealt ")) {
      // Skips the 14 characters of the opening words and drops the full stop at the end.
      six_ = CardsOfWords(line.substr(14, line.size() - 15), line);
      if (six_.size() != 6) Fault("not six cards dealt", line);
      return;
    }
    if (line.starts_with("You lay away ")) {
      // The last " for " closes the list of cards. What is left of the six becomes kept_, used to
      // check the person's plays, hand and crib.
      const std::size_t forAt = line.rfind(" for ");
      const std::vector<Card> two = CardsOfWords(line.substr(13, forAt - 13), line);
      kept_.clear();
      for (const Card& card : six_)
        if (std::find(two.begin(), two.end(), card) == two.end()) kept_.push_back(card);
      if (two.size() != 2 || kept_.size() != 4) Fault("not two of the six laid away", line);
      return;
    }
    if (line.starts_with("The turn-up is ")) {
      const std::size_t end = line.find('.');
      const std::optional<Card> card = CardOfWords(line.substr(15, end - 15));
      if (!card) return Fault("no turn-up", line);
      turn_up_ = *card;
      // RankNumber 11 is the jack. It must be scored, and a score said for another card is a
      // fault.
      if (card->RankNumber == 11) {
        Scored(dealer_, 2, line, "for his heels");
      } else if (line.find(" score ") != std::string::npos) {
        Fault("a score for a turn-up that is no jack", line);
      }
      return;
    }
    if (line.starts_with("I play ") || line.starts_with("You play ")) {
      ++Cards;
      const Side side = line.starts_with("I ") ? kComputer : kPerson;
      const std::size_t from = line.find(" play ") + 6;
      const std::size_t end = line.find(". Count ");
      const std::optional<Card> card = CardOfWords(line.substr(from, end - from));
      if (!card) return Fault("no card played", line);
      pile_.push_back(*card);
      if (side == kComputer) mine_.push_back(*card);
      if (side == kPerson && std::find(kept_.begin(), kept_.end(), *card) == kept_.end())
        Fault("a card the person did not keep", line);
      int count = 0;
      for (const Card& laid : pile_) count += laid.Pips;
      // The count said includes the card just laid, which is why the card goes into pile_ first.
      if (NumberAfter(line, ". Count ") != count || count > 31) Fault("the count is wrong", line);
      last_ = side;
      const int points = PlayPoints();
      // Checked when the words make points or a score is said, so both a score left out and a
      // score for nothing are caught.
      if (points > 0 || line.find(" score ") != std::string::npos)
        Scored(side, points, line, "for the card");
      return;
    }
    if (line.starts_with("I score ") || line.starts_with("You score ")) {
      // The end of a series: the last card.
      const Side side = line.starts_with("I ") ? kComputer : kPerson;
      int count = 0;
      for (const Card& laid : pile_) count += laid.Pips;
      if (side != last_) Fault("the last card was the other side's", line);
      // The pile still holds the series here, as the line that clears it comes later: 2 for a
      // count of exactly 31, otherwise 1.
      Scored(side, count == 31 ? 2 : 1, line, "for the last card");
      return;
    }
    if (line.starts_with("The count goes back to 0") || line == "The play is over.") {
      pile_.clear();
      return;
    }
    // Without this the hand would be counted once when shown and again when claimed.
    if (line.starts_with("Your hand: ") && line.find("You claim") == std::string::npos &&
        line.find(" point") == std::string::npos) {
      return;  // the cards shown before a claim is asked
    }
    if (line.starts_with("Your crib: ") && line.find(" point") == std::string::npos) return;
    if (line.starts_with("Your hand: ")) return Count(kPerson, false, line);
    if (line.starts_with("My hand: ")) return Count(kComputer, false, line);
    if (line.starts_with("Your crib: ")) return Count(kPerson, true, line);
    if (line.starts_with("My crib: ")) return Count(kComputer, true, line);
    if (line.starts_with("You win the game, ") || line.starts_with("I win the game, ")) {
      const Side winner = line.starts_with("You") ? kPerson : kComputer;
      // Just one side may have reached 121, as the game stops at the first that does.
      if (Scores[winner] < 121 || Scores[Other(winner)] >= 121) Fault("not the winner", line);
      Scores = {};
      return;
    }
  }

  // Takes copies, so the callers' vectors keep their order, and sorts both so that only the cards
  // matter.
  static bool SameCards(std::vector<Card> a, std::vector<Card> b) {
    auto byName = [](const Card& x, const Card& y) { return x.Name() < y.Name(); };
    std::sort(a.begin(), a.end(), byName);
    std::sort(b.begin(), b.end(), byName);
    return a == b;
  }
  static Side Other(Side side) { return side == kPerson ? kComputer : kPerson; }

  int line_ = 0;
  Side dealer_ = kNoSide, last_ = kNoSide;
  // Blank until the first turn-up is read, so a count before it is reported.
  Card turn_up_ = BlankCard;
  // In order: the six dealt to the person, the four kept, the cards since the count was last 0,
  // and the computer's cards played in this deal.
  std::vector<Card> six_, kept_, pile_, mine_;
};

}  // namespace pegwarren::testing
