#include "friend/guest_state.h"

#include <utility>

namespace pegwarren {

Side TurnedSide(Side side, Side guest) {
  if (side == kNoSide) return kNoSide;
  return side == guest ? kPerson : kComputer;
}

namespace {

template <typename Array>
void Turn(Array& byIndex) {
  std::swap(byIndex[kPerson], byIndex[kComputer]);
}

void Hide(Card& card) {
  if (!card.IsBlank()) card = HiddenCard;
}

}  // namespace

DealState GuestsState(const DealState& state, Side guest, bool countUp) {
  DealState s = state;
  s.Pack = {};
  s.Log = {};
  if (guest != kPerson) {
    s.Dealer = TurnedSide(s.Dealer, guest);
    Turn(s.Hands);
    Turn(s.LaidAway);
    Turn(s.LaidAwayCards);
    Turn(s.Play.Held);
    Turn(s.Play.Stopped);
    s.Play.ToPlay = TurnedSide(s.Play.ToPlay, guest);
    s.Play.LastPlayer = TurnedSide(s.Play.LastPlayer, guest);
    for (Side& by : s.LaidBy) by = TurnedSide(by, guest);
    Turn(s.LeastPips);
    Turn(s.Scores);
    Turn(s.BackPegs);
    Turn(s.Claims);
    Turn(s.Muggins);
    GameStats& t = s.Stats;
    Turn(t.Play);
    Turn(t.Hands);
    Turn(t.Cribs);
    Turn(t.Heels);
    Turn(t.BestHand);
    Turn(t.BestCrib);
    Turn(t.Muggins);
  }
  // The host's own figures of its claims are its own.
  s.Stats.OwnCounts = s.Stats.Claimed = s.Stats.Counted = s.Stats.TakeBacks = 0;
  if (!s.TurnedUp) {
    s.TurnUp = s.TurnUp.IsBlank() ? BlankCard : HiddenCard;
    // The last deal's play, which no screen shows once the next is dealt.
    s.Laid = {};
    s.LaidBy = {};
    s.LaidPosition = {};
  }
  if (countUp) return s;
  for (Card& card : s.Hands[kComputer]) Hide(card);
  for (Card& card : s.Play.Held[kComputer]) Hide(card);
  for (int n = 1; n <= 2; ++n) Hide(s.LaidAwayCards[kComputer][n]);
  // The crib before the count: the guest's own two where its cards go,
  // the host's hidden (the sorted crib would tell their ranks by place).
  for (int slot = 1; slot <= kDealtCards; ++slot) s.Crib[slot] = BlankCard;
  for (int n = 1; n <= s.LaidAway[kComputer]; ++n) s.Crib[n] = HiddenCard;
  for (int n = 1; n <= s.LaidAway[kPerson]; ++n) s.Crib[2 + n] = s.LaidAwayCards[kPerson][n];
  return s;
}

}  // namespace pegwarren
