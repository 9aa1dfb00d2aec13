// The state of a game of cards and the few verbs that change it: the cut,
// the deal, laying away, the turn-up, laying a card, saying go, the end of
// a series and the counts. Each verb gives back what happened as a value
// (who scored, how many, and from what), so the game draws it and the match
// runner adds it up; neither keeps rules of its own. The engine never
// touches a console: its random numbers come from the source handed in.
//
// The order of a game: NewGame, Cut, SettleCut, then deals until a side
// reaches 121. A deal: StartDeal, Deal, LayAway (the computer's two cards,
// then the person's), TurnUp, the play (Lay and Go by the side to play,
// EndSeries and ClearSeries when a series is over), then CountHand for the
// non-dealer, CountHand for the dealer and CountCrib. Next() says which of
// these the rules ask for now. Once a side has 121 nothing more is scored,
// but for the crib after the dealer's hand: the dealer's hand and crib are
// counted together, so the crib is pegged even when the hand reached 121.
//
// Sides are Side values (kPerson, kComputer); arrays by side have index 0
// unused, as every two-player array of the game.
#pragma once

#include <array>
#include <functional>
#include <utility>

#include "rules/decision_log.h"
#include "rules/expert.h"
#include "rules/play_step.h"
#include "rules/random_source.h"
#include "state/cards.h"
#include "state/game_stats.h"
#include "state/rule_numbers.h"

namespace pegwarren {

// What one score was made of. A count fills the first five; the play the
// first three, or 31 or the last card at the end of a series; the turn-up
// his heels.
struct ScoreParts {
  int Fifteens = 0, Pairs = 0, Runs = 0, Flush = 0, HisKnob = 0;
  int HisHeels = 0, ThirtyOne = 0, LastCard = 0;
  int Total() const {
    return Fifteens + Pairs + Runs + Flush + HisKnob + HisHeels + ThirtyOne + LastCard;
  }
  bool operator==(const ScoreParts&) const = default;
};

// One score: its side, its points (0 when nothing scored), its parts.
struct ScoreEvent {
  Side Scorer = kNoSide;
  int Points = 0;
  PointSource Source = PointSource::kPlay;
  ScoreParts Parts;
  bool operator==(const ScoreEvent&) const = default;
};

// The cut for the first deal: the person cuts first. Cards of equal pips
// are cut again from the same pack.
struct CutEvent {
  Card Person = BlankCard, Computer = BlankCard;
  Side Higher = kNoSide;  // the side whose card has more pips
};

// The person's own count, claimed: `Accepted` is false for a claim of more
// than the cards make (or when no claim is asked for), and nothing changed.
// `Own` is the person's (the claim pegged, the count's parts); `Muggins`
// the computer's points for what the claim missed, with muggins.
struct ClaimedCount {
  bool Accepted = false;
  ScoreEvent Own;
  ScoreEvent Muggins;
};

// A card laid in the play. `Accepted` is false for a lay the rules refuse
// (not that side's turn, no such card, past 31): nothing then changed.
struct LayEvent {
  bool Accepted = false;
  Card Laid = BlankCard;
  int Count = 0;  // of the series, with the card
  ScoreEvent Score;
};

// What the rules ask for next.
enum class DealStep {
  kCut,          // Cut, then SettleCut
  kStartDeal,    // StartDeal
  kDeal,         // Deal
  kLayAway,      // LayAway by SideToAct()
  kTurnUp,       // TurnUp
  kPlay,         // Lay or Go by SideToAct()
  kEndSeries,    // EndSeries: both sides are stopped
  kClearSeries,  // ClearSeries: the series is scored
  kCountPone,    // CountHand of the non-dealer
  kCountDealer,  // CountHand of the dealer
  kCountCrib,    // CountCrib
  kGameOver,     // a side has reached 121
};

// Everything the engine holds. Two engines that went through the same
// verbs from the same random numbers hold equal states.
struct DealState {
  Deck Pack;
  Side Dealer = kPerson;           // kept from game to game until a cut settles it
  std::array<CardRow, 3> Hands{};  // by side; six dealt, then four kept in slots 1..4
  CardRow Crib{};                  // slots 1, 2 the computer's, 3, 4 the person's
  Card TurnUp = BlankCard;
  bool TurnedUp = false;
  std::array<int, 3> LaidAway{};  // cards in the crib, by side
  // The two cards each side laid away, [side][1..2] in the order laid: the
  // crib is sorted, so its slots do not say whose a card is.
  std::array<std::array<Card, 3>, 3> LaidAwayCards{};
  // The play: its cards, its count and its turns, stepped by the play
  // table's own rules.
  PlayTable Play;
  bool SeriesScored = false;
  std::array<Card, 9> Laid{};  // every card laid this deal, [1..cardsPlayed]
  std::array<Side, 9> LaidBy{};
  std::array<int, 9> LaidPosition{};
  // Every card a side still holds has at least these pips: after its go at
  // count c, all of them were above 31 - c.
  std::array<int, 3> LeastPips{0, 1, 1};
  // The game.
  DealStep Step = DealStep::kCut;
  std::array<int, 3> Scores{};
  GameStats Stats;
  // The person says the points of his own hand and crib; with muggins the
  // computer takes what a claim misses.
  bool PersonClaims = false;
  bool Muggins = false;
  DecisionLog Log;

