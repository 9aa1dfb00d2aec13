/*
 * Turns the state of the game into lines of advice, and lays them over part of the screen in a way
 * that can be undone. CoachLines gathers the cards or the finished deal that a step needs and
 * passes them to the formatter for that step; an empty list means there is nothing to show.
 * CoachArea gives the region the lines belong in. TakePicture has to run before DrawCoachPage
 * overwrites that region, since PutBack can restore only what the picture holds.
 */
#include "screen/coach_page.h"

#include <cstdio>

#include "console/layout.h"
#include "engine/game_engine.h"
#include "screen/card_table.h"
#include "screen/regions.h"
#include "screen/review_page.h"

namespace pegwarren {

namespace {

constexpr int kBlinkColour = 128;  // added to a foreground colour, it blinks

// A card as two characters: its rank letter and its suit's sign.
std::string CardText(const Card& card) {
  return {card.Rank, static_cast<char>(SuitSymbol(card.Suit))};
}

// Three splits to a line, each 24 columns: the place (starred when the
// split holds the card already laid away), the two cards, then hand, crib
// and net; " |" (the box line) between them.
constexpr int kSplitsPerLine = 3;
constexpr int kSplitLines = 2;
constexpr char kColumnRule = static_cast<char>(179);

// The widths add up to the 24 columns of SplitText: 3 + 1 + 5 + 3 * 5. Change both together, or
// the headings drift from their figures.
std::string SplitHeader() {
  char text[32];
  std::snprintf(text, sizeof text, "%3s %-5s%5s%5s%5s", "#", "away", "hand", "crib", "net");
  return text;
}

// The place takes 4 columns, the cards 5 and the numbers 15. A marked split in place 3 with 8.0,
// -4.5 and 3.5 begins "* 3 " and ends "  8.0 -4.5  3.5"; the crib's figure always carries its
// sign.
std::string SplitText(int place, const SplitAdvice& split, bool marked) {
  char front[16];
  std::snprintf(front, sizeof front, "%c%2d ", marked ? '*' : ' ', place);
  char numbers[32];
  std::snprintf(numbers, sizeof numbers, "%5.1f%+5.1f%5.1f", split.Hand, split.Crib, split.Net);
  return front + CardText(split.First) + " " + CardText(split.Second) + numbers;
}

std::string JoinColumns(const std::vector<std::string>& columns) {
  std::string line;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (i > 0) line += std::string(" ") + kColumnRule;
    line += columns[i];
  }
  return line;
}

// A blank card stands for nothing laid away yet, so it matches no split and no star is drawn.
bool Holds(const SplitAdvice& split, const Card& card) {
  return !card.IsBlank() && (split.First == card || split.Second == card);
}

}  // namespace

std::vector<std::string> DiscardCoachLines(const CardRow& six, bool ownCrib, const Card& laidAway) {
  // Six cards make 15 pairs to lay away, hence the fixed bounds of the loops below.
  const std::array<SplitAdvice, 15> splits = RankedSplits(six, ownCrib);
  // The best five, and a sixth: once a card is laid away, the best split
  // with it when none of the five has it; else the sixth best.
  std::array<int, kSplitsPerLine * kSplitLines> shown{0, 1, 2, 3, 4, 5};
  bool fiveHaveIt = false;
  for (int i = 0; i < 5; ++i) fiveHaveIt = fiveHaveIt || Holds(splits[i], laidAway);
  if (!laidAway.IsBlank() && !fiveHaveIt) {
    // The splits come best first, so the first match is the best one with that card. Found at
    // index 10, it takes the sixth position but is still numbered 11.
    for (int i = 5; i < 15; ++i) {
      if (Holds(splits[i], laidAway)) {
        shown[5] = i;
        break;
      }
    }
  }
  std::vector<std::string> lines;
  lines.push_back(JoinColumns({SplitHeader(), SplitHeader(), SplitHeader()}));
  for (int line = 0; line < kSplitLines; ++line) {
    std::vector<std::string> columns;
    for (int k = 0; k < kSplitsPerLine; ++k) {
      const int index = shown[line * kSplitsPerLine + k];
      columns.push_back(SplitText(index + 1, splits[index], Holds(splits[index], laidAway)));
    }
    lines.push_back(JoinColumns(columns));
  }
  return lines;
}

