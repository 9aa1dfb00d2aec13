// The order of a game: a cut for the first deal (the lower card deals, ties
// of pip value cut again), then deals with the deal alternating. A deal:
// both lay two cards away, the turn-up (a jack gives the dealer 2 for his
// heels), the play led by the non-dealer, then the count of the non-dealer's
// hand, the dealer's hand and the crib. The game ends the moment a side
// reaches 121, whatever is left of the deal.
#include "runner/match_game.h"

#include <algorithm>
#include <numeric>

#include "rules/card_set.h"
#include "rules/hand_count.h"

namespace pegwarren::runner {

namespace {

class Deck {
 public:
  explicit Deck(SeededRandom& random) : random_(random) {
    std::iota(numbers_.begin(), numbers_.end(), 1);
  }
  // A fresh deck each time; the cards come off it in random order.
  void Refill() { left_ = 52; }
  Card Draw() {
    const int k = random_.Below(left_);
    const int number = numbers_[k];
    std::swap(numbers_[k], numbers_[--left_]);
    return CardOfNumber(number);
  }

 private:
  SeededRandom& random_;
  std::array<int, 52> numbers_{};
  int left_ = 52;
};

int HandPoints(const Unplayed& four, const Card& turnUp, bool isCrib) {
  CardRow cards{};
  for (int slot = 1; slot <= 4; ++slot) cards[slot] = four[slot];
  cards[5] = turnUp;
  const HandCount count = CountCards(cards, 4, /*withTurnUp=*/true, isCrib);
  return count.Total() + count.hisKnob;
}

class GameTable {
 public:
  GameTable(const std::array<PlayerKind, 2>& seats, std::uint64_t cardSeed,
            const std::array<std::uint64_t, 2>& playerSeeds, DecisionLog* log)
      : seats_(seats),
        cards_(cardSeed),
        deck_(cards_),
        choices_{SeededRandom(playerSeeds[0]), SeededRandom(playerSeeds[1])},
        log_(log) {}

  GameRecord Play() {
    int dealer = CutForDeal();
    while (!PlayDeal(dealer)) dealer = OtherSide(dealer);
    return record_;
  }

 private:
  // The seat that deals first: the lower cut, seat 0 cutting first.
  int CutForDeal() {
    deck_.Refill();
    for (;;) {
      const Card first = deck_.Draw(), second = deck_.Draw();
      if (first.pips != second.pips) return first.pips < second.pips ? 0 : 1;
    }
  }

  // Pegs points for a seat; true when that ends the game.
  bool Peg(int seat, int points, long SidePoints::*source) {
    if (record_.winner >= 0) return true;
    record_.scores[seat] += points;
    record_.points[seat].*source += points;
    if (record_.scores[seat] >= kGameHole) record_.winner = seat;
    return record_.winner >= 0;
  }

  // One deal; true when the game ended in it.
  bool PlayDeal(int dealer) {
    ++record_.deals;
    const int pone = OtherSide(dealer);
    deck_.Refill();
    std::array<CardRow, 2> six{};
    for (int seat = 0; seat < 2; ++seat) {
      for (int slot = 1; slot <= 6; ++slot) six[seat][slot] = deck_.Draw();
      SortCards(six[seat].data(), 6);  // as the game sorts a hand before laying away
    }
    const Card turnUp = deck_.Draw();

    Unplayed crib{};
    int inCrib = 0;
    for (int seat = 0; seat < 2; ++seat) {
      if (Logged(seat)) log_->discards.emplace_back(six[seat], seat == dealer);
      const auto [first, second] =
          ChooseDiscard(seats_[seat], six[seat], seat == dealer, choices_[seat]);
      int n = 0;
      for (int slot = 1; slot <= 6; ++slot) {
        if (slot == first || slot == second) {
          crib[++inCrib] = six[seat][slot];
        } else {
          kept_[seat][++n] = six[seat][slot];
        }
      }
      laidAway_[seat] = {BlankCard, six[seat][first], six[seat][second]};
    }

    if (turnUp.rank == 'J' && Peg(dealer, 2, &SidePoints::heels)) return true;
    if (PlayCards(dealer, turnUp)) return true;
    if (Peg(pone, HandPoints(kept_[pone], turnUp, false), &SidePoints::hand)) return true;
    if (Peg(dealer, HandPoints(kept_[dealer], turnUp, false), &SidePoints::hand)) return true;
    return Peg(dealer, HandPoints(crib, turnUp, true), &SidePoints::crib);
  }

  // The play; true when the game ended in it.
  bool PlayCards(int dealer, const Card& turnUp) {
    PlayTable table = StartPlay(kept_[0], kept_[1], OtherSide(dealer));
    std::array<Unplayed, 2> played{};  // each seat's cards played, for the other to see
    std::array<int, 2> playedCount{};
    std::array<int, 2> leastPips{1, 1};
    std::array<LaidCard, 9> laid{};  // every card laid, in order
    std::array<int, 9> laidBy{};
    for (;;) {
      if (SeriesOver(table)) {
        const int last = table.lastPlayer;
        if (Peg(last, CloseSeries(table), &SidePoints::play)) return true;
        if (PlayOver(table)) return false;
        continue;
      }
      const int seat = table.toPlay;
      if (!HasPlayable(table.unplayed[seat], table.count)) {
        // A go while holding cards shows that every one of them is too big.
        leastPips[seat] = std::max(leastPips[seat], kThirtyOne + 1 - table.count);
        SayGo(table);
        continue;
      }
      const int other = OtherSide(seat);
      ExpertPlayView view;
      view.hand = table.unplayed[seat];
      view.kept = kept_[seat];
      view.laidAway = laidAway_[seat];
      view.turnUp = turnUp;
      view.pile = table.pile;
      view.pileCount = table.pileCount;
      view.opponentPlayed = played[other];
      view.laid = laid;
      view.laidCount = table.cardsPlayed;
      for (int i = 1; i <= view.laidCount; ++i) view.laid[i].byOpponent = laidBy[i] == other;
      view.opponentStopped = table.stopped[other];
      view.opponentLeastPips = leastPips[other];
      view.expertDeals = seat == dealer;
      view.expertScore = record_.scores[seat];
      view.opponentScore = record_.scores[other];
      view.target = kGameHole;
      if (Logged(seat)) log_->plays.push_back(view);
      const int slot = ChooseCard(seats_[seat], view, choices_[seat]);
      played[seat][++playedCount[seat]] = table.unplayed[seat][slot];
      laid[table.cardsPlayed + 1] = {table.unplayed[seat][slot], false, table.pileCount + 1};
      laidBy[table.cardsPlayed + 1] = seat;
      if (Peg(seat, LayCard(table, slot), &SidePoints::play)) return true;
    }
  }

  bool Logged(int seat) const { return log_ != nullptr && seats_[seat] == PlayerKind::Expert; }

  std::array<PlayerKind, 2> seats_;
  SeededRandom cards_;
  Deck deck_;
  std::array<SeededRandom, 2> choices_;
  std::array<Unplayed, 2> kept_{};
  std::array<std::array<Card, 3>, 2> laidAway_{};
  DecisionLog* log_;
  GameRecord record_;
};

}  // namespace

GameRecord PlayGame(const std::array<PlayerKind, 2>& seats, std::uint64_t cardSeed,
                    const std::array<std::uint64_t, 2>& playerSeeds, DecisionLog* log) {
  return GameTable(seats, cardSeed, playerSeeds, log).Play();
}

}  // namespace pegwarren::runner
