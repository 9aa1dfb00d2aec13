#include "rules/deal_engine.h"
#include "rules/game_loop.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "rules/card_set.h"
#include "support/harness.h"

namespace pegwarren {
namespace {

using testing::Harness;

// Gives the named cards in order, found among the engine's live cards;
// after them the first live card. Remembers every n asked for.
class StackedSource final : public RandomSource {
 public:
  explicit StackedSource(const std::string& names = "") {
    std::istringstream in(names);
    std::string name;
    while (in >> name) wanted_.push_back(CardNumber(Harness::C(name)));
  }
  void Watch(const DealEngine& engine) { engine_ = &engine; }
  int Below(int n) override {
    Asked.push_back(n);
    if (wanted_.empty() || engine_ == nullptr) return 0;
    const int number = wanted_.front();
    wanted_.pop_front();
    for (int k = 1; k <= n; ++k)
      if (engine_->State().Pack.Numbers[k] == number) return k - 1;
    return 0;
  }
  std::vector<int> Asked;

 private:
  std::deque<int> wanted_;
  const DealEngine* engine_ = nullptr;
};

// An engine past the cut and into a deal of the named cards: the person's
// six, the computer's six, the turn-up; `dealer` deals.
struct StackedDeal {
  StackedDeal(const std::string& cards, Side dealer, std::array<int, 3> scores = {})
      : Source(cards), Engine(Source) {
    Source.Watch(Engine);
    Engine.NewGame();
    CutEvent cut;
    cut.Higher = Opponent(dealer);  // the deal then passes to `dealer`
    Engine.SettleCut(cut);
    DealState state = Engine.State();
    state.Scores = scores;
    Engine.Restore(state);
    (void)Engine.StartDeal();
    (void)Engine.Deal();
  }
  // Lays two named cards away for each side, the computer first.
  void LayAway(const std::string& computer, const std::string& person) {
    for (const auto& [side, names] : {std::pair{kComputer, computer}, std::pair{kPerson, person}}) {
      std::istringstream in(names);
      std::string name;
      while (in >> name) ASSERT_TRUE(Engine.LayAway(side, Harness::C(name)).Accepted) << name;
    }
  }
  int SlotOf(Side side, const std::string& name) const {
    for (int slot = 1; slot <= kHandCards; ++slot)
      if (Engine.UnplayedOf(side)[slot] == Harness::C(name)) return slot;
    return 0;
  }
  LayEvent Lay(Side side, const std::string& name) { return Engine.Lay(side, SlotOf(side, name)); }

