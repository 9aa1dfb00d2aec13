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
constexpr HandCount kTen{.Fifteens = 2, .Pairs = 2, .Runs = 6};
// A count with no points, against which both "0" and "19" are right claims.
constexpr HandCount kNothing{};

struct PromptHarness : Harness {
  // With the sound off the refusals could not be counted by their tones.
  PromptHarness() { State.SoundOn = true; }
  std::optional<ClaimVerdict> Ask(const HandCount& parts = kTen) { return AskClaim(State, parts); }
  int ErrorTones() const {
    int n = 0;
    // Only the 110 Hz error cue is counted, so other tones do not pass for refusals.
    for (const ToneEvent& tone : Console.Tones()) n += tone.Hz == 110 ? 1 : 0;
    return n;
  }
  std::string Message(int line, int length = 23) const {
    return RegionText(MessageArea, 1, line, length);
  }
};

// The keys of one case, spelled: digits and letters as typed, "<" for
// Backspace, "!" for Enter.
void TypeKeys(Harness& h, const std::string& keys) {
  // The keys are only queued here; they are read once Ask runs the prompt.
  for (char k : keys) {
    if (k == '<') {
      h.Console.Key(kBackspaceKey);
    } else if (k == '!') {
      h.Console.Key(kEnterKey);
    } else {
      h.Console.Key(k);
    }
  }
}

struct TypingCase {
  const char* Name;
  HandCount Parts;
  const char* Keys;
  ClaimKind Kind;
  int Claimed;
  int Refusals;             // each with the error cue
  const char* LastRefusal;  // line 8 of the message area, "" for none
  // GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
  friend void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.Name; }
};

class ClaimTypingTest : public ::testing::TestWithParam<TypingCase> {};

TEST_P(ClaimTypingTest, AnswersWithTheClaimAfterEveryRefusal) {
  const TypingCase& c = GetParam();
  PromptHarness h;
  std::string lastRefusal;
  h.Console.BeforeEachStep([&](ScriptedConsole&) {
    const std::string line = h.Message(8);
    if (line.find_first_not_of(' ') != std::string::npos) lastRefusal = line;
  });
  TypeKeys(h, c.Keys);
  const std::optional<ClaimVerdict> v = h.Ask(c.Parts);
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(v->Kind, c.Kind);
  EXPECT_EQ(v->Claimed, c.Claimed);
  // A low claim pegs what was claimed, not what the hand holds: 7 claimed of 10 pegs 7.
  EXPECT_EQ(v->Pegged, c.Claimed);
  EXPECT_EQ(h.ErrorTones(), c.Refusals);
  // Only the start is compared, as the sample is padded to 23 columns. An empty LastRefusal
  // matches anything, so in those cases the tone count is what proves that nothing was refused.
  EXPECT_EQ(lastRefusal.substr(0, std::string(c.LastRefusal).size()), c.LastRefusal);
  EXPECT_TRUE(h.Console.ScriptDone()) << "Enter answers, and nothing after it is read";
  EXPECT_EQ(h.Message(8), std::string(23, ' ')) << "the refusal goes with the answer";
}

// A refusal empties the entry. In "1x10!" the x drops the first 1, or 1, 1 and 0 would be three
// digits; in "1009!" the third digit drops the 10 and the claim is 9. Backspace takes one digit:
// "13<0!" goes from 13 to 1 to 10. Against a count of ten, "19!" is a low claim of 0.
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
    [](const auto& p) { return std::string(p.param.Name); });

TEST(ClaimPrompt, AsksBelowTheCountsLineAndEchoesTheDigits) {
  PromptHarness h;
  std::string asked, echoed;
  h.Console.BeforeEachStep([&](ScriptedConsole&) {
    // The question is taken once, before the first key; echoed is overwritten at each step and so
    // ends with what stood before Enter.
    if (asked.empty()) asked = h.Message(3) + "|" + h.Message(5);
    echoed = h.Message(3);
  });
  SelectMessageArea(h.State);
  h.Console.Write("Your count first");
  TypeKeys(h, "1");
  h.Console.Key(kEnterKey);
  h.Ask();
  EXPECT_EQ(asked, "How many points ?      |type them and Enter    ");
  EXPECT_EQ(echoed, "How many points ? 1    ");
  // Written before Ask, so this fails if the prompt clears the whole message area.
  EXPECT_EQ(h.Message(1, 16), "Your count first") << "the count's own line stays";
}

