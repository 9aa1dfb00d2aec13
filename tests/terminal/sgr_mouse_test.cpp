/*
 * Checks the decoder that picks SGR mouse reports out of typed characters. Characters go in one by
 * one through Feed, and EndOfDrain tells the decoder that input has run dry and at what time; both
 * append keys and mouse events to the same output list. An unfinished report is held across drains
 * for a limited time, then given back as keys, while a malformed one is dropped. Times are passed
 * in by the tests, so no case has to wait. Most cases are tables of drains whose output is
 * compared as one line of text.
 */
#include "terminal/sgr_mouse.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace pegwarren {
namespace {

using Clock = SgrMouseDecoder::Clock;
using std::chrono::milliseconds;

// What the decoder gave, written out: characters as themselves (ESC as
// "^"), reports as "<press 0 at 9,4>" and the like.
std::string Describe(const std::vector<SgrDecoded>& decoded) {
  // Characters and events are written in the order they came out, so the comparison also checks
  // their order.
  std::string text;
  for (const SgrDecoded& item : decoded) {
    if (item.character) {
      const char32_t c = *item.character;
      if (c == 0x1B) {
        text += '^';
      } else if (c < 0x80) {
        text += static_cast<char>(c);
      } else {
        // The code point is written in decimal: U+00E9 comes out as {U+233}.
        text += "{U+" + std::to_string(static_cast<unsigned>(c)) + "}";
      }
    } else if (item.event) {
      // The event kind is the index here, so the names must stay in the order of the enumeration.
      static const char* const kKinds[] = {"press", "release", "motion"};
      text += std::string("<") + kKinds[item.event->kind] + " " +
              std::to_string(item.event->button) + " at " + std::to_string(item.event->column) +
              "," + std::to_string(item.event->row) + ">";
    }
  }
  return text;
}

// One drain: the characters curses returned, then its empty read at `at`.
struct Drain {
  // Milliseconds from the start of the case, not from the drain before.
  int at_ms;
  std::u32string characters;
};

struct DecoderCase {
  const char* what;
  std::vector<Drain> drains;
  std::string decoded;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its description
// instead of dumping its bytes.
void PrintTo(const DecoderCase& c, std::ostream* os) {
  *os << c.what;
}

class SgrDecoderTest : public ::testing::TestWithParam<DecoderCase> {};

TEST_P(SgrDecoderTest, Decodes) {
  // One decoder serves all drains of a case, so what it holds carries over from one to the next.
  SgrMouseDecoder decoder;
  std::vector<SgrDecoded> out;
  const Clock::time_point start{};
  for (const Drain& drain : GetParam().drains) {
    for (const char32_t c : drain.characters) decoder.Feed(c, out);
    // This runs even for a drain with no characters, which is how a case lets time pass.
    decoder.EndOfDrain(start + milliseconds(drain.at_ms), out);
  }
  EXPECT_EQ(Describe(out), GetParam().decoded) << GetParam().what;
}

// A report is a button code, a column and a row, ended by M for a press or m for a release. Cells
// count from 1 and are given from 0, so 10;5 becomes 9,4. In the button code 4, 8 and 16 are
// modifiers, 32 is motion and 64 the wheel: 28 is button 0 with all three modifiers, and 35 is
// motion with 3, no button.
INSTANTIATE_TEST_SUITE_P(
    Reports, SgrDecoderTest,
    ::testing::Values(
        DecoderCase{"a left click",
                    {{0, U"\033[<0;10;5M\033[<0;10;5m"}},
                    "<press 0 at 9,4><release 0 at 9,4>"},
        DecoderCase{
            "a right press at the far corner", {{0, U"\033[<2;80;25M"}}, "<press 2 at 79,24>"},
        DecoderCase{
            "a middle release at the first cell", {{0, U"\033[<1;1;1m"}}, "<release 1 at 0,0>"},
        DecoderCase{"motion with no button", {{0, U"\033[<35;50;8M"}}, "<motion 3 at 49,7>"},
        DecoderCase{
            "motion with the left button down", {{0, U"\033[<32;3;4M"}}, "<motion 0 at 2,3>"},
        DecoderCase{"Shift, Alt and Ctrl masked off",
                    {{0, U"\033[<28;5;6M\033[<30;5;6m"}},
                    "<press 0 at 4,5><release 2 at 4,5>"},
        DecoderCase{"keys around a report", {{0, U"a\033[<0;2;3Mb"}}, "a<press 0 at 1,2>b"},
        DecoderCase{"the wheel ignored, keys after it kept",
                    {{0, U"\033[<64;10;10M\033[<65;10;10M\033[<96;1;1Mz"}},
                    "z"},
        DecoderCase{"leading zeros", {{0, U"\033[<0;0010;05M"}}, "<press 0 at 9,4>"},
        DecoderCase{"a cell numbered 0 taken but ignored", {{0, U"\033[<0;0;5Mq"}}, "q"},
        DecoderCase{"a press of 'no button' ignored", {{0, U"\033[<3;4;4Mq"}}, "q"}));

// A lone Esc is given out at the end of its own drain, so the Esc key is not delayed; from ESC [
// on, the decoder waits for more. In the third case the hold starts at 0 and has run out by 100,
// so the 0;5M arriving at 110 is typed text.
INSTANTIATE_TEST_SUITE_P(
    CutAcrossDrains, SgrDecoderTest,
    ::testing::Values(
        DecoderCase{
            "the rest in the next drain", {{0, U"\033[<0;1"}, {30, U"0;5M"}}, "<press 0 at 9,4>"},
        DecoderCase{"cut after the ESC [", {{0, U"\033["}, {30, U"<2;3;4M"}}, "<press 2 at 2,3>"},
        DecoderCase{"held until the limit, then keys",
                    {{0, U"\033[<0;1"}, {99, U""}, {100, U""}, {110, U"0;5M"}},
                    "^[<0;10;5M"},
        DecoderCase{"a lone Esc at once", {{0, U"\033"}}, "^"},
        DecoderCase{
            "a lone Esc never waits for a report", {{0, U"\033"}, {10, U"[<0;1;1M"}}, "^[<0;1;1M"},
        DecoderCase{"Alt-[ alone, held, then keys", {{0, U"\033["}, {200, U""}}, "^["}));

// Input that leaves the form before ESC [ < is complete comes back as keys. After that prefix a
// malformed report is swallowed through its final byte, so its digits do not act as keys. A
// character that cannot belong to a report ends it early and is itself kept; what was held comes
// back only if it was well formed so far.
INSTANTIATE_TEST_SUITE_P(
    NotReports, SgrDecoderTest,
    ::testing::Values(
        DecoderCase{"ESC and ordinary letters", {{0, U"\033ab"}}, "^ab"},
        DecoderCase{"two Escs", {{0, U"\033\033"}}, "^^"},
        DecoderCase{"ESC [ and a letter", {{0, U"\033[x"}}, "^[x"},
        DecoderCase{"ESC [ ESC", {{0, U"\033[\033"}}, "^[^"},
        DecoderCase{"too many numbers, dropped whole", {{0, U"\033[<2;37;;;;;;;;;;;20mq"}}, "q"},
        DecoderCase{"a fourth number", {{0, U"\033[<0;1;1;1Mq"}}, "q"},
        DecoderCase{"a number too long", {{0, U"\033[<0;12345;1Mq"}}, "q"},
        DecoderCase{"a number too long, held digits and all", {{0, U"\033[<99999999;1;1Mq"}}, "q"},
        DecoderCase{"too few numbers", {{0, U"\033[<0;1Mq"}}, "q"},
        DecoderCase{"an empty last number", {{0, U"\033[<0;1;Mq"}}, "q"},
        DecoderCase{"another final byte", {{0, U"\033[<0;1;1Hq"}}, "q"},
        DecoderCase{"another parameter byte", {{0, U"\033[<0:1;1Mq"}}, "q"},
        DecoderCase{"cut short by an ESC", {{0, U"\033[<0;\033"}}, "^[<0;^"},
        DecoderCase{
            "cut short by a character beyond ASCII", {{0, U"\033[<0;1\u00e9"}}, "^[<0;1{U+233}"},
        DecoderCase{
            "a malformed report cut short by a control character", {{0, U"\033[<;;\rq"}}, "\rq"},
        DecoderCase{"a malformed report held no longer than the limit",
                    {{0, U"\033[<;;"}, {100, U""}, {150, U";q"}},
                    ";q"}));

TEST(SgrDecoderTest, AReportThatNeverEndsStopsBeingDropped) {
  SgrMouseDecoder decoder;
  std::vector<SgrDecoded> out;
  for (const char32_t c : U"\033[<") {
    // Looping over the literal itself also visits its terminating null, which must not be fed.
    if (c != 0) decoder.Feed(c, out);
  }
  // No drain ends in this test, so it is length and not time that stops the dropping.
  for (int i = 0; i < 200; ++i) decoder.Feed(';', out);
  decoder.Feed('q', out);
  const std::string decoded = Describe(out);
  ASSERT_FALSE(decoded.empty());
  EXPECT_EQ(decoded.back(), 'q');
  // Only semicolons come before the q, so the ESC [ < that opened the report is not given back.
  EXPECT_EQ(decoded.find_first_not_of(';'), decoded.size() - 1) << decoded;
  EXPECT_GT(decoded.size(), 100u) << "most of the run-on semicolons come back as keys";
}

TEST(SgrDecoderTest, InterruptGivesBackWhatIsHeld) {
  SgrMouseDecoder decoder;
  std::vector<SgrDecoded> out;
  for (const char32_t c : std::u32string(U"\033[<0;")) decoder.Feed(c, out);
  EXPECT_TRUE(out.empty());
  // Interrupt needs no time and no end of drain: it releases the held characters at once.
  decoder.Interrupt(out);
  EXPECT_EQ(Describe(out), "^[<0;");
  out.clear();
  decoder.Feed('x', out);
  EXPECT_EQ(Describe(out), "x") << "nothing is held afterwards";
}

TEST(SgrDecoderTest, HoldLeftBoundsTheNextWait) {
  SgrMouseDecoder decoder;
  std::vector<SgrDecoded> out;
  const Clock::time_point start{};
  EXPECT_FALSE(decoder.HoldLeft(start));
  for (const char32_t c : std::u32string(U"\033[<0")) decoder.Feed(c, out);
  EXPECT_FALSE(decoder.HoldLeft(start)) << "the hold begins when a drain ends";
  decoder.EndOfDrain(start, out);
  EXPECT_EQ(decoder.HoldLeft(start + milliseconds(30)), kSgrHoldLimit - milliseconds(30));
  // The time left stops at zero instead of going negative. Asking does not release anything, so
  // the report can still be completed below.
  EXPECT_EQ(decoder.HoldLeft(start + milliseconds(500)), Clock::duration::zero());
  for (const char32_t c : std::u32string(U";1;1M")) decoder.Feed(c, out);
  EXPECT_FALSE(decoder.HoldLeft(start + milliseconds(40))) << "the report is complete";
  EXPECT_EQ(Describe(out), "<press 0 at 0,0>");
}

}  // namespace
}  // namespace pegwarren
