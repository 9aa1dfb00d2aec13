#include "flow/friend_match.h"

#include "engine/game_engine.h"
#include "flow/review_notes.h"
#include "flow/seats.h"
#include "flow/table_view.h"
#include "screen/status_line.h"

namespace pegwarren {

namespace {

// Asks again, with the bell, while the answer is a take-back.
template <typename F>
auto AskWithoutTakeBack(Game& g, F ask) {
  for (;;) {
    auto answer = ask();
    if (answer.Chosen || answer.Why != Reaction::kTakeBack) return answer;
    ErrorCue(g);
  }
}

// This terminal's person, without take-backs: the other person has seen
// the choice already.
class NoTakeBackSeat final : public Seat {
 public:
  NoTakeBackSeat(Game& g, Seat& seat) : g_(g), seat_(seat) {}
  SeatAnswer<std::pair<int, int>> LayAway(DealEngine& engine, Side side) override {
    return AskWithoutTakeBack(g_, [&] { return seat_.LayAway(engine, side); });
  }
  SeatAnswer<PlayChoice> Play(DealEngine& engine, Side side) override {
    return AskWithoutTakeBack(g_, [&] { return seat_.Play(engine, side); });
  }
  SeatAnswer<int> Claim(DealEngine& engine, Side side) override {
    return AskWithoutTakeBack(g_, [&] { return seat_.Claim(engine, side); });
  }

 private:
  Game& g_;
  Seat& seat_;
};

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
