// The expert plays only on what it has seen: positions of seeded games, the
// person's hidden cards (those held and the two laid away) dealt again from
// the cards the computer has not seen, give the same card and the same
// values, however differently the person's discard would read.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "rules/card_set.h"
#include "rules/computer_chooser.h"
#include "rules/deal_engine.h"
#include "rules/expert.h"
#include "rules/random_source.h"

namespace pegwarren {
namespace {

// Plays the expert for the computer and keeps the state at each of its
// cards with a choice of two ranks or more.
class KeepingExpert final : public Chooser {
 public:
  explicit KeepingExpert(std::vector<DealState>& kept) : kept_(kept) {}
  std::pair<int, int> LayAway(DealEngine& engine, Side side) override {
    return expert_.LayAway(engine, side);
  }
  int Lay(DealEngine& engine, Side side) override {
    const Unplayed& held = engine.UnplayedOf(side);
    std::array<int, 5> slots{};
    const int n = PlayableSlots(held, engine.PipCount(), slots);
    for (int i = 2; i <= n; ++i)
      if (held[slots[i]].RankNumber != held[slots[1]].RankNumber) {
        kept_.push_back(engine.State());
        break;
      }
    return expert_.Lay(engine, side);
  }

 private:
  ComputerChooser expert_{OpponentKind::kExpert};
  std::vector<DealState>& kept_;
};

std::vector<DealState> ExpertPositions(int games) {
  std::vector<DealState> kept;
  for (int game = 1; game <= games; ++game) {
    SeededSource random(static_cast<std::uint64_t>(game));
    DealEngine engine(random);
    ComputerChooser person(OpponentKind::kClassic);
    KeepingExpert computer(kept);
    engine.NewGame();
    PlayToEnd(engine, person, computer);
  }
  return kept;
}

// The same state with the person's hidden cards swapped, by one shuffle,
// among the cards the computer has not seen.
DealState HiddenCardsDealtAgain(const DealState& s, SeededRandom& random) {
  CardSet seen;
  for (int slot = 1; slot <= kHandCards; ++slot) seen.Add(s.Hands[kComputer][slot]);
  seen.Add(s.LaidAwayCards[kComputer][1]);
  seen.Add(s.LaidAwayCards[kComputer][2]);
  seen.Add(s.TurnUp);
  for (int i = 1; i <= s.Play.CardsPlayed; ++i) seen.Add(s.Laid[i]);
  std::vector<int> unseen;
  for (int number = 1; number <= kDeckSize; ++number)
    if (!seen.Has(number)) unseen.push_back(number);
  std::vector<int> shuffled = unseen;
  for (std::size_t i = 0; i + 1 < shuffled.size(); ++i)
    std::swap(shuffled[i], shuffled[i + random.Below(static_cast<int>(shuffled.size() - i))]);
  const auto swapped = [&](Card& card) {
    const auto at = std::find(unseen.begin(), unseen.end(), CardNumber(card));
    if (card.Pips != 0 && at != unseen.end()) card = CardOfNumber(shuffled[at - unseen.begin()]);
  };
  DealState t = s;
  for (int slot = 1; slot <= kHandCards; ++slot) {
    swapped(t.Hands[kPerson][slot]);
    swapped(t.Play.Held[kPerson][slot]);
  }
  swapped(t.LaidAwayCards[kPerson][1]);
  swapped(t.LaidAwayCards[kPerson][2]);
  for (int slot = 1; slot <= 4; ++slot) swapped(t.Crib[slot]);
  return t;
}

ExpertPlayView ComputersView(const DealState& s) {
  SeededSource unused(1);
  DealEngine engine(unused);
  engine.Restore(s);
  return engine.ViewFor(kComputer);
}

TEST(ExpertHonesty, TheCardAndItsValuesNeverDependOnTheCardsItCannotSee) {
  const std::vector<DealState> positions = ExpertPositions(4);
  ASSERT_GT(positions.size(), 60u);
  SeededRandom random(3);
  int weighingMatters = 0, hiddenChanged = 0;
  ExpertPlaySettings unread;
  unread.ReadsTheDiscard = false;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const DealState& s = positions[i];
    const ExpertPlayView view = ComputersView(s);
    const std::uint64_t seed = i + 1;
    const int card = ExpertPlay(view, seed);
    // Positions where reading the discard changes the card are the ones
    // where the weights could show a hidden card, were one let in.
    if (ExpertPlay(view, seed, unread) != card) ++weighingMatters;
    const ExpertCardValues values = ExpertPlayValues(view, seed);
    for (int trial = 0; trial < 2; ++trial) {
      const DealState other = HiddenCardsDealtAgain(s, random);
      hiddenChanged += other.Play.Held[kPerson] != s.Play.Held[kPerson] ? 1 : 0;
      const ExpertPlayView otherView = ComputersView(other);
      ASSERT_EQ(ExpertPlay(otherView, seed), card) << "position " << i;
      const ExpertCardValues otherValues = ExpertPlayValues(otherView, seed);
      ASSERT_EQ(otherValues.Count, values.Count);
      for (int k = 1; k <= values.Count; ++k)
        ASSERT_EQ(otherValues.Points[k], values.Points[k]) << "position " << i << ", card " << k;
    }
  }
  EXPECT_GT(hiddenChanged, static_cast<int>(positions.size())) << "the hidden hands did change";
  EXPECT_GE(weighingMatters, 8) << "of " << positions.size() << " positions";
}

}  // namespace
}  // namespace pegwarren
