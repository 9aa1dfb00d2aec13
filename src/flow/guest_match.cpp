#include "flow/guest_match.h"

#include "engine/game_engine.h"
#include "flow/no_take_back_seat.h"
#include "flow/review_notes.h"
#include "flow/seats.h"
#include "flow/table_view.h"
#include "friend/seen_lines.h"
#include "friend/table_events.h"
#include "screen/card_table.h"

namespace pegwarren {

namespace {

Reaction Tell(DealListener& view, const DealEngine& mirror, const SeenEvent& e) {
  using Kind = SeenEvent::Kind;
  switch (e.What) {
    case Kind::kBefore:
      return view.BeforeStep(mirror, e.Step);
    case Kind::kCut:
      return view.OnCut(mirror, e.Cut);
    case Kind::kSettled:
      return view.OnCutSettled(mirror, e.Cut);
    case Kind::kStarted:
      return view.OnDealStarted(mirror, e.Started);
    case Kind::kDealt:
      return view.OnDealt(mirror, DealtEvent{true});
    case Kind::kAway:
      return view.OnLaidAway(mirror, e.Away);
    case Kind::kTurnUp:
      return view.OnTurnUp(mirror, e.TurnUp);
    case Kind::kLaid:
      return view.OnLaid(mirror, e.By, e.Laid);
    case Kind::kGo:
      return view.OnGo(mirror, e.Go);
    case Kind::kEnd:
      return view.OnSeriesEnd(mirror, e.Score);
    case Kind::kCleared:
      return view.OnSeriesCleared(mirror, e.Cleared);
    case Kind::kCounted:
      return view.OnCounted(mirror, e.By, e.IsCrib, e.Score);
    case Kind::kClaimed:
      return view.OnClaimed(mirror, e.IsCrib, e.Claimed);
    case Kind::kState:
      return Reaction::kWentOn;
  }
  return Reaction::kWentOn;
}

// The guest's answer to the question `asked` as its line; empty when the
// person left the game.
std::string Answer(Seat& seat, DealEngine& mirror, const std::string& asked) {
  if (asked.rfind("claim ", 0) == 0) {
    const SeatAnswer<int> claim = seat.Claim(mirror, kPerson);
    return claim.Chosen ? "claim " + std::to_string(*claim.Chosen) : "";
  }
  if (asked == "away") {
    const CardRow six = mirror.Hand(kPerson);
    const SeatAnswer<std::pair<int, int>> away = seat.LayAway(mirror, kPerson);
    if (!away.Chosen) return "";
    return "away " + six[away.Chosen->first].Name() + " " + six[away.Chosen->second].Name();
  }
  const SeatAnswer<PlayChoice> play = seat.Play(mirror, kPerson);
  if (!play.Chosen) return "";
  if (play.Chosen->Go()) return "go";
  return "lay " + mirror.UnplayedOf(kPerson)[play.Chosen->Slot].Name();
}

void DrawTableAsItStands(Game& g) {
  g.InGame = true;
  DrawBoardAsItStands(g);
  DrawTableLabels(g);
  ShowHands(g);
  ShowPlayPile(g);
}

GameEnd Closed(LineLink& link, std::string& why, const std::string& problem) {
  why = "the table sent " + problem;
  link.Close();
  return GameEnd::kQuit;
}

GameEnd Left(LineLink& link, std::string& why) {
  (void)link.Send("quit");
  link.Close();
  why = "you left the game";
  return GameEnd::kQuit;
}

}  // namespace

GameEnd PlayGuestGame(Game& g, LineLink& link, std::string& why) {
  link.SetLongestLine(kMaxHostLineBytes);
  TerminalSeat terminal(g, nullptr);
  NoTakeBackSeat person(g, terminal);
  ReviewListener review(g);
  TableView table(g);
  ListenerChain view{&review, &table};
  DealEngine& mirror = Engine(g);
  GuestView said;  // the plain lines, read as strictly as a plain terminal does
  std::string asked;
  bool drawn = false;
  for (;;) {
    // What the last line drew is shown before waiting on the host, who may
    // be thinking over its own choice for a while.
    g.Io.ShowNow();
    const LineLink::Reading reading = link.Read(-1);
    if (reading.What == LineLink::Got::kTooLong) return Closed(link, why, "a line too long");
    if (reading.What != LineLink::Got::kLine) {
      why = "the table hung up";
      return GameEnd::kQuit;
    }
    const std::string& line = reading.Line;
    if (line.rfind("see ", 0) == 0) {
      const SeenRead seen = ReadSeenLine(line);
      if (!seen.Event) return Closed(link, why, seen.Problem);
      mirror.Restore(seen.State);
      // A guest who sits down again in the middle of a deal is shown the
      // table as it stands before it is asked.
      if (seen.Event->What == SeenEvent::Kind::kState && !drawn) DrawTableAsItStands(g);
      drawn = true;
      const Reaction went = Tell(view, mirror, *seen.Event);
      // The game is on the table once the cut is settled.
      if (seen.Event->What == SeenEvent::Kind::kSettled) g.InGame = true;
      if (went != Reaction::kWentOn) return Left(link, why);
      continue;
    }
    std::string shown;
    if (!ApplyHostLine(said, line, shown))
      return Closed(link, why, "what this game does not speak");
    if (line.rfind("bye ", 0) == 0) {
      why = line.substr(4);
      return GameEnd::kQuit;
    }
    if (line.rfind("over ", 0) == 0) {
      (void)GameOverWait(g);
      return GameEnd::kOver;
    }
    if (line.rfind("ask ", 0) == 0) {
      asked = line.substr(4);
    } else if (line.rfind("no ", 0) != 0) {
      continue;  // told on the full screen by its "see" line
    }
    // A refusal asks the same again; the copy of the table is the host's
    // as it stood at the question.
    const std::string move = Answer(person, mirror, asked);
    if (move.empty()) return Left(link, why);
    if (!link.Send(move)) {
      why = "the table hung up";
      return GameEnd::kQuit;
    }
  }
}

}  // namespace pegwarren