TEST(ClaimPrompt, F1ShowsTheCountingHelpAndKeepsWhatWasTyped) {
  for (const bool muggins : {false, true}) {
    PromptHarness h;
    h.State.Options.Muggins = muggins;
    std::string help;
    h.Console.Key('1').Function(scan::kF1);
    h.Console.BeforeEachStep([&](ScriptedConsole&) {
      // The help is caught while it is on the screen, recognised by "Count" on row 21. Row 23 then
      // holds its third line, the one compared below.
      if (help.empty() && h.Console.Text(2, 21, 5) == "Count") help = h.Console.Row(23);
    });
    h.Console.Key('0').Key(kEnterKey);
    const std::optional<ClaimVerdict> v = h.Ask();
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->Claimed, 10) << "the digit before F1 is kept";
    const std::string third = HelpLines(muggins ? kHelpClaimMuggins : kHelpClaim).at(2);
    // The help text starts at column 2, which is index 1 of the row.
    EXPECT_EQ(help.substr(1, third.size()), third);
    EXPECT_FALSE(h.State.HelpOn) << "the play's help flag is not touched";
  }
}

TEST(ClaimPrompt, F2F3AndF4ActAndTheQuestionStands) {
  PromptHarness h;
  h.State.InGame = true;
  std::string afterKeys;
  h.Console.Key('2').Function(scan::kF2).Function(scan::kF3).Function(scan::kF4);
  // Overwritten at each step, so the value left is from just before Enter, after F2, F3 and F4
  // have all acted.
  h.Console.BeforeEachStep([&](ScriptedConsole&) { afterKeys = h.Message(3); });
  h.Console.Key(kEnterKey);
  const bool soundBefore = h.State.SoundOn;
  const std::optional<ClaimVerdict> v = h.Ask();
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(v->Claimed, 2);
  EXPECT_TRUE(h.State.RevealOn);
  EXPECT_TRUE(h.State.Peeked);
  EXPECT_NE(h.State.SoundOn, soundBefore);
  EXPECT_FALSE(h.State.ColourMode);
  EXPECT_EQ(afterKeys, "How many points ? 2    ");
  // The entry is written in the black and white scheme's colours.
  const Cell& digit = h.RegionCell(MessageArea, 19, 3);
  // The question takes 18 columns, so the digit stands in column 19. A cell's background is
  // compared modulo 8, while the foreground keeps its full value.
  EXPECT_EQ(digit.Background(), h.State.Colours.MessageBack % 8);
  EXPECT_EQ(digit.Foreground(), h.State.Colours.MessageFore);
}

TEST(ClaimPrompt, F10GivesNoClaimAtOnce) {
  PromptHarness h;
  h.State.InGame = true;
  h.Console.Key('1').Function(scan::kF10).Key('0').Key(kEnterKey);
  EXPECT_FALSE(h.Ask().has_value());
  // The two steps left are the 0 and the Enter. The 1 typed before F10 is dropped and not taken as
  // a claim.
  EXPECT_EQ(h.Console.StepsLeft(), 2U) << "nothing after F10 is read";
}

TEST(ClaimPrompt, AClickAnswersNothing) {
  PromptHarness h;
  h.Console.WithMouse();
  h.State.MousePresent = true;
  h.Console.Click(40, 19, 1).Click(40, 19, 2);
  h.Console.Key('4').Key(kEnterKey);
  const std::optional<ClaimVerdict> v = h.Ask();
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(v->Claimed, 4);
  // Clicks are passed over in silence, unlike a letter or a space, which is refused with the error
  // cue.
  EXPECT_EQ(h.ErrorTones(), 0);
}

}  // namespace
}  // namespace pegwarren
