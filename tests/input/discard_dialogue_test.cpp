#include "input/discard_dialogue.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "screen/card_table.h"
#include "support/deal_fixture.h"
#include "support/golden.h"
#include "support/harness.h"
#include "support/test_names.h"

namespace pegwarren {
namespace {

using testing::ExpectScreenMatchesGolden;
using testing::MakeRow;

// A refusal is answered in the message area and the prompt is written
// afresh right after the tone, so this console keeps what the message area
// showed at every error tone.
class ToneWatchingConsole : public ScriptedConsole {
 public:
  void ToneOn(int hz) override {
    ScriptedConsole::ToneOn(hz);
    if (hz == 110) Refusals.push_back(MessageLines());
  }
  void Delay(int ms) override {
    if (ms >= kErrorCueMs) LongPauses.push_back(MessageLines());
    ScriptedConsole::Delay(ms);
  }

  // Lines 1..11 of the message area, blanks at the right dropped.
  std::vector<std::string> MessageLines() const {
    std::vector<std::string> lines;
    for (int row = MessageArea.Y1; row <= MessageArea.Y2; ++row) {
      std::string text = Text(MessageArea.X1, row, MessageArea.Width());
      text.erase(text.find_last_not_of(' ') + 1);
      lines.push_back(text);
    }
    return lines;
  }

  std::vector<std::vector<std::string>> Refusals;
  std::vector<std::vector<std::string>> LongPauses;  // the message area at each
};

// The person holds 3S 5H 7C TD JS KH (sorted); the computer's two cards are
// already in the crib, and the table shows both, as when the dialogue starts.
class DiscardDialogueTest : public ::testing::Test {
 protected:
  DiscardDialogueTest() : game_(console_) {
    ApplyColourScheme(game_);
    game_.SoundOn = true;
    testing::SetComputerDeals(game_, true);
    testing::SetHand(game_, kPerson, MakeRow(kHand));
    testing::SetHand(game_, kComputer, MakeRow("4C 6D QC QD"));
    testing::SetCrib(game_, MakeRow("2C 9D"));
  }

  void UseMouse() {
    console_.WithMouse();
    game_.MousePresent = true;
  }

  // Screen column of the middle of the person's hand slot k (row 19).
  static int SlotColumn(int k) { return 34 + 3 * k; }

  void Run() {
    DrawTableLabels(game_);
    ShowHands(game_);
    ended_ = DiscardDialogue(game_);
  }
  Reaction ended_ = Reaction::kWentOn;

  std::string MessageLine(int line) const { return console_.MessageLines()[line - 1]; }
  std::string HandRow() const { return console_.Text(36, 19, 18); }
  std::string CribLine(int line) const { return console_.Text(36, 8 + line, 12); }
  int ErrorTones() const {
    int n = 0;
    for (const ToneEvent& t : console_.Tones()) n += t.Hz == 110;
    return n;
  }

