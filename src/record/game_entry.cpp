#include "record/game_entry.h"

#include <algorithm>

#include "state/rounding.h"

namespace pegwarren {

std::string OpponentName(OpponentKind kind) {
  return kind == OpponentKind::kExpert ? "expert" : "classic";
}

std::string RecordTime(std::time_t when) {
  std::tm local{};
  if (::localtime_r(&when, &local) == nullptr) return "1970-01-01T00:00:00+0000";
  char text[40];
  if (std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local) == 0)
    return "1970-01-01T00:00:00+0000";
  return text;
}

RecordEntry EntryOfGame(const FinishedGame& game, std::time_t when) {
  const GameStats& s = game.stats;
  RecordEntry e;
  e.at = RecordTime(when);
  e.opponent = OpponentName(game.opponent);
  e.winner = game.winner;
  e.deals = s.Deals;
  e.takebacks = s.TakeBacks;
  // Tenths of a point, as the record keeps them (never below nothing).
  const auto tenths = [](double points) {
    return static_cast<int>(RoundToWhole(std::max(0.0, points) * 10));
  };
  e.givenDiscardsTenths = tenths(game.given.discards);
  e.givenPlayTenths = tenths(game.given.play);
  for (Side side : {kPerson, kComputer}) {
    e.score[side] = game.scores[side];
    e.play[side] = s.Play[side];
    e.hands[side] = s.Hands[side];
    e.cribs[side] = s.Cribs[side];
    e.heels[side] = s.Heels[side];
    e.bestHand[side] = s.BestHand[side];
    e.bestCrib[side] = s.BestCrib[side];
  }
  if (game.countedOwn) e.ownCounts = OwnCountTally{game.muggins, s.OwnCounts, s.Claimed, s.Counted};
  return e;
}

}  // namespace pegwarren
