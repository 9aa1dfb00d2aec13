// A scripted person who plays whole games by reading the screen, and a
// referee who checks every deal against an independent count.
//
// The player answers each prompt as a person would: colour and no rules on
// the welcome screen, the first two cards of the hand row into the crib, the
// first card the count allows in the play (or "go"), space at every pause,
// and yes or no to another game. It sees only the screen.
//
// The referee watches the same screen at every prompt and checks what a
// person keeping score would: each count shown equals a plain recount of the
// cards shown, the scores grow only by what the counts, the play and his
// heels earned, both sides keep four cards, the 13 cards of a deal are
// distinct, the deal alternates, and a game ends at 121 with the right
// winner and tally, no deal begun once a side has it. In brisk play it also
// checks that the game says go for a person who cannot play (and never asks
// them), that no wait follows the person's own card unless it scored, and
// that every announcement names what the last card scored.
//
// In a game where the person counts his own cards the player claims his
// hand and crib from a recount: right, low, or too many and then right or
// low, in turn. The referee then checks that a refused claim pegged
// nothing, that the table shows the true count and the claim under it,
// that the claim was pegged, and that muggins gave the computer exactly
// what was missed (named in the message area) and nothing otherwise.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/harness.h"

namespace pegwarren::testing {

// A card read from three cells of the screen, if the cells show one.
std::optional<Card> CardAt(const ScriptedConsole& console, int x, int y);

struct MatchReport {
  int Games = 0;
  int Deals = 0;
  int CountsChecked = 0;
  int SeriesChecked = 0;
  std::array<int, 3> Won{};
  int Spaces = 0;                           // presses of space
  int ReadingPauses = 0;                    // steps of the count-up shown for a pause (brisk play)
  int GoesTyped = 0;                        // "go" typed by the person
  int AutoGoes = 0;                         // goes the game said for the person
  int AutoGoesAlone = 0;                    // ... while the computer held no card
  int ComputerGoesShown = 0;                // the computer's go shown for a pause (brisk play)
  int HoldsEnded = 0;                       // holds ended with a space (EndHoldsWithSpace)
  std::map<std::string, int> HoldsEndedAt;  // ... by the message shown at each
  int DealLabelsShown = 0;  // "My deal" or "Your deal" shown for a pause (brisk play)
  int AnnouncementsChecked = 0;
  int Claims = 0;                   // claims answered, refused ones included
  int ClaimsLow = 0;                // taken, below the true count
  int ClaimsRefused = 0;            // too many
  int MugginsTaken = 0;             // counts in which the computer took missed points
  std::map<int, int> Pauses;        // how many pauses of each length (ms)
  std::vector<std::string> Faults;  // what the referee found wrong
};

class ScriptedPlayer {
 public:
  // Plays `games` games and then declines another.
  ScriptedPlayer(Harness& harness, int games);
  const MatchReport& Report() const { return report_; }
  // Leaves the first prompt for which `stop` holds unanswered, so the
  // script ends there with that screen on the console.
  void StopWhen(std::function<bool(const ScriptedConsole&)> stop) { stop_ = std::move(stop); }
  // A quick reader: every hold of brisk play (the last card's point, "Now
  // for count up", the first hand, the deal's label, the computer's go) is
  // ended with a space `readMs` after it begins.
  void EndHoldsWithSpace(int readMs);

 private:
  void OnPrompt(ScriptedConsole& console);
  void OnPause(ScriptedConsole& console, int ms);
  void CheckAnnouncement(ScriptedConsole& console, const std::string& first);
  bool Brisk() const { return h_.State.Options.Brisk; }
  void Respond(ScriptedConsole& console);
  void Fault(const std::string& what);
  void Answer(ScriptedConsole& console, const std::string& keys);

  void Claim(ScriptedConsole& console);
  void CheckOwnCount(ScriptedConsole& console, const std::string& message, int counted);
  void Discard(ScriptedConsole& console);
  void Play(ScriptedConsole& console);
  void WatchPause(ScriptedConsole& console);
  void CheckCount(ScriptedConsole& console, const std::string& message);
  void CheckSeries(ScriptedConsole& console);
  void CheckGameEnd(ScriptedConsole& console);
  void CheckScoresOnlyGrow();

  Harness& h_;
  std::function<bool(const ScriptedConsole&)> stop_;
  int games_left_;
  MatchReport report_;
  std::array<int, 3> last_scores_{};
  std::array<int, 3> scores_at_play_start_{};
  std::array<int, 3> play_points_{};  // the referee's own tally of the deal's play
  std::vector<Card> person_kept_;
  bool in_play_ = false;
  bool play_checked_ = false;
  bool game_over_answered_ = false;
  std::optional<bool> last_dealer_is_computer_;
  std::string last_prompt_;
  std::string last_message_;
  int same_prompt_count_ = 0;
  bool deal_label_timed_ = false;     // the pause of the deal's label now shown was seen
  int claim_turn_ = 0;                // which kind of claim comes next
  std::optional<int> pending_claim_;  // the last claim typed, until its count is checked
};

}  // namespace pegwarren::testing
