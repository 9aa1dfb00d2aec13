/*
 * Puts the question of which card to play to a scripted person and checks what is chosen, refused
 * and shown. A test sets the hand with Hold and the pile with Pile, queues keys and clicks, and
 * calls Ask, which runs AskPlayerPlay and leaves the outcome in answer_ and why_. A refusal shows
 * its message for one or two pauses and then the question comes again, so one script can hold
 * several tries. A card, an allowed go, a quit or a take back ends the dialogue. The hand and pile
 * must be set before Ask, because both decide what is refused.
 */
#include "input/play_dialogue.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "flow/play_fixture.h"
#include "screen/card_table.h"
#include "screen/regions.h"

namespace pegwarren {
namespace {

using testing::MessageLines;
using testing::PlayTable;

// Screen cells of the person's row during the play: slot k from column
// 33 + 3k, the gap after the fourth card at 48, the "GO" label at 51.
constexpr int kRow = 19;
// Gives the first of a card's three columns. Slot 2 covers 39 to 41, so a click at SlotColumn(2) +
// 2 is on its last column, and slot 4 covers 45 to 47, just before the gap at 48.
int SlotColumn(int slot) {
  return 33 + 3 * slot;
}
constexpr int kGapColumn = 48, kGoColumn = 51;
// The bits by which the console reports its buttons, the same values that ReadEvent turns into L,
// R and M.
constexpr int kLeft = 1, kRight = 2, kMiddle = 4;

// A table with its labels drawn and a dialogue ready to run. The sound is on because ErrorTones
// counts refusals by the tones they make.
class PlayDialogue : public ::testing::Test {
 protected:
  PlayDialogue() {
    g_.SoundOn = true;
    DrawTableLabels(g_);
  }
  // The person's unplayed cards in slot order ("--" an empty slot).
  void Hold(const std::string& names) {
    testing::SetUnplayed(g_, kPerson, testing::MakeRow(names));
  }
  // The method hides the type of the same name, hence pegwarren::Pile inside. Slots count from 1.
  // For "TS JH 5C" the stream counts three names and fills slots 1 to 3; an empty string gives a
  // count of 0 and an empty pile.
  void Pile(const std::string& names) {
    const CardRow row = testing::MakeRow(names);
    pegwarren::Pile pile{};
    int count = 0;
    std::istringstream in(names);
    std::string name;
    while (in >> name) ++count;
    for (int slot = 1; slot <= count && slot <= 6; ++slot) pile[slot] = row[slot];
    testing::SetPile(g_, pile, count);
  }
  void WithMouse() {
    t_.Console.WithMouse();
    g_.MousePresent = true;
  }
  // True when the dialogue returned before the script ran out.
  bool Ask() {
    // A script that runs out is an expected outcome here: it leaves the prompt on the screen for
    // the test to read. answer_ and why_ are then not set by this call and must not be relied on.
    try {
      const SeatAnswer<PlayChoice> asked = AskPlayerPlay(g_, offered_);
      why_ = asked.Why;
      // -1 stands for a go but also for no choice at all, as after a quit or a take back. Only
      // why_ tells them apart, so a test that expects a go has to check it too.
      answer_ = asked.Chosen && !asked.Chosen->Go() ? asked.Chosen->Slot : -1;
    } catch (const ScriptEnded&) {
      return false;
    }
    return true;
  }
  // Counts only the 110 Hz tones, the pitch of the error cue, so other sounds do not disturb the
  // count. The comparison adds 1 or 0.
  int ErrorTones() const {
    int n = 0;
    for (const ToneEvent& tone : t_.Console.Tones()) n += tone.Hz == 110;
    return n;
  }
  std::string Messages() const { return MessageLines(t_.Console); }