  bool operator==(const DealState&) const = default;
};

class DealEngine {
 public:
  explicit DealEngine(RandomSource& random) : random_(random) {}

  const DealState& State() const { return s_; }
  // Takes up a state held before (a game resumed, a move taken back). The
  // random source must stand where it stood when the state was left.
  void Restore(const DealState& state) { s_ = state; }
  DealStep Next() const;
  // Who lays away now (the computer first) or who is to play.
  Side SideToAct() const;

  // --- The game ---
  // Scores 0, a clean table, an empty log; the dealer is kept.
  void NewGame();
  // Draws the cut from a fresh pack.
  CutEvent Cut();
  // The side with the higher cut is made dealer, so the first StartDeal
  // gives the deal to the lower.
  void SettleCut(const CutEvent& cut);
  // The deal passes to the other side; the crib, the pile and both sides'
  // unplayed cards are emptied.
  void StartDeal();
  // Six cards to the person, six to the computer, then the turn-up, from a
  // fresh pack; each hand sorted by rank.
  void Deal();
  // The side lays `card` from its hand into the crib. False when it does
  // not hold it or has laid two already.
  bool LayAway(Side side, const Card& card);
  // The turn-up is shown: a jack gives the dealer 2 for his heels. The
  // play is set up, the non-dealer to lead.
  ScoreEvent TurnUp();

  // --- The play ---
  LayEvent Lay(Side side, int slot);
  // False unless it is the side's turn and it holds no card that fits.
  bool Go(Side side);
  // Both sides are stopped: the last card scores 2 at 31, else 1.
  ScoreEvent EndSeries();
  // After the series is scored: an empty pile, the next series' leader.
  void ClearSeries();
  // The side's turn in a series, and whether it has a card that fits.
  bool CanLay(Side side) const;

  // --- The count ---
  // Neither counts the person's cards while they wait for his claim.
  ScoreEvent CountHand(Side side);
  ScoreEvent CountCrib();
  // A game in which the person counts his own hand and crib (kept from
  // game to game).
  void SetPersonClaims(bool claims, bool muggins);
  // The count asked for now is the person's and waits for his claim.
  bool AwaitsClaim() const;
  // The parts of the count asked for now; nothing is pegged.
  ScoreParts PartsToCount() const;
  // The person's count with his claim: the claim is pegged for him and,
  // with muggins, what it missed for the computer, unless the claim won
  // the game. Muggins that takes the computer out on the person's own
  // hand, the dealer's, ends the game there: the crib is not counted.
  ClaimedCount CountClaimed(int claimed);

  // A seed for a chooser, drawn from the game's random source now and
  // logged, so the same game replays with the same draws.
  int DrawSeed(Side side);

  // --- Reading ---
  Side Dealer() const { return s_.Dealer; }
  bool ComputerDeals() const { return s_.Dealer == kComputer; }
  int Score(Side side) const { return s_.Scores[side]; }
  const std::array<int, 3>& Scores() const { return s_.Scores; }
  bool Over() const;  // a side has reached 121
  Side Winner() const;
  const CardRow& Hand(Side side) const { return s_.Hands[side]; }
  const Unplayed& UnplayedOf(Side side) const { return s_.Play.Held[side]; }
  int PipCount() const;  // of the current series
  // What `side` knows when it is to play: its own cards, its crib cards,
  // the turn-up and the play so far.
  ExpertPlayView ViewFor(Side side) const;

  // Called after every decision is logged, with the state it left.
  void OnDecision(std::function<void(const DealEngine&)> observer) {
    observer_ = std::move(observer);
  }

 private:
  ScoreEvent Peg(Side side, PointSource source, const ScoreParts& parts);
  void Record(const Decision& decision);
  Card Draw();
  void FreshDeck();

  RandomSource& random_;
  DealState s_;
  std::function<void(const DealEngine&)> observer_;
};

// Chooses for one side when the rules ask it to.
class Chooser {
 public:
  virtual ~Chooser() = default;
  // The slots (first < second) of the two cards laid away from the six.
  virtual std::pair<int, int> LayAway(DealEngine& engine, Side side) = 0;
  // The slot of the card to lay; asked only when one fits.
  virtual int Lay(DealEngine& engine, Side side) = 0;
};

// Takes the steps that need no choice until one does (or the game is over).
void AdvanceToChoice(DealEngine& engine);
// Takes the one next step of the game, a step of the rules or a chooser's
// choice (a side with no card that fits says go; a person's count is
// claimed right). Nothing once the game is over.
void TakeStep(DealEngine& engine, Chooser& person, Chooser& computer);
// Plays the game on to its end, step by step.
void PlayToEnd(DealEngine& engine, Chooser& person, Chooser& computer);

// Replays the first `count` decisions of `log` onto `fresh`, an engine at
// the start of the game's random stream: rebuilds the state right after
// the last of them. False when the log does not fit the game (a card not
// held, a seed the source did not give).
bool ReplayDecisions(DealEngine& fresh, const DecisionLog& log, std::size_t count);
bool ReplayDecisions(DealEngine& fresh, const DecisionLog& log);

}  // namespace pegwarren
