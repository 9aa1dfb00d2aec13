// The help pages that F1 shows in the three-line help area at the foot of
// the screen. Each prompt hands over the page that fits it; page 0 (and any
// number without a text) only clears the area.
#include "screen/help.h"

#include "screen/regions.h"
#include "screen/side_names.h"

namespace pegwarren {

namespace {

struct HelpText {
  std::vector<std::string> Lines;
  // The last line is normally left open so the three-line area never
  // scrolls; the one-line last-card page ends its line, which is safe there.
  bool LastLineEnded = false;
};

// A line made of two texts is one literal written as two, so the pieces
// stay recognisable; they are shown one after the other on the same line.
HelpText TextOf(int page) {
  switch (page) {
    case kHelpCountUp:
      return {{"Each hand will now be scored starting with the non dealer",
               "Then the dealer and then his crib", "The points appear in the table on the right"}};
    case kHelpFirstHand:
    case kHelpDealerHand:
      return {{"The hand score will be displayed on the right",
               "and the running total on the peg board at the top",
               "The pegs \"leap frog\" to show the scores"}};
    case kHelpCrib:
      return {{"A flush in the crib must include the turn up card",
               "The crib score is added to the dealer's score"}};
    case kHelpSeriesEnd:
      return {{"When the pip count of the cards played equals 31 or",
               "neither player can play a card making the total 31 or less",
               "the player who played the last card scores and a fresh start"
               " is made"}};
    case kHelpPlay:
    case kHelpAfterPlay:
      return {{"If you can't play a card which will keep the pip count",
               "below 32 then enter \"go\".",
               "Press \"u\" to take back your last card, go or discard of this deal."}};
    case kHelpLastCard:
      return {{"Can't play so score for last card."}, /*lastLineEnded=*/true};
    case kHelpEnterCards:
      return {
          {"Enter cards by value first "
           "a=ace 2..9 t=ten j=jack q=queen k=king",
           "then suit h=hearts d=diamonds s=spades c=clubs."
           "  If you can't go enter \"go\".",
           "For example ten of diamonds enter \"td\", six of clubs \"6c\"."
           "  \"u\" takes back."}};
    case kHelpClaim:
    case kHelpClaimMuggins:
      return {{"Count the cards with the turn up card, type their points and press Enter.",
               "Backspace mends a mistake. For a hand of nothing type 0, or 19 as we say.",
               page == kHelpClaim
                   ? "Claim too few and the points you missed are lost; too many is refused."
                   : "Claim too few and I take the points you missed for myself: that's muggins!"}};
    default:
      return {};
  }
}

}  // namespace

std::vector<std::string> HelpLines(int page) {
  return TextOf(page).Lines;
}

void ShowHelp(Game& g, int page) {
  // The welcome screen has no help area: clearing rows 21 to 23 there would
  // paint the area's colours over the welcome text (and over the last rows
  // of the rules), so F1 shows nothing while it is up.
  if (g.WelcomeShowing) return;
  Console& c = g.Io;
  SelectHelpArea(g);
  c.ClearRegion();
  HelpText text = TextOf(page);
  // Muggins against another person: that person takes the points.
  if (page == kHelpClaimMuggins && OtherIsPerson(g))
    text.Lines[2] =
        "Claim too few and " +
        NameWith(g, " takes the points you missed: that's muggins!", HelpArea.Width() - 18);
  for (std::size_t i = 0; i < text.Lines.size(); ++i) {
    c.Write(text.Lines[i]);
    if (i + 1 < text.Lines.size() || text.LastLineEnded) c.EndLine();
  }
}

}  // namespace pegwarren
