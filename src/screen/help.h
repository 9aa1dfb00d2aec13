// The help pages that F1 shows in the help area.
#pragma once

#include <string>
#include <vector>

#include "state/game.h"

namespace pegwarren {

// Help page numbers handed over by the prompts.
inline constexpr int kNoHelp = 0, kHelpCountUp = 1, kHelpFirstHand = 2, kHelpDealerHand = 3,
                     kHelpCrib = 4, kHelpSeriesEnd = 5, kHelpPlay = 6, kHelpLastCard = 7,
                     kHelpAfterPlay = 8, kHelpEnterCards = 10;
// At the prompt for the points of one's own hand or crib, without and with
// muggins.
inline constexpr int kHelpClaim = 11, kHelpClaimMuggins = 12;

// The lines of a page (empty for page 0 and unknown pages).
std::vector<std::string> HelpLines(int page);
// Clears the help area and writes the page, the last line left open.
void ShowHelp(Game& g, int page);

}  // namespace pegwarren
