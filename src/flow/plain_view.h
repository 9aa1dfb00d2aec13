// The game told in plain lines, for a screen reader: one sentence a line
// for each event of the deal engine, in words, and nothing that moves the
// cursor, colours or waits. Only what is new is said; the person's seat
// asks the questions and says again, on a key, what stands on the table.
#pragma once

#include <string>
#include <string_view>

#include "rules/seat.h"
#include "state/game.h"

namespace pegwarren {

// The plain mode is on: the game is told as lines, the screen never shown.
inline bool PlainMode(const Game& g) {
  return g.PlainOut != nullptr;
}
// One line, unless the game is being replayed quietly.
void SayPlain(Game& g, std::string_view line);

// What a key says again: the person's cards as they stand, the pile with
// its count, the scores.
std::string HandLine(const DealEngine& engine);
std::string PileLine(const DealEngine& engine);
std::string ScoresLine(const DealEngine& engine);

class PlainView final : public DealListener {
 public:
  explicit PlainView(Game& g) : g_(g) {}
  Reaction OnCut(const DealEngine& e, const CutEvent& cut) override;
  Reaction OnCutSettled(const DealEngine& e, const CutEvent& cut) override;
  Reaction OnDealStarted(const DealEngine& e, const DealStartEvent& event) override;
  Reaction OnDealt(const DealEngine& e, const DealtEvent& event) override;
  Reaction OnLaidAway(const DealEngine& e, const LayAwayEvent& laid) override;
  Reaction OnTurnUp(const DealEngine& e, const TurnUpEvent& event) override;
  Reaction OnLaid(const DealEngine& e, Side side, const LayEvent& event) override;
  Reaction OnGo(const DealEngine& e, const GoEvent& event) override;
  Reaction OnSeriesEnd(const DealEngine& e, const ScoreEvent& event) override;
  Reaction OnSeriesCleared(const DealEngine& e, const SeriesClearedEvent& event) override;
  Reaction OnCounted(const DealEngine& e, Side side, bool isCrib, const ScoreEvent& event) override;
  Reaction OnClaimed(const DealEngine& e, bool isCrib, const ClaimedCount& event) override;
  Reaction OnGameOver(const DealEngine& e) override;

 private:
  Reaction Say(std::string_view line);
  Game& g_;
};

// The first line of a run in plain mode, in place of the welcome screen.
void SayPlainWelcome(Game& g);

// The end of a game in plain lines, the tally already counted: a word for
// a game left (no winner), the tally and the another-game question, answered by one key; true for
// another game.
bool PlainEndOfGame(Game& g, Side winner, const std::string& tally);

}  // namespace pegwarren
