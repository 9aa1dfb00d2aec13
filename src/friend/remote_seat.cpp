/*
 * Lets a guest at the far end of a LineLink answer the engine's questions. LayAway, Play and Claim
 * share a pattern: Seated makes sure of an open link, the table and the question are sent, and one
 * line is read. A fitting move is returned, a wrong one is refused and another line read, and a
 * failed read goes through Drop back to Seated, which calls rejoin_. Quitting, or a rejoin_ that
 * gives up, ends in Close and kQuit.
 */
#include "friend/remote_seat.h"

#include <utility>

#include "friend/table_events.h"
#include "friend/table_protocol.h"

namespace pegwarren {

namespace {

// Slots count from 1, so 0 can mean that the card is not there.
int SlotIn(const CardRow& row, const Card& card, int slots) {
  for (int slot = 1; slot <= slots; ++slot)
    if (row[slot] == card) return slot;
  return 0;
}

int SlotIn(const Unplayed& held, const Card& card) {
  for (int slot = 1; slot < static_cast<int>(held.size()); ++slot)
    if (!held[slot].IsBlank() && held[slot] == card) return slot;
  return 0;
}

// The next line of the guest's as a move; nullopt with `why` set when the
// seat must close.
std::optional<GuestMove> NextMove(LineLink& link, std::string& why) {
  const LineLink::Reading reading = link.Read(-1);
  switch (reading.What) {
    case LineLink::Got::kLine:
      break;
    case LineLink::Got::kTooLong:
      why = "a line too long";
      return std::nullopt;
    case LineLink::Got::kClosed:
    case LineLink::Got::kTimedOut:
      why = "the guest's terminal closed";
      return std::nullopt;
  }
  ParsedMove parsed = ParseGuestLine(reading.Line);
  // A line that does not parse counts as a failed read: the callers drop the link rather than
  // refuse the move.
  if (!parsed.Move) why = parsed.Problem;
  return parsed.Move;
}

}  // namespace

template <typename T>
SeatAnswer<T> RemoteSeat::Close(const std::string& why) {
  // A reason already set stands. Both can be empty after a failed send, which closes the link
  // without giving one; the usual reason then fills in.
  if (closed_.empty()) closed_ = why.empty() ? "the guest's terminal closed" : why;
  if (link_.Open()) (void)link_.Send("bye " + why);
  link_.Close();
  return SeatAnswer<T>::Stop(Reaction::kQuit);
}

// Unlike Close, this does not stop the game: the reason is kept for Seated to hand to rejoin_.
void RemoteSeat::Drop(const std::string& why) {
  closed_ = why;
  if (link_.Open()) (void)link_.Send("bye " + why);
  link_.Close();
}

bool RemoteSeat::Seated(const DealEngine& engine, Side side) {
  if (link_.Open()) return true;
  for (;;) {
    if (!rejoin_ || !rejoin_(closed_)) return false;
    closed_.clear();
    // If the new link fails at once, the loop calls rejoin_ again, by then with an empty reason.
    if (link_.Send(StateLines(engine, side))) return true;
  }
}

SeatAnswer<std::pair<int, int>> RemoteSeat::LayAway(DealEngine& engine, Side side) {
  using Answer = SeatAnswer<std::pair<int, int>>;
  for (bool ask = true;;) {
    if (!Seated(engine, side)) return Close<std::pair<int, int>>(closed_);
    // A failed send leaves ask true, so the question goes out once the guest is seated again.
    if (ask &&
        !(link_.Send(SeenStateLine(engine, side)) && link_.Send(AskLine(DealStep::kLayAway))))
      continue;
    // A refusal does not repeat the question, since PlayAsGuest remembers it and answers a "no"
    // line by itself.
    ask = false;
    std::string why;
    const std::optional<GuestMove> move = NextMove(link_, why);
    if (!move) {
      Drop(why);
      ask = true;
      continue;
    }
    if (move->Act == GuestMove::Kind::kQuit) return Close<std::pair<int, int>>("you left the game");
    if (move->Act != GuestMove::Kind::kAway) {
      (void)link_.Send("no it is time to lay two cards away");
      continue;
    }
    const CardRow& six = engine.Hand(side);
    const int first = SlotIn(six, move->First, kDealtCards);
    const int second = SlotIn(six, move->Second, kDealtCards);
    if (first == 0 || second == 0) {
      (void)link_.Send("no you do not hold " + (first == 0 ? move->First : move->Second).Name());
      continue;
    }
    // The lower slot goes first, however the cards were typed: slots 5 and 2 give {2, 5}.
    return Answer::Of({std::min(first, second), std::max(first, second)});
  }
}

SeatAnswer<PlayChoice> RemoteSeat::Play(DealEngine& engine, Side side) {
  for (bool ask = true;;) {
    if (!Seated(engine, side)) return Close<PlayChoice>(closed_);
    if (ask && !(link_.Send(SeenStateLine(engine, side)) && link_.Send(AskLine(DealStep::kPlay))))
      continue;
    ask = false;
    std::string why;
    const std::optional<GuestMove> move = NextMove(link_, why);
    if (!move) {
      Drop(why);
      ask = true;
      continue;
    }
    switch (move->Act) {
      case GuestMove::Kind::kQuit:
        return Close<PlayChoice>("you left the game");
      case GuestMove::Kind::kGo:
        // Go is accepted only when the engine finds no card this side can lay; the empty choice
        // below then stands for it.
        if (engine.CanLay(side)) {
          (void)link_.Send("no a card of yours fits: lay it");
          continue;
        }
        return SeatAnswer<PlayChoice>::Of({});
      case GuestMove::Kind::kLay: {
        const int slot = SlotIn(engine.UnplayedOf(side), move->First);
        if (slot == 0) {
          (void)link_.Send("no you do not hold " + move->First.Name());
          continue;
        }
        // With the count at 25 a six makes 31 and passes; a seven makes 32 and is refused.
        if (move->First.Pips + engine.PipCount() > 31) {
          (void)link_.Send("no " + move->First.Name() + " takes the count past 31");
          continue;
        }
        return SeatAnswer<PlayChoice>::Of({slot});
      }
      case GuestMove::Kind::kAway:
      case GuestMove::Kind::kClaim:
        (void)link_.Send("no it is time to lay a card or say go");
        continue;
    }
  }
}

SeatAnswer<int> RemoteSeat::Claim(DealEngine& engine, Side side) {
  // The question is taken from the engine's next step, as a claim may be for a hand or for the
  // crib.
  for (bool ask = true;;) {
    if (!Seated(engine, side)) return Close<int>(closed_);
    // The cards go with the question: the crib's were never all the guest's.
    // (The full screen's table comes first, every card shown: the count-up is on.)
    if (ask && !(link_.Send(SeenStateLine(engine, side, /*countUp=*/true)) &&
                 link_.Send(ClaimingLine(engine)) && link_.Send(AskLine(engine.Next()))))
      continue;
    ask = false;
    std::string why;
    const std::optional<GuestMove> move = NextMove(link_, why);
    if (!move) {
      Drop(why);
      ask = true;
      continue;
    }
    if (move->Act == GuestMove::Kind::kQuit) return Close<int>("you left the game");
    if (move->Act != GuestMove::Kind::kClaim) {
      (void)link_.Send("no it is time to say your points");
      continue;
    }
    // Only too high a claim is refused here. With 8 in the cards, 9 has to be said again, while 6
    // is returned to the engine as it was said.
    if (move->Points > engine.PartsToCount().Total()) {
      (void)link_.Send("no that is more than the cards make");
      continue;
    }
    return SeatAnswer<int>::Of(move->Points);
  }
}

}  // namespace pegwarren
