// The prompt for the points of one's own hand: typing, mending, the
// refusals and the function keys.
#include "input/claim_prompt.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "screen/help.h"
#include "screen/regions.h"
#include "support/harness.h"
#include "support/test_names.h"

namespace pegwarren {
namespace {

using testing::Harness;

// Fifteen 2, a pair and two runs of 3: 10.
constexpr HandCount kTen{.fifteens = 2, .pairs = 2, .runs = 6};
constexpr HandCount kNothing{};

struct PromptHarness : Harness {
  PromptHarness() { game.SoundOn = true; }
  std::optional<ClaimVerdict> Ask(const HandCount& parts = kTen) { return AskClaim(game, parts); }
  int ErrorTones() const {
    int n = 0;
    for (const ToneEvent& tone : console.Tones()) n += tone.hz == 110 ? 1 : 0;
    return n;
  }
  std::string Message(int line, int length = 23) const {
    return RegionText(MessageArea, 1, line, length);
  }
};

// The keys of one case, spelled: digits and letters as typed, "<" for
// Backspace, "!" for Enter.
void TypeKeys(Harness& h, const std::string& keys) {
  for (char k : keys) {
    if (k == '<') {
      h.console.Key(kBackspaceKey);
    } else if (k == '!') {
      h.console.Key(kEnterKey);
    } else {
      h.console.Key(k);
    }
  }
}

struct TypingCase {
  const char* name;
  HandCount parts;
  const char* keys;
  ClaimKind kind;
  int claimed;
  int refusals;             // each with the error cue
  const char* lastRefusal;  // line 8 of the message area, "" for none
  friend void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }
};

class ClaimTypingTest : public ::testing::TestWithParam<TypingCase> {};

TEST_P(ClaimTypingTest, AnswersWithTheClaimAfterEveryRefusal) {
  const TypingCase& c = GetParam();
  PromptHarness h;
  std::string lastRefusal;
  h.console.BeforeEachStep([&](ScriptedConsole&) {
    const std::string line = h.Message(8);
    if (line.find_first_not_of(' ') != std::string::npos) lastRefusal = line;
  });
  TypeKeys(h, c.keys);
  const std::optional<ClaimVerdict> v = h.Ask(c.parts);
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(v->kind, c.kind);
  EXPECT_EQ(v->claimed, c.claimed);
  EXPECT_EQ(v->pegged, c.claimed);
  EXPECT_EQ(h.ErrorTones(), c.refusals);
  EXPECT_EQ(lastRefusal.substr(0, std::string(c.lastRefusal).size()), c.lastRefusal);
  EXPECT_TRUE(h.console.ScriptDone()) << "Enter answers, and nothing after it is read";
  EXPECT_EQ(h.Message(8), std::string(23, ' ')) << "the refusal goes with the answer";
}

INSTANTIATE_TEST_SUITE_P(
    Claims, ClaimTypingTest,
    ::testing::Values(
        TypingCase{"Right", kTen, "10!", ClaimKind::kRight, 10, 0, ""},
        TypingCase{"Low", kTen, "7!", ClaimKind::kLow, 7, 0, ""},
        TypingCase{"TooHighThenRight", kTen, "12!10!", ClaimKind::kRight, 10, 1, "That's too many"},
        TypingCase{"ZeroForNothing", kNothing, "0!", ClaimKind::kRight, 0, 0, ""},
        TypingCase{"NineteenForNothing", kNothing, "19!", ClaimKind::kRight, 0, 0, ""},
        TypingCase{"NineteenIsNoClaimOfNineteen", kTen, "19!", ClaimKind::kLow, 0, 0, ""},
        TypingCase{"ALetter", kTen, "1x10!", ClaimKind::kRight, 10, 1, "Digits only, please"},
        TypingCase{"ASpace", kTen, " 10!", ClaimKind::kRight, 10, 1, "Digits only, please"},
        TypingCase{"AnEmptyEnter", kTen, "!10!", ClaimKind::kRight, 10, 1, "Type the points first"},
        TypingCase{"ThreeDigitsStartAgain", kTen, "1009!", ClaimKind::kLow, 9, 1,
                   "Two digits at most"},
        TypingCase{"BackspaceMends", kTen, "13<0!", ClaimKind::kRight, 10, 0, ""},
        TypingCase{"BackspaceOnNothingDoesNothing", kTen, "<<8!", ClaimKind::kLow, 8, 0, ""},
        TypingCase{"BackspaceToEmptyThenEnter", kTen, "5<!6!", ClaimKind::kLow, 6, 1,
                   "Type the points first"},
        TypingCase{"TooManyTwiceThenLow", kTen, "11!29!3!", ClaimKind::kLow, 3, 2,
                   "That's too many"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ClaimPrompt, AsksBelowTheCountsLineAndEchoesTheDigits) {
  PromptHarness h;
  std::string asked, echoed;
  h.console.BeforeEachStep([&](ScriptedConsole&) {
    if (asked.empty()) asked = h.Message(3) + "|" + h.Message(5);
    echoed = h.Message(3);
  });
  SelectMessageArea(h.game);
  h.console.Write("Your count first");
  TypeKeys(h, "1");
  h.console.Key(kEnterKey);
  h.Ask();
  EXPECT_EQ(asked, "How many points ?      |type them and Enter    ");
  EXPECT_EQ(echoed, "How many points ? 1    ");
  EXPECT_EQ(h.Message(1, 16), "Your count first") << "the count's own line stays";
}

TEST(ClaimPrompt, F1ShowsTheCountingHelpAndKeepsWhatWasTyped) {
  for (const bool muggins : {false, true}) {
    PromptHarness h;
    h.game.Options.muggins = muggins;
    std::string help;
    h.console.Key('1').Function(scan::kF1);
    h.console.BeforeEachStep([&](ScriptedConsole&) {
      if (help.empty() && h.console.Text(2, 21, 5) == "Count") help = h.console.Row(23);
    });
    h.console.Key('0').Key(kEnterKey);
    const std::optional<ClaimVerdict> v = h.Ask();
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->claimed, 10) << "the digit before F1 is kept";
    const std::string third = HelpLines(muggins ? kHelpClaimMuggins : kHelpClaim).at(2);
    EXPECT_EQ(help.substr(1, third.size()), third);
    EXPECT_FALSE(h.game.HelpOn) << "the play's help flag is not touched";
  }
}

TEST(ClaimPrompt, F2F3AndF4ActAndTheQuestionStands) {
  PromptHarness h;
  h.game.InGame = true;
  std::string afterKeys;
  h.console.Key('2').Function(scan::kF2).Function(scan::kF3).Function(scan::kF4);
  h.console.BeforeEachStep([&](ScriptedConsole&) { afterKeys = h.Message(3); });
  h.console.Key(kEnterKey);
  const bool soundBefore = h.game.SoundOn;
  const std::optional<ClaimVerdict> v = h.Ask();
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(v->claimed, 2);
  EXPECT_TRUE(h.game.RevealOn);
  EXPECT_TRUE(h.game.Peeked);
  EXPECT_NE(h.game.SoundOn, soundBefore);
  EXPECT_FALSE(h.game.ColourMode);
  EXPECT_EQ(afterKeys, "How many points ? 2    ");
  // The entry is written in the black and white scheme's colours.
  const Cell& digit = h.RegionCell(MessageArea, 19, 3);
  EXPECT_EQ(digit.Background(), h.game.Colours.MessageBack % 8);
  EXPECT_EQ(digit.Foreground(), h.game.Colours.MessageFore);
}

TEST(ClaimPrompt, F10GivesNoClaimAtOnce) {
  PromptHarness h;
  h.game.InGame = true;
  h.console.Key('1').Function(scan::kF10).Key('0').Key(kEnterKey);
  EXPECT_FALSE(h.Ask().has_value());
  EXPECT_TRUE(h.game.QuitRequested);
  EXPECT_EQ(h.console.StepsLeft(), 2U) << "nothing after F10 is read";
}

TEST(ClaimPrompt, AClickAnswersNothing) {
  PromptHarness h;
  h.console.WithMouse();
  h.game.MousePresent = true;
  h.console.Click(40, 19, 1).Click(40, 19, 2);
  h.console.Key('4').Key(kEnterKey);
  const std::optional<ClaimVerdict> v = h.Ask();
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(v->claimed, 4);
  EXPECT_EQ(h.ErrorTones(), 0);
}

}  // namespace
}  // namespace pegwarren
