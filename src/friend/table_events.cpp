/*
 * Carries the game between host and guest as text lines. On the host, RemoteView receives the
 * engine's events and sends most of them as a plain line with the sides named "you" and "them",
 * then as a "see" line with the whole table turned and masked for the guest. Before each line goes
 * out, Tell answers whatever the guest has sent unasked, which may close the link or end the game.
 * On the guest's terminal, ApplyHostLine takes the plain lines one at a time, updates a GuestView
 * and gives the text to show.
 */
#include "friend/table_events.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "friend/guest_state.h"
#include "friend/table_protocol.h"

namespace pegwarren {

// Both hand counts ask the same question, since the guest is only ever asked about its own cards.
// Any step not named here asks for a play, so a new step with a question of its own needs a case.
std::string AskLine(DealStep step) {
  switch (step) {
    case DealStep::kLayAway:
      return "ask away";
    case DealStep::kCountPone:
    case DealStep::kCountDealer:
      return "ask claim hand";
    case DealStep::kCountCrib:
      return "ask claim crib";
    default:
      return "ask play";
  }
}

std::string ClaimingLine(const DealEngine& engine) {
  // The engine's next step decides between crib and hand, so this must be called before the claim
  // is handed to the engine and the step moves on.
  const bool isCrib = engine.Next() == DealStep::kCountCrib;
  const CardRow& cards = isCrib ? engine.State().Crib : engine.Hand(engine.Claimant());
  std::string line = isCrib ? "claiming crib" : "claiming hand";
  for (int slot = 1; slot <= kHandCards; ++slot) line += " " + cards[slot].Name();
  // The turn-up again, for a guest who sat down again since it was shown.
  return line + " turnup " + engine.State().TurnUp.Name();
}

std::string SeenStateLine(const DealEngine& engine, Side guest, bool countUp) {
  // A default SeenEvent is of kind kState, which has no fields, so the line is "see state | " and
  // the table.
  return SeenLine(SeenEvent{}, GuestsState(engine.State(), guest, countUp));
}

std::string StateLines(const DealEngine& engine, Side guest) {
  std::string held = "held";
  // Until the laying away is done the cards come from the six dealt slots, and a slot already
  // emptied is skipped: a guest back after its first discard gets five names. Later only the cards
  // not yet played count as held, which may be none, leaving the bare word "held".
  if (engine.Next() == DealStep::kLayAway || engine.Next() == DealStep::kDeal) {
    for (int slot = 1; slot <= kDealtCards; ++slot)
      if (!engine.Hand(guest)[slot].IsBlank()) held += " " + engine.Hand(guest)[slot].Name();
  } else {
    for (const Card& card : engine.UnplayedOf(guest))
      if (!card.IsBlank()) held += " " + card.Name();
  }
  return held + "\ncount " + std::to_string(engine.PipCount()) + "\nscore " +
         std::to_string(engine.Score(guest)) + " " + std::to_string(engine.Score(Opponent(guest))) +
         "\n" + SeenStateLine(engine, guest);
}

// Sends one line, after answering what the guest said unasked. Quitting sets left_, which the
// caller returns through Went() as kQuit. A line that is no move closes the link but leaves left_
// false, so the event still returns kWentOn and the game is not ended from here.
void RemoteView::Tell(const std::string& line) {
  // What the guest said while nobody asked: a move is out of turn; anything
  // else closes the seat, as it would when asked.
  for (LineLink::Reading early = link_.ReadWaiting(); link_.Open(); early = link_.ReadWaiting()) {
    if (early.What != LineLink::Got::kLine) break;
    const ParsedMove parsed = ParseGuestLine(early.Line);
    if (parsed.Move && parsed.Move->Act == GuestMove::Kind::kQuit) {
      // The guest left at a pause of its own screen: the game ends here.
      left_ = true;
      (void)link_.Send("bye you left the game");
      link_.Close();
      break;
    }
    if (!parsed.Move) {
      (void)link_.Send("bye " + parsed.Problem);
      link_.Close();
      break;
    }
    (void)link_.Send("no it is not your turn");
  }
  // A guest who quit has had its "bye" as the last line, so nothing more is sent to it.
  if (!left_) (void)link_.Send(line);
}

void RemoteView::TellScore(const DealEngine& engine) {
  // The guest's score goes first whichever side it sits on; ApplyHostLine stores the two by their
  // place in the line.
  Tell("score " + std::to_string(engine.Score(guest_)) + " " +
       std::to_string(engine.Score(Opponent(guest_))));
}

namespace {

SeenEvent Seen(SeenEvent::Kind kind) {
  SeenEvent event;
  event.What = kind;
  return event;
}

// Works on its own copy: the engine's event keeps its sides, and only the scorer is turned, not
// the points.
ScoreEvent Turned(ScoreEvent score, Side guest) {
  score.Scorer = TurnedSide(score.Scorer, guest);
  return score;
}

}  // namespace

void RemoteView::TellSeen(const DealEngine& engine, SeenEvent event) {
  // The event must already be turned by the caller, because only the table is turned and masked
  // here. The mask depends on count_up_, so that flag has to be right before this is called.
  Tell(SeenLine(event, GuestsState(engine.State(), guest_, count_up_)));
}

Reaction RemoteView::BeforeStep(const DealEngine& engine, DealStep step) {
  // Set before the line is sent, so the table that goes out with this very step already shows the
  // cards. It stays set through the counts that follow.
  if (step == DealStep::kCountPone) count_up_ = true;
  SeenEvent seen = Seen(SeenEvent::Kind::kBefore);
  seen.Step = step;
  TellSeen(engine, seen);
  return Went();
}

Reaction RemoteView::OnCut(const DealEngine& engine, const CutEvent&) {
  TellSeen(engine, Seen(SeenEvent::Kind::kCut));
  return Went();
}

Reaction RemoteView::OnCutSettled(const DealEngine& engine, const CutEvent& cut) {
  // On the guest's screen Person stands for the guest, so for a guest in the other seat the two
  // cards change places and Higher is turned with them. Swapping only one of the two would show
  // the wrong side winning the cut.
  const Card yours = guest_ == kPerson ? cut.Person : cut.Computer;
  const Card theirs = guest_ == kPerson ? cut.Computer : cut.Person;
  Tell("cut you " + yours.Name() + " them " + theirs.Name());
  SeenEvent seen = Seen(SeenEvent::Kind::kSettled);
  seen.Cut = {true, yours, theirs, TurnedSide(cut.Higher, guest_)};
  TellSeen(engine, seen);
  return Went();
}

Reaction RemoteView::OnDealStarted(const DealEngine& engine, const DealStartEvent& started) {
  // Cleared before anything is sent; otherwise the first table of the new deal would still go out
  // under the open rule of the last count-up.
  count_up_ = false;
  Tell("deal " + Who(started.Dealer));
  SeenEvent seen = Seen(SeenEvent::Kind::kStarted);
  seen.Started = {true, TurnedSide(started.Dealer, guest_)};
  TellSeen(engine, seen);
  return Went();
}

Reaction RemoteView::OnDealt(const DealEngine& engine, const DealtEvent&) {
  std::string line = "hand";
  // All six slots are named, as the guest accepts a "hand" line only with exactly six cards.
  for (int slot = 1; slot <= kDealtCards; ++slot) line += " " + engine.Hand(guest_)[slot].Name();
  Tell(line);
  TellSeen(engine, Seen(SeenEvent::Kind::kDealt));
  return Went();
}

Reaction RemoteView::OnLaidAway(const DealEngine& engine, const LayAwayEvent& laid) {
  // The other side's discard stays hidden until the crib is counted.
  Tell(laid.By == guest_ ? "away you " + laid.Laid.Name() : "away them");
  SeenEvent seen = Seen(SeenEvent::Kind::kAway);
  // The same rule as in the plain line: the other side's card is replaced by HiddenCard, written
  // "**", while the number of the discard is still told.
  seen.Away = {true, TurnedSide(laid.By, guest_), laid.By == guest_ ? laid.Laid : HiddenCard,
               laid.Number};
  TellSeen(engine, seen);
  return Went();
}

Reaction RemoteView::OnTurnUp(const DealEngine& engine, const TurnUpEvent& turnUp) {
  Tell("turnup " + turnUp.Shown.Name());
  // The scores follow because the turn-up itself may score for heels, and the plain "turnup" line
  // does not say so.
  TellScore(engine);
  SeenEvent seen = Seen(SeenEvent::Kind::kTurnUp);
  seen.TurnUp = {true, turnUp.Shown, Turned(turnUp.Heels, guest_)};
  TellSeen(engine, seen);
  return Went();
}

Reaction RemoteView::OnLaid(const DealEngine& engine, Side side, const LayEvent& laid) {
  Tell("laid " + Who(side) + " " + laid.Laid.Name() + " count " + std::to_string(laid.Count) +
       " points " + std::to_string(laid.Score.Points));
  TellScore(engine);
  SeenEvent seen = Seen(SeenEvent::Kind::kLaid);
  seen.By = TurnedSide(side, guest_);
  seen.Laid = laid;
  // The copied event still has the engine's sides, so the score inside it is turned separately
  // from By.
  seen.Laid.Score = Turned(laid.Score, guest_);
  TellSeen(engine, seen);
  return Went();
}

Reaction RemoteView::OnGo(const DealEngine& engine, const GoEvent& go) {
  Tell("go " + Who(go.By));
  SeenEvent seen = Seen(SeenEvent::Kind::kGo);
  seen.Go = {true, TurnedSide(go.By, guest_)};
  TellSeen(engine, seen);
  return Went();
}

Reaction RemoteView::OnSeriesEnd(const DealEngine& engine, const ScoreEvent& end) {
  Tell("last " + Who(end.Scorer) + " points " + std::to_string(end.Points));
  TellScore(engine);
  SeenEvent seen = Seen(SeenEvent::Kind::kEnd);
  seen.Score = Turned(end, guest_);
  TellSeen(engine, seen);
  return Went();
}

Reaction RemoteView::OnSeriesCleared(const DealEngine& engine, const SeriesClearedEvent& cleared) {
  Tell("cleared");
  SeenEvent seen = Seen(SeenEvent::Kind::kCleared);
  seen.Cleared = cleared;
  seen.Cleared.Leader = TurnedSide(cleared.Leader, guest_);
  TellSeen(engine, seen);
  return Went();
}

// Names slots 1 to 4 of the crib or of that side's hand. These are real names, not masked ones, so
// it may be called only once the cards are being counted or claimed.
std::string RemoteView::CountedCards(const DealEngine& engine, Side side, bool isCrib) const {
  const CardRow& cards = isCrib ? engine.State().Crib : engine.Hand(side);
  std::string line = Who(side) + (isCrib ? " crib" : " hand");
  for (int slot = 1; slot <= kHandCards; ++slot) line += " " + cards[slot].Name();
  return line;
}

void RemoteView::TellCount(const DealEngine& engine, Side side, bool isCrib, int points) {
  // The points of this count come first and the new totals second; the guest takes its totals from
  // the "score" line and does not add the points itself.
  Tell("counted " + CountedCards(engine, side, isCrib) + " points " + std::to_string(points));
  TellScore(engine);
}

Reaction RemoteView::OnCounted(const DealEngine& engine, Side side, bool isCrib,
                               const ScoreEvent& counted) {
  TellCount(engine, side, isCrib, counted.Points);
  SeenEvent seen = Seen(SeenEvent::Kind::kCounted);
  seen.By = TurnedSide(side, guest_);
  seen.IsCrib = isCrib;
  seen.Score = Turned(counted, guest_);
  TellSeen(engine, seen);
  return Went();
}

Reaction RemoteView::OnClaimed(const DealEngine& engine, bool isCrib, const ClaimedCount& claimed) {
  // Either side's claim, the cards shown with it, then what muggins took.
  Tell("claimed " + CountedCards(engine, claimed.Own.Scorer, isCrib) + " points " +
       std::to_string(claimed.Own.Points));
  // A claim with 2 points taken by muggins gives "claimed ... points 6", "muggins ... points 2"
  // and then one "score" line that covers both. With nothing taken the muggins line is left out.
  if (claimed.Muggins.Points > 0)
    Tell("muggins " + Who(claimed.Muggins.Scorer) + " points " +
         std::to_string(claimed.Muggins.Points));
  TellScore(engine);
  SeenEvent seen = Seen(SeenEvent::Kind::kClaimed);
  seen.IsCrib = isCrib;
  seen.Claimed = {true, Turned(claimed.Own, guest_), Turned(claimed.Muggins, guest_)};
  TellSeen(engine, seen);
  return Went();
}

Reaction RemoteView::OnGameOver(const DealEngine& engine) {
  // The line names only the winner. The guest builds "You win 121 to 98" from the totals of the
  // last "score" line, so that line has to arrive before this one.
  Tell("over " + Who(engine.Winner()));
  return Went();
}

namespace {

// Splits on any run of white space, so extra blanks do no harm here, unlike in a "see" line, where
// each one counts.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// True for a whole word that is a number from 0 to 999: "12" passes, while "12x", "-1" and "1000"
// do not.
bool Number(const std::string& word, int& value) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  return error == std::errc() && end == word.data() + word.size() && value >= 0 && value <= 999;
}

bool IsCard(const std::string& word) {
  return word.size() == 2 && CardFromName(word);
}
bool IsWho(const std::string& word) {
  return word == "you" || word == "them";
}

// Joins the words from `from` up to but not including `to`; an empty span gives an empty text, as
// for a "held" line with no cards.
std::string Cards(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t i = from; i < to; ++i) text += (text.empty() ? "" : " ") + words[i];
  return text;
}

}  // namespace

