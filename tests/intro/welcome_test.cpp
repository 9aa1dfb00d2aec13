// The welcome screen driven through the scripted console: its rows cell by
// cell, the answers at its three waits, and the function keys there.
#include "intro/welcome.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/golden.h"
#include "support/harness.h"

namespace pegwarren {
namespace {

using testing::Harness;

// Feeds WelcomeScreen scripted answers and compares the screen, the game state and the clock with
// expected values. The row builders list the texts of a page, Join puts lists together, and
// ExpectScreen turns a list into a check of the 25 rows by 80 columns. Tests of a wait let the
// script run out there and expect ScriptEnded; tests of an outcome supply enough answers for the
// call to return. A Script holds one answer, and Answers spaces several in time, which matters as
// soon as mouse buttons are mixed with keys.
constexpr int kWhite = 15, kGreen = 2, kMagenta = 5, kYellow = 14;
// The carriage return code, sent through KeyCode because it is not a printable letter.
constexpr int kEnter = 13;

// A text starts at column 1, so its indent is part of it and is expected in the row's colour as
// well.
struct Row {
  int Y;
  std::string Text;
  int Colour;  // foreground of the text's cells in colour mode
};

// Rows 1 to 8: shown before the first answer.
std::vector<Row> FirstRows() {
  // Row 2 is left out on purpose: ExpectScreen checks the credit line separately when hasCredit is
  // set.
  return {
      {1, "                         WELCOME TO PEGWARREN", kWhite},
      {4, "             If you have a black and white monitor press \"A\"", kWhite},
      {5, "             If you have a colour monitor press \"C\"", kWhite},
      {6, "             If your monitor supports a grey scale try it with", kWhite},
      {7, "             colour and see if it is satisfactory", kWhite},
  };
}

// Rows 9 to 20: shown after the first answer.
std::vector<Row> SecondRows(bool mouse) {
  std::vector<Row> rows = {
      {9, "             F1 Offers help ", kWhite},
      {10, "             F2 toggles reveal on and off   -  let's you cheat! ", kWhite},
      {11, "             F3 toggles sounds on and off", kWhite},
      {12, "             F10 Quit game - may need more than one press.", kWhite},
      {14, "              Press \"S\" if you would you like to read the rules.", kGreen},
      {15, "                           Any other letter key to start game", kGreen},
  };
  // Without a mouse rows 16, 17, 19 and 20 are not listed and so must be blank; the rows after
  // them keep their places instead of moving up.
  if (mouse) {
    rows.push_back({16, "              or press left hand mouse button to read rules,", kGreen});
    rows.push_back({17, "                 press right hand button to start game.", kGreen});
    rows.push_back(
        {19, "            The right hand mouse button is used to select cards.", kMagenta});
    rows.push_back({20, "            The left hand mouse button to progress the game.", kMagenta});
  }
  rows.push_back(
      {22, "             Esc then 1 to 9 or 0 also gives F1 to F10, and ? gives F1", kWhite});
  rows.push_back({23, "             F5 shows the coach: the numbers behind each choice", kWhite});
  return rows;
}

std::vector<Row> RulesRows(bool mouse) {
  const char* rules[] = {
      "A game is 121 up. Cut pack for dealer, ace counts low, lowest card takes the",
      "deal. Six cards are dealt to each player. Each player discards two cards",
      "into the crib face down. The dealer has the score of these cards.",
      "The top card of the remainder of the pack is turned over, if it is a Jack",
      "then the dealer scores \"2 for his heels.\" Play now begins.",
      "The non dealer leads a card, then the dealer and so on until the total",
      "pip count of the cards played is no more than 31.The last player to play",
      "scores \"one for last\" unless the pip count is exactly 31 when he scores 2.",
      "SCORING IN PLAY. A player who plays a card that matches that just played",
      "scores \"2 for a pair\".If another matching card is played this will score 6",
      "The 3 cards make 3 different pairs A-B,B-C,A-C. 4 cards score 12.",
      "Runs are a sequence of 3 or more cards of consecutive value and score 1",
      "point for each card in the run. Note that the cards do not have to be in",
      "order. 2,3,A,4 is a run of 4. Playing a 2 would be another run of 4.",
      "If a card is played which makes the pipcount 15 then score \"fifteen 2\"",
      "After the play the hands are scored, non dealer first scoring  as above",
      "but the turn up card is counted with the hand cards. If all the cards of a",
      "hand are of the same suit then score \"4 for a flush\" if the turn up is",
      "the same suit score 5. The same card may be counted in different",
      "combinations. Holding Jack of the same suit as the turn up scores 1",
      "for his knob. If this sounds like gibberish buy a book of card games!",
  };
  std::vector<Row> rows = {{1, "                            PEGWARREN", kYellow}};
  // The 21 rule lines fill rows 2 to 22, which leaves row 23 for the prompt. One more line would
  // collide with it.
  int y = 2;
  for (const char* line : rules) rows.push_back({y++, line, kGreen});
  // The prompt is 38 characters long without a mouse and 50 with one.
  rows.push_back(
      {23, std::string("                    PRESS A LETTER KEY") + (mouse ? " OR A BUTTON" : ""),
       kGreen});
  return rows;
}

// Every cell of the screen: the listed rows' texts in their colours (all
// white in black and white), every other cell a blank in white on black.
// Row 2, the credit line, is checked only for its colour and for ending
// inside the screen.
void ExpectScreen(const Harness& h, const std::vector<Row>& rows, bool colourMode, bool hasCredit) {
  // 26 entries let the screen's row numbers 1 to 25 serve as indexes; entry 0 stays unused. The
  // pointers refer into the caller's list, which outlives this call.
  std::vector<const Row*> byRow(26, nullptr);
  // The order of the list does not matter, but if two entries share a row the later one replaces
  // the earlier.
  for (const Row& r : rows) byRow[r.Y] = &r;
  for (int y = 1; y <= 25; ++y) {
    if (hasCredit && y == 2) {
      const std::string credit = h.Console.Row(2);
      EXPECT_NE(credit.find_first_not_of(' '), std::string::npos) << "no credit line";
      // 0x0F is white (15) in the low four bits on black (0) in the upper ones.
      for (int x = 1; x <= 80; ++x) EXPECT_EQ(h.Console.CellAt(x, 2).Attribute, 0x0F) << x;
      continue;
    }
    const std::string text = byRow[y] != nullptr ? byRow[y]->Text : "";
    // Guards the subtraction below: with a longer text, 80 - size would wrap round to a huge
    // unsigned count. A failure leaves this function only, not the calling test.
    ASSERT_LE(text.size(), 80U);
    EXPECT_EQ(h.Console.Row(y), text + std::string(80 - text.size(), ' ')) << "row " << y << "\n"
                                                                           << h.Console.TextDump();
    const int colour = byRow[y] != nullptr && colourMode ? byRow[y]->Colour : kWhite;
    for (int x = 1; x <= 80; ++x) {
      // Only the cells under the text take its colour. With a mouse, the prompt on row 23 is green
      // (2) in columns 1 to 50 and white (15) from 51 to 80; in black and white all 80 are 15. The
      // background is black, so the attribute equals the foreground number.
      const int want = x <= static_cast<int>(text.size()) ? colour : kWhite;
      EXPECT_EQ(h.Console.CellAt(x, y).Attribute, want) << "row " << y << " column " << x;
    }
  }
}

// The first list is taken by value and extended, so the caller's own list is unchanged.
std::vector<Row> Join(std::vector<Row> a, const std::vector<Row>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct ScreenCase {
  bool Mouse;
  bool Colour;  // answered "c" rather than "a"
  friend void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << (c.Mouse ? "mouse, " : "no mouse, ") << (c.Colour ? "colour" : "black and white");
  }
};

// Each test of this fixture runs for the four pairs of mouse and display answer.
class WelcomeRows : public ::testing::TestWithParam<ScreenCase> {
 protected:
  void SetUp() override {
    // The console's mouse and the state's flag are set together, since WelcomeScreen is called
    // without the program's start-up around it.
    h_.Console.WithMouse(GetParam().Mouse);
    h_.State.MousePresent = GetParam().Mouse;
  }
  std::string DisplayAnswer() const { return GetParam().Colour ? "c" : "a"; }
  Harness h_;
};

TEST_P(WelcomeRows, FirstWaitShowsTheDisplayChoiceInWhite) {
  EXPECT_THROW(WelcomeScreen(h_.State), ScriptEnded);
  // Nothing has been answered yet, so both display cases expect the same screen; these rows are
  // all white in either mode.
  ExpectScreen(h_, FirstRows(), /*colourMode=*/true, /*hasCredit=*/true);
}

TEST_P(WelcomeRows, SecondWaitAddsTheKeysAndTheRulesOffer) {
  // One answer only: the second wait finds the script empty and throws with rows 1 to 23 on the
  // screen.
  h_.Console.Type(DisplayAnswer());
  EXPECT_THROW(WelcomeScreen(h_.State), ScriptEnded);
  EXPECT_EQ(h_.State.ColourMode, GetParam().Colour);
  ExpectScreen(h_, Join(FirstRows(), SecondRows(GetParam().Mouse)), GetParam().Colour, true);
}

TEST_P(WelcomeRows, RulesPageReplacesTheScreen) {
  // The display answer and "s" go in as one string, and each wait takes one character of it.
  h_.Console.Type(DisplayAnswer() + "s");
  EXPECT_THROW(WelcomeScreen(h_.State), ScriptEnded);
  // The flag is already set while the page is being shown, not first when the reader leaves it.
  EXPECT_TRUE(h_.State.RulesRead);
  ExpectScreen(h_, RulesRows(GetParam().Mouse), GetParam().Colour, false);
}

// Counting one's own cards adds a line under the rules, on the row that
// terminals of 24 rows still show; the rest of the page stays as it is.
TEST_P(WelcomeRows, RulesPageTellsHowToCountWhenThePersonCounts) {
  for (const bool muggins : {false, true}) {
    // The options are given when the harness is built, so the fixture's h_ cannot serve and its
    // mouse set-up is repeated here.
    Harness counting(1, GameOptions{.CountYourself = true, .Muggins = muggins});
    counting.Console.WithMouse(GetParam().Mouse);
    counting.State.MousePresent = GetParam().Mouse;
    counting.Console.Type(DisplayAnswer() + "s");
    EXPECT_THROW(WelcomeScreen(counting.State), ScriptEnded);
    const std::string line =
        muggins ? "  Muggins: type the points of your hand and crib, then Enter. I take any missed"
                : "       Counting yourself: type the points of your hand and crib, then Enter.";
    // Row 25 is the only addition. As ExpectScreen also checks the rows not listed, row 24 must
    // stay blank.
    ExpectScreen(counting, Join(RulesRows(GetParam().Mouse), {{25, line, kYellow}}),
                 GetParam().Colour, false);
  }
}

INSTANTIATE_TEST_SUITE_P(MouseAndDisplay, WelcomeRows,
                         ::testing::Values(ScreenCase{false, true}, ScreenCase{true, true},
                                           ScreenCase{false, false}, ScreenCase{true, false}),
                         [](const auto& p) {
                           // Both parts are needed to keep the four names different, for example
                           // "NoMouseColour" and "MouseColour".
                           return std::string(p.param.Mouse ? "Mouse" : "NoMouse") +
                                  (p.param.Colour ? "Colour" : "BlackAndWhite");
                         });

TEST(WelcomeCredit, FitsOnItsRowAndNamesTheGame) {
  Harness h;
  EXPECT_THROW(WelcomeScreen(h.State), ScriptEnded);
  const std::string credit = h.Console.Row(2);
  // The last character is column 80; a blank there shows that the text ended before the edge and
  // was not cut off by it.
  EXPECT_EQ(credit.back(), ' ') << "the credit line runs to the screen's edge";
  EXPECT_NE(credit.find("cribbage"), std::string::npos) << credit;
}

TEST(WelcomeGolden, ColourWithMouse) {
  Harness h;
  h.Console.WithMouse();
  h.State.MousePresent = true;
  // The script ends at the second wait, so the stored screen is the one with both sets of rows and
  // the mouse lines.
  h.Console.Type("c");
  EXPECT_THROW(WelcomeScreen(h.State), ScriptEnded);
  testing::ExpectScreenMatchesGolden(h.Console, "welcome_colour_mouse");
}

TEST(WelcomeGolden, RulesPageColourWithMouse) {
  Harness h;
  h.Console.WithMouse();
  h.State.MousePresent = true;
  // "c" chooses colour and "s" opens the rules; the third wait then throws with the page complete.
  h.Console.Type("cs");
  EXPECT_THROW(WelcomeScreen(h.State), ScriptEnded);
  testing::ExpectScreenMatchesGolden(h.Console, "welcome_rules_colour_mouse");
}

// --- The answers ---

// Names each case of a table after its `Name` field.
struct CaseName {
  // A template, so that one functor serves each parameter struct here that has a Name. GoogleTest
  // needs these names to be unique within a suite and free of spaces.
  template <class Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& p) const {
    return p.param.Name;
  }
};

using Script = std::function<void(ScriptedConsole&)>;

// The lambda keeps its own copy of the string, because the script runs long after the table of
// cases was built.
Script Keys(std::string keys) {
  return [keys](ScriptedConsole& c) { c.Type(keys); };
}
// For keys given by their code, such as Enter.
Script KeyCode(int code) {
  return [code](ScriptedConsole& c) { c.Key(code); };
}
// The tables below use 1 for the left button, 2 for the right and 4 for the middle one. The place
// of the click is the same for all of them.
Script Button(int button) {
  return [button](ScriptedConsole& c) { c.Click(40, 19, button); };
}
// Takes a scan code, since a function key has no character that Type could send.
Script FunctionKey(int scanCode) {
  return [scanCode](ScriptedConsole& c) { c.Function(scanCode); };
}

// The answers to successive waits, each a second after the one before. A
// button step that followed a key at once would be read in the same poll
// as the key and override it, as a real button pressed with a key does.
class Answers {
 public:
  explicit Answers(ScriptedConsole& console) : console_(console) {}
  Answers& Then(const Script& answer) {
    // Added before the answer is queued, so the first comes at 1000 ms, the second at 2000 ms and
    // so on. That is longer than the 700 ms the screen spends on an answer, 200 for the read and
    // 500 for the pause, so a wait has begun before its answer arrives.
    at_ms_ += 1000;
    console_.At(at_ms_);
    answer(console_);
    return *this;
  }

