// A table set for the play, on a console that keeps a log of what the
// person saw: the message area and the pile line at every key read and at
// every pause of 750 ms or more (the error tone, the announcements and the
// refusals that clear themselves). Header only: the test build compiles
// the *_test.cpp files alone.
#pragma once

#include <string>
#include <vector>

#include "engine/game_engine.h"
#include "screen/card_table.h"
#include "screen/regions.h"
#include "state/game.h"
#include "support/deal_fixture.h"
#include "support/harness.h"
#include "support/scripted_console.h"
#include "support/stages.h"

namespace pegwarren::testing {

// The non-blank lines of the message area, trailing blanks cut, joined
// with " / ".
std::string MessageLines(const ScriptedConsole& console);
// The card table's layout line (the pile), trailing blanks cut.
std::string PileLine(const ScriptedConsole& console);
// A card table line by its number (1 the computer's row, 11 the person's).
std::string TableLine(const ScriptedConsole& console, int line);

class PlayConsole : public ScriptedConsole {
 public:
  struct Moment {
    std::string What;  // "key X", "space", "fkey" or "pause N"
    std::string Messages;
    std::string Pile;
  };

  int ReadKey() override;
  void Delay(int ms) override;

  const std::vector<Moment>& Log() const { return log_; }
  // Every pause of any length, as "N | pile", in the order taken.
  const std::vector<std::string>& Delays() const { return delays_; }
  // The message lines at every space read (every "Press space" answered).
  std::vector<std::string> AtSpaces() const;
  // "MS: message lines" at every pause of 750 ms or more.
  std::vector<std::string> AtPauses() const;
  // The whole log, for failure messages.
  std::string LogText() const;

 private:
  std::vector<Moment> log_;
  std::vector<std::string> delays_;
  bool scan_code_next_ = false;
};

struct PlayTable {
  PlayTable();
  // The hands (four cards each, any order: they are sorted as the deal
  // sorts them), who deals, and the table drawn as the play finds it.
  void Deal(const std::string& person, const std::string& computer, bool computerDeals);
  // Hands over to PlayPhase; true when the script ran out first.
  bool Play();
  // How the play ended.
  GameEnd Ended = GameEnd::kStopped;
  // The spaces and the pauses of 750 ms or more, in order, each as
  // "space | pile | messages".
  std::vector<std::string> Waits() const;

  PlayConsole Console;
  Game State{Console};
};

// --- Definitions ---

namespace play_detail {
inline std::string TrimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}
}  // namespace play_detail

inline std::string MessageLines(const ScriptedConsole& console) {
  std::string out;
  for (int y = MessageArea.Y1; y <= MessageArea.Y2; ++y) {
    const std::string line =
        play_detail::TrimRight(console.Text(MessageArea.X1, y, MessageArea.Width()));
    if (line.empty()) continue;
    if (!out.empty()) out += " / ";
    out += line;
  }
  return out;
}

inline std::string TableLine(const ScriptedConsole& console, int line) {
  return play_detail::TrimRight(
      console.Text(CardTable.X1, CardTable.Y1 + line - 1, CardTable.Width()));
}

inline std::string PileLine(const ScriptedConsole& console) {
  return TableLine(console, kLayoutLine);
}

inline int PlayConsole::ReadKey() {
  const int key = ScriptedConsole::ReadKey();
  std::string what;
  if (scan_code_next_) {
    scan_code_next_ = false;
    return key;  // the second half of a function key, logged with the first
  }
  if (key == 0) {
    scan_code_next_ = true;
    what = "fkey";
  } else if (key == ' ') {
    what = "space";
  } else {
    what = std::string("key ") + static_cast<char>(key);
  }
  log_.push_back({what, MessageLines(*this), PileLine(*this)});
  return key;
}

inline void PlayConsole::Delay(int ms) {
  delays_.push_back(std::to_string(ms) + " | " + PileLine(*this));
  if (ms >= 750)
    log_.push_back({"pause " + std::to_string(ms), MessageLines(*this), PileLine(*this)});
  ScriptedConsole::Delay(ms);
}

inline std::vector<std::string> PlayConsole::AtSpaces() const {
  std::vector<std::string> out;
  for (const Moment& m : log_)
    if (m.What == "space") out.push_back(m.Messages);
  return out;
}

inline std::vector<std::string> PlayConsole::AtPauses() const {
  std::vector<std::string> out;
  for (const Moment& m : log_)
    if (m.What.rfind("pause ", 0) == 0) out.push_back(m.What.substr(6) + ": " + m.Messages);
  return out;
}

inline std::string PlayConsole::LogText() const {
  std::string out;
  for (const Moment& m : log_) out += m.What + " | " + m.Pile + " | " + m.Messages + "\n";
  return out;
}

inline PlayTable::PlayTable() {
  ApplyColourScheme(State);
}

inline void PlayTable::Deal(const std::string& person, const std::string& computer,
                            bool computerDeals) {
  Game& g = State;
  CardRow personsHand = MakeRow(person), computersHand = MakeRow(computer);
  SortCards(personsHand.data(), 4);
  SortCards(computersHand.data(), 4);
  testing::SetHand(g, kPerson, personsHand);
  testing::SetHand(g, kComputer, computersHand);
  testing::SetComputerDeals(g, computerDeals);
  testing::SetTurnUp(g, Harness::C("KD"));
  testing::SetTurnedUp(g, true);
  DrawTableLabels(g);
  ShowHands(g);
}

// The deal engine at the play of the deal on the table: the hands, the
// turn-up, the dealer and the scores as set, both sides' cards laid away.
inline void SetEngineForPlay(Game& g) {
  DealEngine& engine = Engine(g);
  DealState state;
  state.Dealer = Engine(g).ComputerDeals() ? kComputer : kPerson;
  state.Hands[kPerson] = Engine(g).Hand(kPerson);
  state.Hands[kComputer] = Engine(g).Hand(kComputer);
  state.TurnUp = TurnUp(g);
  state.LaidAway = {0, kCribDiscards, kCribDiscards};
  state.Scores = Engine(g).Scores();
  state.Step = DealStep::kTurnUp;
  engine.Restore(state);
  (void)engine.TurnUp();
}

inline bool PlayTable::Play() {
  SetEngineForPlay(State);
  try {
    Ended = PlayPhase(State);
  } catch (const ScriptEnded&) {
    return true;
  }
  return false;
}

inline std::vector<std::string> PlayTable::Waits() const {
  std::vector<std::string> out;
  for (const auto& m : Console.Log())
    if (m.What == "space" || m.What.rfind("pause", 0) == 0)
      out.push_back(m.What + " | " + m.Pile + " | " + m.Messages);
  return out;
}

}  // namespace pegwarren::testing
