// The computer's choices on the deal engine, by the opponent the person
// chose: the classic choices, or the expert's. The expert's sampling of the
// other side's hands draws its seed from the game's random source when it
// plays, so a seeded game repeats and its log replays it.
#pragma once

#include <utility>

#include "rules/game_loop.h"
#include "state/game_options.h"

namespace pegwarren {

class ComputerChooser final : public Chooser {
 public:
  explicit ComputerChooser(OpponentKind kind) : kind_(kind) {}
  std::pair<int, int> LayAway(DealEngine& engine, Side side) override;
  int Lay(DealEngine& engine, Side side) override;

 private:
  OpponentKind kind_;
};

// The two cards of `six` the opponent of `kind` lays away (slots, first <
// second); also the advice shown to the person.
std::pair<int, int> ComputerDiscard(OpponentKind kind, const CardRow& six, bool ownCrib);

}  // namespace pegwarren