 private:
  // A reference, so the console has to outlive this object; the harness in each test does.
  ScriptedConsole& console_;
  long at_ms_ = 0;
};

struct DisplayCase {
  const char* Name;
  Script Answer;
  bool Colour;
  friend void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.Name; }
};

class WelcomeDisplayChoice : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(WelcomeDisplayChoice, SetsTheModeAndItsColours) {
  Harness h;
  h.Console.WithMouse();
  h.State.MousePresent = true;
  h.State.ColourMode = !GetParam().Colour;                     // so the answer has to change it
  Answers(h.Console).Then(GetParam().Answer).Then(Keys("x"));  // "x" starts the game
  // True means that the game is to start; WelcomeQuit below covers the false result of F10.
  EXPECT_TRUE(WelcomeScreen(h.State));
  EXPECT_EQ(h.State.ColourMode, GetParam().Colour);
  // The flag alone is not enough: the colours must have been replaced too. The message background
  // is 6 in the colour scheme and 15 in the black and white one.
  EXPECT_EQ(h.State.Colours.MessageBack, GetParam().Colour ? 6 : 15) << "scheme not applied";
  EXPECT_FALSE(h.State.RulesRead);
}

// Only "a" and "A" choose black and white; the other answers listed, buttons and function keys
// included, choose colour. In " a" the space must be passed over: if it counted as an answer the
// mode would be colour, and the "a" would go to the next question.
INSTANTIATE_TEST_SUITE_P(Answers, WelcomeDisplayChoice,
                         ::testing::Values(DisplayCase{"LowerA", Keys("a"), false},
                                           DisplayCase{"UpperA", Keys("A"), false},
                                           DisplayCase{"LowerC", Keys("c"), true},
                                           DisplayCase{"Q", Keys("q"), true},
                                           DisplayCase{"Enter", KeyCode(kEnter), true},
                                           DisplayCase{"Digit", Keys("7"), true},
                                           DisplayCase{"Zero", Keys("0"), true},
                                           DisplayCase{"LeftButton", Button(1), true},
                                           DisplayCase{"RightButton", Button(2), true},
                                           DisplayCase{"MiddleButton", Button(4), true},
                                           DisplayCase{"FunctionKey", FunctionKey(scan::kF3), true},
                                           DisplayCase{"SpaceIsNoAnswer", Keys(" a"), false}),
                         CaseName());