  static constexpr const char* kHand = "3S 5H 7C TD JS KH";
  ToneWatchingConsole console_;
  Game game_;
};

// --- Naming both cards ---

struct CribCase {
  bool ComputerDeals;
  bool RevealOn;
  int CribLine;
  const char* CribText;
};

class DiscardCribLineTest : public DiscardDialogueTest,
                            public ::testing::WithParamInterface<CribCase> {};

TEST_P(DiscardCribLineTest, TypedNamesGoToCribSlotsThreeAndFour) {
  const CribCase& c = GetParam();
  testing::SetComputerDeals(game_, c.ComputerDeals);
  game_.RevealOn = c.RevealOn;
  std::vector<std::string> secondPrompt;
  std::string handAtSecondPrompt;
  console_.Type("td").OnWait([&](ScriptedConsole&) {
    if (secondPrompt.empty() && testing::CribOnTable(game_)[3].Pips != 0) {
      secondPrompt = console_.MessageLines();
      handAtSecondPrompt = HandRow();
    }
  });
  console_.At(10'000).Type("3s");  // late, so the game waits at the second prompt

  Run();

  EXPECT_EQ(testing::CribOnTable(game_), MakeRow("2C 9D TD 3S"));
  EXPECT_EQ(game_.Discarding.Hand, MakeRow("-- -- 5H 7C JS KH"));
  // After the first card the hand is redrawn with its empty slot first.
  EXPECT_EQ(handAtSecondPrompt, "   3♠ 5♥ 7♣ J♠ K♥ ");
  EXPECT_EQ(HandRow(), "      5♥ 7♣ J♠ K♥ ");
  ASSERT_EQ(secondPrompt.size(), 11u);
  EXPECT_EQ(secondPrompt[0], "which is the second");
  EXPECT_EQ(secondPrompt[1], "card you wish to put");
  EXPECT_EQ(secondPrompt[2], "in the crib ?");
  EXPECT_EQ(secondPrompt[3], "");
  EXPECT_EQ(secondPrompt[4], "Enter card");
  EXPECT_EQ(secondPrompt[5], "");  // no mouse, no mouse line

  EXPECT_EQ(CribLine(c.CribLine), c.CribText);
  const int otherLine = c.CribLine == kComputerCribLine ? kPlayerCribLine : kComputerCribLine;
  EXPECT_EQ(CribLine(otherLine), std::string(12, ' '));
  const Cell& third = console_.CellAt(42, 8 + c.CribLine);
  EXPECT_EQ(third.Foreground(),
            c.RevealOn ? game_.Colours.RedSuitFore : game_.Colours.CardBackFore);
  EXPECT_EQ(third.Background(), game_.Colours.TableBack);

  EXPECT_EQ(ErrorTones(), 0);
  EXPECT_TRUE(console_.ScriptDone());
  // Both areas are left clear for what follows.
  for (int line = 1; line <= 11; ++line) EXPECT_EQ(MessageLine(line), "") << line;
  EXPECT_EQ(console_.Row(21), std::string(80, ' '));
}

INSTANTIATE_TEST_SUITE_P(Dealers, DiscardCribLineTest,
                         ::testing::Values(CribCase{true, false, kComputerCribLine, "** ** ** ** "},
                                           CribCase{false, false, kPlayerCribLine, "** ** ** ** "},
                                           CribCase{true, true, kComputerCribLine, "2♣ 9♦ T♦ 3♠ "},
                                           CribCase{false, true, kPlayerCribLine, "2♣ 9♦ T♦ 3♠ "}),
                         [](const auto& p) {
                           return std::string(p.param.ComputerDeals ? "ComputerDeals"
                                                                    : "PersonDeals") +
                                  (p.param.RevealOn ? "Revealed" : "Hidden");
                         });

TEST_F(DiscardDialogueTest, RightClicksPickTheCardUnderThePointer) {
  UseMouse();
  std::vector<std::string> firstPrompt;
  console_.OnWait([&](ScriptedConsole&) {
    if (firstPrompt.empty()) firstPrompt = console_.MessageLines();
  });
  // The ten of diamonds in slot 4, then the jack of spades, which has moved
  // to slot 5 once the hand has closed up behind the ten.
  console_.At(1000).Click(SlotColumn(4), 19, 2).Click(SlotColumn(5), 19, 2);

  Run();

  EXPECT_EQ(testing::CribOnTable(game_), MakeRow("2C 9D TD JS"));
  EXPECT_EQ(HandRow(), "      3♠ 5♥ 7♣ K♥ ");
  ASSERT_FALSE(firstPrompt.empty());
  EXPECT_EQ(firstPrompt[0], "which is the first");
  EXPECT_EQ(firstPrompt[5], "or use right button");
  EXPECT_EQ(ErrorTones(), 0);
}

// The sixth card is picked like the others: on its rank, on its suit, or
// right of the hand, where the pointer is held at the hand's last cell.
// Once the king has gone the hand closes up and the jack is sixth.
TEST_F(DiscardDialogueTest, RightClicksPickTheSixthCard) {
  for (const auto& [first, second] : {std::pair{51, 52}, std::pair{52, 51}, std::pair{58, 79}}) {
    ToneWatchingConsole fresh;
    Game g(fresh);
    ApplyColourScheme(g);
    g.MousePresent = true;
    fresh.WithMouse();
    testing::SetHand(g, kPerson, MakeRow(kHand));
    testing::SetCrib(g, MakeRow("2C 9D"));
    fresh.At(1000).Click(first, 19, 2).At(5000).Click(second, 19, 2);
    (void)DiscardDialogue(g);
    EXPECT_EQ(testing::CribOnTable(g), MakeRow("2C 9D KH JS"))
        << "columns " << first << ", " << second;
  }
}

// A double right click on the ten lays away the ten alone: the second click
// comes while the dialogue pauses, before it asks for the second card, and
// so does not take the seven that slides under the pointer.
TEST_F(DiscardDialogueTest, ADoubleClickLaysAwayOneCard) {
  UseMouse();
  console_.DoubleClick(1000, SlotColumn(4), 19, 2).At(5000).Type("3s");

  Run();

  EXPECT_EQ(testing::CribOnTable(game_), MakeRow("2C 9D TD 3S"));
  EXPECT_TRUE(console_.ScriptDone());
  EXPECT_EQ(ErrorTones(), 0);
}

// Typed names wait 100 ms after the second letter and right clicks 200 ms
// after the name, on top of ReadEvent's own 200 ms after every event.
TEST_F(DiscardDialogueTest, PausesAfterEachName) {
  struct Case {
    const char* What;
    std::function<void(ScriptedConsole&)> Script;
    long Ms;
  };
  const std::vector<Case> cases = {
      {"typed", [](ScriptedConsole& s) { s.Type("td3s"); }, 2 * (200 + 200 + 100)},
      {"clicked",
       [](ScriptedConsole& s) { s.Click(SlotColumn(4), 19, 2).Click(SlotColumn(2), 19, 2); },
       2 * (200 + 200)},
  };
  for (const Case& c : cases) {
    ToneWatchingConsole fresh;
    Game g(fresh);
    ApplyColourScheme(g);
    g.MousePresent = true;
    fresh.WithMouse();
    testing::SetHand(g, kPerson, MakeRow(kHand));
    c.Script(fresh);
    (void)DiscardDialogue(g);
    EXPECT_EQ(fresh.Now(), c.Ms) << c.What;
    EXPECT_EQ(testing::CribOnTable(g)[3].Name(), "TD") << c.What;
  }
}

// --- Refusals: each is answered, sounds the error cue and asks again ---

// With sound off every refusal stands for the error cue's pause all the
// same, showing what it showed with the tone.
TEST(DiscardRefusals, StayOnTheScreenAsLongWithSoundOff) {
  std::vector<std::vector<std::string>> atTones, atSilentPauses;
  long onMs = 0, offMs = 0;
  for (const bool sound : {true, false}) {
    ToneWatchingConsole console;
    Game g(console);
    ApplyColourScheme(g);
    g.SoundOn = sound;
    g.MousePresent = true;
    console.WithMouse();
    testing::SetHand(g, kPerson, MakeRow("3S 5H 7C TD JS KH"));
    // No such card; the ten; the blank the ten left (slot 1 once the hand
    // has closed up); the ten again; then the three.
    // Each comes late, so no key shares a poll with the click.
    console.Type("qstd").At(10'000).Click(37, 19, 2).At(20'000).Type("td3s");
    (void)DiscardDialogue(g);
    EXPECT_EQ(testing::CribOnTable(g)[4].Name(), "3S");
    if (sound) {
      atTones = console.Refusals;
      onMs = console.Now();
    } else {
      atSilentPauses = console.LongPauses;
      offMs = console.Now();
      EXPECT_TRUE(console.Tones().empty());
    }
  }
  EXPECT_EQ(atTones.size(), 5u);
  EXPECT_EQ(atSilentPauses, atTones);
  EXPECT_EQ(offMs, onMs);
}

struct RefusalCase {
  const char* What;
  bool Mouse;
  std::function<void(ScriptedConsole&)> Script;                   // ends with a good pair
  std::vector<std::vector<std::pair<int, std::string>>> AtTones;  // lines shown
  const char* Crib;  // the person's two cards in the end
};

class DiscardRefusalTest : public DiscardDialogueTest,
                           public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(DiscardRefusalTest, AnswersInTheMessageAreaAndAsksAgain) {
  const RefusalCase& c = GetParam();
  SCOPED_TRACE(c.What);
  if (c.Mouse) UseMouse();
  c.Script(console_);

  Run();

  ASSERT_EQ(console_.Refusals.size(), c.AtTones.size());
  EXPECT_EQ(ErrorTones(), static_cast<int>(c.AtTones.size()));
  for (std::size_t i = 0; i < c.AtTones.size(); ++i)
    for (const auto& [line, text] : c.AtTones[i])
      EXPECT_EQ(console_.Refusals[i][line - 1], text) << "tone " << i + 1 << ", line " << line;
  EXPECT_EQ(testing::CribOnTable(game_).at(3).Name() + testing::CribOnTable(game_).at(4).Name(),
            c.Crib);
  EXPECT_TRUE(console_.ScriptDone());
}

auto Typed(std::string keys) {
  return [keys](ScriptedConsole& s) { s.Type(keys); };
}

INSTANTIATE_TEST_SUITE_P(
    Entries, DiscardRefusalTest,
    ::testing::Values(
        RefusalCase{
            "a card not held", false, Typed("ahtd3s"), {{{4, "AH"}, {5, "try again"}}}, "TD3S"},
        RefusalCase{
            "suit letter first", false, Typed("dttd3s"), {{{4, "DT"}, {5, "try again"}}}, "TD3S"},
        RefusalCase{"go", false, Typed("gotd3s"), {{{4, "GO"}, {5, "try again"}}}, "TD3S"},
        // The name survives the refusal of the first card: 3S is then fine.
        RefusalCase{"a card not held at the second card",
                    false,
                    Typed("tdqh3s"),
                    {{{1, "which is the second"}, {4, "QH"}, {5, "try again"}}},
                    "TD3S"},
        RefusalCase{"the same card twice",
                    false,
                    Typed("tdtd3s"),
                    {{{4, "TD"}, {5, "You have already"}, {6, "discarded that card"}},
                     {{5, "You have already"}, {6, "discarded that card"}, {7, "try again"}}},
                    "TD3S"},
        // Picked by the mouse, then typed again: the echo is overwritten.
        RefusalCase{
            "a clicked card named again",
            true,
            [](ScriptedConsole& s) { s.Click(46, 19, 2).Type("td3s"); },
            {{{4, "TD"}, {5, "You have already"}, {6, "discarded that card"}}, {{7, "try again"}}},
            "TD3S"},
        // Slot 1 is empty once the first card is gone.
        RefusalCase{"a click on an empty slot",
                    true,
                    [](ScriptedConsole& s) { s.Type("td").At(10'000).Click(37, 19, 2).Type("3s"); },
                    {{{4, "can't it's a blank!"}},
                     // The blank over its first column, then "try again ".
                     {{4, "try again  a blank!"}}},
                    "TD3S"},
        // Lower-case keys, digits outside the names and the space bar do
        // nothing; a right click in place of the second letter is "R".
        RefusalCase{
            "a click in place of the second letter",
            true,
            [](ScriptedConsole& s) { s.Type("t1 ").At(10'000).Click(40, 19, 2).Type("td3s"); },
            {{{4, "TR"}, {5, "try again"}}},
            "TD3S"},
        RefusalCase{"a function key between the letters",
                    false,
                    [](ScriptedConsole& s) { s.Type("t").Function(scan::kLeft).Type("htd3s"); },
                    // The second letter lands over the first; the name is TH.
                    {{{4, "H"}, {5, "try again"}}},
                    "TD3S"}),
    NameFromWhat());

TEST_F(DiscardDialogueTest, DiscardByNameNeverLaysAwayAnEmptySlot) {
  testing::SetHand(game_, kPerson, MakeRow("-- 3S 5H 7C JS KH"));
  SelectMessageArea(game_);
  EXPECT_FALSE(DiscardByName(game_, "  ", 1));
  EXPECT_EQ(testing::CribOnTable(game_)[3], BlankCard);
  EXPECT_EQ(MessageLine(1), "try again");
  EXPECT_EQ(ErrorTones(), 1);
  EXPECT_EQ(game_.Discarding.Hand, MakeRow("-- 3S 5H 7C JS KH"));
}

// --- Buttons that name no card ---

TEST_F(DiscardDialogueTest, LeftAndMiddleClicksMoveNothing) {
  UseMouse();
  struct Seen {
    long At;
    std::vector<std::string> Lines;
  };
  std::vector<Seen> waits;
  console_.OnWait([&](ScriptedConsole&) {
    waits.push_back({console_.Now(), console_.MessageLines()});
  });
  // Each step comes late, so the game is seen waiting between them.
  console_.At(1000).Click(SlotColumn(4), 19, 1).At(2000).Click(SlotColumn(4), 19, 4);
  console_.At(3000).Type("td");
  console_.At(5000).Click(SlotColumn(2), 19, 1).At(6000).Click(SlotColumn(2), 19, 4);
  console_.At(7000).Type("3s");

  Run();

  EXPECT_EQ(testing::CribOnTable(game_), MakeRow("2C 9D TD 3S"));
  EXPECT_EQ(ErrorTones(), 0);
  EXPECT_TRUE(console_.ScriptDone());
  // After each click the same question stands, with nothing echoed or
  // refused: the first card before the typed "td", the second after it.
  int afterClicks = 0;
  for (const Seen& w : waits) {
    const bool first = w.At > 1000 && w.At<3000, second = w.At> 5000 && w.At < 7000;
    if (!first && !second) continue;
    ++afterClicks;
    EXPECT_EQ(w.Lines[0], first ? "which is the first" : "which is the second") << w.At;
    for (int line = 4; line <= 11; ++line)
      EXPECT_EQ(w.Lines[line - 1],
                line == 6 ? "or use right button" : (line == 5 ? "Enter card" : ""))
          << w.At << " line " << line;
  }
  EXPECT_GE(afterClicks, 4);
}

// --- Function keys ---

TEST_F(DiscardDialogueTest, HelpAtTheFirstCardShowsTheAdvice) {
  std::vector<std::string> helpLine;
  int scoreTotalAtAdvice = -1;
  console_.Function(scan::kF1).OnWait([&](ScriptedConsole&) {
    if (helpLine.empty() && game_.Helped) {
      helpLine.push_back(console_.Text(2, 21, 61));
      // The score table's total, at its value column.
      scoreTotalAtAdvice = std::stoi(console_.Text(ScoreTable.X1 + 12, ScoreTable.Y1 + 8, 3));
    }
  });
  // The person then picks other cards than the advice.
  console_.At(10'000).Type("td3s");

  Run();

  EXPECT_TRUE(game_.Helped);
  EXPECT_FALSE(game_.HelpOn);
  ASSERT_EQ(helpLine.size(), 1u);
  // The computer's crib: three fifteens kept in 5 T J K, and the three
  // and seven give the computer nothing.
  EXPECT_EQ(helpLine[0], "Discarding 3♠  and 7♣ scores 6 in hand and puts 0 in the crib");
  EXPECT_EQ(scoreTotalAtAdvice, 6);
  EXPECT_EQ(testing::CribOnTable(game_), MakeRow("2C 9D TD 3S"));
  EXPECT_EQ(console_.Row(21), std::string(80, ' '));  // cleared at the end
}

// The whole screen while the advice is up: the prompt, the hand and the
// face-down crib, the advice line and the kept hand's breakdown.
TEST_F(DiscardDialogueTest, AdviceScreenGolden) {
  UseMouse();
  bool compared = false;
  console_.Function(scan::kF1).OnWait([&](ScriptedConsole&) {
    if (!compared && game_.Helped) {
      ExpectScreenMatchesGolden(console_, "discard_advice");
      compared = true;
    }
  });
  console_.At(10'000).Function(scan::kF10);
  Run();
  EXPECT_TRUE(compared);
}

TEST_F(DiscardDialogueTest, HelpAtTheSecondCardOnlyTogglesHelp) {
  bool adviceSeen = false;
  console_.Type("td").Function(scan::kF1).OnWait([&](ScriptedConsole&) {
    adviceSeen = adviceSeen || console_.Text(2, 21, 10) == "Discarding";
  });
  console_.At(10'000).Type("3s");

  Run();

  EXPECT_FALSE(adviceSeen);
  EXPECT_FALSE(game_.Helped);
  EXPECT_TRUE(game_.HelpOn);  // left set for the play and the next deal
  EXPECT_EQ(testing::CribOnTable(game_), MakeRow("2C 9D TD 3S"));
}

TEST_F(DiscardDialogueTest, RevealTurnsTheCribCardsFaceUpAtOnce) {
  std::string cribAfterReveal;
  console_.Type("td").Function(scan::kF2).OnWait([&](ScriptedConsole&) {
    if (game_.RevealOn && cribAfterReveal.empty()) cribAfterReveal = CribLine(kComputerCribLine);
  });
  console_.At(10'000).Type("3s");

  Run();

  EXPECT_EQ(cribAfterReveal, "2♣ 9♦ T♦    ");
  EXPECT_EQ(CribLine(kComputerCribLine), "2♣ 9♦ T♦ 3♠ ");
  EXPECT_TRUE(game_.Peeked);
}

struct QuitCase {
  const char* What;
  std::function<void(ScriptedConsole&)> Script;
  const char* Crib;   // the person's crib slots when the dialogue returns
  const char* Line1;  // the message area is left as it was
};

class DiscardQuitTest : public DiscardDialogueTest,
                        public ::testing::WithParamInterface<QuitCase> {};

TEST_P(DiscardQuitTest, QuitReturnsAtOnce) {
  const QuitCase& c = GetParam();
  c.Script(console_);

  Run();

  EXPECT_EQ(ended_, Reaction::kQuit);
  EXPECT_TRUE(console_.ScriptDone());
  EXPECT_EQ(testing::CribOnTable(game_).at(3).Name() + testing::CribOnTable(game_).at(4).Name(),
            c.Crib);
  EXPECT_EQ(MessageLine(1), c.Line1);
  EXPECT_EQ(console_.Text(31, 7, 13), "About to Quit");
}

INSTANTIATE_TEST_SUITE_P(
    Reads, DiscardQuitTest,
    ::testing::Values(QuitCase{"first card", [](ScriptedConsole& s) { s.Function(scan::kF10); },
                               "    ", "which is the first"},
                      QuitCase{"second letter of the first card",
                               [](ScriptedConsole& s) { s.Type("t").Function(scan::kF10); }, "    ",
                               "which is the first"},
                      QuitCase{"second card",
                               [](ScriptedConsole& s) { s.Type("td").Function(scan::kF10); },
                               "TD  ", "which is the second"},
                      QuitCase{"second letter of the second card",
                               [](ScriptedConsole& s) { s.Type("td3").Function(scan::kF10); },
                               "TD  ", "which is the second"}),
    NameFromWhat());

}  // namespace
}  // namespace pegwarren

namespace pegwarren {
namespace {

// --- The take-back key ---

TEST_F(DiscardDialogueTest, TakeBackAtTheFirstCardRingsTheBellAndWaitsOn) {
  console_.Type("u").At(10'000).Type("td3s");
  std::string handAfterBell;
  console_.BeforeEachStep([&](ScriptedConsole&) {
    if (ErrorTones() == 1 && handAfterBell.empty()) handAfterBell = HandRow();
  });
  Run();
  EXPECT_EQ(ErrorTones(), 1);
  EXPECT_EQ(handAfterBell, "3♠ 5♥ 7♣ T♦ J♠ K♥ ");
  EXPECT_EQ(testing::CribOnTable(game_), MakeRow("2C 9D TD 3S"));
}

TEST_F(DiscardDialogueTest, TakeBackAtTheSecondCardBringsTheFirstBack) {
  game_.RevealOn = true;  // the crib's cards show face up
  std::vector<std::string> promptAfterTakeBack;
  std::string handAfterTakeBack, cribAfterTakeBack;
  console_.Type("td").At(10'000).Type("u");
  console_.At(20'000).Type("5h").At(30'000).Type("3s");
  console_.BeforeEachStep([&](ScriptedConsole& s) {
    if (s.Now() >= 20'000 && handAfterTakeBack.empty()) {
      handAfterTakeBack = HandRow();
      cribAfterTakeBack = CribLine(kComputerCribLine);
      promptAfterTakeBack = console_.MessageLines();
    }
  });
  Run();
  EXPECT_EQ(handAfterTakeBack, "3♠ 5♥ 7♣ T♦ J♠ K♥ ");  // as dealt, the ten in its place
  EXPECT_EQ(cribAfterTakeBack, "2♣ 9♦       ");
  ASSERT_FALSE(promptAfterTakeBack.empty());
  EXPECT_EQ(promptAfterTakeBack[0], "which is the first");
  EXPECT_EQ(testing::CribOnTable(game_), MakeRow("2C 9D 5H 3S"));
  EXPECT_EQ(game_.Discarding.Hand, MakeRow("-- -- 7C TD JS KH"));
  EXPECT_EQ(ErrorTones(), 0);
  EXPECT_EQ(ended_, Reaction::kWentOn);
}

// Between the two letters of a name the key is passed over like any other
// that names no card.
TEST_F(DiscardDialogueTest, TheTakeBackKeyBetweenLettersIsPassedOver) {
  console_.Type("tUd3s");
  Run();
  EXPECT_EQ(testing::CribOnTable(game_), MakeRow("2C 9D TD 3S"));
  EXPECT_EQ(ErrorTones(), 0);
}

}  // namespace
}  // namespace pegwarren
