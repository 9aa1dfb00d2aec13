// The keys of plain mode at every kind of question: what they say again,
// the question asked again after it, a choice taken back.
#include <gtest/gtest.h>

#include <algorithm>

#include "flow/plain_fixture.h"
#include "flow/plain_seat.h"
#include "program/run_program.h"

namespace pegwarren {
namespace {

using testing::Harness;
using testing::PlainPerson;
using testing::Transcript;

// The kinds of question, by how each begins.
constexpr std::array<const char*, 4> kQuestions{"Your first card for", "Your second card? ",
                                                "Your card? ", "How many points? "};

struct Heard {
  std::string Question, Key, Said, LineBefore;
};

TEST(PlainKeys, EachKeySaysItsThingAgainAtEveryKindOfQuestionAndTheQuestionComesBack) {
  GameOptions options;
  options.CountYourself = true;
  Harness h(2031, options);
  Transcript out;
  PlainPerson person(h, out);
  const std::string keys = "hpsr?";
  std::map<std::string, std::size_t> pressed;  // keys pressed at each kind so far
  std::vector<Heard> heard;
  std::map<std::string, std::string> lastLine;
  std::size_t saidFrom = 0;
  person.Before = [&](const std::string& question) -> std::string {
    if (!heard.empty() && heard.back().Said.empty()) {
      // What the last key said: every line between it and the question again
      // (after the line feed that closed the question).
      const std::string since = out.All.substr(saidFrom + 1);
      heard.back().Said = since.substr(0, since.rfind('\n') + 1);
      EXPECT_EQ(out.OpenLine(), heard.back().Question) << "after " << heard.back().Key;
    }
    for (const char* kind : kQuestions) {
      if (!question.starts_with(kind)) continue;
      std::size_t& n = pressed[kind];
      if (n == keys.size()) return "";
      // The game's last line as the question is first asked: what r says
      // again, whatever the other keys said meanwhile.
      if (n == 0) lastLine[kind] = out.LastLine();
      heard.push_back({question, std::string(1, keys[n++]), "", lastLine[kind]});
      saidFrom = out.All.size();
      return heard.back().Key;
    }
    return "";
  };
  EXPECT_EQ(RunProgram(h.State), 0);
  ASSERT_EQ(heard.size(), kQuestions.size() * keys.size());
  for (const Heard& each : heard) {
    const std::string& said = each.Said;
    SCOPED_TRACE(each.Question + each.Key + " said: " + said);
    ASSERT_FALSE(said.empty());
    if (each.Key != "?") {
      EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line";
    }
    switch (each.Key[0]) {
      case 'h':
        EXPECT_TRUE(said.starts_with(each.Question == "Your card? " ? "Your cards to play: the "
                                                                    : "Your hand: the "));
        break;
      case 'p':
        EXPECT_TRUE(said.starts_with("The pile"));
        EXPECT_NE(said.find("Count "), std::string::npos);
        break;
      case 's':
        EXPECT_TRUE(said.starts_with("You have "));
        break;
      case 'r':
        EXPECT_EQ(said, each.LineBefore + "\n");
        break;
      case '?':
        EXPECT_TRUE(said.starts_with(PlainKeysLine() + "\n"));
        EXPECT_GT(said.size(), PlainKeysLine().size() + 40) << "the help of the step";
        break;
    }
  }
}

// The help key lists the keys, then the help of the question.
TEST(PlainKeys, TheHelpKeyListsTheKeysThenTheHelpOfTheStep) {
  Harness h(2031);
  Transcript out;
  PlainPerson person(h, out);
  int asked = 0;
  person.Before = [&](const std::string& question) -> std::string {
    if (question.starts_with("Your first card for") && asked++ == 0) return "?";
    return "";
  };
  EXPECT_EQ(RunProgram(h.State), 0);
  const std::size_t keysAt = out.All.find(PlainKeysLine());
  ASSERT_NE(keysAt, std::string::npos);
  EXPECT_NE(out.All.find("Enter cards by value first", keysAt), std::string::npos);
}

// The coach's numbers as lines: five splits at a discard, each card that
// fits in the play; they count as help.
TEST(PlainKeys, TheCoachKeySaysItsNumbersAndCountsAsHelp) {
  Harness h(2031);
  Transcript out;
  PlainPerson person(h, out);
  int discards = 0, plays = 0;
  bool helpedBefore = true;
  person.Before = [&](const std::string& question) -> std::string {
    if (question.starts_with("Your first card for") && discards++ == 0) {
      helpedBefore = h.State.Helped;
      return "c";
    }
    if (question == "Your card? " && plays++ == 0) return "c";
    return "";
  };
  EXPECT_EQ(RunProgram(h.State), 0);
  EXPECT_FALSE(helpedBefore);
  const std::size_t splits = out.All.find("The coach's best splits");
  ASSERT_NE(splits, std::string::npos);
  const std::string five = out.All.substr(splits, out.All.find("Your first card", splits) - splits);
  EXPECT_EQ(std::count(five.begin(), five.end(), '\n'), 6) << five;
  EXPECT_NE(five.find("Away the "), std::string::npos) << five;
  EXPECT_NE(five.find(", net "), std::string::npos) << five;
  EXPECT_NE(out.All.find("The coach's points to the end of the play"), std::string::npos);
}

// With muggins, a claim of too many is refused and asked again, and a low
// one gives the computer what it missed; the referee agrees with every
// score said.
TEST(PlainKeys, AClaimOfTooManyIsAskedAgainAndMugginsTakesWhatALowOneMissed) {
  GameOptions options;
  options.Muggins = true;
  Harness h(2033, options);
  Transcript out;
  PlainPerson person(h, out);
  int claims = 0;
  person.Before = [&](const std::string& question) -> std::string {
    if (question != "How many points? ") return "";
    ++claims;
    if (claims % 3 == 1) return "29\r";
    if (claims % 3 == 2) return "0\r";
    return "";
  };
  EXPECT_EQ(RunProgram(h.State), 0);
  EXPECT_NE(out.All.find("How many points? 29\nThat is too many: count again.\nHow many points? "),
            std::string::npos);
  EXPECT_NE(out.All.find(" you missed."), std::string::npos);
  testing::PlainReferee referee;
  referee.Read(out.All);
  for (const std::string& fault : referee.Faults) ADD_FAILURE() << fault;
}

// A card of the play taken back: the game is played again quietly up to
// the choice, nothing of it said again, and the question comes back with
// the card in the hand; the second card of a discard taken back asks the
// first again.
TEST(PlainKeys, TakingBackACardAsksForItAgainWithNothingSaidTwice) {
  Harness h(2032);
  Transcript out;
  PlainPerson person(h, out);
  int plays = 0, seconds = 0;
  std::size_t takenAt = 0;
  person.Before = [&](const std::string& question) -> std::string {
    if (question == "Your second card? " && seconds++ == 0) return "u";
    if (question == "Your card? " && ++plays == 2 && takenAt == 0) {
      takenAt = out.All.size();
      return "u";
    }
    return "";
  };
  EXPECT_EQ(RunProgram(h.State), 0);
  EXPECT_NE(out.All.find("Your second card? \nYour first card is back in your hand.\n"
                         "Your first card for "),
            std::string::npos);
  ASSERT_GT(takenAt, 0u);
  const std::string after = out.All.substr(takenAt);
  EXPECT_TRUE(after.starts_with("\nThe game as it stands: You have ")) << after.substr(0, 200);
  const std::string again = after.substr(0, after.find("Your card? ", 2));
  EXPECT_EQ(again.find("You are dealt"), std::string::npos) << again;
  EXPECT_EQ(again.find("You cut"), std::string::npos) << again;
  EXPECT_NE(again.find("Your cards to play: "), std::string::npos) << again;
  EXPECT_NE(again.find("\nThe pile"), std::string::npos) << again;
  // The card led is back: four cards to play.
  const std::size_t cards = again.find("Your cards to play: ");
  const std::string held = again.substr(cards, again.find('\n', cards) - cards);
  EXPECT_EQ(std::count(held.begin(), held.end(), ',') + 2, 4) << held;  // a, b, c and d
  EXPECT_EQ(h.State.TakeBacks, 1);
}

}  // namespace
}  // namespace pegwarren
