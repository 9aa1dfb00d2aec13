/*
 * Scripts a key on a test console, runs the offer to resume, the offer of an unkept game or the
 * notice of an unusable one, then checks the answer and the screen rows. The key is typed first
 * because the call under test uses it up before it returns. Each call gets a harness of its own,
 * so no key or text carries over from the one before.
 */
#include "program/kept_game_offer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/harness.h"

namespace pegwarren {
namespace {

// Rows are compared without the blanks that fill them on the right. For a row of blanks alone the
// search gives npos, and npos + 1 wraps to 0, so the whole text is erased and the row equals "".
std::string Trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

TEST(KeptGameOffer, OneKeyAnswers) {
  struct Case {
    const char* What;
    std::function<void(ScriptedConsole&)> Key;
    KeptGameAnswer Answer;
  } cases[] = {
      {"Y", [](ScriptedConsole& s) { s.Type("Y"); }, KeptGameAnswer::kYes},
      {"y", [](ScriptedConsole& s) { s.Type("y"); }, KeptGameAnswer::kYes},
      {"n", [](ScriptedConsole& s) { s.Type("n"); }, KeptGameAnswer::kNo},
      {"space", [](ScriptedConsole& s) { s.Type(" "); }, KeptGameAnswer::kNo},
      {"Enter", [](ScriptedConsole& s) { s.Key(13); }, KeptGameAnswer::kNo},
      {"F1", [](ScriptedConsole& s) { s.Function(scan::kF1); }, KeptGameAnswer::kNo},
      {"F10", [](ScriptedConsole& s) { s.Function(scan::kF10); }, KeptGameAnswer::kQuit},
  };
  for (const Case& c : cases) {
    // Both offers must read the keys alike: only Y in either case accepts, and F10 is told apart
    // from a plain no.
    for (const bool busy : {false, true}) {
      testing::Harness h;
      c.Key(h.Console);
      const KeptGameAnswer answer =
          busy ? OfferUnkeptGame(h.State) : OfferKeptGame(h.State, "You 57, me 61");
      EXPECT_EQ(answer, c.Answer) << c.What << (busy ? " (busy)" : "");
      EXPECT_TRUE(h.Console.ScriptDone()) << c.What;  // one key, no more
    }
  }
}

TEST(KeptGameOffer, PlainLinesOnAnEmptyScreen) {
  testing::Harness h;
  h.Console.Type("y");
  OfferKeptGame(h.State, "You 57, me 61, my deal");
  EXPECT_EQ(Trimmed(h.Console.Row(10)), " You 57, me 61, my deal");
  EXPECT_EQ(Trimmed(h.Console.Row(11)),
            " To go on with the game you left press \"Y\", for a new game any other key.");
  // The two lines must be the only text: a leftover on any of the other 23 rows fails here.
  for (int row = 1; row <= 25; ++row) {
    if (row != 10 && row != 11) {
      EXPECT_EQ(Trimmed(h.Console.Row(row)), "") << row;
    }
  }

  testing::Harness busy;
  busy.Console.Type("y");
  OfferUnkeptGame(busy.State);
  EXPECT_EQ(Trimmed(busy.Console.Row(10)), " The game you left is being played in another window.");
  EXPECT_EQ(Trimmed(busy.Console.Row(11)),
            " For a new game that is not kept press \"Y\", to leave any other key.");
}

TEST(KeptGameOffer, AGameThatCannotBeResumedSaysWhyUntilAKey) {
  testing::Harness h;
  h.Console.Type("x");
  SayKeptGameUnusable(h.State,
                      "The kept game cannot be resumed: the file is cut short; it is kept as "
                      "game.damaged");
  EXPECT_TRUE(h.Console.ScriptDone());
  EXPECT_EQ(Trimmed(h.Console.Row(8)),
            " The kept game cannot be resumed: the file is cut short; it is kept as");
  // The reason was passed without a full stop; the notice adds it after the last word, and the
  // broken line starts with a blank again.
  EXPECT_EQ(Trimmed(h.Console.Row(9)), " game.damaged.");
  EXPECT_EQ(Trimmed(h.Console.Row(12)), " Press any key for a new game.");
}

// A notice longer than the screen is broken between words, a blank kept at
// both edges: the options named ("...not --opponent expert") and a reason
// with a long path ("... it is kept as game.damaged").
TEST(KeptGameOffer, LongNoticesBreakBetweenWords) {
  const std::string summary =
      "The kept game goes on with its own options (against classic, counting yourself), not "
      "--opponent expert, --brisk, --muggins.";
  const std::string reason =
      "The kept game cannot be resumed: it cannot be read (/home/pat/.local/state/pegwarren/"
      "game: the check over it fails); it is kept as game.damaged";
  for (const bool offer : {true, false}) {
    SCOPED_TRACE(offer ? "the offer" : "the notice");
    testing::Harness h;
    h.Console.Type("n");
    if (offer) {
      OfferKeptGame(h.State, summary);
    } else {
      SayKeptGameUnusable(h.State, reason);
    }
    std::string shown;
    for (int row = 1; row <= 25; ++row) {
      const std::string line = Trimmed(h.Console.Row(row));
      if (line.empty()) continue;
      EXPECT_EQ(line[0], ' ') << line;
      // At most 79 characters, the leading blank included, so the last of the 80 columns stays
      // empty.
      EXPECT_LT(line.size(), 80u) << line;
      // Each row keeps its leading blank and loses those at its end, so joined rows have one blank
      // where the line was broken. A break inside a word would put a blank into it, and the search
      // below would fail.
      shown += line;
    }
    const std::string whole = offer ? summary : reason + ".";
    EXPECT_NE(shown.find(whole), std::string::npos) << shown;
  }
}

}  // namespace
}  // namespace pegwarren
