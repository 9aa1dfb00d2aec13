// Keeps the game in progress after every choice of either side, so that a
// kill at any moment loses no choice made before it.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/kept_replay.h"
#include "record/kept_game_file.h"
#include "rules/seat.h"
#include "state/game.h"

namespace pegwarren {

class GameKeeping final : public DealListener {
 public:
  // Nothing is written while `replay` makes kept choices again; `table`
  // for a game against a person at another terminal.
  GameKeeping(Game& g, GameKeeper& keeper, std::uint32_t seed, const KeptReplay& replay,
              std::optional<KeptTable> table = std::nullopt)
      : g_(g), keeper_(keeper), seed_(seed), replay_(replay), table_(std::move(table)) {}
  // The log as it stands (while replaying, the whole log kept), with what
  // the person had given away as its last deal began.
  void Keep(const DecisionLog& decisions, const GivenAway& given);

  Reaction OnLaidAway(const DealEngine& e, const LayAwayEvent& laid) override;
  Reaction OnLaid(const DealEngine& e, Side, const LayEvent&) override { return KeepNow(e); }
  Reaction OnGo(const DealEngine& e, const GoEvent&) override { return KeepNow(e); }
  Reaction OnClaimed(const DealEngine& e, bool, const ClaimedCount&) override { return KeepNow(e); }

 private:
  Reaction KeepNow(const DealEngine& e);
  Game& g_;
  GameKeeper& keeper_;
  std::uint32_t seed_;
  const KeptReplay& replay_;
  std::optional<KeptTable> table_;
};

}  // namespace pegwarren
