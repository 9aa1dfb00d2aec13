// The table as the guest may see it, for the copy of the game its own
// screen is drawn from: the sides turned so that the guest is kPerson, and
// every card of the host's it may not know yet replaced by HiddenCard (its
// hand until it is laid, its two in the crib), the pack and the log left
// out. From the count-up on the host's screen shows every card, and so
// does this.
#pragma once

#include "rules/deal_engine.h"

namespace pegwarren {

// `guest` is the guest's side on the host; `countUp` says the count-up of
// the deal has begun (the hands and the crib are shown).
DealState GuestsState(const DealState& state, Side guest, bool countUp);

// The host's side on the host seen from the guest's, and back: kPerson for
// the guest, kComputer for the host, kNoSide for nobody.
Side TurnedSide(Side side, Side guest);

}  // namespace pegwarren
