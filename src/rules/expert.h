// The expert opponent: which two cards it lays away and which card it
// plays, as pure functions of what it knows. Nothing here reads a game, a
// screen or a clock; the same inputs always give the same choice.
//
// Cards come in the game's rows: a hand of six in slots 1..6 of a CardRow,
// unplayed cards in slots 1..4 (a played slot blank), the pile in slots 1..n.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "rules/play_step.h"
#include "state/by_side.h"
#include "state/cards.h"
#include "state/rule_numbers.h"

namespace pegwarren {

// --- Laying away ---

// The total count, his knob included, of the four cards kept[1..4] over
// every turn-up that is not among the six cards hand[1..6] (the 46 cards the
// player has not seen). The four kept cards are among the six.
int KeptCountOverTurnUps(const Unplayed& kept, const CardRow& hand);

// What the crib is expected to score, with its turn-up, when these two cards
// are laid into it. ownCrib: the player who lays them deals (so the other two
// cards come from an opponent laying away into someone else's crib);
// otherwise they go into the opponent's crib, whose owner adds two cards to
// suit it. From a table made by random deals (rules/crib_table.inc).
double ExpectedCrib(const Card& first, const Card& second, bool ownCrib);

// One way to split six cards: slots first < second are laid away.
struct SplitValue {
  int First = 0, Second = 0;
  double Kept = 0;   // the kept four's average count over the 46 turn-ups
  double Heels = 0;  // for the dealer: 2 times the chance of a jack turned up
  double Crib = 0;   // the expected crib of the two laid away
  // kept + heels + crib in one's own crib, kept - crib in the opponent's.
  double Value = 0;
};

// The 15 splits of hand[1..6] in the order (1,2), (1,3) .. (1,6), (2,3) ..
// (5,6), valued. ownCrib: the player deals this hand.
std::array<SplitValue, 15> ExpertSplitValues(const CardRow& hand, bool ownCrib);

// The slots (first < second) the expert lays away from hand[1..6]: the split
// of greatest value, the first of them on a tie.
std::pair<int, int> ExpertDiscard(const CardRow& hand, bool ownCrib);

// --- The play ---

// A card laid in this deal's play.
struct LaidCard {
  Card Laid = BlankCard;
  Side By = kNoSide;  // the side that laid it
  int Position = 0;   // its place in its series: 1 for a lead
};

// What the expert knows when it is to play a card for the side `Self`
// (the computer unless the view names the person, as the coach's does).
// "The opponent" is the other side.
struct ExpertPlayView {
  Side Self = kComputer;
  Unplayed Hand{};                 // its unplayed cards; at least one is playable
  Unplayed Kept{};                 // its four kept cards, played or not (its hand at the count)
  std::array<Card, 3> LaidAway{};  // [1..2]: the two cards it laid into the crib
  Card TurnUp = BlankCard;         // counted with both hands and the crib after the play
  Pile OnPile{};                   // the current series, pile[1..pileCount] in the order played
  int PileCount = 0;
  Unplayed OpponentPlayed{};  // [1..]: the cards the opponent has played this deal, blanks after
  // Every card laid this deal so far, [1..laidCount] in order: shows where
  // the opponent passed up points (optional: 0 cards tells nothing).
  std::array<LaidCard, 9> Laid{};
  int LaidCount = 0;
  bool OpponentStopped = false;  // the opponent said go in this series, or holds no cards
  // Every card the opponent still holds has at least these pips: after a go
  // at count c its cards were all above 31 - c. 1 when it never said go.
  int OpponentLeastPips = 1;
  Side Dealer = kNoSide;   // whose crib it is, and who counts first after the play
  BySide<int> Scores{};    // both sides', before this card
  int Target = kGameHole;  // the score that wins the game
};

struct ExpertPlaySettings {
  // Hands the opponent may hold, drawn from the unseen cards; when there
  // are no more possible hands than this, every one of them is tried.
  int Samples = 64;
  // A searched line that leaves the game unfinished is worth the expert's
  // chance to win from the scores after the count, the other side dealing
  // next (rules/win_chance); otherwise the points it pegs less the
  // opponent's.
  bool ChanceToWin = true;
  // The opponent's hands are weighed by how likely it was to keep them,
  // with the two cards it laid away drawn too, under the expert's own split
  // values; otherwise by what the kept four score without a turn-up.
  bool ReadsTheDiscard = true;
};

// The expert as it played before it weighed the chance to win and read the
// opponent's discard: the match runner's "expert-2026", and the coach's
// search, which shows points.
inline constexpr ExpertPlaySettings kExpert2026Settings{64, false, false};

// The slot of the card the expert plays. For each hand the opponent may
// hold, it searches the rest of the play (every card of both sides, go, 31
// and the last card, both sides' points) with the opponent answering at
// its best, and plays the card of best average; the hands count by how
// likely the opponent was to lay away for them and by the points the
// opponent's plays passed up. A line ends in a win when a side reaches the
// target in the play or by counting first after it, else in the chance to
// win from the scores it leaves (see ExpertPlaySettings). `seed` picks the sampled hands; of equal
// cards the first slot is played.
int ExpertPlay(const ExpertPlayView& view, std::uint64_t seed,
               const ExpertPlaySettings& settings = {});

// What the expert's search makes of each card it could play: the value
// ExpertPlay compares, averaged over the hands drawn. With ChanceToWin it is
// the chance to win the game (reaching the target is 1, the opponent's
// reaching it 0); without it, the points the expert is expected to peg less
// those the opponent pegs, from this card to the end of the play, and
// reaching the target counts as 1000.
struct ExpertCardValues {
  std::array<int, 5> Slots{};  // [1..count]: every playable card, in slot order
  std::array<double, 5> Points{};
  int Count = 0;
};

// The values of every playable card in view.hand, from the same search and
// the same seed as ExpertPlay (so its card is one of greatest value); a
// single playable rank is searched too.
ExpertCardValues ExpertPlayValues(const ExpertPlayView& view, std::uint64_t seed,
                                  const ExpertPlaySettings& settings = {});

}  // namespace pegwarren