struct RulesCase {
  const char* Name;
  Script Answer;
  bool Rules;
  friend void PrintTo(const RulesCase& c, std::ostream* os) { *os << c.Name; }
};

class WelcomeRulesOrStart : public ::testing::TestWithParam<RulesCase> {};

TEST_P(WelcomeRulesOrStart, ShowsTheRulesOnlyWhenAskedFor) {
  Harness h;
  h.Console.WithMouse();
  h.State.MousePresent = true;
  Answers answers(h.Console);
  answers.Then(Keys("c")).Then(GetParam().Answer);
  // The rules page adds a third wait. Without this key the script would run out there and the call
  // would throw.
  if (GetParam().Rules) answers.Then(Keys("x"));  // ends the rules page
  WelcomeScreen(h.State);
  EXPECT_EQ(h.State.RulesRead, GetParam().Rules);
  // A click is a press followed by a release. When a button is the last answer, the screen may
  // return after the press with the release still queued.
  EXPECT_LE(h.Console.StepsLeft(), 1U) << "at most a button's release is left unread";
  // Comparing with position 0 takes in the indent. The welcome title also ends in PEGWARREN but
  // has other words before it, so it does not match.
  const bool rulesOnScreen = h.Console.Row(1).find("                            PEGWARREN") == 0;
  EXPECT_EQ(rulesOnScreen, GetParam().Rules) << h.Console.TextDump();
}

