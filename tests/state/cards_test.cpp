/*
 * Checks how card numbers map to suits and ranks, how a deal draws from the pack, and how a row is
 * sorted. Two deal tests put their own random source on the harness's console before dealing, so
 * the exact cards follow from what it returns. A third runs on the harness's seed and looks only
 * for repeats. Rows are compared as text through Names, in the notation MakeRow reads.
 */
#include "state/cards.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/game_engine.h"
#include "support/deal_fixture.h"
#include "support/harness.h"
#include "support/test_names.h"

namespace pegwarren {
namespace {

using testing::Harness;
using testing::MakeRow;

// Slots count from 1: row[0] is never read and the row needs n + 1 entries. A blank prints as
// "--", so the cards after it keep their places in the text.
std::string Names(const CardRow& row, int n) {
  std::string out;
  for (int slot = 1; slot <= n; ++slot)
    out += (slot > 1 ? " " : "") + (row[slot] == BlankCard ? std::string("--") : row[slot].Name());
  return out;
}

TEST(Cards, CardNumbersRunThroughTheSuitsFromAceToKing) {
  const struct {
    int Number;
    Card Expected;
  } cases[] = {{1, {'A', 'S', 1, 1}},    {13, {'K', 'S', 10, 13}}, {14, {'A', 'C', 1, 1}},
               {27, {'A', 'D', 1, 1}},   {40, {'A', 'H', 1, 1}},   {52, {'K', 'H', 10, 13}},
               {23, {'T', 'C', 10, 10}}, {37, {'J', 'D', 10, 11}}};
  for (const auto& c : cases) {
    // One is taken off before dividing because numbers start at 1: 23 gives 22 / 13 + 1 = suit 2
    // and 22 % 13 + 1 = rank 10, the ten of clubs. Without it the king, 13, would fall into the
    // second suit.
    const int suit = (c.Number - 1) / 13 + 1, rank = (c.Number - 1) % 13 + 1;
    EXPECT_EQ(MakeCard(suit, rank), c.Expected) << c.Number;
  }
}

TEST(Deck, AZeroRandomSourceDrawsFromTheFrontWhichTheLastLiveEntryRefills) {
  Harness h;
  std::vector<int> choices;
  // The source is told how many cards are live and answers with an offset from 0, so 0 picks slot
  // 1.
  h.Console.SetRandom([&](int n) {
    choices.push_back(n);
    return 0;
  });
  DealEngine& engine = Engine(h.State);
  (void)engine.Deal();
  // The person's six are the numbers 1, 52, 51, 50, 49, 48, sorted by rank.
  EXPECT_EQ(Names(engine.Hand(kPerson), 6), "AS 9H TH JH QH KH");
  ASSERT_EQ(choices.size(), 13u);
  EXPECT_EQ(std::vector<int>(choices.begin(), choices.begin() + 4),
            (std::vector<int>{52, 51, 50, 49}));
  // Count stands one above the live cards: 52 - 13 = 39 are left.
  EXPECT_EQ(engine.State().Pack.Count, 40);
}

TEST(Deck, DealChoosesAmong52ThenFewerAndTheThirteenthAmong40) {
  Harness h;
  std::vector<int> choices;
  h.Console.SetRandom([&](int n) {
    choices.push_back(n);
    return n - 1;  // always the last live card
  });
  DealEngine& engine = Engine(h.State);
  (void)engine.Deal();
  ASSERT_EQ(choices.size(), 13u);
  EXPECT_EQ(choices.front(), 52);
  // Twelve cards are gone before the turn-up, which leaves 52 - 12 = 40 to choose among.
  EXPECT_EQ(choices.back(), 40);
  // Drawing the last live card each time deals the numbers 52, 51, ... in order:
  // the person's six first, then the computer's six, then the turn-up; each
  // hand sorted by rank.
  EXPECT_EQ(Names(engine.Hand(kPerson), 6), "8H 9H TH JH QH KH");
  EXPECT_EQ(Names(engine.Hand(kComputer), 6), "2H 3H 4H 5H 6H 7H");
  EXPECT_EQ(engine.State().TurnUp.Name(), "AH");
}

TEST(Deck, EveryDealHasThirteenDistinctCards) {
  // One game runs through the whole loop, so later deals start from a pack already drawn on.
  Harness h(99);
  for (int deal = 0; deal < 200; ++deal) {
    DealEngine& engine = Engine(h.State);
    (void)engine.Deal();
    // The set drops repeats, so 6 + 6 + 1 names stay 13 only if no card came twice.
    std::set<std::string> seen;
    for (Side side : {kPerson, kComputer})
      for (int slot = 1; slot <= 6; ++slot) seen.insert(engine.Hand(side)[slot].Name());
    seen.insert(engine.State().TurnUp.Name());
    EXPECT_EQ(seen.size(), 13u);
  }
}

struct SortCase {
  const char* Row;
  int N;
  const char* Sorted;
};

class SortCardsTest : public ::testing::TestWithParam<SortCase> {};

// Six slots are compared whatever N is, which shows that cards past N stay put: with N = 4 the ace
// in slot 5 remains behind the queen.
TEST_P(SortCardsTest, SortsTheFirstNSlotsByRankAlone) {
  CardRow row = MakeRow(GetParam().Row);
  SortCards(row.data(), GetParam().N);
  EXPECT_EQ(Names(row, 6), GetParam().Sorted);
}

// N is part of the test name because one row appears with both 1 and 0, and names within a suite
// must differ.
INSTANTIATE_TEST_SUITE_P(
    Rows, SortCardsTest,
    ::testing::Values(
        // The exchange with the three carries the five of spades past the five of hearts.
        SortCase{"5S 5H 3C -- -- --", 3, "3C 5H 5S -- -- --"},
        SortCase{"KS 2H -- -- -- --", 1, "KS 2H -- -- -- --"},
        SortCase{"KS 2H -- -- -- --", 0, "KS 2H -- -- -- --"},
        SortCase{"9D -- 4C -- AS KH", 6, "-- -- AS 4C 9D KH"},
        SortCase{"QH JD TS 9C AS 2S", 4, "9C TS JD QH AS 2S"}),
    [](const auto& p) { return CardsName(p.param.Row) + "_first_" + std::to_string(p.param.N); });

}  // namespace
}  // namespace pegwarren
