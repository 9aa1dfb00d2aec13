/*
 * Pins the wording of the table's line protocol from both sides and the socket reader that carries
 * it. The parser tests feed literal lines to the parsing functions and, where a writer exists,
 * send the result back through it so that the two must agree. The view test applies host lines in
 * order to one GuestView, so its closing checks depend on the lines before them. The LinkPair
 * tests put bytes in at one end of a Unix socket pair and read lines, timeouts and refusals at the
 * other.
 */
#include "friend/table_protocol.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "friend/guest_table.h"
#include "friend/line_link.h"

namespace pegwarren {
namespace {

struct LineCase {
  const char* Line;
  bool Move;
};

TEST(TableProtocol, GuestLinesAreParsedStrictly) {
  const LineCase cases[] = {
      {"away 5H 6C", true}, {"lay TD", true},   {"go", true},          {"claim 0", true},
      {"claim 29", true},   {"quit", true},     {"away 5H 5H", false}, {"away 5H", false},
      {"lay td", false},    {"lay 10D", false}, {"lay TD ", false},    {" lay TD", false},
      {"lay  TD", false},   {"go now", false},  {"claim 30", false},   {"claim 07", false},
      {"claim -1", false},  {"claim", false},   {"", false},           {"lay T\tD", false},
      {"hello", false},     {"lay XX", false},  {"claim 1x", false},   {"claim -0", false},
      {"claim +1", false},
  };
  for (const LineCase& c : cases) {
    const ParsedMove parsed = ParseGuestLine(c.Line);
    EXPECT_EQ(parsed.Move.has_value(), c.Move) << '"' << c.Line << '"';
    // Exactly one half of the result is filled: a move with an empty Problem, or no move with a
    // reason.
    EXPECT_EQ(parsed.Problem.empty(), c.Move) << c.Line;
    if (parsed.Move) {
      // An accepted line must be the very text the writer gives for that move, so a change to the
      // parser or the writer alone fails here.
      EXPECT_EQ(GuestLine(*parsed.Move), c.Line);
    }
  }
  // Four bytes over the limit: "lay " on top of kMaxLineBytes letters.
  EXPECT_FALSE(ParseGuestLine("lay " + std::string(kMaxLineBytes, 'T')).Move);
}

TEST(TableProtocol, HelloNeedsOurVersionAndAPlainName) {
  EXPECT_EQ(ParseHello("pegwarren-table 2 Ann").Name, "Ann");
  EXPECT_EQ(ParseHello(HelloLine("Ann Lee")).Name, "Ann Lee");
  EXPECT_NE(ParseHello("pegwarren-table 1 Ann").Problem, "");
  EXPECT_NE(ParseHello("pegwarren-table 2").Problem, "");
  EXPECT_NE(ParseHello("pegwarren-table 2 ").Problem, "");
  // A control character in a hello refuses the whole line, whereas CleanName only strips it.
  EXPECT_NE(ParseHello("pegwarren-table 2 A\x1b[2Jnn").Problem, "");
  EXPECT_NE(ParseHello("chess 1 Ann").Problem, "");
}

TEST(TableProtocol, NamesLoseTheirControlCharactersAndStayShort) {
  EXPECT_EQ(CleanName("A\x1b[31mnn\x7f"), "A[31mnn");
  EXPECT_EQ(CleanName("  Ann \n"), "Ann");
  EXPECT_EQ(CleanName("J\xc2\x9bo\xc3\xa9"), "Jo\xc3\xa9");  // C1 CSI gone, é kept
  EXPECT_EQ(CleanName("\x01\x02"), "");
  // Bytes of no whole character: a lone CSI, a cut sequence, an overlong.
  EXPECT_EQ(CleanName("A\x9bnn\xc3"), "Ann");
  // The literal is split because the e and a would otherwise be read as further hex digits of
  // \xaf.
  EXPECT_EQ(CleanName("B\xc0\xaf"
                      "ea"),
            "Bea");
  // Cut at a character's boundary: 19 bytes and a two-byte letter.
  EXPECT_EQ(CleanName(std::string(19, 'a') + "\xc3\xa9"), std::string(19, 'a'));
  EXPECT_EQ(CleanName(std::string(40, 'b')).size(), kMaxNameBytes);
}

TEST(TableProtocol, TypedMovesBecomeProtocolLines) {
  EXPECT_EQ(TypedMove("away", "5h 6c"), "away 5H 6C");
  EXPECT_EQ(TypedMove("play", "td"), "lay TD");
  EXPECT_EQ(TypedMove("play", "Go"), "go");
  EXPECT_EQ(TypedMove("away", "quit"), "quit");
  // The number of cards must fit the question: two cards are no answer when one is to be played.
  EXPECT_EQ(TypedMove("play", "5h 6c"), std::nullopt);
  EXPECT_EQ(TypedMove("away", "zz 6c"), std::nullopt);
}

TEST(TableProtocol, TheWayOfCountingIsOneOfThreeExactLines) {
  for (const TableCounting counting :
       {TableCounting{}, TableCounting{true, false}, TableCounting{true, true}}) {
    std::string problem;
    EXPECT_EQ(ParseCountingLine(CountingLine(counting), problem), counting);
    EXPECT_EQ(problem, "");
  }
  // The round trip above would still pass if writer and reader changed their wording together, so
  // one line is also pinned as text.
  EXPECT_EQ(CountingLine({true, true}), "counting muggins");
  for (const char* line : {"counting", "counting Muggins", "counting muggins ", "counting  muggins",
                           " counting yourself", "muggins", "", "counting computer yourself",
                           "counting by the rules"}) {
    // Fresh for each line, so that a reason left by the line before cannot satisfy the check.
    std::string problem;
    EXPECT_EQ(ParseCountingLine(line, problem), std::nullopt) << '"' << line << '"';
    EXPECT_NE(problem, "") << line;
  }
}

// Typing is read more loosely than the protocol: " 12 " loses its blanks and "08" its zero, since
// the guest-line parser takes neither stray blanks nor a leading zero. The question counts too:
// "8" is a claim at "claim hand" but nothing at "play".
TEST(TableProtocol, TypedPointsBecomeAClaim) {
  struct TypedCase {
    const char* What;
    const char* Typed;
    std::optional<std::string> Line;
  };
  const TypedCase cases[] = {
      {"claim hand", "8", "claim 8"},      {"claim crib", " 12 ", "claim 12"},
      {"claim hand", "19", "claim 0"},  // no hand makes 19: said for none
      {"claim hand", "0", "claim 0"},      {"claim hand", "29", "claim 29"},
      {"claim hand", "30", std::nullopt},  // no count makes it: typed again
      {"claim hand", "08", "claim 8"},     {"claim hand", "123", std::nullopt},
      {"claim hand", "8 2", std::nullopt}, {"claim hand", "-1", std::nullopt},
      {"claim hand", "", std::nullopt},    {"claim hand", "quit", "quit"},
      {"play", "8", std::nullopt},         {"claim hand", "td", std::nullopt},
  };
  for (const TypedCase& c : cases)
    EXPECT_EQ(TypedMove(c.What, c.Typed), c.Line) << c.What << " '" << c.Typed << "'";
}

TEST(TableProtocol, TheGuestIsToldEachClaimAndMugginsInWords) {
  GuestView view;
  // Host lines say only "them", so the name in the shown words has to come from the view.
  view.Them = "Bea";
  struct ShownCase {
    const char* Line;
    const char* Shown;
  };
  const ShownCase cases[] = {
      {"claiming hand 4S 5S 7S 9S turnup QC", "Your hand 4S 5S 7S 9S, turn-up QC"},
      {"ask claim hand", "How many points in your hand?"},
      {"ask claim crib", "How many points in your crib?"},
      {"claimed you hand 4S 5S 7S 9S points 5", "Your hand 4S 5S 7S 9S: you claim 5"},
      {"muggins them points 1", "Muggins! Bea takes 1 you missed"},
      {"claimed them crib AH 2S QH KS points 0", "Bea's crib AH 2S QH KS: Bea claims 0"},
      {"muggins you points 2", "Muggins! You take 2 Bea missed"},
  };
  for (const ShownCase& c : cases) {
    std::string shown;
    EXPECT_TRUE(ApplyHostLine(view, c.Line, shown)) << c.Line;
    EXPECT_EQ(shown, c.Shown);
  }
  EXPECT_EQ(view.TurnUp, "QC") << "a guest back at the table is told it again";
  // Still the cards of the "claiming" line: the other's crib, claimed later, must not replace
  // them.
  EXPECT_EQ(view.ToCount, (std::vector<std::string>{"4S", "5S", "7S", "9S"}));
  for (const char* line :
       {"claiming hand 4S 5S 7S 9S", "claiming hand 4S 5S 7S turnup QC",
        "claiming hand 4S 5S 7S 9S turnup", "ask claim", "ask claim play",
        "claimed you hand 4S 5S 7S 9S points", "muggins us points 2", "muggins you points x"}) {
    std::string shown;
    EXPECT_FALSE(ApplyHostLine(view, line, shown)) << line;
  }
}

class LinkPair : public ::testing::Test {
 protected:
  void SetUp() override {
    int fds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    near_ = LineLink(fds[0]);
    // Kept as a bare descriptor so that a test can write half a line, which Send would not do.
    far_ = fds[1];
  }
  void TearDown() override {
    // A test that closes this end itself sets far_ to -1. A second close could hit a descriptor
    // opened since.
    if (far_ >= 0) ::close(far_);
  }
  LineLink near_;
  int far_ = -1;
};

TEST_F(LinkPair, LinesArriveWholeWhateverTheirPieces) {
  ASSERT_EQ(::write(far_, "lay T", 5), 5);
  // Without its newline the piece is not handed over, yet it must be kept: the next write brings
  // only the D that completes "lay TD".
  EXPECT_EQ(near_.Read(10).What, LineLink::Got::kTimedOut);
  ASSERT_EQ(::write(far_, "D\ngo\n", 5), 5);
  EXPECT_EQ(near_.Read(100).Line, "lay TD");
  // This line came in the same write as the end of the one before, so reading the first must not
  // lose the bytes behind it.
  EXPECT_EQ(near_.ReadWaiting().Line, "go");
  ::close(far_);
  far_ = -1;
  EXPECT_EQ(near_.Read(100).What, LineLink::Got::kClosed);
  EXPECT_FALSE(near_.Open());
}

TEST_F(LinkPair, AMegabyteLineIsRefusedWithoutBeingHeld) {
  // 256 chunks of 4096 bytes make 1,048,576 without a newline. They are sent from a thread because
  // a full socket buffer would block the sender before the read below began. MSG_NOSIGNAL turns a
  // closed reader into a failed send, which ends the thread and lets join return.
  std::thread writer([fd = far_] {
    const std::string chunk(4096, 'x');
    for (int i = 0; i < 256; ++i)
      if (::send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL) <= 0) return;
  });
  EXPECT_EQ(near_.Read(1000).What, LineLink::Got::kTooLong);
  EXPECT_FALSE(near_.Open());
  // The link gives up after less than one chunk's worth of the megabyte.
  EXPECT_LT(near_.BytesReceived(), 4096U);
  writer.join();
}

TEST_F(LinkPair, TheBoundIsExact) {
  const std::string longest(kMaxLineBytes, 'a');
  // The temporary link works on a duplicate, so far_ stays open for the next Send and for
  // TearDown.
  ASSERT_TRUE(LineLink(::dup(far_)).Send(longest));
  EXPECT_EQ(near_.Read(100).Line, longest);
  // One byte more still goes out, so it is the reading side that is shown to keep the limit.
  ASSERT_TRUE(LineLink(::dup(far_)).Send(longest + "a"));
  EXPECT_EQ(near_.Read(100).What, LineLink::Got::kTooLong);
}

}  // namespace
}  // namespace pegwarren
