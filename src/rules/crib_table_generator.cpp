// How the crib table is made. One deal of a row: the two cards of the row
// are laid away; from the other fifty cards come the four the layer keeps
// (they only leave the deck), the other player's six and the turn-up. The
// other player keeps the four with the best total over its 46 possible
// turn-ups, counting the two it lays away (2 for a fifteen or a pair) for
// itself when the crib is its own and against itself when it is not. The
// crib is then counted with the turn-up, his knob included.
#include "rules/crib_table_generator.h"

#include <array>

#include "rules/card_set.h"
#include "rules/expert.h"
#include "rules/hand_count.h"
#include "rules/seeded_random.h"

namespace pegwarren {

namespace {

constexpr int kTurnUps = 46;

int PairLaidAwayPoints(const Card& first, const Card& second) {
  CardRow cards{};
  cards[1] = first;
  cards[2] = second;
  return CountCards(cards, 2, /*withTurnUp=*/false, /*isCrib=*/false).Total();
}

// The two slots of six the other player lays away.
std::pair<int, int> OtherPlayersDiscard(const CardRow& six, bool itsOwnCrib) {
  std::pair<int, int> best{1, 2};
  int bestValue = 0;
  bool haveBest = false;
  for (int i = 1; i <= 5; ++i) {
    for (int j = i + 1; j <= kDealtCards; ++j) {
      Unplayed kept{};
      int n = 0;
      for (int slot = 1; slot <= kDealtCards; ++slot)
        if (slot != i && slot != j) kept[++n] = six[slot];
      const int away = kTurnUps * PairLaidAwayPoints(six[i], six[j]);
      const int value = KeptCountOverTurnUps(kept, six) + (itsOwnCrib ? away : -away);
      if (!haveBest || value > bestValue) {
        best = {i, j};
        bestValue = value;
        haveBest = true;
      }
    }
  }
  return best;
}

}  // namespace

double GenerateCribMean(const CribRowKey& key, std::uint64_t seed, int deals) {
  // The four rows of one pair of ranks (own crib or not, suited or not)
  // share their stream, and their decks differ only in the suit of the
  // second card, so they see the same deals and their differences are
  // measured far more closely than their levels.
  const auto rankPair = static_cast<std::uint64_t>(key.Low * 14 + key.High);
  SeededRandom random(StreamSeed(seed, rankPair));
  const Card first = MakeCard(1, key.Low);
  const Card highSpade = MakeCard(1, key.High), highHeart = MakeCard(4, key.High);
  const Card second = key.Suited ? highSpade : highHeart;
  const Card other = key.Suited ? highHeart : highSpade;
  std::array<int, 50> deck{};
  int left = 0;
  for (int number = 1; number <= kDeckSize; ++number)
    if (number != CardNumber(first) && number != CardNumber(highSpade) &&
        number != CardNumber(highHeart))
      deck[left++] = number;
  if (key.Low != key.High) deck[left++] = CardNumber(other);

  // The crib's owner is the dealer: the other player lays into its own crib
  // exactly when the row's cards go into someone else's.
  const bool otherOwnsCrib = !key.OwnCrib;
  long total = 0;
  for (int deal = 0; deal < deals; ++deal) {
    // The first eleven places of a shuffle: four kept by the layer, six for
    // the other player, the turn-up.
    for (int i = 0; i < 11; ++i) std::swap(deck[i], deck[i + random.Below(50 - i)]);
    CardRow six{};
    for (int slot = 1; slot <= kDealtCards; ++slot) six[slot] = CardOfNumber(deck[3 + slot]);
    const auto [i, j] = OtherPlayersDiscard(six, otherOwnsCrib);
    CardRow crib{};
    crib[1] = first;
    crib[2] = second;
    crib[3] = six[i];
    crib[4] = six[j];
    crib[5] = CardOfNumber(deck[10]);
    const HandCount count = CountFour(crib, crib[5], /*isCrib=*/true);
    total += count.Total() + count.HisKnob;
  }
  return deals > 0 ? static_cast<double>(total) / deals : 0.0;
}

std::string CribTableText(std::uint64_t seed, int deals,
                          const std::array<double, kCribRows>& means) {
  std::string text =
      "// The expected crib by the two cards laid away, made by\n"
      "// pegwarren-crib-table --seed " +
      std::to_string(seed) + " --deals " + std::to_string(deals) +
      "; do not edit.\n"
      "// {{own crib, low rank, high rank, suited}, average crib points}\n"
      "constexpr std::uint64_t kSeed = " +
      std::to_string(seed) +
      ";\n"
      "constexpr int kDeals = " +
      std::to_string(deals) +
      ";\n"
      "constexpr CribRow kRows[] = {\n";
  for (int index = 0; index < kCribRows; ++index)
    text += "    " + FormatCribRow({CribRowKeyAt(index), means[index]}) + "\n";
  text += "};\n";
  return text;
}

}  // namespace pegwarren
