#include "flow/friend_match.h"

#include "engine/game_engine.h"
#include "flow/no_take_back_seat.h"
#include "flow/review_notes.h"
#include "flow/seats.h"
#include "flow/table_view.h"

namespace pegwarren {

namespace {

GameEnd PlayFriendOn(Game& g, Seat& other, DealListener& toOther, const StopAt& until) {
  TerminalSeat terminal(g, nullptr);
  NoTakeBackSeat person(g, terminal);
  ReviewListener review(g);
  TableView table(g);
  ListenerChain listeners{&review, &toOther, &table};
  return RunGame(Engine(g), {&person, &other}, listeners, until);
}

}  // namespace

GameEnd PlayFriendGame(Game& g, Seat& other, DealListener& toOther) {
  GameEnd end = PlayFriendOn(g, other, toOther,
                             [](const DealEngine& e) { return e.Next() != DealStep::kCut; });
  g.InGame = true;
  if (end != GameEnd::kStopped) return end;
  end = PlayFriendOn(g, other, toOther, {});
  if (end == GameEnd::kOver) (void)GameOverWait(g);
  return end;
}

}  // namespace pegwarren