// "s", "S" and the left button ask for the rules; the other answers start the game. In " s" the
// space is skipped and the "s" still decides, so the result is true.
INSTANTIATE_TEST_SUITE_P(Answers, WelcomeRulesOrStart,
                         ::testing::Values(RulesCase{"LowerS", Keys("s"), true},
                                           RulesCase{"UpperS", Keys("S"), true},
                                           RulesCase{"LeftButton", Button(1), true},
                                           RulesCase{"RightButton", Button(2), false},
                                           RulesCase{"MiddleButton", Button(4), false},
                                           RulesCase{"Enter", KeyCode(kEnter), false},
                                           RulesCase{"X", Keys("x"), false},
                                           RulesCase{"C", Keys("C"), false},
                                           RulesCase{"FunctionKey", FunctionKey(scan::kF2), false},
                                           RulesCase{"SpaceIsNoAnswer", Keys(" s"), true}),
                         CaseName());

struct RulesEndCase {
  const char* Name;
  Script Answer;
  friend void PrintTo(const RulesEndCase& c, std::ostream* os) { *os << c.Name; }
};

class WelcomeRulesPageEnd : public ::testing::TestWithParam<RulesEndCase> {};

TEST_P(WelcomeRulesPageEnd, AnyEventButSpaceEndsThePage) {
  Harness h;
  h.Console.WithMouse();
  h.State.MousePresent = true;
  // "c" and "s" lead to the rules page, and the tested answer is the third. Returning without
  // ScriptEnded is itself the proof that it ended the page.
  Answers(h.Console).Then(Keys("c")).Then(Keys("s")).Then(GetParam().Answer);
  WelcomeScreen(h.State);
  EXPECT_TRUE(h.State.RulesRead);
  // The page stays up for the next screen to clear.
  EXPECT_EQ(h.Console.Text(1, 23, 50), "                    PRESS A LETTER KEY OR A BUTTON");
}

