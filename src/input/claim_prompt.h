// The person's own count: the points of a hand or crib, typed in digits and
// answered with Enter, at the count-up of the person's cards.
#pragma once

#include <optional>

#include "rules/claim.h"
#include "state/game.h"

namespace pegwarren {

// The ordinary key codes of Enter and Backspace (the terminal sends DEL as
// Backspace too).
inline constexpr int kEnterKey = 13, kBackspaceKey = 8;

// Asks in the message area, below the count's own first line, how many
// points the counted cards make, until the claim is no more than `parts`
// make, and gives the verdict on it. Digits are echoed, Backspace takes the
// last one back and Enter answers; anything else typed, Enter with nothing
// typed and a third digit are refused with a short message, and the
// question is asked again; so is a claim of too many. Function keys act as
// at every other wait (F1 shows the counting help). Nothing is pegged here.
// Gives nothing when F10 was pressed.
std::optional<ClaimVerdict> AskClaim(Game& g, const HandCount& parts);

}  // namespace pegwarren
