/*
 * Turns the events of the deal engine into sentences and writes them to the plain output. The
 * PlainView handlers build their text from the event and the engine's state, then pass it through
 * Say to SayPlain, which drops lines while a replay runs quietly. HandLine, PileLine and
 * ScoresLine build their text without writing it, so the seat can repeat them on a key. The end of
 * a game is different: it asks a question and reads the answer itself.
 */
#include "flow/plain_view.h"

#include <cctype>

#include "flow/plain_words.h"
#include "rules/deal_engine.h"
#include "rules/hand_count.h"

namespace pegwarren {

namespace {

const char* Whose(Side side) {
  return side == kPerson ? "Your" : "My";
}

// " You score 2: fifteen 2. You have 14." after a card or a turn-up; empty
// for nothing scored.
std::string ScoreSentences(const DealEngine& e, const ScoreEvent& score) {
  // The leading space lets callers append this to a finished sentence. The points come from the
  // event, the totals from the engine.
  if (score.Points <= 0) return "";
  return " " + ScorerWords(score.Scorer, score.Points) + ": " + PlayScoreWords(score.Parts) + ". " +
         ScoresWords(e.Scores());
}

std::string Counted(const std::vector<Card>& cards, const Card& turnUp) {
  return CardsWords(cards) + "; the turn-up " + CardWords(turnUp);
}

std::string PointsWords(int points) {
  return std::to_string(points) + (points == 1 ? " point" : " points");
}

}  // namespace

void SayPlain(Game& g, std::string_view line) {
  if (g.PlainOut == nullptr || g.Io.Quiet()) return;
  g.PlainOut->Line(line);
}

std::string HandLine(const DealEngine& e) {
  const DealStep step = e.Next();
  std::vector<Card> cards;
  // During these three steps of the play the line names what is left to lay. At other steps it
  // names the hand as the engine holds it, with the turn-up once that is shown.
  if (step == DealStep::kPlay || step == DealStep::kEndSeries || step == DealStep::kClearSeries) {
    for (std::size_t slot = 1; slot < e.UnplayedOf(kPerson).size(); ++slot)
      if (!e.UnplayedOf(kPerson)[slot].IsBlank()) cards.push_back(e.UnplayedOf(kPerson)[slot]);
    std::string line = "Your cards to play: " + CardsWords(cards) + ".";
    return line;
  }
  cards = CardsOf(e.Hand(kPerson));
  std::string line = "Your hand: " + CardsWords(cards) + ".";
  if (e.State().TurnedUp) line += " The turn-up is " + CardWords(e.State().TurnUp) + ".";
  return line;
}

std::string PileLine(const DealEngine& e) {
  const PlayTable& play = e.State().Play;
  std::vector<Card> pile;
  for (int n = 1; n <= play.PileCount; ++n)
    pile.push_back(play.OnPile[static_cast<std::size_t>(n)]);
  if (pile.empty()) return "The pile is empty. Count 0.";
  return "The pile: " + CardsWords(pile) + ". Count " + std::to_string(e.PipCount()) + ".";
}

std::string ScoresLine(const DealEngine& e) {
  return ScoresWords(e.Scores()) + (e.ComputerDeals() ? " My deal." : " Your deal.");
}

// Every handler ends here or returns the same value, so this view cannot ask the game to stop.
Reaction PlainView::Say(std::string_view line) {
  SayPlain(g_, line);
  return Reaction::kWentOn;
}

Reaction PlainView::OnCut(const DealEngine&, const CutEvent& cut) {
  return Say("You cut " + CardWords(cut.Person) + ". I cut " + CardWords(cut.Computer) + ".");
}

Reaction PlainView::OnCutSettled(const DealEngine&, const CutEvent& cut) {
  if (cut.Higher == kNoSide) return Say("The cuts are equal: we cut again.");
  // The lower cut deals, so a higher cut by the computer gives the person the first deal.
  return Say(cut.Higher == kComputer ? "Your cut is lower: you deal first."
                                     : "My cut is lower: I deal first.");
}

Reaction PlainView::OnDealStarted(const DealEngine& e, const DealStartEvent& event) {
  (void)e;
  return Say(event.Dealer == kComputer ? "My deal." : "Your deal.");
}

Reaction PlainView::OnDealt(const DealEngine& e, const DealtEvent&) {
  return Say("You are dealt " + CardsWords(CardsOf(e.Hand(kPerson))) + ".");
}

Reaction PlainView::OnLaidAway(const DealEngine& e, const LayAwayEvent& laid) {
  // The event comes once for each card laid away; waiting for the last gives one sentence for the
  // pair.
  if (laid.Number != kCribDiscards) return Reaction::kWentOn;
  const char* crib = e.ComputerDeals() ? "my crib" : "your crib";
  // The computer's cards go unnamed, since they stay hidden until the crib is counted.
  if (laid.By == kComputer) return Say(std::string("I lay away two cards for ") + crib + ".");
  const auto& mine = e.State().LaidAwayCards[kPerson];
  return Say("You lay away " + CardsWords({mine[1], mine[2]}) + " for " + crib + ".");
}

Reaction PlainView::OnTurnUp(const DealEngine& e, const TurnUpEvent& event) {
  return Say("The turn-up is " + CardWords(event.Shown) + "." + ScoreSentences(e, event.Heels));
}

Reaction PlainView::OnLaid(const DealEngine& e, Side side, const LayEvent& event) {
  return Say(std::string(side == kPerson ? "You play " : "I play ") + CardWords(event.Laid) +
             ". Count " + std::to_string(event.Count) + "." + ScoreSentences(e, event.Score));
}

Reaction PlainView::OnGo(const DealEngine&, const GoEvent& event) {
  return Say(event.By == kPerson ? "You say go." : "I say go.");
}

Reaction PlainView::OnSeriesEnd(const DealEngine& e, const ScoreEvent& event) {
  const std::string said = ScoreSentences(e, event);
  // A series that ends without points is passed over. Otherwise the score opens the line, so its
  // leading space is cut off below.
  if (said.empty()) return Reaction::kWentOn;
  return Say(said.substr(1));
}

Reaction PlainView::OnSeriesCleared(const DealEngine&, const SeriesClearedEvent& event) {
  if (event.PlayOver) return Say("The play is over.");
  return Say(event.Leader == kPerson ? "The count goes back to 0. You lead."
                                     : "The count goes back to 0. I lead.");
}

Reaction PlainView::OnCounted(const DealEngine& e, Side side, bool isCrib,
                              const ScoreEvent& event) {
  // The cards come from the crib or from the side's hand, while Your or My follows side in both
  // cases.
  const std::vector<Card> cards = isCrib ? CardsOf(e.State().Crib) : CardsOf(e.Hand(side));
  return Say(std::string(Whose(side)) + (isCrib ? " crib: " : " hand: ") +
             Counted(cards, e.State().TurnUp) + ". " + CountWords(HandCountOf(event.Parts)) + ": " +
             PointsWords(event.Points) + ". " + ScoresWords(e.Scores()));
}

Reaction PlainView::OnClaimed(const DealEngine& e, bool isCrib, const ClaimedCount& event) {
  const std::vector<Card> cards = isCrib ? CardsOf(e.State().Crib) : CardsOf(e.Hand(kPerson));
  std::string line = std::string(isCrib ? "Your crib: " : "Your hand: ") +
                     Counted(cards, e.State().TurnUp) + ". " +
                     CountWords(HandCountOf(event.Own.Parts)) + ". You claim " +
                     PointsWords(event.Own.Points) + ".";
  if (event.Muggins.Points > 0)
    line += " Muggins: I take " + PointsWords(event.Muggins.Points) + " you missed.";
  return Say(line + " " + ScoresWords(e.Scores()));
}

Reaction PlainView::OnGameOver(const DealEngine& e) {
  const Side winner = e.Winner();
  const int mine = e.Score(kComputer), yours = e.Score(kPerson);
  if (winner == kPerson)
    return Say("You win the game, " + std::to_string(yours) + " to " + std::to_string(mine) + ".");
  return Say("I win the game, " + std::to_string(mine) + " to " + std::to_string(yours) + ".");
}

void SayPlainWelcome(Game& g) {
  SayPlain(g, "Pegwarren: six-card cribbage, you against me. At any question, ? lists the keys.");
}

// Uses PlainOut directly for the question, so plain mode must be on. The tally comes without its
// full stop, which is added here.
bool PlainEndOfGame(Game& g, Side winner, const std::string& tally) {
  if (winner == kNoSide) SayPlain(g, "The game is left; it is kept for the next time.");
  SayPlain(g, tally + ".");
  g.PlainOut->Open("Another game? Y for yes, any other key to stop. ");
  const int key = g.Io.ReadKey();
  // The second half of a function key is read and dropped, or it would be left to answer a later
  // question.
  if (key == 0) (void)g.Io.ReadKey();  // a function key is a refusal
  // The answer is stored in upper case, so y and Y both mean yes; a function key is stored as f,
  // which cannot equal Y.
  g.AnswerKey = key != 0 ? static_cast<char>(std::toupper(key)) : 'f';
  g.PlainOut->EndOpenLine();
  return g.AnswerKey == 'Y';
}

}  // namespace pegwarren
