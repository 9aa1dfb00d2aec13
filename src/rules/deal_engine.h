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

#include "rules/expert.h"
#include "rules/play_step.h"
#include "rules/random_source.h"
#include "state/cards.h"
#include "state/decision_log.h"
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
// `Accepted` is false when the verb was refused and nothing changed.
struct ScoreEvent {
  Side Scorer = kNoSide;
  int Points = 0;
  PointSource Source = PointSource::kPlay;
  ScoreParts Parts;
  bool Accepted = false;
  bool operator==(const ScoreEvent&) const = default;
};

// A deal begins: the deal has passed to `Dealer`.
struct DealStartEvent {
  bool Accepted = false;
  Side Dealer = kNoSide;
};

// Six cards to each side and the turn-up face down.
struct DealtEvent {
  bool Accepted = false;
};

// One card laid away: the side's `Number`th (1 or 2) into the crib.
struct LayAwayEvent {
  bool Accepted = false;
  Side By = kNoSide;
  Card Laid = BlankCard;
  int Number = 0;
};

// The turn-up shown, with his heels for the dealer when it is a jack.
struct TurnUpEvent {
  bool Accepted = false;
  Card Shown = BlankCard;
  ScoreEvent Heels;
};

// A side said go.
struct GoEvent {
  bool Accepted = false;
  Side By = kNoSide;
};

// The series' pile is gathered up: `Leader` leads the next one, or the
// play is over.
struct SeriesClearedEvent {
  bool Accepted = false;
  Side Leader = kNoSide;
  bool PlayOver = false;
};

// The cut for the first deal: the person cuts first. Cards of equal pips
// are cut again from the same pack.
struct CutEvent {
  bool Accepted = false;
  Card Person = BlankCard, Computer = BlankCard;
  Side Higher = kNoSide;  // the side whose card has more pips
};

// A side's own count, claimed: `Accepted` is false for a claim of more
// than the cards make (or when no claim is asked for), and nothing changed.
// `Own` is the claiming side's (the claim pegged, the count's parts);
// `Muggins` the other side's points for what the claim missed, with
// muggins.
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
  // Where each side's back peg stands: its score before its last points
  // (the front peg stands at its score).
  std::array<int, 3> BackPegs{};
  GameStats Stats;
  // By side: the side says the points of its own hand and crib; with
  // muggins the other side takes what its claim misses.
  std::array<bool, 3> Claims{};
  std::array<bool, 3> Muggins{};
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
  [[nodiscard]] CutEvent Cut();
  // The side with the higher cut is made dealer, so the first StartDeal
  // gives the deal to the lower.
  void SettleCut(const CutEvent& cut);
  // The deal passes to the other side; the crib, the pile and both sides'
  // unplayed cards are emptied.
  [[nodiscard]] DealStartEvent StartDeal();
  // Six cards to the person, six to the computer, then the turn-up, from a
  // fresh pack; each hand sorted by rank.
  [[nodiscard]] DealtEvent Deal();
  // The side lays `card` from its hand into the crib. Refused when it does
  // not hold it or has laid two already.
  [[nodiscard]] LayAwayEvent LayAway(Side side, const Card& card);
  // The turn-up is shown: a jack gives the dealer 2 for his heels. The
  // play is set up, the non-dealer to lead.
  [[nodiscard]] TurnUpEvent TurnUp();

  // --- The play ---
  [[nodiscard]] LayEvent Lay(Side side, int slot);
  // Refused unless it is the side's turn and it holds no card that fits.
  [[nodiscard]] GoEvent Go(Side side);
  // Both sides are stopped: the last card scores 2 at 31, else 1.
  [[nodiscard]] ScoreEvent EndSeries();
  // After the series is scored: an empty pile, the next series' leader.
  [[nodiscard]] SeriesClearedEvent ClearSeries();
  // The side's turn in a series, and whether it has a card that fits.
  bool CanLay(Side side) const;

  // --- The count ---
  // Neither counts a side's cards while they wait for its claim.
  [[nodiscard]] ScoreEvent CountHand(Side side);
  [[nodiscard]] ScoreEvent CountCrib();
  // A game in which `side` counts its own hand and crib, and with muggins
  // the other side takes what it misses (kept from game to game).
  void SetClaims(Side side, bool claims, bool muggins);
  // The same for the person, as a game against the computer sets it.
  void SetPersonClaims(bool claims, bool muggins) { SetClaims(kPerson, claims, muggins); }
  // The side whose count is asked for now, when it waits for its claim;
  // kNoSide when the rules count it or no count is asked for.
  Side Claimant() const;
  bool AwaitsClaim() const { return Claimant() != kNoSide; }
  // The parts of the count asked for now; nothing is pegged.
  ScoreParts PartsToCount() const;
  // The claimant's count with its claim: the claim is pegged for it and,
  // with its muggins, what it missed for the other side, unless the claim
  // won the game. Muggins that takes the other side out on the dealer's
  // own hand ends the game there: the crib is not counted.
  [[nodiscard]] ClaimedCount CountClaimed(int claimed);

  // A seed for a chooser, drawn from the game's random source now and
  // logged, so the same game replays with the same draws.
  [[nodiscard]] int DrawSeed(Side side);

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
  // A check of every decision as it is logged (a game begun again checks
  // each against the log it is replayed from); it may throw.
  void CheckEachDecision(std::function<void(const Decision&)> check) { check_ = std::move(check); }

 private:
  ScoreEvent Peg(Side side, PointSource source, const ScoreParts& parts);
  void Record(const Decision& decision);
  Card Draw();
  void FreshDeck();

  RandomSource& random_;
  DealState s_;
  std::function<void(const DealEngine&)> observer_;
  std::function<void(const Decision&)> check_;
};

}  // namespace pegwarren
