/*
 * Checks how XtermMouseDecoder sorts a terminal's input into keys and mouse reports. In the tables
 * a case is a list of drains: their bytes pass through Feed one at a time, EndOfDrain closes each
 * drain with its time, and Describe turns all that came out into one string to compare. The
 * decoder keeps a begun sequence between calls, so the same bytes may end as a report, as keys or
 * as nothing, depending on where they are cut and how long they pause. Two separate tests look at
 * that kept state through Interrupt and HoldLeft.
 */
#include "terminal/xterm_mouse.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/test_names.h"

namespace pegwarren {
namespace {

using Clock = XtermMouseDecoder::Clock;
constexpr auto kSgr = XtermMouseProtocol::kSgr;
constexpr auto kX10 = XtermMouseProtocol::kX10;
using std::chrono::milliseconds;

// What the decoder gave, written out: bytes as themselves (ESC as "^",
// those past ASCII in hex), reports as "<press 0 at 9,4>" and the like.
std::string Describe(const std::vector<DecodedInput>& decoded) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string text;
  for (const DecodedInput& item : decoded) {
    if (item.Byte) {
      const unsigned char c = *item.Byte;
      if (c == 0x1B) {
        // A typed "^" would look the same as an ESC here, so the cases keep that character out of
        // their input.
        text += '^';
      } else if (c < 0x80) {
        text += static_cast<char>(c);
      } else {
        // One hex digit for each half of the byte: 0xC3 gives "{xC3}".
        text += std::string("{x") + kHex[c >> 4] + kHex[c & 15] + "}";
      }
    } else if (item.Report) {
      // Indexed by the report's Kind, so the order here has to follow that enumeration. An X10
      // release does not say which button went up and is written as "release 3".
      static const char* const kKinds[] = {"press", "release", "motion"};
      text += std::string("<") + kKinds[item.Report->Kind] + " " +
              std::to_string(item.Report->Button) + " at " + std::to_string(item.Report->Column) +
              "," + std::to_string(item.Report->Row) + ">";
    }
  }
  return text;
}

// One drain: the bytes curses returned, then its empty read at `at`.
struct Drain {
  // Milliseconds after the test's start, not after the drain before.
  int AtMs;
  // May be empty: such a drain brings no input and only lets the decoder see that time has passed.
  std::string Bytes;
};

struct DecoderCase {
  const char* What;
  std::vector<Drain> Drains;
  std::string Decoded;
  XtermMouseProtocol Protocol = kSgr;
};

class XtermDecoderTest : public ::testing::TestWithParam<DecoderCase> {};

TEST_P(XtermDecoderTest, Decodes) {
  XtermMouseDecoder decoder(GetParam().Protocol);
  std::vector<DecodedInput> out;
  const Clock::time_point start{};
  for (const Drain& drain : GetParam().Drains) {
    // Plain char may be signed, and the cast keeps a byte such as 0xFF at 255 instead of -1.
    for (const char c : drain.Bytes) decoder.Feed(static_cast<unsigned char>(c), out);
    decoder.EndOfDrain(start + milliseconds(drain.AtMs), out);
  }
  EXPECT_EQ(Describe(out), GetParam().Decoded) << GetParam().What;
}

// The numbers are button, column and row, with M for a press or motion and m for a release. Cells
// count from 1 on the wire and from 0 in the report, so 10;5 is 9,4. In the first number the low
// two bits are the button, 4, 8 and 16 the modifier keys, 32 motion and 64 the wheel: 30 is 28
// plus 2, which leaves button 2, and 35 is motion with 3, no button. A number may have four
// digits, leading zeros included.
INSTANTIATE_TEST_SUITE_P(
    SgrReports, XtermDecoderTest,
    ::testing::Values(
        DecoderCase{"a left click",
                    {{0, "\033[<0;10;5M\033[<0;10;5m"}},
                    "<press 0 at 9,4><release 0 at 9,4>"},
        DecoderCase{
            "a right press at the far corner", {{0, "\033[<2;80;25M"}}, "<press 2 at 79,24>"},
        DecoderCase{
            "a middle release at the first cell", {{0, "\033[<1;1;1m"}}, "<release 1 at 0,0>"},
        DecoderCase{"motion with no button", {{0, "\033[<35;50;8M"}}, "<motion 3 at 49,7>"},
        DecoderCase{
            "motion with the left button down", {{0, "\033[<32;3;4M"}}, "<motion 0 at 2,3>"},
        DecoderCase{"Shift, Alt and Ctrl masked off",
                    {{0, "\033[<28;5;6M\033[<30;5;6m"}},
                    "<press 0 at 4,5><release 2 at 4,5>"},
        DecoderCase{"keys around a report", {{0, "a\033[<0;2;3Mb"}}, "a<press 0 at 1,2>b"},
        DecoderCase{"the wheel ignored, keys after it kept",
                    {{0, "\033[<64;10;10M\033[<65;10;10M\033[<96;1;1Mz"}},
                    "z"},
        DecoderCase{"leading zeros", {{0, "\033[<0;0010;05M"}}, "<press 0 at 9,4>"},
        DecoderCase{"a cell numbered 0 taken but ignored", {{0, "\033[<0;0;5Mq"}}, "q"},
        DecoderCase{"a press of 'no button' ignored", {{0, "\033[<3;4;4Mq"}}, "q"},
        DecoderCase{"a release of 'no button' ignored", {{0, "\033[<3;4;4mq"}}, "q"},
        DecoderCase{"the most digits in every number",
                    {{0, "\033[<0002;9999;9999M"}},
                    "<press 2 at 9998,9998>"},
        DecoderCase{
            "four zeros are a number", {{0, "\033[<0000;0001;0001m"}}, "<release 0 at 0,0>"},
        DecoderCase{"the lowest wheel bit ignored", {{0, "\033[<66;2;2Mq"}}, "q"}),
    NameFromWhat());

// A begun report is held from the end of its drain. The rest at 30 ms completes it; when 100 ms
// have passed, the held bytes are given back as keys, and the "0;5M" that comes at 110 is keys
// too. A lone ESC is not held, since it is a key of its own, so even a report's remainder 10 ms
// later is taken as typing. The times go by kReportHoldLimit and have to move with it.
INSTANTIATE_TEST_SUITE_P(
    SgrCutAcrossDrains, XtermDecoderTest,
    ::testing::Values(
        DecoderCase{
            "the rest in the next drain", {{0, "\033[<0;1"}, {30, "0;5M"}}, "<press 0 at 9,4>"},
        DecoderCase{
            "cut after the ESC bracket", {{0, "\033["}, {30, "<2;3;4M"}}, "<press 2 at 2,3>"},
        DecoderCase{"held until the limit, then keys",
                    {{0, "\033[<0;1"}, {99, ""}, {100, ""}, {110, "0;5M"}},
                    "^[<0;10;5M"},
        DecoderCase{"a lone Esc at once", {{0, "\033"}}, "^"},
        DecoderCase{
            "a lone Esc never waits for a report", {{0, "\033"}, {10, "[<0;1;1M"}}, "^[<0;1;1M"},
        DecoderCase{"Alt-bracket alone, held, then keys", {{0, "\033["}, {200, ""}}, "^["}),
    NameFromWhat());

// After ESC [ < the fate depends on the numbers so far. Once they are malformed, everything up to
// and including the final byte is dropped: "0;12345;1M" vanishes and the q after it stays. A byte
// that cannot belong to the sequence, such as an ESC, a control character or one beyond ASCII,
// cuts it short: well-formed bytes are then given back as keys, malformed ones dropped, and the
// cutting byte is kept in both cases. Dropping also ends at the hold limit, so a ";q" typed later
// comes through.
INSTANTIATE_TEST_SUITE_P(
    SgrNotReports, XtermDecoderTest,
    ::testing::Values(
        DecoderCase{"ESC and ordinary letters", {{0, "\033ab"}}, "^ab"},
        DecoderCase{"two Escs", {{0, "\033\033"}}, "^^"},
        DecoderCase{"ESC bracket and a letter", {{0, "\033[x"}}, "^[x"},
        DecoderCase{"ESC bracket ESC", {{0, "\033[\033"}}, "^[^"},
        DecoderCase{"too many numbers, dropped whole", {{0, "\033[<2;37;;;;;;;;;;;20mq"}}, "q"},
        DecoderCase{"a fourth number", {{0, "\033[<0;1;1;1Mq"}}, "q"},
        DecoderCase{"a number too long", {{0, "\033[<0;12345;1Mq"}}, "q"},
        DecoderCase{"a fifth digit in the first number", {{0, "\033[<00000;1;1Mq"}}, "q"},
        DecoderCase{"a fifth digit in the last number", {{0, "\033[<0;1;10000Mq"}}, "q"},
        DecoderCase{"a number too long, held digits and all", {{0, "\033[<99999999;1;1Mq"}}, "q"},
        DecoderCase{"too few numbers", {{0, "\033[<0;1Mq"}}, "q"},
        DecoderCase{"an empty last number", {{0, "\033[<0;1;Mq"}}, "q"},
        DecoderCase{"another final byte", {{0, "\033[<0;1;1Hq"}}, "q"},
        DecoderCase{"another parameter byte", {{0, "\033[<0:1;1Mq"}}, "q"},
        DecoderCase{"cut short by an ESC", {{0, "\033[<0;\033"}}, "^[<0;^"},
        DecoderCase{"cut short by a character beyond ASCII",
                    {{0, "\033[<0;1\xc3\xa9"}},
                    "^[<0;1{xC3}{xA9}"},
        DecoderCase{
            "a malformed report cut short by a control character", {{0, "\033[<;;\rq"}}, "\rq"},
        DecoderCase{"a malformed report held no longer than the limit",
                    {{0, "\033[<;;"}, {100, ""}, {150, ";q"}},
                    ";q"},
        DecoderCase{"an X10 report is keys on such a terminal", {{0, "\033[M !!"}}, "^[M !!"}),
    NameFromWhat());

// X10 reports: ESC [ M and three bytes of 32 plus b, x and y.
INSTANTIATE_TEST_SUITE_P(
    X10Reports, XtermDecoderTest,
    ::testing::Values(
        DecoderCase{"a left click",
                    {{0, "\033[M !!\033[M#!!"}},
                    "<press 0 at 0,0><release 3 at 0,0>",
                    kX10},
        DecoderCase{"a right press at 80x25", {{0, "\033[M\"p9"}}, "<press 2 at 79,24>", kX10},
        DecoderCase{"a middle press", {{0, "\033[M!+&"}}, "<press 1 at 10,5>", kX10},
        DecoderCase{"cells past 95, bytes past 0x7F",
                    {{0, "\033[M \xb6\x34"}},
                    "<press 0 at 149,19>",
                    kX10},
        DecoderCase{"the farthest cell", {{0, "\033[M \xff\xff"}}, "<press 0 at 222,222>", kX10},
        DecoderCase{"DEL is a column", {{0, "\033[M \x7f!"}}, "<press 0 at 94,0>", kX10},
        DecoderCase{"motion with no button", {{0, "\033[MCQ("}}, "<motion 3 at 48,7>", kX10},
        DecoderCase{
            "motion with the left button down", {{0, "\033[M@#$"}}, "<motion 0 at 2,3>", kX10},
        DecoderCase{"Shift, Alt and Ctrl masked off",
                    {{0, "\033[M<%&\033[M;%&"}},
                    "<press 0 at 4,5><release 3 at 4,5>",
                    kX10},
        DecoderCase{"keys around a report", {{0, "a\033[M !#b"}}, "a<press 0 at 0,2>b", kX10},
        DecoderCase{
            "the wheel ignored, keys after it kept", {{0, "\033[M`**\033[Ma**z"}}, "z", kX10},
        DecoderCase{"a cell numbered 0 taken but ignored", {{0, "\033[M  !q"}}, "q", kX10},
        DecoderCase{
            "an SGR report is keys on such a terminal", {{0, "\033[<0;1;1M"}}, "^[<0;1;1M", kX10}),
    NameFromWhat());

// After ESC [ M any byte from 32 up is a value, so typed letters can complete a report, and only
// the hold limit tells them apart: "abc" at 300 ms is keys because the start was given back at
// 100. A byte below 32 is no value and cuts the report short, with the held bytes given back ahead
// of it. An ESC does the same and may begin the next report.
INSTANTIATE_TEST_SUITE_P(
    X10CutShort, XtermDecoderTest,
    ::testing::Values(
        DecoderCase{
            "the rest in the next drain", {{0, "\033[M "}, {30, "!!"}}, "<press 0 at 0,0>", kX10},
        DecoderCase{"Alt-bracket then M, held, then keys",
                    {{0, "\033[M"}, {99, ""}, {100, ""}},
                    "^[M",
                    kX10},
        DecoderCase{"the three keys after it are keys once the limit is past",
                    {{0, "\033[M"}, {100, ""}, {100, ""}, {300, "abc"}},
                    "^[Mabc",
                    kX10},
        DecoderCase{
            "two bytes of three, then keys", {{0, "\033[Mab"}, {50, ""}, {150, ""}}, "^[Mab", kX10},
        DecoderCase{"cut short by a control character", {{0, "\033[M \r"}}, "^[M \r", kX10},
        DecoderCase{"the byte below the lowest value cuts it short",
                    {{0, "\033[M \x1f!!"}},
                    "^[M \x1f!!",
                    kX10},
        DecoderCase{
            "cut short by the next report", {{0, "\033[M\033[M !!"}}, "^[M<press 0 at 0,0>", kX10}),
    NameFromWhat());

// Sequences that are no reports: short ones are keys as they came (Alt-[
// and what followed it); longer ones are dropped whole, on any terminal.
const std::string kSixteen = "1234567890123456";
// Sixteen, sixteen and eight make forty. It is built from kSixteen, which therefore has to stay
// above it.
const std::string kForty = kSixteen + kSixteen + "12345678";
// Sixteen bytes between the bracket and the final byte are still keys; the seventeenth makes the
// sequence overlong. It is then dropped through its final byte, or up to a control character or
// ESC, which is kept. The pause matters for "5h": coming straight on, the 5 would be one more
// digit and the h the final byte, and both would be lost. After 100 ms without input the dropping
// is over and they are keys.
INSTANTIATE_TEST_SUITE_P(
    LongSequences, XtermDecoderTest,
    ::testing::Values(
        DecoderCase{"a short sequence is keys", {{0, "\033[12;5~x"}}, "^[12;5~x"},
        DecoderCase{
            "the longest sequence kept", {{0, "\033[" + kSixteen + "~x"}}, "^[" + kSixteen + "~x"},
        DecoderCase{"one byte longer, dropped whole", {{0, "\033[" + kSixteen + "7~x"}}, "x"},
        DecoderCase{"forty digits dropped, the card after them kept",
                    {{0, "\033[" + kForty + "~5h"}},
                    "5h"},
        DecoderCase{"forty digits in the X10 form", {{0, "\033[" + kForty + "H5h"}}, "5h", kX10},
        DecoderCase{"forty digits where curses decodes the mouse",
                    {{0, "\033[" + kForty + "m5h"}},
                    "5h",
                    XtermMouseProtocol::kNone},
        DecoderCase{"a short one where curses decodes the mouse",
                    {{0, "\033[<0;1;1M"}},
                    "^[<0;1;1M",
                    XtermMouseProtocol::kNone},
        DecoderCase{"an overlong sequence cut by a control character",
                    {{0, "\033[" + kForty + "\r5h"}},
                    "\r5h"},
        DecoderCase{"an overlong sequence cut by the next one",
                    {{0, "\033[" + kForty + "\033[<0;1;1M5h"}},
                    "<press 0 at 0,0>5h"},
        DecoderCase{"an overlong sequence ends when the bytes pause",
                    {{0, "\033[" + kForty}, {99, ""}, {100, ""}, {110, "5h"}},
                    "5h"},
        DecoderCase{"a short one held at a pause is keys",
                    {{0, "\033[12"}, {100, ""}, {110, "5h"}},
                    "^[125h"},
        DecoderCase{"a malformed report, however long, dropped whole",
                    {{0, "\033[<" + std::string(200, ';') + "M5h"}},
                    "5h"},
        DecoderCase{
            "forty digits in a report dropped whole", {{0, "\033[<0;" + kForty + "M5h"}}, "5h"}),
    NameFromWhat());

TEST(XtermDecoderTest, InterruptGivesBackWhatIsHeld) {
  // The pair deduces a plain pointer from each literal, so both entries have one type although the
  // literals differ in length.
  for (const auto& [protocol, begun] : {std::pair{kSgr, "\033[<0;"}, std::pair{kX10, "\033[M "}}) {
    XtermMouseDecoder decoder(protocol);
    std::vector<DecodedInput> out;
    for (const char c : std::string_view(begun)) decoder.Feed(static_cast<unsigned char>(c), out);
    EXPECT_TRUE(out.empty()) << begun;
    // No drain has ended here, so the bytes come back at once without any time having passed.
    decoder.Interrupt(out);
    EXPECT_EQ(Describe(out), "^" + std::string(begun + 1));
    out.clear();
    // Had anything stayed behind, the x would be swallowed as a final byte or taken as an X10
    // column.
    decoder.Feed('x', out);
    EXPECT_EQ(Describe(out), "x") << "nothing is held afterwards";
  }
}

TEST(XtermDecoderTest, HoldLeftBoundsTheNextWait) {
  const struct {
    XtermMouseProtocol Protocol;
    std::string_view Begun, Rest;
  } cases[] = {{kSgr, "\033[<0", ";1;1M"}, {kX10, "\033[M", " !!"}};
  for (const auto& c : cases) {
    XtermMouseDecoder decoder(c.Protocol);
    std::vector<DecodedInput> out;
    const Clock::time_point start{};
    // An empty answer means that there is no wait to bound, which differs from a wait of zero.
    EXPECT_FALSE(decoder.HoldLeft(start));
    for (const char b : c.Begun) decoder.Feed(static_cast<unsigned char>(b), out);
    EXPECT_FALSE(decoder.HoldLeft(start)) << "the hold begins when a drain ends";
    decoder.EndOfDrain(start, out);
    EXPECT_EQ(decoder.HoldLeft(start + milliseconds(30)), kReportHoldLimit - milliseconds(30));
    // Past the limit the answer stops at zero and does not go negative. Asking releases nothing:
    // the bytes are still held, and the rest fed next completes the report.
    EXPECT_EQ(decoder.HoldLeft(start + milliseconds(500)), Clock::duration::zero());
    for (const char b : c.Rest) decoder.Feed(static_cast<unsigned char>(b), out);
    // Asked at 40 ms, well inside the limit, so the empty answer comes from the finished report
    // and not from the time.
    EXPECT_FALSE(decoder.HoldLeft(start + milliseconds(40))) << "the report is complete";
    EXPECT_EQ(Describe(out), "<press 0 at 0,0>");
  }
}

}  // namespace
}  // namespace pegwarren
