#include "record/game_entry.h"

#include <algorithm>

#include "record/person_opponent.h"
#include "state/rounding.h"

namespace pegwarren {

std::string OpponentName(OpponentKind kind) {
  return kind == OpponentKind::kExpert ? "expert" : "classic";
}

std::string RecordTime(std::time_t when) {
  std::tm local{};
  // A time that cannot be broken down gives a fixed text of the same form, so the field is never
  // empty.
  if (::localtime_r(&when, &local) == nullptr) return "1970-01-01T00:00:00+0000";
  char text[40];
  if (std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local) == 0)
    return "1970-01-01T00:00:00+0000";
  return text;
}

namespace {

// The score, the deals and where the points came from, by side.
void TakeTally(const FinishedGame& game, RecordEntry& e) {
  const GameStats& s = game.Stats;
  e.Deals = s.Deals;
  for (Side side : {kPerson, kComputer}) {
    e.Score[side] = game.Scores[side];
    e.Play[side] = s.Play[side];
    e.Hands[side] = s.Hands[side];
    e.Cribs[side] = s.Cribs[side];
    e.Heels[side] = s.Heels[side];
    e.BestHand[side] = s.BestHand[side];
    e.BestCrib[side] = s.BestCrib[side];
  }
  if (game.CountedOwn) e.OwnCounts = OwnCountTally{game.Muggins, s.OwnCounts, s.Claimed, s.Counted};
}

RecordEntry EntryAgainstPerson(const FinishedGame& game, std::time_t when) {
  RecordEntry e;
  e.At = RecordTime(when);
  e.Opponent = PersonOpponent(game.Person);
  e.Winner = game.Winner;
  if (game.Tallied) {
    TakeTally(game, e);
  } else {
    e.Tallied = false;
    for (Side side : {kPerson, kComputer}) e.Score[side] = game.Scores[side];
  }
  return e;
}

}  // namespace

RecordEntry EntryOfGame(const FinishedGame& game, std::time_t when) {
  if (!game.Person.empty()) return EntryAgainstPerson(game, when);
  const GameStats& s = game.Stats;
  RecordEntry e;
  e.At = RecordTime(when);
  e.Opponent = OpponentName(game.Opponent);
  e.Winner = game.Winner;
  e.Takebacks = s.TakeBacks;
  // Tenths of a point, as the record keeps them (never below nothing).
  const auto tenths = [](double points) {
    return static_cast<int>(RoundToWhole(std::max(0.0, points) * 10));
  };
  e.GivenDiscardsTenths = tenths(game.Given.Discards);
  e.GivenPlayTenths = tenths(game.Given.Play);
  // The chance and the luck in tenths of a percent; the luck may be
  // below nothing, and neither goes past what the record reads.
  const auto percentTenths = [](double chance) {
    return static_cast<int>(RoundToWhole(std::clamp(chance, -99.0, 99.0) * 1000));
  };
  e.GivenChanceTenths = percentTenths(std::max(0.0, game.Given.Chance));
  e.LuckTenths = percentTenths(game.Given.Luck(game.Winner == kPerson));
  e.Daily = game.Daily;
  e.Seed = game.Seed;
  e.Replay = game.Replay;
  TakeTally(game, e);
  return e;
}

}  // namespace pegwarren