// Each branch tests the number of words before it looks at any of them, since && stops at the
// first failure and a short line must not be indexed past its end. A line that matches no branch
// falls through to false. An accepted line may leave `shown` empty, so empty text does not mean
// refusal.
bool ApplyHostLine(GuestView& view, const std::string& line, std::string& shown) {
  shown.clear();
  // The full screen's lines: nothing for a plain terminal to show.
  if (line.rfind("see ", 0) == 0) return line.size() <= kMaxHostLineBytes;
  // Comes after the "see" test because those lines have a limit of their own, kMaxHostLineBytes.
  if (line.size() > kMaxLineBytes) return false;
  const std::vector<std::string> w = Split(line);
  if (w.empty()) return false;
  const std::string& verb = w[0];
  const std::size_t n = w.size();
  const auto who = [&view](const std::string& side) { return side == "you" ? "You" : view.Them; };
  if (verb == "no" || verb == "bye") {
    // Keeps the host's text as it was sent: "no it is not your turn" is cut after 3 characters and
    // shown as "No: it is not your turn". A bare "bye" has no blank to skip; skipping one anyway
    // would start past the end of the string, and substr would throw.
    shown = line.substr(verb.size() + (n > 1 ? 1 : 0));
    if (verb == "no") shown = "No: " + shown;
    return true;
  }
  if (verb == "cut" && n == 5 && w[1] == "you" && IsCard(w[2]) && w[3] == "them" && IsCard(w[4])) {
    shown = "You cut " + w[2] + ", " + view.Them + " cuts " + w[4];
    return true;
  }
  if (verb == "deal" && n == 2 && IsWho(w[1])) {
    view.YouDeal = w[1] == "you";
    view.Count = 0;
    shown = view.YouDeal ? "Your deal" : view.Them + "'s deal";
    return true;
  }
  if (verb == "hand" && n == 7 && std::all_of(w.begin() + 1, w.end(), IsCard)) {
    view.Hand.assign(w.begin() + 1, w.end());
    shown = "Your cards: " + Cards(w, 1, 7);
    return true;
  }
  // Replaces the hand rather than adding to it, so a guest who sat down again gets the right cards
  // whatever its view held before. With n at 1 the test over the cards is true of an empty range,
  // and the hand becomes empty.
  if (verb == "held" && n <= 7 && std::all_of(w.begin() + 1, w.end(), IsCard)) {
    view.Hand.assign(w.begin() + 1, w.end());
    shown = "Back at the table. Your cards: " + Cards(w, 1, n);
    return true;
  }
  // Nothing is shown: the number only brings the view up to date for a guest who is back.
  if (verb == "count" && n == 2 && Number(w[1], view.Count)) return true;
  if (verb == "away" && ((n == 3 && w[1] == "you" && IsCard(w[2])) || (n == 2 && w[1] == "them"))) {
    // Only the guest's own card is named, so only that form of the line changes the hand. For the
    // other side's discard the text stays empty.
    if (n == 3) std::erase(view.Hand, w[2]);
    shown = n == 3 ? "You lay " + w[2] + " away" : "";
    return true;
  }
  if (verb == "turnup" && n == 2 && IsCard(w[1])) {
    view.TurnUp = w[1];
    shown = "Turn-up: " + w[1];
    return true;
  }
  int count = 0, points = 0;
  // "laid you XX count 15 points 2" takes XX out of the hand, sets the count to 15 and shows "You
  // lay XX for 15, 2 points"; with 0 points the last part is left out. The count is taken from the
  // host and not added up here.
  if (verb == "laid" && n == 7 && IsWho(w[1]) && IsCard(w[2]) && w[3] == "count" &&
      Number(w[4], count) && w[5] == "points" && Number(w[6], points)) {
    if (w[1] == "you") std::erase(view.Hand, w[2]);
    view.Count = count;
    shown = std::string(who(w[1])) + " " + (w[1] == "you" ? "lay " : "lays ") + w[2] + " for " +
            w[4] + (points > 0 ? ", " + w[6] + " points" : "");
    return true;
  }
  if (verb == "go" && n == 2 && IsWho(w[1])) {
    shown = std::string(who(w[1])) + (w[1] == "you" ? " say go" : " says go");
    return true;
  }
  if (verb == "last" && n == 4 && IsWho(w[1]) && w[2] == "points" && Number(w[3], points)) {
    shown = std::string(who(w[1])) + " " + (w[1] == "you" ? "take " : "takes ") + w[3] +
            " for the last card";
    return true;
  }
  if (verb == "cleared" && n == 1) {
    view.Count = 0;
    shown = "The count starts again at 0";
    return true;
  }
  // Nine words: the verb, the side, hand or crib, four cards, "points" and the number. The view
  // does not change, as the totals come in a "score" line.
  if (verb == "counted" && n == 9 && IsWho(w[1]) && (w[2] == "hand" || w[2] == "crib") &&
      std::all_of(w.begin() + 3, w.begin() + 7, IsCard) && w[7] == "points" &&
      Number(w[8], points)) {
    const std::string whose = w[1] == "you" ? "Your" : view.Them + "'s";
    shown = whose + " " + w[2] + " " + Cards(w, 3, 7) + ": " + w[8];
    return true;
  }
  if (verb == "claiming" && n == 8 && (w[1] == "hand" || w[1] == "crib") &&
      std::all_of(w.begin() + 2, w.begin() + 6, IsCard) && w[6] == "turnup" && IsCard(w[7])) {
    view.ToCount.assign(w.begin() + 2, w.begin() + 6);
    // Set again from this line, because a guest who rejoined may have missed the "turnup" line and
    // needs the card to count.
    view.TurnUp = w[7];
    shown = "Your " + w[1] + " " + Cards(w, 2, 6) + ", turn-up " + w[7];
    return true;
  }
  if (verb == "claimed" && n == 9 && IsWho(w[1]) && (w[2] == "hand" || w[2] == "crib") &&
      std::all_of(w.begin() + 3, w.begin() + 7, IsCard) && w[7] == "points" &&
      Number(w[8], points)) {
    const bool yours = w[1] == "you";
    shown = (yours ? "Your " : view.Them + "'s ") + w[2] + " " + Cards(w, 3, 7) + ": " +
            (yours ? "you claim " : view.Them + " claims ") + w[8];
    return true;
  }
  if (verb == "muggins" && n == 4 && IsWho(w[1]) && w[2] == "points" && Number(w[3], points)) {
    // The side named is the one that takes the points, so it is the other side that missed them.
    shown = w[1] == "you" ? "Muggins! You take " + w[3] + " " + view.Them + " missed"
                          : "Muggins! " + view.Them + " takes " + w[3] + " you missed";
    return true;
  }
  if (verb == "score" && n == 3 && Number(w[1], view.Yours) && Number(w[2], view.Theirs)) {
    shown = "";
    return true;
  }
  if (verb == "over" && n == 2 && IsWho(w[1])) {
    view.Winner = w[1];
    // The winner's total is put first in either case: with 98 for the guest and 121 for the host
    // it reads "121 to 98".
    shown = (w[1] == "you" ? std::string("You win ") : view.Them + " wins ") +
            std::to_string(w[1] == "you" ? view.Yours : view.Theirs) + " to " +
            std::to_string(w[1] == "you" ? view.Theirs : view.Yours);
    return true;
  }
  if (verb == "ask" && n == 2 && (w[1] == "away" || w[1] == "play")) {
    shown = w[1] == "away" ? "Your two cards for the crib:" : "Your card (or go):";
    return true;
  }
  if (verb == "ask" && n == 3 && w[1] == "claim" && (w[2] == "hand" || w[2] == "crib")) {
    shown = "How many points in your " + w[2] + "?";
    return true;
  }
  return false;
}

}  // namespace pegwarren
