#include "rules/hand_count.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

namespace pegwarren {

namespace {

// The count is written for a fixed number of cards N so that the compiler
// lays every combination out flat, and it adds truth values instead of
// branching on them: the discard advice and the tests count millions of
// hands, and the counts of a whole deck's worth of deals run several times
// faster so.
// Where a card's bytes in memory are already that word (rank, suit, pips,
// rank number, least significant first), it is copied in and out whole.
constexpr bool kCardIsItsWord = std::endian::native == std::endian::little && sizeof(Card) == 6 &&
                                offsetof(Card, Rank) == 0 && offsetof(Card, Suit) == 1 &&
                                offsetof(Card, Pips) == 2 && offsetof(Card, RankNumber) == 4;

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

  const int (&Ranks() const)[N + 1] { return rank_; }
  // Whether every slot holds a card (sorted, an empty slot comes first).
  bool AllRanked() const { return rank_[1] >= 1; }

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
    count.Runs = runsOfFive != 0 ? runsOfFive : runsOfFour != 0 ? runsOfFour : runsOfThree;
    count.Fifteens = fifteens;
    count.Pairs = pairs;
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
        // Exchanged by masks, not by a branch the random order of a deal
        // would mispredict half the time.
        const std::uint64_t a = card[i], b = card[j];
        const std::uint64_t exchange = 0 - std::uint64_t{RankOf(a) > RankOf(b)};
        const std::uint64_t difference = (a ^ b) & exchange;
        card[i] = a ^ difference;
        card[j] = b ^ difference;
      }
#pragma GCC unroll 6
    for (int i = 1; i <= N; ++i) c[i] = Unpack(card[i]);
  }

  // A card as one word, its rank number in bits 32 to 47, so that an
  // exchange is two conditional moves.
  static std::uint64_t Pack(const Card& card) {
    if constexpr (kCardIsItsWord) {
      std::uint64_t word = 0;
      std::memcpy(&word, &card, sizeof card);
      return word;
    }
    return std::uint64_t{static_cast<std::uint8_t>(card.Rank)} |
           std::uint64_t{static_cast<std::uint8_t>(card.Suit)} << 8 |
           std::uint64_t{static_cast<std::uint16_t>(card.Pips)} << 16 |
           std::uint64_t{static_cast<std::uint16_t>(card.RankNumber)} << 32;
  }
  static Card Unpack(std::uint64_t word) {
    if constexpr (kCardIsItsWord) {
      Card card;
      std::memcpy(static_cast<void*>(&card), &word, sizeof card);
      return card;
    }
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

// Fifteens, pairs and runs follow from the ranks alone (a card's pips
// follow from its rank), so for the counts made most often, four or five
// cards, they are looked up: one entry for each choice of ranks, the
// sorted ranks numbered in the combinatorial number system.
constexpr int kRanks = 13;

constexpr int Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  long long result = 1;
  for (int i = 1; i <= k; ++i) result = result * (n - k + i) / i;
  return static_cast<int>(result);
}

template <int N>
struct RankTable {
  static constexpr int kSize = Choose(kRanks + N - 1, N);
  // Fifteens in bits 0-4, pairs in 5-9, runs in 10-14.
  std::uint16_t Entry[kSize] = {};
  // C(rank + slot - 1, slot) for rank 0..12 and slot 1..N.
  std::uint16_t Offset[N + 1][kRanks] = {};
  // The same by a card's place 0..N-1 and its rank number 1..13, in rows
  // of 16, so that a card's entry is found by a shift and an addition.
  std::uint16_t ByPlace[N * 16] = {};
};

template <int N>
constexpr int TableIndex(const RankTable<N>& table, const int (&rank)[N + 1]) {
  int index = 0;
  for (int i = 1; i <= N; ++i) index += table.Offset[i][rank[i] - 1];
  return index;
}