  StackedSource Source;
  DealEngine Engine;
};

TEST(DealEngine, DrawsTheCutAndTheDealAsTheConsoleDeckDoes) {
  StackedSource source;
  DealEngine engine(source);
  engine.NewGame();
  // The first live card each time: the ace of spades against the two of
  // spades, the lower cut (the person's) deals first.
  const CutEvent cut = engine.Cut();
  EXPECT_EQ(cut.Person, Harness::C("AS"));
  EXPECT_EQ(cut.Higher, kComputer);
  engine.SettleCut(cut);
  (void)engine.StartDeal();
  EXPECT_EQ(engine.Dealer(), kPerson);
  (void)engine.Deal();
  std::vector<int> expected{52, 51};
  for (int n = 52; n > 52 - 13; --n) expected.push_back(n);
  EXPECT_EQ(source.Asked, expected) << "two cut, then six, six and the turn-up from a fresh pack";
}

TEST(DealEngine, ACutOfEqualPipsIsCutAgainAndAnEmptyPackIsGatheredUp) {
  // A ten against a queen ties; so does every pair of the pack once the
  // source always gives the first live card after the tens: the pack is
  // gathered up when fewer than two cards are left.
  StackedSource source("TS QH AS 2C");
  DealEngine engine(source);
  source.Watch(engine);
  engine.NewGame();
  const CutEvent cut = engine.Cut();
  EXPECT_EQ(cut.Person, Harness::C("AS"));
  EXPECT_EQ(cut.Computer, Harness::C("2C"));
  EXPECT_EQ(engine.State().Pack.Count, 49);
}

TEST(DealEngine, TheDealAlternatesAndTheHandsAreSorted) {
  StackedDeal d("KS 2S 9S 4S 7S 5S  AH 3H 6H 8H TH QH  9C", kComputer);
  EXPECT_EQ(d.Engine.Hand(kPerson)[1], Harness::C("2S"));
  EXPECT_EQ(d.Engine.Hand(kPerson)[6], Harness::C("KS"));
  EXPECT_EQ(d.Engine.State().TurnUp, Harness::C("9C"));
  EXPECT_EQ(d.Engine.Next(), DealStep::kLayAway);
  EXPECT_EQ(d.Engine.SideToAct(), kComputer) << "the computer lays away first";
}

TEST(DealEngine, LayingAwayFillsTheCribAndRefusesCardsNotHeld) {
  StackedDeal d("KS 2S 9S 4S 7S 5S  AH 3H 6H 8H TH QH  9C", kComputer);
  EXPECT_FALSE(d.Engine.LayAway(kComputer, Harness::C("KS")).Accepted) << "not the computer's";
  d.LayAway("AH QH", "KS 2S");
  EXPECT_FALSE(d.Engine.LayAway(kPerson, Harness::C("4S")).Accepted) << "two are laid already";
  const DealState& s = d.Engine.State();
  // Crib slots 1, 2 the computer's, 3, 4 the person's, then sorted.
  EXPECT_EQ(s.Crib[1], Harness::C("AH"));
  EXPECT_EQ(s.Crib[2], Harness::C("2S"));
  EXPECT_EQ(s.Crib[4], Harness::C("KS"));
  EXPECT_EQ(d.Engine.Hand(kComputer)[1], Harness::C("3H"));
  EXPECT_TRUE(d.Engine.Hand(kComputer)[5].IsBlank());
  EXPECT_EQ(d.Engine.Hand(kPerson)[1], Harness::C("4S"));
  EXPECT_EQ(d.Engine.Next(), DealStep::kTurnUp);
}

// The crib is sorted once all four cards are in, so its slots say nothing
// of who laid what: each side's view holds the two cards it laid itself.
TEST(DealEngine, EachSidesViewHoldsTheTwoCardsItLaidAwayWhereverTheCribSortsThem) {
  StackedDeal d("KS 2S 9S 4S 7S 5S  AH 3H 6H 8H TH QH  9C", kComputer);
  d.LayAway("QH TH", "4S 2S");
  (void)d.Engine.TurnUp();
  EXPECT_EQ(d.Engine.State().Crib[1], Harness::C("2S")) << "the person's cards sort first";
  const ExpertPlayView computer = d.Engine.ViewFor(kComputer);
  EXPECT_EQ(computer.LaidAway[1], Harness::C("QH"));
  EXPECT_EQ(computer.LaidAway[2], Harness::C("TH"));
  const ExpertPlayView person = d.Engine.ViewFor(kPerson);
  EXPECT_EQ(person.LaidAway[1], Harness::C("4S"));
  EXPECT_EQ(person.LaidAway[2], Harness::C("2S"));
}

TEST(DealEngine, AJackTurnedUpGivesTheDealerTwoForHisHeels) {
  StackedDeal d("KS 2S 9S 4S 7S 5S  AH 3H 6H 8H TH QH  JC", kPerson);
  d.LayAway("AH QH", "KS 2S");
  const TurnUpEvent turnUp = d.Engine.TurnUp();
  EXPECT_TRUE(turnUp.Accepted);
  EXPECT_EQ(turnUp.Shown, Harness::C("JC"));
  const ScoreEvent& heels = turnUp.Heels;
  EXPECT_EQ(heels.Scorer, kPerson);
  EXPECT_EQ(heels.Points, 2);
  EXPECT_EQ(heels.Parts.HisHeels, 2);
  EXPECT_EQ(heels.Source, PointSource::kHeels);
  EXPECT_EQ(d.Engine.Score(kPerson), 2);
  EXPECT_EQ(d.Engine.SideToAct(), kComputer) << "the non-dealer leads";
}

TEST(DealEngine, HisHeelsTo121EndsTheGameBeforeThePlay) {
  StackedDeal d("KS 2S 9S 4S 7S 5S  AH 3H 6H 8H TH QH  JC", kComputer, {0, 0, 119});
  d.LayAway("AH QH", "KS 2S");
  EXPECT_EQ(d.Engine.TurnUp().Heels.Points, 2);
  EXPECT_EQ(d.Engine.Winner(), kComputer);
  EXPECT_EQ(d.Engine.Next(), DealStep::kGameOver);
  EXPECT_FALSE(d.Engine.Lay(kPerson, 1).Accepted);
}

TEST(DealEngine, ANonJackTurnUpScoresNothing) {
  StackedDeal d("KS 2S 9S 4S 7S 5S  AH 3H 6H 8H TH QH  QC", kComputer);
  d.LayAway("AH QH", "KS 2S");
  const TurnUpEvent turnUp = d.Engine.TurnUp();
  EXPECT_TRUE(turnUp.Accepted);
  EXPECT_EQ(turnUp.Heels.Points, 0);
  EXPECT_EQ(d.Engine.Scores(), (std::array<int, 3>{}));
}

// The person deals, so the computer leads. Hands after laying away:
// the person 4S 5S 7S 9S, the computer 3H 6H 8H TH.
struct PlayDeal : StackedDeal {
  explicit PlayDeal(std::array<int, 3> scores = {})
      : StackedDeal("KS 2S 9S 4S 7S 5S  AH 3H 6H 8H TH QH  QC", kPerson, scores) {
    LayAway("AH QH", "KS 2S");
    (void)Engine.TurnUp();
  }
};

TEST(DealEngine, EachCardLaidGivesItsPointsAndTheirParts) {
  PlayDeal d;
  EXPECT_EQ(d.Lay(kComputer, "8H").Score.Points, 0);  // a lead scores nothing
  const LayEvent seven = d.Lay(kPerson, "7S");
  EXPECT_TRUE(seven.Accepted);
  EXPECT_EQ(seven.Count, 15);
  EXPECT_EQ(seven.Score.Points, 2);
  EXPECT_EQ(seven.Score.Parts.Fifteens, 2);
  const LayEvent six = d.Lay(kComputer, "6H");  // 8, 7, 6: a run of 3
  EXPECT_EQ(six.Score.Parts.Runs, 3);
  EXPECT_EQ(six.Score.Points, 3);
  const LayEvent five = d.Lay(kPerson, "5S");  // 8, 7, 6, 5: a run of 4, count 26
  EXPECT_EQ(five.Score.Parts.Runs, 4);
  EXPECT_EQ(five.Score.Parts.Fifteens, 0);
  EXPECT_EQ(d.Engine.Score(kPerson), 6);
  EXPECT_EQ(d.Engine.Score(kComputer), 3);
}

TEST(DealEngine, TheRulesRefuseALayOutOfTurnPastThirtyOneOrAGoWithACardThatFits) {
  PlayDeal d;
  EXPECT_FALSE(d.Lay(kPerson, "4S").Accepted) << "the computer leads";
  EXPECT_FALSE(d.Engine.Go(kComputer).Accepted) << "it has cards that fit";
  d.Lay(kComputer, "TH");
  d.Lay(kPerson, "9S");
  d.Lay(kComputer, "8H");  // 27
  EXPECT_FALSE(d.Lay(kPerson, "5S").Accepted) << "32";
  EXPECT_TRUE(d.Lay(kPerson, "4S").Accepted) << "exactly 31";
  EXPECT_EQ(d.Engine.Next(), DealStep::kEndSeries) << "31 stops both sides";
  const ScoreEvent end = d.Engine.EndSeries();
  EXPECT_EQ(end.Scorer, kPerson);
  EXPECT_EQ(end.Parts.ThirtyOne, 2);
  EXPECT_EQ(end.Points, 2);
  EXPECT_EQ(d.Engine.Next(), DealStep::kClearSeries);
  (void)d.Engine.ClearSeries();
  EXPECT_EQ(d.Engine.SideToAct(), kComputer) << "the side that did not play last leads";
  EXPECT_EQ(d.Engine.PipCount(), 0);
}

TEST(DealEngine, AGoThenTheLastCardScoresOne) {
  PlayDeal d;
  d.Lay(kComputer, "TH");
  d.Lay(kPerson, "9S");
  d.Lay(kComputer, "6H");  // 25
  d.Lay(kPerson, "5S");    // 30: nothing left fits
  EXPECT_FALSE(d.Engine.CanLay(kComputer));
  EXPECT_TRUE(d.Engine.Go(kComputer).Accepted);
  EXPECT_EQ(d.Engine.ViewFor(kPerson).OpponentLeastPips, 2) << "after a go at 30";
  EXPECT_FALSE(d.Engine.CanLay(kPerson));
  EXPECT_TRUE(d.Engine.Go(kPerson).Accepted);
  const ScoreEvent end = d.Engine.EndSeries();
  EXPECT_EQ(end.Scorer, kPerson);
  EXPECT_EQ(end.Parts.LastCard, 1);
  EXPECT_EQ(end.Parts.ThirtyOne, 0);
}

TEST(DealEngine, ThePlayEndsTheGameAtExactly121) {
  PlayDeal d({0, 119, 0});
  d.Lay(kComputer, "8H");
  EXPECT_EQ(d.Engine.Next(), DealStep::kPlay);
  EXPECT_EQ(d.Lay(kPerson, "7S").Score.Points, 2);  // fifteen to exactly 121
  EXPECT_EQ(d.Engine.Score(kPerson), 121);
  EXPECT_EQ(d.Engine.Next(), DealStep::kGameOver);
  EXPECT_FALSE(d.Lay(kComputer, "6H").Accepted) << "nothing more is played";
}

// Plays the rest of the deal's play with the first card that fits.
void PlayOutTheDeal(DealEngine& engine) {
  while (engine.Next() == DealStep::kPlay || engine.Next() == DealStep::kEndSeries ||
         engine.Next() == DealStep::kClearSeries) {
    if (engine.Next() == DealStep::kEndSeries) {
      (void)engine.EndSeries();
    } else if (engine.Next() == DealStep::kClearSeries) {
      (void)engine.ClearSeries();
    } else {
      const Side side = engine.SideToAct();
      if (!engine.CanLay(side)) {
        (void)engine.Go(side);
        continue;
      }
      int slot = 1;
      while (!Playable(engine.UnplayedOf(side)[slot], engine.PipCount())) ++slot;
      (void)engine.Lay(side, slot);
    }
  }
}

// The counts, with the turn-up QC: the computer's 3H 6H 8H TH a flush of
// four; the person's 4S 5S 7S 9S a flush of four and 5-QC for 2; the
// person's crib AH 2S QH KS a pair of queens.
TEST(DealEngine, TheCountsComeNonDealerDealerCribAndCarryThePartsOfEach) {
  PlayDeal d;
  PlayOutTheDeal(d.Engine);
  ASSERT_EQ(d.Engine.Next(), DealStep::kCountPone);
  EXPECT_EQ(d.Engine.CountHand(kPerson), ScoreEvent{}) << "the non-dealer counts first";
  const ScoreEvent pone = d.Engine.CountHand(kComputer);  // 3H 6H 8H TH + QC
  EXPECT_EQ(pone.Source, PointSource::kHand);
  EXPECT_EQ(pone.Parts.Flush, 4);
  EXPECT_EQ(pone.Points, 4);
  ASSERT_EQ(d.Engine.Next(), DealStep::kCountDealer);
  const ScoreEvent dealer = d.Engine.CountHand(kPerson);  // 4S 5S 7S 9S + QC
  EXPECT_EQ(dealer.Parts.Flush, 4);
  EXPECT_EQ(dealer.Parts.Fifteens, 2);
  EXPECT_EQ(dealer.Points, 6);
  ASSERT_EQ(d.Engine.Next(), DealStep::kCountCrib);
  const ScoreEvent crib = d.Engine.CountCrib();  // AH 2S QH KS + QC: a pair of queens
  EXPECT_EQ(crib.Scorer, kPerson);
  EXPECT_EQ(crib.Source, PointSource::kCrib);
  EXPECT_EQ(crib.Parts.Pairs, 2);
  EXPECT_EQ(d.Engine.Next(), DealStep::kStartDeal);
}

// Scores set after the play, so that a count reaches exactly 121.
void SetScores(DealEngine& engine, std::array<int, 3> scores) {
  DealState state = engine.State();
  state.Scores = scores;
  engine.Restore(state);
}

TEST(DealEngine, TheNonDealerReaching121EndsTheCount) {
  PlayDeal d;
  PlayOutTheDeal(d.Engine);
  SetScores(d.Engine, {0, 100, 117});
  (void)d.Engine.CountHand(kComputer);  // 4
  ASSERT_EQ(d.Engine.Score(kComputer), kGameHole);
  EXPECT_EQ(d.Engine.Next(), DealStep::kGameOver);
  EXPECT_EQ(d.Engine.CountHand(kPerson).Points, 0);
  EXPECT_EQ(d.Engine.CountCrib().Points, 0);
  EXPECT_EQ(d.Engine.Score(kPerson), 100) << "the dealer's hand is not counted";
}

TEST(DealEngine, TheDealerReaching121WithTheHandStillPegsTheCrib) {
  PlayDeal d;
  PlayOutTheDeal(d.Engine);
  SetScores(d.Engine, {0, 115, 100});
  (void)d.Engine.CountHand(kComputer);
  (void)d.Engine.CountHand(kPerson);  // 6
  ASSERT_EQ(d.Engine.Score(kPerson), kGameHole);
  EXPECT_EQ(d.Engine.Next(), DealStep::kCountCrib);
  const int hand = d.Engine.Score(kPerson);
  EXPECT_EQ(d.Engine.CountCrib().Points, 2);
  EXPECT_EQ(d.Engine.Score(kPerson), hand + 2);
  EXPECT_EQ(d.Engine.Next(), DealStep::kGameOver);
}

// In a game counted by the person, his hand and crib wait for his claim;
// the computer's count does not. The counts are those of the test above:
// the computer's 4, the person's (the dealer's) hand 6 and crib 2.
TEST(DealEngine, ThePersonsCountsWaitForHisClaimWhichIsPeggedAndLogged) {
  PlayDeal d;
  PlayOutTheDeal(d.Engine);
  const std::array<int, 3> play = d.Engine.Scores();  // what the play pegged
  d.Engine.SetPersonClaims(true, /*muggins=*/false);
  EXPECT_FALSE(d.Engine.AwaitsClaim());
  EXPECT_EQ(d.Engine.CountHand(kComputer).Points, 4);
  ASSERT_TRUE(d.Engine.AwaitsClaim());
  EXPECT_EQ(d.Engine.CountHand(kPerson), ScoreEvent{}) << "the claim is his";
  EXPECT_EQ(d.Engine.PartsToCount().Total(), 6);
  EXPECT_FALSE(d.Engine.CountClaimed(7).Accepted) << "too many";
  EXPECT_FALSE(d.Engine.CountClaimed(-1).Accepted);
  EXPECT_EQ(d.Engine.Score(kPerson), play[kPerson]);
  const ClaimedCount low = d.Engine.CountClaimed(5);
  ASSERT_TRUE(low.Accepted);
  EXPECT_EQ(low.Own.Points, 5);
  EXPECT_EQ(low.Own.Parts.Flush, 4);
  EXPECT_EQ(low.Muggins, ScoreEvent{}) << "no muggins without it";
  EXPECT_EQ(d.Engine.Scores(), (std::array<int, 3>{0, play[kPerson] + 5, play[kComputer] + 4}));
  ASSERT_EQ(d.Engine.Next(), DealStep::kCountCrib);
  EXPECT_TRUE(d.Engine.AwaitsClaim());
  EXPECT_TRUE(d.Engine.CountClaimed(2).Accepted);
  EXPECT_EQ(d.Engine.Next(), DealStep::kStartDeal);
  EXPECT_EQ(DecisionText(d.Engine.State().Log.Decisions.back()), "P claim 2");
  EXPECT_EQ(d.Engine.State().Stats.Claimed, 7);
  EXPECT_EQ(d.Engine.State().Stats.Counted, 8);
  EXPECT_EQ(d.Engine.State().Stats.Cribs[kPerson], 2);
}

TEST(DealEngine, MugginsTakesWhatTheClaimMissedUnlessTheClaimWon) {
  struct MugginsCase {
    const char* Name;
    std::array<int, 3> Scores;  // after the play
    int Claimed;                // of the person's 6
    std::array<int, 3> After;
    DealStep Next;
  };
  const MugginsCase cases[] = {
      {"taken", {0, 10, 10}, 3, {0, 13, 17}, DealStep::kCountCrib},
      {"the claim wins: nothing taken", {0, 118, 100}, 3, {0, 121, 104}, DealStep::kCountCrib},
      {"muggins takes the computer out: no crib",
       {0, 50, 114},
       3,
       {0, 53, 121},
       DealStep::kGameOver},
      {"a right claim gives nothing", {0, 10, 10}, 6, {0, 16, 14}, DealStep::kCountCrib},
  };
  for (const MugginsCase& c : cases) {
    SCOPED_TRACE(c.Name);
    PlayDeal d;
    PlayOutTheDeal(d.Engine);
    SetScores(d.Engine, c.Scores);
    d.Engine.SetPersonClaims(true, /*muggins=*/true);
    (void)d.Engine.CountHand(kComputer);
    const ClaimedCount count = d.Engine.CountClaimed(c.Claimed);
    ASSERT_TRUE(count.Accepted);
    EXPECT_EQ(d.Engine.Scores(), c.After);
    EXPECT_EQ(count.Muggins.Points, c.After[kComputer] - c.Scores[kComputer] - 4);
    if (count.Muggins.Points > 0) {
      EXPECT_EQ(count.Muggins.Source, PointSource::kMuggins);
    }
    EXPECT_EQ(d.Engine.Next(), c.Next);
  }
}

// The deal of PlayDeal with the computer dealing: the person's hand (the
// non-dealer's) makes 6, the computer's 4 and the computer's crib 2.
struct ComputerDealsDeal : StackedDeal {
  ComputerDealsDeal() : StackedDeal("KS 2S 9S 4S 7S 5S  AH 3H 6H 8H TH QH  QC", kComputer) {
    LayAway("AH QH", "KS 2S");
    (void)Engine.TurnUp();
    PlayOutTheDeal(Engine);
  }
};

// Either side claims where it counts its own cards, and muggins is the
// claimant's: the other side takes what that claim missed.
TEST(DealEngine, EitherSideClaimsItsOwnCountAndItsMugginsGoesToTheOther) {
  struct Way {
    bool Claims, Muggins;
  };
  struct ClaimCase {
    const char* Name;
    Way Person, Computer;
    std::vector<int> Claims;  // in the order asked: the computer's 4, the person's 6, his crib 2
    std::array<int, 3> Gained;
    std::array<int, 3> Mugginsed;
    std::string LastLogged;
  };
  const ClaimCase cases[] = {
      {"the computer claims low, the person takes it",
       {false, false},
       {true, true},
       {3},
       {0, 6 + 2 + 1, 3},
       {0, 1, 0},
       "C claim 3"},
      {"the computer claims without muggins: nothing taken",
       {false, false},
       {true, false},
       {1},
       {0, 8, 1},
       {0, 0, 0},
       "C claim 1"},
      {"both claim low, each with muggins",
       {true, true},
       {true, true},
       {2, 5, 0},
       {0, 2 + 5 + 0, 2 + 1 + 2},
       {0, 2, 1 + 2},
       "P claim 0"},
      {"the computer's muggins takes nothing from the person's claims",
       {true, false},
       {true, true},
       {4, 5, 1},
       {0, 5 + 1, 4},
       {0, 0, 0},
       "P claim 1"},
  };
  for (const ClaimCase& c : cases) {
    SCOPED_TRACE(c.Name);
    PlayDeal d;
    PlayOutTheDeal(d.Engine);
    const std::array<int, 3> play = d.Engine.Scores();
    d.Engine.SetClaims(kPerson, c.Person.Claims, c.Person.Muggins);
    d.Engine.SetClaims(kComputer, c.Computer.Claims, c.Computer.Muggins);
    std::array<int, 3> mugginsed{};
    std::size_t next = 0;
    while (d.Engine.Next() != DealStep::kStartDeal) {
      const DealStep step = d.Engine.Next();
      const Side counted = step == DealStep::kCountPone ? kComputer : kPerson;
      const bool claims = counted == kPerson ? c.Person.Claims : c.Computer.Claims;
      ASSERT_EQ(d.Engine.Claimant(), claims ? counted : kNoSide);
      if (!claims) {
        (void)(step == DealStep::kCountCrib ? d.Engine.CountCrib() : d.Engine.CountHand(counted));
        continue;
      }
      EXPECT_EQ(d.Engine.CountHand(counted), ScoreEvent{}) << "the claim is the side's";
      ASSERT_LT(next, c.Claims.size());
      const ClaimedCount claimed = d.Engine.CountClaimed(c.Claims[next++]);
      ASSERT_TRUE(claimed.Accepted);
      EXPECT_EQ(claimed.Own.Scorer, counted);
      if (claimed.Muggins.Points > 0) {
        EXPECT_EQ(claimed.Muggins.Scorer, Opponent(counted));
        mugginsed[claimed.Muggins.Scorer] += claimed.Muggins.Points;
      }
    }
    EXPECT_EQ(next, c.Claims.size());
    const std::array<int, 3> gained{0, d.Engine.Score(kPerson) - play[kPerson],
                                    d.Engine.Score(kComputer) - play[kComputer]};
    EXPECT_EQ(gained, c.Gained);
    EXPECT_EQ(mugginsed, c.Mugginsed);
    EXPECT_EQ(d.Engine.State().Stats.Muggins, c.Mugginsed);
    EXPECT_EQ(DecisionText(d.Engine.State().Log.Decisions.back()), c.LastLogged);
    // The person's own counts are his alone in the tally.
    EXPECT_EQ(d.Engine.State().Stats.OwnCounts, c.Person.Claims ? 2 : 0);
  }
}

TEST(DealEngine, AClaimOverTheTrueCountOrWhenNoneIsAskedIsRefusedAndChangesNothing) {
  PlayDeal d;
  PlayOutTheDeal(d.Engine);
  EXPECT_FALSE(d.Engine.CountClaimed(0).Accepted) << "nobody claims yet";
  d.Engine.SetClaims(kComputer, true, true);
  const DealState before = d.Engine.State();
  EXPECT_FALSE(d.Engine.CountClaimed(5).Accepted) << "the computer's cards make 4";
  EXPECT_FALSE(d.Engine.CountClaimed(-1).Accepted);
  EXPECT_EQ(d.Engine.State(), before);
  ASSERT_TRUE(d.Engine.CountClaimed(4).Accepted);
  EXPECT_EQ(d.Engine.Claimant(), kNoSide) << "the person's hand is the rules'";
  EXPECT_FALSE(d.Engine.CountClaimed(6).Accepted);
}

TEST(DealEngine, AClaimThatReaches121EndsTheGameWithNothingTaken) {
  PlayDeal d;
  PlayOutTheDeal(d.Engine);
  SetScores(d.Engine, {0, 100, 118});
  d.Engine.SetClaims(kComputer, true, true);
  const ClaimedCount claimed = d.Engine.CountClaimed(3);  // of 4
  ASSERT_TRUE(claimed.Accepted);
  EXPECT_EQ(claimed.Muggins, ScoreEvent{}) << "the claim won";
  EXPECT_EQ(d.Engine.Scores(), (std::array<int, 3>{0, 100, 121}));
  EXPECT_EQ(d.Engine.Next(), DealStep::kGameOver);
  EXPECT_EQ(d.Engine.Winner(), kComputer);
}

// The dealer's own low claim lets the non-dealer out: the crib is not
// counted, for either dealer.
TEST(DealEngine, MugginsThatTakesTheOtherSideOutOnTheDealersHandLeavesTheCrib) {
  ComputerDealsDeal d;
  SetScores(d.Engine, {0, 112, 100});
  d.Engine.SetClaims(kComputer, true, true);
  EXPECT_EQ(d.Engine.Claimant(), kNoSide);
  EXPECT_EQ(d.Engine.CountHand(kPerson).Points, 6);  // to 118
  ASSERT_EQ(d.Engine.Claimant(), kComputer);
  const ClaimedCount claimed = d.Engine.CountClaimed(1);  // of 4: 3 missed
  ASSERT_TRUE(claimed.Accepted);
  EXPECT_EQ(claimed.Muggins.Scorer, kPerson);
  EXPECT_EQ(claimed.Muggins.Points, 3);
  EXPECT_EQ(d.Engine.Scores(), (std::array<int, 3>{0, 121, 101}));
  EXPECT_EQ(d.Engine.Next(), DealStep::kGameOver);
  EXPECT_EQ(d.Engine.Winner(), kPerson);
  EXPECT_EQ(d.Engine.CountCrib().Points, 0);
  EXPECT_EQ(d.Engine.Score(kComputer), 101) << "the crib is not counted";
}

// Chooses at random among the legal choices; the expert-like one draws a
// seed from the game's source first, as the game's expert does.
class RandomChooser final : public Chooser {
 public:
  RandomChooser(std::uint64_t seed, bool drawsSeeds) : random_(seed), draws_seeds_(drawsSeeds) {}
  std::pair<int, int> LayAway(DealEngine&, Side) override {
    const int first = 1 + random_.Below(5);
    return {first, first + 1 + random_.Below(6 - first)};
  }
  int Lay(DealEngine& engine, Side side) override {
    if (draws_seeds_) (void)engine.DrawSeed(side);
    std::array<int, 5> slots{};
    const int n = PlayableSlots(engine.UnplayedOf(side), engine.PipCount(), slots);
    return slots[1 + random_.Below(n)];
  }

