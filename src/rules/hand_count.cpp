#include "rules/hand_count.h"

#include <cstdint>

namespace pegwarren {

namespace {

// The count is written for a fixed number of cards N so that the compiler
// lays every combination out flat, and it adds truth values instead of
// branching on them: the discard advice and the tests count millions of
// hands, and the counts of a whole deck's worth of deals run several times
// faster so.
template <int N>
class SortedCount {
 public:
  // Sorts slots 1..N of the row by rank and keeps their ranks and pips.
  explicit SortedCount(CardRow& c) {
    std::uint64_t card[N + 1];
    SortByRank(c, card);
    for (int i = 1; i <= N; ++i)
      rank_[i] = RankOf(card[i]), pips_[i] = static_cast<std::int16_t>((card[i] >> 16) & 0xFFFF);
  }

  // Runs, fifteens and pairs into the count (whose flush and his knob are
  // already judged).
  void Score(HandCount& count) const {
    // A run of five hides every shorter run; runs of four hide runs of three.
    int runsOfFive = 0, runsOfFour = 0, runsOfThree = 0, fifteens = 0, pairs = 0;
    if constexpr (N == 5) {
      runsOfFive = 5 * (Up(1, 2) & Up(2, 3) & Up(3, 4) & Up(4, 5));
      fifteens += Fifteen(pips_[1] + pips_[2] + pips_[3] + pips_[4] + pips_[5]);
    }
#pragma GCC unroll 6
    for (int i = 1; i <= N; ++i) {
#pragma GCC unroll 6
      for (int j = i + 1; j <= N; ++j) {
        fifteens += Fifteen(pips_[i] + pips_[j]);
        pairs += 2 * int{rank_[i] == rank_[j]};
#pragma GCC unroll 6
        for (int k = j + 1; k <= N; ++k) {
          runsOfThree += 3 * (Up(i, j) & Up(j, k));
          fifteens += Fifteen(pips_[i] + pips_[j] + pips_[k]);
#pragma GCC unroll 6
          for (int l = k + 1; l <= N; ++l) {
            runsOfFour += 4 * (Up(i, j) & Up(j, k) & Up(k, l));
            fifteens += Fifteen(pips_[i] + pips_[j] + pips_[k] + pips_[l]);
          }
        }
      }
    }
    count.runs = runsOfFive != 0 ? runsOfFive : runsOfFour != 0 ? runsOfFour : runsOfThree;
    count.fifteens = fifteens;
    count.pairs = pairs;
  }

 private:
  // The exchange sort of SortCards, step for step, so the row ends in
  // exactly the order the displays show (the sort is not stable, so no
  // other sort would do); the cards are sorted as packed words and written
  // back once at the end.
  static void SortByRank(CardRow& c, std::uint64_t (&card)[N + 1]) {
#pragma GCC unroll 6
    for (int i = 1; i <= N; ++i) card[i] = Pack(c[i]);
#pragma GCC unroll 6
    for (int i = 1; i <= N - 1; ++i)
#pragma GCC unroll 6
      for (int j = i + 1; j <= N; ++j) {
        const std::uint64_t a = card[i], b = card[j];
        const bool exchange = RankOf(a) > RankOf(b);
        card[i] = exchange ? b : a;
        card[j] = exchange ? a : b;
      }
#pragma GCC unroll 6
    for (int i = 1; i <= N; ++i) c[i] = Unpack(card[i]);
  }

  // A card as one word, its rank number in bits 32 to 47, so that an
  // exchange is two conditional moves.
  static std::uint64_t Pack(const Card& card) {
    return std::uint64_t{static_cast<std::uint8_t>(card.rank)} |
           std::uint64_t{static_cast<std::uint8_t>(card.suit)} << 8 |
           std::uint64_t{static_cast<std::uint16_t>(card.pips)} << 16 |
           std::uint64_t{static_cast<std::uint16_t>(card.rankNumber)} << 32;
  }
  static Card Unpack(std::uint64_t word) {
    return Card{static_cast<char>(word & 0xFF), static_cast<char>((word >> 8) & 0xFF),
                static_cast<std::int16_t>((word >> 16) & 0xFFFF),
                static_cast<std::int16_t>(RankOf(word))};
  }
  static int RankOf(std::uint64_t word) {
    return static_cast<std::int16_t>((word >> 32) & 0xFFFF);
  }

  // With the ranks ascending, a combination is a run exactly when each
  // step up is 1.
  int Up(int lower, int higher) const {
    return int{rank_[higher] - rank_[lower] == 1};
  }
  static int Fifteen(int sum) {
    return 2 * int{sum == 15};
  }

  int rank_[N + 1] = {};
  int pips_[N + 1] = {};
};

template <int N>
void ScoreSorted(CardRow& c, HandCount& count) {
  SortedCount<N>(c).Score(count);
}

}  // namespace

HandCount CountCards(CardRow& c, int cardCount, bool withTurnUp, bool isCrib) {
  HandCount count;
  int n = cardCount;
  if (withTurnUp) {
    // His knob: a jack in the hand's own cards of the turn-up's suit.
    for (int slot = 1; slot <= kHandCards; ++slot)
      if (c[slot].rank == 'J' && c[slot].suit == c[5].suit) count.hisKnob = 1;
    n = cardCount + 1;
  }

  // Flushes are judged before the sort, while slot 5 is still the turn-up:
  // five of a suit for a hand or a crib, four for a hand alone.
  const char suit = c[1].suit;
  const bool firstFourAlike = n >= 4 && c[2].suit == suit && c[3].suit == suit && c[4].suit == suit;
  if (n == 5 && firstFourAlike && c[5].suit == suit) {
    count.flush = 5;
  } else if (!isCrib && n > 3) {
    count.flush = firstFourAlike ? 4 : 0;
  }

  switch (n) {
    case 2:
      ScoreSorted<2>(c, count);
      break;
    case 3:
      ScoreSorted<3>(c, count);
      break;
    case 4:
      ScoreSorted<4>(c, count);
      break;
    case 5:
      ScoreSorted<5>(c, count);
      break;
    case 6:
      ScoreSorted<6>(c, count);
      break;
    default:
      break;  // fewer than two cards score nothing; a row has six slots
  }
  return count;
}

}  // namespace pegwarren