template <int N>
constexpr RankTable<N> MakeRankTable() {
  RankTable<N> table;
  for (int i = 1; i <= N; ++i)
    for (int r = 0; r < kRanks; ++r)
      table.Offset[i][r] = table.ByPlace[16 * (i - 1) + r + 1] =
          static_cast<std::uint16_t>(Choose(r + i - 1, i));
  int rank[N + 1] = {};
  for (int i = 1; i <= N; ++i) rank[i] = 1;
  for (;;) {
    // Worked out from how many cards have each rank, cheaply enough for the
    // table to be built with the program.
    int many[kRanks + 2] = {};
    for (int i = 1; i <= N; ++i) ++many[rank[i]];
    // The ways of making each sum up to 15 from some of the cards.
    int ways[16] = {1};
    for (int i = 1; i <= N; ++i) {
      const int pips = rank[i] < 10 ? rank[i] : 10;
      for (int sum = 15; sum >= pips; --sum) ways[sum] += ways[sum - pips];
    }
    const int fifteens = 2 * ways[15];
    int pairs = 0, runs = 0;
    for (int r = 1; r <= kRanks; ++r) pairs += many[r] * (many[r] - 1);
    // A run is the longest stretch of ranks held, once for each way of
    // taking one card of each of its ranks (no more than one stretch of
    // three can be held in so few cards).
    for (int low = 1; low <= kRanks; ++low) {
      if (many[low] == 0 || many[low - 1] != 0) continue;
      int high = low, choices = 1;
      while (many[high] != 0) choices *= many[high++];
      if (high - low >= 3) runs += (high - low) * choices;
    }
    table.Entry[TableIndex(table, rank)] =
        static_cast<std::uint16_t>(fifteens | pairs << 5 | runs << 10);
    // The next choice of ranks in ascending order.
    int i = N;
    while (i >= 1 && rank[i] == kRanks) --i;
    if (i < 1) break;
    ++rank[i];
    for (int j = i + 1; j <= N; ++j) rank[j] = rank[i];
  }
  return table;
}

// Built with the program: a lookup needs no check that its table is made,
// and the tables lie in read-only pages, read in only where they are used.
constexpr RankTable<4> kFourCardTable = MakeRankTable<4>();
constexpr RankTable<5> kFiveCardTable = MakeRankTable<5>();

template <int N>
const RankTable<N>& TableOf() {
  if constexpr (N == 4)
    return kFourCardTable;
  else
    return kFiveCardTable;
}

template <int N>
void ScoreSorted(CardRow& c, HandCount& count) {
  SortedCount<N>(c).Score(count);
}

// Where each card ends after the exchange sort depends only on how the
// ranks compare, which the number of cards of lower rank than each card
// says in full (a card's count is below another's exactly when its rank
// is). So the sort is looked up too: one entry for each such pattern (as a
// number in base N), giving for each slot, in 3 bits, the card it ends
// with. Worked out from the counts and the ranks side by side, the order
// and the score need no chain of exchanges one after another.
constexpr int PowerOf(int base, int exponent) {
  int result = 1;
  for (int i = 0; i < exponent; ++i) result *= base;
  return result;
}

template <int N>
struct OrderTable {
  std::uint16_t From[PowerOf(N, N)] = {};
};

template <int N>
OrderTable<N> MakeOrderTable() {
  OrderTable<N> table;
  for (int key = 0; key < PowerOf(N, N); ++key) {
    int value[N], card[N];
    for (int i = 0, rest = key; i < N; ++i, rest /= N) value[i] = rest % N, card[i] = i;
    // The exchanges of SortByRank, on the counts.
    for (int i = 0; i < N - 1; ++i)
      for (int j = i + 1; j < N; ++j)
        if (value[i] > value[j]) std::swap(value[i], value[j]), std::swap(card[i], card[j]);
    std::uint16_t from = 0;
    for (int i = 0; i < N; ++i) from = static_cast<std::uint16_t>(from | card[i] << (3 * i));
    table.From[key] = from;
  }
  return table;
}

template <int N>
const OrderTable<N>& OrderOf() {
  static const OrderTable<N> table = MakeOrderTable<N>();
  return table;
}