 private:
  SeededRandom random_;
  bool draws_seeds_;
};

TEST(DealEngine, ReplayingTheLogRebuildsTheStateAfterEveryDecision) {
  for (std::uint64_t game = 0; game < 12; ++game) {
    SeededSource source(game);
    DealEngine engine(source);
    std::vector<DealState> after;
    engine.OnDecision([&after](const DealEngine& e) { after.push_back(e.State()); });
    engine.NewGame();
    RandomChooser person(game * 2 + 100, false), computer(game * 2 + 101, game % 2 == 1);
    PlayToEnd(engine, person, computer);
    ASSERT_TRUE(engine.Over());
    const DecisionLog& log = engine.State().Log;
    ASSERT_EQ(after.size(), log.Decisions.size());
    // Every few decisions, and the last one.
    for (std::size_t k = 1; k <= after.size(); k += (k == after.size() - 1 ? 1 : 7)) {
      SeededSource again(game);
      DealEngine fresh(again);
      fresh.NewGame();
      ASSERT_TRUE(ReplayDecisions(fresh, log, k)) << game << " " << k;
      ASSERT_EQ(fresh.State(), after[k - 1]) << "game " << game << ", decision " << k;
    }
    // From the text of the log, to the end of the game.
    SeededSource again(game);
    DealEngine fresh(again);
    fresh.NewGame();
    const std::optional<DecisionLog> read = LogFromText(LogText(log));
    ASSERT_TRUE(read.has_value());
    ASSERT_TRUE(ReplayDecisions(fresh, *read));
    AdvanceToChoice(fresh);
    EXPECT_EQ(fresh.State(), engine.State()) << game;
  }
}

TEST(DealEngine, AReplayThatDoesNotFitTheGameIsRefused) {
  SeededSource source(3);
  DealEngine engine(source);
  engine.NewGame();
  RandomChooser person(1, false), computer(2, true);
  PlayToEnd(engine, person, computer);
  DecisionLog log = engine.State().Log;
  ASSERT_GT(log.Decisions.size(), 10U);
  SeededSource other(4);  // another seed: other cards
  DealEngine fresh(other);
  fresh.NewGame();
  EXPECT_FALSE(ReplayDecisions(fresh, log));
}

// A seed a chooser drew is part of the game: a log whose drawn seed is
// one off the one drawn again does not replay, at either side of it.
TEST(DealEngine, AReplayWhoseDrawnSeedIsOneOffIsRefused) {
  SeededSource source(5);
  DealEngine engine(source);
  engine.NewGame();
  RandomChooser person(7, false), computer(8, true);
  PlayToEnd(engine, person, computer);
  const DecisionLog log = engine.State().Log;
  std::vector<std::size_t> seeds;
  for (std::size_t k = 0; k < log.Decisions.size(); ++k)
    if (log.Decisions[k].Act == Decision::Kind::kSeed) seeds.push_back(k);
  ASSERT_GE(seeds.size(), 3u);
  for (const std::size_t k : {seeds.front(), seeds[seeds.size() / 2], seeds.back()}) {
    for (const int off : {1, -1}) {
      DecisionLog changed = log;
      changed.Decisions[k].Seed += off;
      if (changed.Decisions[k].Seed < 0) continue;
      SeededSource again(5);
      DealEngine fresh(again);
      fresh.NewGame();
      EXPECT_FALSE(ReplayDecisions(fresh, changed)) << "decision " << k << ", off by " << off;
    }
  }
  SeededSource again(5);
  DealEngine fresh(again);
  fresh.NewGame();
  EXPECT_TRUE(ReplayDecisions(fresh, log));
}

// The computer's claims are decisions of the log: a game in which both
// sides claim replays from its text, and a claim logged for the wrong side
// does not fit.
TEST(DealEngine, ALogWithBothSidesClaimsReplaysAndAClaimOfTheWrongSideIsRefused) {
  class LowClaimer final : public Seat {
   public:
    explicit LowClaimer(Chooser& chooser) : seat_(chooser) {}
    SeatAnswer<std::pair<int, int>> LayAway(DealEngine& e, Side side) override {
      return seat_.LayAway(e, side);
    }
    SeatAnswer<PlayChoice> Play(DealEngine& e, Side side) override { return seat_.Play(e, side); }
    SeatAnswer<int> Claim(DealEngine& e, Side) override {
      return SeatAnswer<int>::Of(std::max(0, e.PartsToCount().Total() - 1));
    }

   private:
    ChooserSeat seat_;
  };
  SeededSource source(6);
  DealEngine engine(source);
  engine.NewGame();
  engine.SetClaims(kPerson, true, true);
  engine.SetClaims(kComputer, true, true);
  RandomChooser person(3, false), computer(4, true);
  LowClaimer personSeat(person), computerSeat(computer);
  DealListener nobody;
  ASSERT_EQ(RunGame(engine, {&personSeat, &computerSeat}, nobody), GameEnd::kOver);
  const DecisionLog& log = engine.State().Log;
  const auto claimsBy = [&log](Side side) {
    return std::count_if(log.Decisions.begin(), log.Decisions.end(), [side](const Decision& d) {
      return d.Act == Decision::Kind::kClaim && d.By == side;
    });
  };
  ASSERT_GT(claimsBy(kPerson), 0);
  ASSERT_GT(claimsBy(kComputer), 0);
  EXPECT_GT(engine.State().Stats.Muggins[kPerson], 0);
  EXPECT_GT(engine.State().Stats.Muggins[kComputer], 0);
  const auto fresh = [](SeededSource& again) {
    DealEngine e(again);
    e.NewGame();
    e.SetClaims(kPerson, true, true);
    e.SetClaims(kComputer, true, true);
    return e;
  };
  SeededSource again(6);
  DealEngine replayed = fresh(again);
  const std::optional<DecisionLog> read = LogFromText(LogText(log));
  ASSERT_TRUE(read.has_value());
  ASSERT_TRUE(ReplayDecisions(replayed, *read));
  AdvanceToChoice(replayed);
  EXPECT_EQ(replayed.State(), engine.State());
  DecisionLog wrong = log;
  const auto first =
      std::find_if(wrong.Decisions.begin(), wrong.Decisions.end(),
                   [](const Decision& d) { return d.Act == Decision::Kind::kClaim; });
  first->By = Opponent(first->By);
  SeededSource third(6);
  DealEngine refused = fresh(third);
  EXPECT_FALSE(ReplayDecisions(refused, wrong));
}

// The place the expert's view gives each card laid is its place in its own
// series: a lead has place 1 in every series, not only the first, and the
// series on the pile reads 1, 2, 3... in the order its cards were laid.
TEST(DealEngine, EachCardLaidHasItsPlaceInItsSeries) {
  int leadsAfterTheFirst = 0;
  for (std::uint64_t game = 0; game < 6; ++game) {
    SeededSource source(game + 40);
    DealEngine engine(source);
    engine.NewGame();
    RandomChooser person(game + 1, false), computer(game + 2, false);
    // Looks at the view before each card laid in the play.
    engine.OnDecision([&](const DealEngine& e) {
      if (e.Next() != DealStep::kPlay) return;
      for (const Side side : kBothSides) {
        const ExpertPlayView view = e.ViewFor(side);
        ASSERT_LE(view.PileCount, view.LaidCount);
        const int seriesStart = view.LaidCount - view.PileCount;
        for (int p = 1; p <= view.PileCount; ++p) {
          const LaidCard& laid = view.Laid[seriesStart + p];
          EXPECT_EQ(laid.Position, p) << "card " << seriesStart + p;
          EXPECT_EQ(laid.Laid, view.OnPile[p]);
        }
        // Earlier series: each begins at 1 and goes up by one, within 31.
        int count = 0;
        for (int i = 1; i <= seriesStart; ++i) {
          const LaidCard& laid = view.Laid[i];
          if (laid.Position == 1) {
            count = 0;
          } else {
            EXPECT_EQ(laid.Position, view.Laid[i - 1].Position + 1) << "card " << i;
          }
          count += laid.Laid.Pips;
          EXPECT_LE(count, kThirtyOne);
        }
        // The series on the pile began after another.
        if (seriesStart > 0 && view.PileCount > 0) {
          EXPECT_EQ(view.Laid[seriesStart + 1].Position, 1);
          ++leadsAfterTheFirst;
        }
      }
    });
    PlayToEnd(engine, person, computer);
  }
  EXPECT_GT(leadsAfterTheFirst, 0);
}

TEST(DecisionLog, EachDecisionReadsBackFromItsText) {
  const std::vector<std::pair<Decision, std::string>> cases{
      {{Decision::Kind::kLayAway, kComputer, Harness::C("KS"), 0}, "C away KS"},
      {{Decision::Kind::kLay, kPerson, Harness::C("7H"), 0}, "P lay 7H"},
      {{Decision::Kind::kGo, kComputer, BlankCard, 0}, "C go"},
      {{Decision::Kind::kSeed, kComputer, BlankCard, 1073741823}, "C seed 1073741823"},
      {{Decision::Kind::kClaim, kPerson, BlankCard, 7}, "P claim 7"},
  };
  for (const auto& [decision, text] : cases) {
    EXPECT_EQ(DecisionText(decision), text);
    EXPECT_EQ(DecisionFromText(text), decision) << text;
  }
  for (const char* bad : {"", "X go", "P lay", "P lay 1H", "P lay 7X", "P go 7H", "C seed -1",
                          "C seed 12a", "P away 7H 8H", "P sing"})
    EXPECT_FALSE(DecisionFromText(bad).has_value()) << bad;
  EXPECT_FALSE(LogFromText("P go\nnonsense\n").has_value());
}

}  // namespace
}  // namespace pegwarren