  // t_ must stay declared before g_ and c_, which refer into it: members are set up in the order
  // of their declaration.
  PlayTable t_;
  Game& g_ = t_.State;
  int answer_ = 0;                    // the slot the dialogue gave back, -1 for go
  bool offered_ = false;              // the person has a choice of the deal to take back
  Reaction why_ = Reaction::kWentOn;  // how the dialogue ended
  ScriptedConsole& c_ = t_.Console;
};

// One whole dialogue: the table, the input and the outcome. Hand names the slots in order, so "5H
// TD -- KS" has its king in slot 4, and Slot counts the empty place too.
struct DialogueCase {
  const char* Name;
  const char* Hand;
  const char* Pile;
  bool Mouse;
  std::function<void(ScriptedConsole&)> Script;
  int Slot;                         // the result: 1..4, or -1 for go
  std::vector<std::string> Pauses;  // "MS: message lines" at each long pause
};

class PlayDialogueCases : public PlayDialogue,
                          public ::testing::WithParamInterface<DialogueCase> {};

TEST_P(PlayDialogueCases, AnswersAndRefusals) {
  const DialogueCase& d = GetParam();
  Hold(d.Hand);
  Pile(d.Pile);
  if (d.Mouse) WithMouse();
  d.Script(c_);
  // On failure the console's log is shown, as the script then ran out with the question still
  // open. Nothing after this line would mean anything without an answer.
  ASSERT_TRUE(Ask()) << t_.Console.LogText();
  EXPECT_EQ(answer_, d.Slot);
  EXPECT_EQ(why_, Reaction::kWentOn);  // a go is no quit
  EXPECT_EQ(t_.Console.AtPauses(), d.Pauses);
  // Each refusal sounds the error cue once; an answer clears the messages.
  int refusals = 0;
  // The search from position 0 finds the text only at the start of the entry. A refusal may leave
  // two entries, such as 750 and 1500 for a card past 31, but its first is the 750 one, so each
  // refusal counts once.
  for (const std::string& p : d.Pauses) refusals += p.rfind("750: ", 0) == 0;
  EXPECT_EQ(ErrorTones(), refusals);
  // A finished answer leaves the message area empty, whatever was refused on the way.
  EXPECT_EQ(Messages(), "");
  EXPECT_TRUE(c_.ScriptDone());
}

// The pile TS JH 5C counts 10 + 10 + 5 = 25, and a king makes it 35. The slashes join the lines of
// the message area.
const std::string kPast31 = "playing KS makes / count 35 / Try again / or enter \"go\"";
const std::string kBlank = "That's a blank / Try again";

// After a refusal both characters are asked for afresh: "qhtd" is QH refused, then TD taken from
// slot 2. A go is refused while some card still fits, so the king on 10 + 10 + 1 = 21 must be
// played, but at 25 a queen and a king are both too high and go is allowed. Mouse leaves the
// button down and is used where the press ends the dialogue; Click releases it, since a button
// still down would answer the next prompt as well.
INSTANTIATE_TEST_SUITE_P(
    Play, PlayDialogueCases,
    ::testing::Values(
        DialogueCase{
            "typed_card", "5H TD -- KS", "TS JH", false, [](auto& s) { s.Type("td"); }, 2, {}},
        DialogueCase{
            "capitals", "5H TD -- KS", "TS JH", false, [](auto& s) { s.Type("TD"); }, 2, {}},
        DialogueCase{"other_keys_ignored",
                     "5H TD -- KS",
                     "TS JH",
                     false,
                     [](auto& s) { s.Type("x1 0t0 x").Key(13).Type("d"); },
                     2,
                     {}},
        DialogueCase{"function_key_between_letters",
                     "5H TD -- KS",
                     "",
                     false,
                     [](auto& s) { s.Type("t").Function(scan::kF3).Type("d"); },
                     2,
                     {}},
        DialogueCase{"not_held",
                     "5H TD -- KS",
                     "",
                     false,
                     [](auto& s) { s.Type("qhtd"); },
                     2,
                     {"750: You don't have QH / try again"}},
        DialogueCase{"suit_first",
                     "5H TD -- KS",
                     "",
                     false,
                     [](auto& s) { s.Type("dttd"); },
                     2,
                     {"750: You don't have DT / try again"}},
        DialogueCase{"go_refused",
                     "5H TD -- KS",
                     "TS JH",
                     false,
                     [](auto& s) { s.Type("go5h"); },
                     1,
                     {"750: You can go!"}},
        // A king on 21 makes exactly 31, which may be played: no go yet.
        DialogueCase{"go_refused_at_exactly_31",
                     "KS -- -- --",
                     "TS JH AC",
                     false,
                     [](auto& s) { s.Type("goks"); },
                     1,
                     {"750: You can go!"}},
        DialogueCase{
            "go_accepted", "-- QH -- KS", "TS JH 5C", false, [](auto& s) { s.Type("go"); }, -1, {}},
        DialogueCase{"past_31",
                     "5H KS -- --",
                     "TS JH 5C",
                     false,
                     [](auto& s) { s.Type("ks5h"); },
                     1,
                     {"750: " + kPast31, "1500: " + kPast31}},
        DialogueCase{"past_31_then_go",
                     "KS -- -- --",
                     "TS JH 5C",
                     false,
                     [](auto& s) { s.Type("ksgo"); },
                     -1,
                     {"750: " + kPast31, "1500: " + kPast31}},
        DialogueCase{"right_button_on_a_card",
                     "5H TD -- KS",
                     "",
                     true,
                     [](auto& s) { s.Mouse(SlotColumn(2) + 2, kRow, kRight); },
                     2,
                     {}},
        DialogueCase{"right_button_on_the_last_card",
                     "5H TD -- KS",
                     "",
                     true,
                     [](auto& s) { s.Mouse(SlotColumn(4), kRow, kRight); },
                     4,
                     {}},
        DialogueCase{"right_button_on_a_played_card",
                     "5H TD -- KS",
                     "",
                     true,
                     [](auto& s) { s.Click(SlotColumn(3), kRow, kRight).Type("td"); },
                     2,
                     {"750: " + kBlank, "1000: " + kBlank}},
        DialogueCase{"right_button_on_the_gap",
                     "5H TD -- KS",
                     "",
                     true,
                     [](auto& s) { s.Click(kGapColumn, kRow, kRight).Type("td"); },
                     2,
                     {"750: " + kBlank, "1000: " + kBlank}},
        DialogueCase{"right_button_past_31",
                     "5H KS -- --",
                     "TS JH 5C",
                     true,
                     [](auto& s) { s.Click(SlotColumn(2), kRow, kRight).Type("5h"); },
                     1,
                     {"750: " + kPast31, "1500: " + kPast31}},
        DialogueCase{"go_label_refused",
                     "5H TD -- KS",
                     "",
                     true,
                     [](auto& s) { s.Click(kGoColumn + 1, kRow, kRight).Type("td"); },
                     2,
                     {"750: You can go!"}},
        DialogueCase{"go_label_accepted",
                     "-- QH -- KS",
                     "TS JH 5C",
                     true,
                     [](auto& s) { s.Mouse(kGoColumn, kRow, kRight); },
                     -1,
                     {}},
        DialogueCase{"left_and_middle_first_ignored",
                     "5H TD -- KS",
                     "",
                     true,
                     [](auto& s) {
                       // Neither button can begin an entry, so both clicks pass without a refusal,
                       // and the t after them is still the first character.
                       s.Click(SlotColumn(1), kRow, kLeft).Click(SlotColumn(1), kRow, kMiddle);
                       s.Type("td");
                     },
                     2,
                     {}},
        DialogueCase{"left_button_second",
                     "5H TD -- KS",
                     "",
                     true,
                     [](auto& s) {
                       // The click comes after the "t" has been taken up: a
                       // key and a button in one poll would give the button.
                       s.Type("t").At(100).Click(SlotColumn(1), kRow, kLeft).Type("td");
                     },
                     2,
                     {"750: You don't have TL / try again"}}),
    [](const auto& param_info) { return std::string(param_info.param.Name); });

TEST_F(PlayDialogue, PromptWithoutMouse) {
  Hold("5H TD -- KS");
  // Half a card keeps the dialogue waiting, so the script runs out and the prompt can be read with
  // its echo.
  c_.Type("t");
  EXPECT_FALSE(Ask());
  EXPECT_EQ(t_.Console.Text(MessageArea.X1, MessageArea.Y1, 17), "which card do you");
  EXPECT_EQ(t_.Console.Text(MessageArea.X1, MessageArea.Y1 + 1, 15), "want to play ? ");
  EXPECT_EQ(t_.Console.Text(MessageArea.X1, MessageArea.Y1 + 7, 10), "enter card");
  EXPECT_EQ(t_.Console.Text(MessageArea.X1, MessageArea.Y1 + 8, 2), "T ");  // the echo
  // The rows left blank between the question and "enter card" do not appear in the joined text,
  // nor does the space after the T.
  EXPECT_EQ(Messages(), "which card do you / want to play ? / enter card / T");
  EXPECT_EQ(t_.Console.Text(CardTable.X1 + 15, CardTable.Y1 + 10, 2), "GO");
  const Cell& label = t_.Console.CellAt(CardTable.X1 + 15, CardTable.Y1 + 10);
  EXPECT_EQ(label.Foreground(), g_.Colours.TableFore);
  EXPECT_EQ(label.Background(), g_.Colours.TableBack);
}

TEST_F(PlayDialogue, PromptWithMouse) {
  Hold("5H TD -- KS");
  WithMouse();
  c_.Type("t");
  EXPECT_FALSE(Ask());
  EXPECT_EQ(
      Messages(),
      "which card do you / want to play ? / use right button / to select or / enter card / T");
  EXPECT_EQ(t_.Console.Text(MessageArea.X1, MessageArea.Y1 + 7, 16), "use right button");
  // The two lines about the button push the entry down, so the echo stands at Y1 + 10 instead of
  // Y1 + 8.
  EXPECT_EQ(t_.Console.Text(MessageArea.X1, MessageArea.Y1 + 10, 1), "T");
}

// With sound off the refusals are silent, but each stands on the screen for
// the same pause as with sound on, so it can be read before the question
// comes again.
TEST_F(PlayDialogue, RefusalsAreSilentButStayAsLongWithSoundOff) {
  // Runs the same script on a new table each time, so that the clock, tones and pauses of one run
  // do not count in the other. It holds three refusals: QS is not held, go is refused on an empty
  // pile, and slot 3 is empty. Then TD is taken from slot 2.
  auto refusals = [](bool sound, std::vector<std::string>& pauses, long& ms) {
    PlayTable fresh;
    Game& game = fresh.State;
    game.SoundOn = sound;
    game.MousePresent = true;
    fresh.Console.WithMouse();
    DrawTableLabels(game);
    testing::SetUnplayed(game, kPerson, testing::MakeRow("5H TD -- KS"));
    // The click comes late, so that no key shares a poll with it.
    fresh.Console.Type("qsgo").At(10'000).Click(SlotColumn(3), kRow, kRight).Type("td");
    EXPECT_EQ(AskPlayerPlay(game, false).Chosen->Slot, 2);
    // Tones must be missing exactly when the sound is off. The run with sound on shows that the
    // script does make some.
    EXPECT_EQ(fresh.Console.Tones().empty(), !sound);
    pauses = fresh.Console.AtPauses();
    ms = fresh.Console.Now();
  };
  std::vector<std::string> on, off;
  long onMs = 0, offMs = 0;
  refusals(true, on, onMs);
  refusals(false, off, offMs);
  EXPECT_EQ(off, (std::vector<std::string>{"750: You don't have QS / try again", "750: You can go!",
                                           "750: " + kBlank, "1000: " + kBlank}));
  EXPECT_EQ(off, on);
  // Equal pauses could still hide a difference elsewhere, so the total time is compared too.
  EXPECT_EQ(offMs, onMs);
}

TEST_F(PlayDialogue, F10ReturnsAtOnceLeavingThePrompt) {
  // F10 is tried at both places where the dialogue reads a character, as each has to pass the quit
  // on. One without it would wait on, and the script would run out with an exception.
  for (const bool second : {false, true}) {
    SCOPED_TRACE(second ? "as the second character" : "as the first character");
    PlayTable fresh;
    Game& game = fresh.State;
    testing::SetUnplayed(game, kPerson, testing::MakeRow("TD"));
    if (second) fresh.Console.Type("t");
    fresh.Console.Function(scan::kF10);
    EXPECT_EQ(AskPlayerPlay(game, false).Why, Reaction::kQuit);
    EXPECT_TRUE(fresh.Console.ScriptDone());
    // An answer clears the message area, but a quit must leave the question standing.
    EXPECT_NE(MessageLines(fresh.Console).find("which card do you"), std::string::npos);
  }
}

// A right button still held on the gap when the script ends is refused
// again at every prompt; the test ends at once with the refusal shown
// rather than run until its timeout.
TEST_F(PlayDialogue, AButtonHeldOnTheGapPastTheScriptStallsWithTheScreenShown) {
  Hold("5H TD -- KS");
  WithMouse();
  // There is no release, so the button is down at every prompt and the same refusal repeats. The
  // script never runs dry in a wait for input; the console reports a stall instead.
  c_.Mouse(kGapColumn, kRow, kRight);
  try {
    (void)AskPlayerPlay(g_, false);
    FAIL() << "the dialogue took the gap";
  } catch (const ScriptStalled& e) {
    // The exception's text carries the screen, so the refusal that kept repeating can be read from
    // the failure itself.
    EXPECT_NE(std::string(e.what()).find("That's a blank"), std::string::npos) << e.what();
  }
}

// The result is the card's place in the row, with empty slots counted: TD is in slot 3 though it
// is the second card held. 0 means no such card, which is why DT, with the suit first, and GO both
// give 0.
TEST(FindPlayEntry, MatchesValueThenSuitOnlyOnHeldCards) {
  testing::Harness h;
  Game& g = h.State;
  testing::SetUnplayed(g, kPerson, testing::MakeRow("5H -- TD KS"));
  const struct {
    const char* Entry;
    int Slot;
  } cases[] = {{"TD", 3}, {"KS", 4}, {"5H", 1}, {"DT", 0}, {"  ", 0}, {"GO", 0}, {"QH", 0}};
  for (const auto& e : cases) {
    EXPECT_EQ(FindPlayEntry(g, e.Entry), e.Slot) << e.Entry;
  }
}

}  // namespace
}  // namespace pegwarren

namespace pegwarren {
namespace {

TEST_F(PlayDialogue, TakeBackWithNothingToTakeBackRingsTheBellAndWaitsOn) {
  Hold("5H TD -- KS");
  // The bell sounds once and the question stays open, so the td that follows is still read as a
  // whole entry and gives slot 2.
  offered_ = false;  // the person has chosen nothing in this deal
  c_.Type("u").Type("td");
  ASSERT_TRUE(Ask());
  EXPECT_EQ(ErrorTones(), 1);
  EXPECT_EQ(answer_, 2);
  EXPECT_EQ(why_, Reaction::kWentOn);
}

TEST_F(PlayDialogue, TakeBackWhereOfferedEndsTheDialogueAsAQuitDoes) {
  Hold("5H TD -- KS");
  offered_ = true;
  // Nothing follows the U in the script, so Ask can return true only if this one key ends the
  // dialogue. No tone may sound, as it is not a refusal.
  c_.Type("U");
  ASSERT_TRUE(Ask());
  EXPECT_EQ(why_, Reaction::kTakeBack);
  EXPECT_EQ(ErrorTones(), 0);
  EXPECT_TRUE(c_.ScriptDone());
}

TEST_F(PlayDialogue, TheTakeBackKeyAsTheSecondLetterIsPassedOver) {
  Hold("5H TD -- KS");
  offered_ = true;
  // A take back counts only as the first character. Here the u comes after the t and is skipped
  // even though a take back is offered, and the d completes TD in slot 2.
  c_.Type("tud");
  ASSERT_TRUE(Ask());
  EXPECT_EQ(answer_, 2);
  EXPECT_EQ(why_, Reaction::kWentOn);
}

}  // namespace
}  // namespace pegwarren
