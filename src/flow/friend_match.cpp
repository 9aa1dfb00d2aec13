#include "flow/friend_match.h"

#include "engine/game_engine.h"
#include "flow/held_back_listener.h"
#include "flow/no_take_back_seat.h"
#include "flow/review_notes.h"
#include "flow/seats.h"
#include "flow/table_view.h"
#include "screen/status_line.h"

namespace pegwarren {

namespace {

// Whether the game stands where the kept game was left, told once it
// does: at the first choice asked for after the kept ones (where the cards
// each side holds are plain), or at the end of a game kept after its last.
class CatchUp {
 public:
  explicit CatchUp(const FriendGameKeeping& kept)
      : kept_(kept), done_(kept.Replay == nullptr || !kept.Replay->Replaying()) {}
  bool Done(const DealEngine& engine) {
    if (!done_ && !kept_.Replay->Replaying()) {
      done_ = true;
      if (kept_.CaughtUp) kept_.CaughtUp(engine);
    }
    return done_;
  }
  bool Told() const { return done_; }

 private:
  const FriendGameKeeping& kept_;
  bool done_;
};

// A seat that first tells the other side where the game stands, once the
// kept game has been made again.
class CaughtUpFirst final : public Seat {
 public:
  CaughtUpFirst(Seat& seat, CatchUp& caught) : seat_(seat), caught_(caught) {}
  SeatAnswer<std::pair<int, int>> LayAway(DealEngine& engine, Side side) override {
    (void)caught_.Done(engine);
    return seat_.LayAway(engine, side);
  }
  SeatAnswer<PlayChoice> Play(DealEngine& engine, Side side) override {
    (void)caught_.Done(engine);
    return seat_.Play(engine, side);
  }
  SeatAnswer<int> Claim(DealEngine& engine, Side side) override {
    (void)caught_.Done(engine);
    return seat_.Claim(engine, side);
  }

 private:
  Seat& seat_;
  CatchUp& caught_;
};

// The other person's seat, its kept choices made again from the log first.
class KeptThenOtherSeat final : public Seat {
 public:
  KeptThenOtherSeat(Game& g, Seat& other, const KeptReplay* replay, CatchUp& caught)
      : g_(g), other_(other), replay_(replay), caught_(caught) {}
  SeatAnswer<std::pair<int, int>> LayAway(DealEngine& engine, Side side) override {
    if (auto kept = KeptDiscards(replay_, engine, side)) return *kept;
    (void)caught_.Done(engine);
    Shown();
    return other_.LayAway(engine, side);
  }
  SeatAnswer<PlayChoice> Play(DealEngine& engine, Side side) override {
    if (auto kept = KeptCard(replay_, engine, side)) return *kept;
    (void)caught_.Done(engine);
    Shown();
    return other_.Play(engine, side);
  }
  SeatAnswer<int> Claim(DealEngine& engine, Side side) override {
    if (auto kept = KeptClaim(replay_)) return *kept;
    (void)caught_.Done(engine);
    Shown();
    return other_.Claim(engine, side);
  }

 private:
  // This screen as it stands is shown before the other person is waited
  // for: nothing else paints it while the link is read.
  void Shown() { g_.Io.ShowNow(); }
  Game& g_;
  Seat& other_;
  const KeptReplay* replay_;
  CatchUp& caught_;
};

// Listens to nothing: a game that is not kept.
class NoListener final : public DealListener {};

GameEnd PlayFriendOn(Game& g, Seat& other, DealListener& toOther, const FriendGameKeeping& kept,
                     CatchUp& caught, const StopAt& until) {
  TerminalSeat terminal(g, kept.Replay);
  NoTakeBackSeat noTakeBack(g, terminal);
  CaughtUpFirst person(noTakeBack, caught);
  KeptThenOtherSeat them(g, other, kept.Replay, caught);
  ReviewListener review(g);
  TableView table(g);
  NoListener nobody;
  HeldBackListener heldBack(toOther, [&caught](const DealEngine& e) {
    return caught.Told() || (e.Over() && caught.Done(e));
  });
  ListenerChain listeners{&review, kept.Keeping != nullptr ? kept.Keeping : &nobody, &heldBack,
                          &table};
  return RunGame(Engine(g), {&person, &them}, listeners, until);
}

}  // namespace

GameEnd PlayFriendGame(Game& g, Seat& other, DealListener& toOther, const FriendGameKeeping& kept) {
  CatchUp caught(kept);
  GameEnd end = PlayFriendOn(g, other, toOther, kept, caught,
                             [](const DealEngine& e) { return e.Next() != DealStep::kCut; });
  g.InGame = true;
  if (end != GameEnd::kStopped) return end;
  end = PlayFriendOn(g, other, toOther, kept, caught, {});
  if (end == GameEnd::kOver) (void)GameOverWait(g);
  return end;
}

}  // namespace pegwarren