INSTANTIATE_TEST_SUITE_P(Events, WelcomeRulesPageEnd,
                         ::testing::Values(RulesEndCase{"Letter", Keys("x")},
                                           RulesEndCase{"Digit", Keys("3")},
                                           RulesEndCase{"Enter", KeyCode(kEnter)},
                                           RulesEndCase{"FunctionKey", FunctionKey(scan::kF3)},
                                           RulesEndCase{"LeftButton", Button(1)},
                                           RulesEndCase{"RightButton", Button(2)}),
                         CaseName());

TEST(WelcomeRulesPage, SpaceDoesNotEndIt) {
  Harness h;
  // The space is read and ignored, so the page waits again and finds the script empty.
  h.Console.Type("cs ");
  EXPECT_THROW(WelcomeScreen(h.State), ScriptEnded);
  // Tells this throw from one at an earlier wait: the space must have been taken from the script.
  EXPECT_TRUE(h.Console.ScriptDone());
}

// --- Quitting ---

struct QuitCase {
  const char* Name;
  const char* Before;  // the answers before F10
  // Quitting does not clear the flag: it stays true if the rules were already open when F10 came.
  bool RulesRead;
  int LastRowShown;  // rows below it are still blank
  long NowMs;        // 200 ms per read and 500 ms after each answer before
  friend void PrintTo(const QuitCase& c, std::ostream* os) { *os << c.Name; }
};