// Four or five cards: sorted and scored by looking up.
template <int N>
void LookUpSorted(CardRow& c, HandCount& count, const RankTable<N>& table) {
  if constexpr (!kCardIsItsWord) {
    const SortedCount<N> sorted(c);
    if (!sorted.AllRanked()) return sorted.Score(count);
    const std::uint16_t entry = table.Entry[TableIndex(table, sorted.Ranks())];
    count.Fifteens = entry & 0x1F;
    count.Pairs = (entry >> 5) & 0x1F;
    count.Runs = entry >> 10;
    return;
  }
  // The cards as words (the rank number in bits 32 and up).
  std::uint64_t word[N] = {};
  int rank[N];
#pragma GCC unroll 6
  for (int i = 0; i < N; ++i) {
    std::memcpy(&word[i], &c[i + 1], sizeof(Card));
    rank[i] = static_cast<int>(word[i] >> 32);
  }
  int empty = 0;
#pragma GCC unroll 6
  for (int i = 0; i < N; ++i) empty |= int{rank[i] == 0};
  if (empty != 0) {  // an empty slot among them: counted the long way
    const SortedCount<N> sorted(c);
    return sorted.Score(count);
  }
  // Of each card: the cards of lower rank, and those of its rank before it.
  int lower[N] = {}, sameBefore[N] = {};
#pragma GCC unroll 6
  for (int i = 0; i < N; ++i)
#pragma GCC unroll 6
    for (int j = i + 1; j < N; ++j) {
      lower[j] += int{rank[i] < rank[j]};
      lower[i] += int{rank[j] < rank[i]};
      sameBefore[j] += int{rank[i] == rank[j]};
    }
  // The score: card i's place among the sorted ranks is lower + sameBefore
  // (cards of one rank take their places in any order, the sum is the same).
  int index = 0, key = 0;
#pragma GCC unroll 6
  for (int i = 0; i < N; ++i) {
    index += table.Offset[lower[i] + sameBefore[i] + 1][rank[i] - 1];
    key += lower[i] * PowerOf(N, i);
  }
  const std::uint16_t entry = table.Entry[index];
  count.Fifteens = entry & 0x1F;
  count.Pairs = (entry >> 5) & 0x1F;
  count.Runs = entry >> 10;
  const unsigned from = OrderOf<N>().From[key];
#pragma GCC unroll 6
  for (int i = 0; i < N; ++i)
    std::memcpy(static_cast<void*>(&c[i + 1]), &word[(from >> (3 * i)) & 7], sizeof(Card));
}

// A hand of four, with or without its turn-up, as the count and the
// discard advice make most of their counts: everything worked out from the
// cards as words at once (each card's six bytes read and written as the
// game stores a card, so the processor hands a card just stored straight
// on; the rank number is in bits 32 and up, the suit in bits 8 to 15),
// without a branch on the cards. Gives false,
// having changed nothing, where a slot is empty.
// By rank number: its bit-field's one, and every bit-field below it.
struct RankFields {
  std::uint64_t One[kRanks + 1] = {}, Below[kRanks + 1] = {};
};
constexpr RankFields MakeRankFields() {
  RankFields fields;
  for (int r = 0; r <= kRanks; ++r) {
    fields.One[r] = std::uint64_t{1} << (4 * r);
    fields.Below[r] = fields.One[r] - 1;
  }
  return fields;
}
constexpr RankFields kRankFields = MakeRankFields();