std::vector<std::string> PlayCoachLines(const PlayAdvice& advice) {
  if (advice.Count == 0) return {"No card you hold keeps the count at 31 or below: say go."};
  std::string cards;
  // The advised cards are counted from 1, not 0.
  for (int i = 1; i <= advice.Count; ++i) {
    char points[16];
    std::snprintf(points, sizeof points, " %+.1f", advice.Cards[i].Points);
    if (i > 1) cards += "    ";
    cards += CardText(advice.Cards[i].Advised) + points;
  }
  return {"Points to the end of the play, yours less mine, best first:", cards};
}

ExpertPlayView PersonsView(const Game& g) {
  return Engine(g).ViewFor(kPerson);
}

std::vector<std::string> CoachLines(const Game& g, CoachStep step) {
  switch (step) {
    case CoachStep::kDiscard: {
      // The six as dealt: the hand's cards, and the one already laid away
      // once the hand is down to five.
      const CardRow& hand = g.Discarding.Active ? g.Discarding.Hand : Engine(g).Hand(kPerson);
      CardRow six{};
      int n = 0;
      for (int slot = 1; slot <= kDealtCards; ++slot)
        if (!hand[slot].IsBlank()) six[++n] = hand[slot];
      Card laidAway = BlankCard;
      // Five cards left means one is already in the crib; adding it back restores the six that
      // were dealt.
      if (n == kDealtCards - 1) six[++n] = laidAway = g.Discarding.Crib[1];
      // With fewer than five cards in hand, or a blank where the laid-away card should be, there
      // are no six to rank and no advice is given.
      if (n != kDealtCards || six[n].IsBlank()) return {};
      SortCards(six.data(), kDealtCards);
      return DiscardCoachLines(six, !Engine(g).ComputerDeals(), laidAway);
    }
    case CoachStep::kPlay:
      return PlayCoachLines(RankedPlays(PersonsView(g)));
    case CoachStep::kReview:
      if (!g.LastDeal.Ready) return {};
      return ReviewLines(g.LastDeal, g.Options.OtherName);
    default:
      return {};
  }
}

Region CoachArea(CoachStep step) {
  return step == CoachStep::kReview ? kReviewArea : HelpArea;
}

// The cells are stored row by row from the top left, the order in which PutBack reads them.
// Region, cursor and attribute are kept too, so that interrupted writing can carry on where it
// was.
ScreenPicture TakePicture(const Game& g, const Region& area) {
  const TextScreen& screen = g.Io.Screen();
  ScreenPicture picture;
  picture.Area = area;
  for (int y = area.Y1; y <= area.Y2; ++y)
    for (int x = area.X1; x <= area.X2; ++x) picture.Cells.push_back(screen.At(x, y));
  picture.CurrentRegion = screen.CurrentRegion();
  picture.CursorX = screen.CursorX();
  picture.CursorY = screen.CursorY();
  picture.Attribute = screen.CurrentAttribute();
  return picture;
}

void PutBack(Game& g, const ScreenPicture& picture) {
  Console& c = g.Io;
  const Region& area = picture.Area;
  c.SetRegion(area.X1, area.Y1, area.X2, area.Y2);
  std::size_t i = 0;
  for (int y = 1; y <= area.Height(); ++y) {
    c.GoTo(1, y);
    for (int x = 1; x <= area.Width(); ++x, ++i) {
      const Cell& cell = picture.Cells[i];
      c.Background(cell.Background());
      c.Foreground(cell.Foreground() + (cell.Blinks() ? kBlinkColour : 0));
      c.WriteChar(cell.Code);
    }
  }
  const Region& r = picture.CurrentRegion;
  // The region is set before the cursor, because GoTo counts from the current region's corner.
  c.SetRegion(r.X1, r.Y1, r.X2, r.Y2);
  c.GoTo(picture.CursorX, picture.CursorY);
  // The blank is never written; the cell only serves to split the saved attribute into its colours
  // and blink.
  const Cell current{' ', picture.Attribute};
  c.Background(current.Background());
  c.Foreground(current.Foreground() + (current.Blinks() ? kBlinkColour : 0));
}

void DrawCoachPage(Game& g, const Region& area, const std::vector<std::string>& lines) {
  Console& c = g.Io;
  c.Background(g.Colours.HelpBack);
  c.Foreground(g.Colours.HelpFore);
  SelectRegion(g, area);
  c.ClearRegion();
  // Lines beyond the height of the area are dropped.
  for (std::size_t i = 0; i < lines.size() && static_cast<int>(i) < area.Height(); ++i) {
    c.GoTo(1, static_cast<int>(i) + 1);
    c.Write(lines[i]);
  }
}

}  // namespace pegwarren