class WelcomeQuit : public ::testing::TestWithParam<QuitCase> {};

TEST_P(WelcomeQuit, F10ReturnsAtOnce) {
  Harness h;
  // An empty Before queues nothing, which makes F10 the answer to the first wait.
  h.Console.Type(GetParam().Before).Function(scan::kF10);
  EXPECT_FALSE(WelcomeScreen(h.State));
  EXPECT_EQ(h.State.RulesRead, GetParam().RulesRead);
  // The flag must be cleared on the quit path too, not only when the game starts.
  EXPECT_FALSE(h.State.WelcomeShowing);
  EXPECT_TRUE(h.Console.ScriptDone());
  EXPECT_EQ(h.Console.Now(), GetParam().NowMs) << "no pause after the quit";
  // The last expected row must hold text and those below it none, which shows that F10 stopped the
  // screen before the next rows were drawn.
  EXPECT_NE(h.Console.Row(GetParam().LastRowShown).find_first_not_of(' '), std::string::npos);
  for (int y = GetParam().LastRowShown + 1; y <= 25; ++y)
    EXPECT_EQ(h.Console.Row(y), std::string(80, ' ')) << "row " << y;
  // No status line: row 7 is the welcome text's, in white on black.
  EXPECT_EQ(h.Console.CellAt(2, 7).Background(), 0);
  // Row 7 is where the game's status line goes, so a quit message would turn up there.
  EXPECT_EQ(h.Console.Text(1, 7, 80).find("About to Quit"), std::string::npos);
}

// F10 at the first wait costs one read, 200 ms. After "c" it is 2 * 200 + 500 = 900, and after
// "cs" it is 3 * 200 + 2 * 500 = 1600. A pause after F10 would add to these sums.
INSTANTIATE_TEST_SUITE_P(Waits, WelcomeQuit,
                         ::testing::Values(QuitCase{"DisplayChoice", "", false, 7, 200},
                                           QuitCase{"RulesOrStart", "c", false, 23, 900},
                                           QuitCase{"RulesPage", "cs", true, 23, 1600}),
                         CaseName());

// --- Function keys leave the welcome text alone ---

// A function key at a wait must leave the very screen that a plain answer
// leaves: no status line, no card table, no help area, the next rows in
// their places.
struct FunctionKeyCase {
  const char* Name;
  const char* PlainScript;  // the same answers with letters only
  std::function<void(ScriptedConsole&)> WithFunctionKey;
  friend void PrintTo(const FunctionKeyCase& c, std::ostream* os) { *os << c.Name; }
};

class WelcomeFunctionKey : public ::testing::TestWithParam<FunctionKeyCase> {};

TEST_P(WelcomeFunctionKey, CountsAsAnAnswerAndDrawsNothingOfTheGame) {
  // Two separate harnesses go through the same waits, one with letters and one with a function key
  // in place of a letter, and their final screens are compared.
  Harness plain, keyed;
  for (Harness* h : {&plain, &keyed}) {
    h->Console.WithMouse();
    h->State.MousePresent = true;
  }
  plain.Console.Type(GetParam().PlainScript);
  GetParam().WithFunctionKey(keyed.Console);
  WelcomeScreen(plain.State);
  WelcomeScreen(keyed.State);
  // The function key must have been used up as an answer. If it were only handled and the wait
  // went on, the script would run out and the call would throw.
  EXPECT_TRUE(keyed.Console.ScriptDone());
  EXPECT_EQ(keyed.State.RulesRead, plain.State.RulesRead);
  EXPECT_EQ(keyed.State.ColourMode, plain.State.ColourMode);
  EXPECT_EQ(keyed.Console.TextDump(), plain.Console.TextDump());
  // The text dump cannot show a region painted in the game's colours but left blank, so the
  // colours are compared separately.
  EXPECT_EQ(keyed.Console.ColourDump(), plain.Console.ColourDump());
}