template <int N>
bool CountFourFast(CardRow& c, bool isCrib, HandCount& count) {
  static_assert(N == 4 || N == 5);
  auto* bytes = reinterpret_cast<unsigned char*>(c.data());
  constexpr std::size_t kCardBytes = sizeof(Card);
  constexpr std::uint64_t kSuitMask = 0xFF00;
  std::uint64_t raw[N];
  int rank[N];
  int empty = 0;
  // One bit-field of four bits for each rank: how many cards have it.
  std::uint64_t ranks = 0;
#pragma GCC unroll 6
  for (int i = 0; i < N; ++i) {
    std::uint32_t low = 0;
    std::uint16_t high = 0;
    std::memcpy(&low, bytes + kCardBytes * (i + 1), sizeof low);
    std::memcpy(&high, bytes + kCardBytes * (i + 1) + sizeof low, sizeof high);
    raw[i] = low | std::uint64_t{high} << 32;
    rank[i] = static_cast<int>((raw[i] >> 32) & 0xFFFF);
    empty |= int{rank[i] == 0} | int{rank[i] > kRanks};
  }
  if (empty != 0) return false;
#pragma GCC unroll 6
  for (int i = 0; i < N; ++i) ranks += kRankFields.One[rank[i]];

  if constexpr (N == 5) {
    // His knob: a jack in the hand's own cards of the turn-up's suit.
    const std::uint64_t knob = 'J' | (raw[4] & kSuitMask);
    int knobs = 0;
#pragma GCC unroll 4
    for (int i = 0; i < 4; ++i) knobs |= int{(raw[i] & 0xFFFF) == knob};
    count.HisKnob = knobs;
  }
  const int firstFourAlike =
      int{(((raw[0] ^ raw[1]) | (raw[0] ^ raw[2]) | (raw[0] ^ raw[3])) & kSuitMask) == 0};
  int fiveAlike = 0;
  if constexpr (N == 5) fiveAlike = firstFourAlike & int{((raw[0] ^ raw[4]) & kSuitMask) == 0};
  count.Flush = fiveAlike != 0 ? 5 : 4 * (firstFourAlike & int{!isCrib});

  // Each card's cards of lower rank: the bit-fields below its own, added
  // up by one multiplication (no sum reaches 16, so nothing carries).
  int key = 0;
#pragma GCC unroll 6
  for (int i = 0; i < N; ++i) {
    const std::uint64_t below = ranks & kRankFields.Below[rank[i]];
    const int lower = static_cast<int>((below * 0x1111'1111'1111'1111) >> 60);
    key += lower * PowerOf(N, i);
  }
  const unsigned from = OrderOf<N>().From[key];
  const RankTable<N>& table = TableOf<N>();
  int index = 0;
  std::uint64_t sorted[N];
#pragma GCC unroll 6
  for (int i = 0; i < N; ++i) {
    const unsigned source = (from >> (3 * i)) & 7;
    sorted[i] = raw[source];
    index += table.Offset[i + 1][rank[source] - 1];
  }
#pragma GCC unroll 6
  for (int i = 0; i < N; ++i) {
    const auto low = static_cast<std::uint32_t>(sorted[i]);
    const auto high = static_cast<std::uint16_t>(sorted[i] >> 32);
    std::memcpy(bytes + kCardBytes * (i + 1), &low, sizeof low);
    std::memcpy(bytes + kCardBytes * (i + 1) + sizeof low, &high, sizeof high);
  }
  const std::uint16_t entry = table.Entry[index];
  count.Fifteens = entry & 0x1F;
  count.Pairs = (entry >> 5) & 0x1F;
  count.Runs = entry >> 10;
  return true;
}

}  // namespace

HandCount CountFour(const Card* slotOne, const Card& turnUp, bool isCrib) {
  constexpr int kCards = 5;
  const int rank[kCards] = {slotOne[0].RankNumber, slotOne[1].RankNumber, slotOne[2].RankNumber,
                            slotOne[3].RankNumber, turnUp.RankNumber};
  int odd = 0;
#pragma GCC unroll 5
  for (int i = 0; i < kCards; ++i) odd |= int{static_cast<unsigned>(rank[i] - 1) >= kRanks};
  if (odd != 0) {  // an empty slot among them: counted the long way
    CardRow row{};
    for (int i = 0; i < 4; ++i) row[i + 1] = slotOne[i];
    row[5] = turnUp;
    return CountCards(row, 4, /*withTurnUp=*/true, isCrib);
  }
  HandCount count;
  // (Truth values are combined with | and &, not branched on: on random
  // deals the branches would be mispredicted often.)
  const char suit = turnUp.Suit;
  // His knob: a jack in the hand's own cards of the turn-up's suit, the
  // rank and suit read as one two-byte word.
  static_assert(offsetof(Card, Rank) == 0 && offsetof(Card, Suit) == 1);
  const auto jackByte = std::uint16_t{static_cast<unsigned char>('J')};
  const auto suitByte = std::uint16_t{static_cast<unsigned char>(suit)};
  const auto knobWord = static_cast<std::uint16_t>(std::endian::native == std::endian::little
                                                       ? jackByte | suitByte << 8
                                                       : jackByte << 8 | suitByte);
  int knob = 0;
#pragma GCC unroll 4
  for (int i = 0; i < 4; ++i) {
    std::uint16_t word = 0;
    std::memcpy(&word, &slotOne[i], sizeof word);
    knob |= int{word == knobWord};
  }
  count.HisKnob = knob;
  const char first = slotOne[0].Suit;
  const int firstFourAlike =
      int{slotOne[1].Suit == first} & int{slotOne[2].Suit == first} & int{slotOne[3].Suit == first};
  const int fiveAlike = firstFourAlike & int{suit == first};
  count.Flush = fiveAlike != 0 ? 5 : 4 * (firstFourAlike & int{!isCrib});

  // Each card's place among the ranks sorted: the cards of lower rank, and
  // those of its rank before it (cards of one rank take their places in
  // any order, the index is the same). Both are read from a word of
  // four-bit fields, one a rank, that counts the cards of each rank: while
  // it is filled card by card, the field of a card's rank holds those
  // before it; once full, one multiplication sums every field into those
  // above it (no sum reaches 16, so nothing carries), and the field below
  // a card's rank then holds the cards of lower rank.
  std::uint64_t ranks = 0;
  int place[kCards] = {};
#pragma GCC unroll 5
  for (int i = 0; i < kCards; ++i) {
    ranks += kRankFields.One[rank[i]];
#pragma GCC unroll 5
    for (int j = 0; j < i; ++j) place[i] += int{rank[j] == rank[i]};
  }
  const RankTable<kCards>& table = kFiveCardTable;
  int index = 0;
#pragma GCC unroll 5
  for (int i = 0; i < kCards; ++i) {
    const std::uint64_t below = ranks & kRankFields.Below[rank[i]];
    place[i] += static_cast<int>((below * 0x1111'1111'1111'1111) >> 60);
    index += table.ByPlace[16 * place[i] + rank[i]];
  }
  const std::uint16_t entry = table.Entry[index];
  count.Fifteens = entry & 0x1F;
  count.Pairs = (entry >> 5) & 0x1F;
  count.Runs = entry >> 10;
  return count;
}

HandCount CountCards(CardRow& c, int cardCount, bool withTurnUp, bool isCrib) {
  HandCount count;
  if constexpr (kCardIsItsWord) {
    if (cardCount == 4) {
      if (withTurnUp ? CountFourFast<5>(c, isCrib, count) : CountFourFast<4>(c, isCrib, count))
        return count;
      count = HandCount{};
    }
  }
  int n = cardCount;
  // (Truth values are combined with & rather than &&: on random deals the
  // branches of && would be mispredicted often.)
  if (withTurnUp) {
    // His knob: a jack in the hand's own cards of the turn-up's suit.
    int knob = 0;
    for (int slot = 1; slot <= 4; ++slot)
      knob |= int{c[slot].Rank == 'J'} & int{c[slot].Suit == c[5].Suit};
    count.HisKnob = knob;
    n = cardCount + 1;
  }

  // Flushes are judged before the sort, while slot 5 is still the turn-up:
  // five of a suit for a hand or a crib, four for a hand alone.
  const char suit = c[1].Suit;
  const int firstFourAlike =
      int{n >= 4} & int{c[2].Suit == suit} & int{c[3].Suit == suit} & int{c[4].Suit == suit};
  const int fiveAlike = firstFourAlike & int{n == 5} & int{c[5].Suit == suit};
  const int fourAlike = firstFourAlike & int{!isCrib} & int{n > 3};
  count.Flush = fiveAlike != 0 ? 5 : 4 * fourAlike;

  switch (n) {
    case 2:
      ScoreSorted<2>(c, count);
      break;
    case 3:
      ScoreSorted<3>(c, count);
      break;
    case 4:
      LookUpSorted<4>(c, count, TableOf<4>());
      break;
    case 5:
      LookUpSorted<5>(c, count, TableOf<5>());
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
