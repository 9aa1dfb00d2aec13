// Typing a card's name with brisk play: Backspace and Escape remove the
// half-typed card, "10" is a ten, a key that names no card gets a short
// line; without brisk play the dialogues read keys exactly as before.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/game_engine.h"
#include "flow/play_fixture.h"
#include "input/discard_dialogue.h"
#include "input/play_dialogue.h"
#include "screen/card_table.h"
#include "screen/regions.h"
#include "state/pauses.h"
#include "support/deal_fixture.h"
#include "support/harness.h"
#include "support/play_position.h"

namespace pegwarren {
namespace {

using testing::Harness;
using testing::MakeRow;

constexpr int kBackspace = 8, kEscape = 27;
const std::string kRefusal = "not a card key: press a value, then a suit";

// An Escape on its own: the key after it comes later than an Escape and a
// digit would (else Escape 3 is F3).
void EscapeAlone(ScriptedConsole& c) {
  c.Key(kEscape).At(c.Now() + 60'000);
}

using Script = std::function<void(ScriptedConsole&)>;

struct EntryCase {
  const char* Name;
  Script Keys;
  // The cards in the crib after the keys, without and with brisk play.
  std::string Usual, Brisk;
};

// Runs the discard with the keys; the cards it laid away ("3S 5H", "3S",
// or "" for none) and whether the refusal line was ever shown.
std::pair<std::string, bool> Discard(const Script& keys, bool brisk) {
  Harness h(1, GameOptions{.Brisk = brisk});
  Game& g = h.State;
  ApplyColourScheme(g);
  testing::SetComputerDeals(g, true);
  testing::SetHand(g, kPerson, MakeRow("3S 5H 7C TD JS KH"));
  DrawTableLabels(g);
  ShowHands(g);
  bool refused = false;
  const auto look = [&](ScriptedConsole& c) {
    refused = refused || c.Text(HelpArea.X1, HelpArea.Y1, 77).find(kRefusal) != std::string::npos;
  };
  h.Console.BeforeEachStep(look);
  h.Console.OnWait(look);
  keys(h.Console);
  try {
    (void)DiscardDialogue(g);
  } catch (const ScriptEnded&) {
  }
  std::string laid;
  for (int card : {1, 2}) {
    if (g.Discarding.Crib[card].IsBlank()) continue;
    laid += (laid.empty() ? "" : " ") + g.Discarding.Crib[card].Name();
  }
  return {laid, refused};
}

TEST(EntryTable, BackspaceEscapeTenAndAnUnknownKeyAtEitherCharacter) {
  const EntryCase cases[] = {
      {"Backspace first", [](ScriptedConsole& c) { c.Key(kBackspace).Type("3s"); }, "3S", "3S"},
      // Without brisk play the Backspace is passed over and the 3 is the
      // second letter: "53" is refused and the s waits for a second letter.
      {"Backspace second", [](ScriptedConsole& c) { c.Type("5").Key(kBackspace).Type("3s"); }, "",
       "3S"},
      {"Escape first",
       [](ScriptedConsole& c) {
         EscapeAlone(c);
         c.Type("3s");
       },
       "3S", "3S"},
      {"Escape second",
       [](ScriptedConsole& c) {
         c.Type("5");
         EscapeAlone(c);
         c.Type("3s");
       },
       "", "3S"},
      // Without brisk play 1 and 0 name nothing: the d is the first letter.
      {"10 first", [](ScriptedConsole& c) { c.Type("10d"); }, "", "TD"},
      {"10 second", [](ScriptedConsole& c) { c.Type("310s"); }, "3S", "3S"},
      {"an unknown key first", [](ScriptedConsole& c) { c.Type("x3s"); }, "3S", "3S"},
      {"an unknown key second", [](ScriptedConsole& c) { c.Type("3xs"); }, "3S", "3S"},
      // One stray key shifts every later entry without brisk play: "10d"
      // then "5h" lays nothing away ("D5" is refused, the h waits).
      {"10d then 5h", [](ScriptedConsole& c) { c.Type("10d5h"); }, "", "TD 5H"},
      {"a suit first", [](ScriptedConsole& c) { c.Type("s3s"); }, "", "3S"},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Discard(c.Keys, false).first, c.Usual) << "without brisk play";
    EXPECT_EQ(Discard(c.Keys, true).first, c.Brisk) << "with brisk play";
  }
}

TEST(EntryTable, AKeyThatNamesNoCardIsToldOnlyInBriskPlay) {
  const struct {
    const char* Name;
    Script Keys;
    bool Told;
  } cases[] = {
      {"x first", [](ScriptedConsole& c) { c.Type("x3s"); }, true},
      {"x second", [](ScriptedConsole& c) { c.Type("3xs"); }, true},
      {"a 1 not followed by 0", [](ScriptedConsole& c) { c.Type("1s3s"); }, true},
      // Space is passed over at every prompt, as it always was.
      {"space second", [](ScriptedConsole& c) { c.Type("3 s"); }, false},
      {"Backspace", [](ScriptedConsole& c) { c.Type("3").Key(kBackspace).Type("3s"); }, false},
      {"10", [](ScriptedConsole& c) { c.Type("10d"); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_FALSE(Discard(c.Keys, false).second) << "without brisk play nothing is told";
    const auto [laid, told] = Discard(c.Keys, true);
    EXPECT_EQ(told, c.Told);
    EXPECT_FALSE(laid.empty()) << "the card was laid away all the same";
  }
}

// The same reading in the play: "10d" plays the ten, a stray key and a
// Backspace lose nothing, "go" is still go.
TEST(EntryTable, InThePlay) {
  const struct {
    const char* Name;
    Script Keys;
    std::optional<std::string> Usual, Brisk;  // the card played, or nothing
  } cases[] = {
      {"td", [](ScriptedConsole& c) { c.Type("td"); }, "TD", "TD"},
      {"10d", [](ScriptedConsole& c) { c.Type("10d"); }, std::nullopt, "TD"},
      {"a stray key", [](ScriptedConsole& c) { c.Type("xtd"); }, "TD", "TD"},
      {"Backspace second", [](ScriptedConsole& c) { c.Type("9").Key(kBackspace).Type("td"); },
       std::nullopt, "TD"},
  };
  for (const auto& c : cases) {
    for (const bool brisk : {false, true}) {
      SCOPED_TRACE(std::string(c.Name) + (brisk ? " brisk" : ""));
      testing::PlayTable t;
      Game& g = t.State;
      g.Options.Brisk = brisk;
      testing::SetPlayPosition(g);
      DrawTableLabels(g);
      ShowHands(g);
      c.Keys(t.Console);
      std::optional<std::string> played;
      try {
        const SeatAnswer<PlayChoice> answer = AskPlayerPlay(g, false);
        if (answer.Chosen && !answer.Chosen->Go())
          played = PlayerUnplayed(g)[answer.Chosen->Slot].Name();
      } catch (const ScriptEnded&) {
      }
      EXPECT_EQ(played, brisk ? c.Brisk : c.Usual);
    }
  }
}

// At a deal's start there is nothing to take back: however many presses
// of u are queued, the bell rings once and the next key acts at once.
TEST(TakeBackRefused, RingsOnceForAnyNumberOfPressesQueued) {
  for (const bool brisk : {false, true}) {
    SCOPED_TRACE(brisk ? "brisk" : "usual");
    Harness h(1, GameOptions{.Brisk = brisk});
    Game& g = h.State;
    g.SoundOn = true;
    ApplyColourScheme(g);
    testing::SetComputerDeals(g, true);
    testing::SetHand(g, kPerson, MakeRow("3S 5H 7C TD JS KH"));
    DrawTableLabels(g);
    ShowHands(g);
    // Fifty presses at once, then F10 five seconds later.
    h.Console.TypeAhead(std::string(50, 'u')).At(5000).Function(scan::kF10);
    EXPECT_EQ(DiscardDialogue(g), Reaction::kQuit);
    EXPECT_LT(h.Console.Now() - 5000, 1000) << "F10 acted " << h.Console.Now() - 5000 << " ms on";
    int rings = 0;
    for (const ToneEvent& tone : h.Console.Tones()) rings += tone.Hz != 0 ? 1 : 0;
    EXPECT_EQ(rings, 1);
    EXPECT_TRUE(h.Console.ScriptDone());
  }
}

}  // namespace
}  // namespace pegwarren