// A function key at the first wait stands for "c", because any answer but "a" chooses colour. At
// the later waits it stands for the "x" that starts the game or ends the rules page. F4 is not in
// this table since it changes the colours, and the two screens would differ.
INSTANTIATE_TEST_SUITE_P(
    Waits, WelcomeFunctionKey,
    ::testing::Values(FunctionKeyCase{"SoundAtDisplayChoice", "cx",
                                      [](ScriptedConsole& c) { c.Function(scan::kF3).Type("x"); }},
                      FunctionKeyCase{"HelpAtDisplayChoice", "cx",
                                      [](ScriptedConsole& c) { c.Function(scan::kF1).Type("x"); }},
                      FunctionKeyCase{"RevealAtRulesOrStart", "cx",
                                      [](ScriptedConsole& c) { c.Type("c").Function(scan::kF2); }},
                      FunctionKeyCase{"ArrowAtRulesOrStart", "cx",
                                      [](ScriptedConsole& c) { c.Type("c").Function(scan::kUp); }},
                      // The rules page's last rows lie where the help area would be.
                      FunctionKeyCase{
                          "HelpOnRulesPage", "csx",
                          [](ScriptedConsole& c) { c.Type("cs").Function(scan::kF1); }}),
    CaseName());

TEST(WelcomeFunctionKeys, StillDoTheirWork) {
  Harness h;
  h.Console.Function(scan::kF3).Function(scan::kF2);
  // Read before the call, as the test asks for a change and not for a particular setting.
  const bool sound = h.State.SoundOn;
  WelcomeScreen(h.State);
  EXPECT_NE(h.State.SoundOn, sound);
  // F2 answers the second question and still switches reveal on; Peeked records that it was used.
  EXPECT_TRUE(h.State.RevealOn);
  EXPECT_TRUE(h.State.Peeked);
}

TEST(WelcomeFunctionKeys, ColourKeyAtTheSecondWaitCarriesIntoTheGame) {
  Harness h;
  // F4 does two things here: it switches from the colour just chosen to black and white, and as an
  // answer it starts the game.
  h.Console.Type("c").Function(scan::kF4);
  WelcomeScreen(h.State);
  EXPECT_FALSE(h.State.ColourMode);
  EXPECT_EQ(h.State.Colours.MessageBack, 15);
}

TEST(WelcomePauses, HalfASecondAfterEachOfTheFirstTwoAnswers) {
  Harness h;
  h.Console.Type("csx");
  WelcomeScreen(h.State);
  // Each answer's read pauses 200 ms; the first two answers 500 ms more.
  EXPECT_EQ(h.Console.Now(), 3 * 200 + 2 * 500);
}

// --- A display chosen beforehand (a setting, the command line, NO_COLOR) ---

TEST(WelcomeDisplayChosen, IsNotAskedAndItsRowsStayEmpty) {
  // Both values are tried because an option set to false is still a choice and must suppress the
  // question just as true does.
  for (const bool colour : {true, false}) {
    SCOPED_TRACE(colour ? "colour" : "black and white");
    Harness h(1, GameOptions{.Colour = colour});
    h.State.ColourMode = !colour;  // so the choice has to set it
    h.Console.Type("x");           // the only answer: the game starts
    WelcomeScreen(h.State);
    EXPECT_TRUE(h.Console.ScriptDone());
    EXPECT_FALSE(h.State.RulesRead);
    EXPECT_EQ(h.State.ColourMode, colour);
    EXPECT_EQ(h.State.Colours.MessageBack, colour ? 6 : 15) << "scheme not applied";
    // Only the title is kept from the first rows. Rows 4 to 7, which hold the display question,
    // are not listed and so must be blank; the later rows do not move up to fill them.
    std::vector<Row> rows = {FirstRows().front()};
    const std::vector<Row> second = SecondRows(false);
    rows.insert(rows.end(), second.begin(), second.end());
    // The mode passed is the chosen one, so in black and white the green offer on rows 14 and 15
    // is expected in white.
    ExpectScreen(h, rows, colour, /*hasCredit=*/true);
  }
}

TEST(WelcomeDisplayChosen, TheFirstKeyAnswersTheRulesQuestionAndF4StillSwitches) {
  Harness h(1, GameOptions{.Colour = false});
  // If the display were still asked for, "s" would answer that question and F4 the rules question,
  // so RulesRead would stay false. With the question skipped, "s" opens the rules, and F4 both
  // ends the page and turns the chosen black and white into colour.
  h.Console.Type("s").Function(scan::kF4);  // the rules, then F4 ends their page
  WelcomeScreen(h.State);
  EXPECT_TRUE(h.Console.ScriptDone());
  EXPECT_TRUE(h.State.RulesRead) << "the first key answered the second question";
  EXPECT_TRUE(h.State.ColourMode) << "F4 switched to colour";
}

}  // namespace
}  // namespace pegwarren
