// The coach page that F5 shows in the help area: the numbers behind the
// choice the person is making. At the discard, the splits of the six cards
// best first; in the play, each card that fits with the points it is
// expected to bring. It stays until a key is pressed; then the help area
// shows again what it showed before.
#pragma once

#include <string>
#include <vector>

#include "console/text_screen.h"
#include "rules/coach.h"
#include "state/game.h"

namespace pegwarren {

// Where in a deal F5 was pressed: which page it shows. The review (the
// last deal again) is shown from the count-up until the next deal is dealt.
enum class CoachStep { kNone, kDiscard, kPlay, kReview };

// The page's three lines, in code page 437. The discard page: six[1..6]
// (the cards as dealt), whose crib it is, and the card the person has
// already laid away (blank before the first). Splits with that card are
// marked with a star.
std::vector<std::string> DiscardCoachLines(const CardRow& six, bool ownCrib, const Card& laidAway);
std::vector<std::string> PlayCoachLines(const PlayAdvice& advice);

// What the person knows when it is to play: its cards, the two it laid into
// the crib, the turn-up and the play so far (never the computer's hand).
ExpertPlayView PersonsView(const Game& g);

// The page's lines for the game as it stands at `step` (none for kNone).
std::vector<std::string> CoachLines(const Game& g, CoachStep step);

// Where the page for a step is drawn: the help area, or for the review the
// larger area from the message area down.
Region CoachArea(CoachStep step);

// The cells of an area, with the current region, cursor and colours, to be
// put back as they were.
struct ScreenPicture {
  Region Area;
  std::vector<Cell> Cells;
  Region CurrentRegion;
  int CursorX = 1, CursorY = 1;
  std::uint8_t Attribute = 0;
};
ScreenPicture TakePicture(const Game& g, const Region& area);
void PutBack(Game& g, const ScreenPicture& picture);

// Clears the area and writes the lines in the help colours.
void DrawCoachPage(Game& g, const Region& area, const std::vector<std::string>& lines);

}  // namespace pegwarren
