#include "screen/peg_board.h"

#include "console/layout.h"
#include "screen/regions.h"
#include "screen/side_names.h"

namespace pegwarren {

namespace {

// Code page 437 small filled square: an empty hole in black, a peg in colour.
constexpr std::uint8_t kHole = 254;
constexpr int kBlack = 0;
constexpr int kStartColumn = 12;  // the start hole, which is also the game hole
constexpr int kFirstHoleColumn = 14;
constexpr int kScoreColumn = 2;

int OutRow(Side side) {
  return side == kPerson ? 2 : 5;
}
// The return row holds the start hole and, at its left, the score number.
int BackRow(Side side) {
  return side == kPerson ? 3 : 4;
}

int TrackBack(const Game& g, Side side) {
  return side == kPerson ? g.Colours.PlayerTrackBack : g.Colours.ComputerTrackBack;
}

// On a colour display a peg takes its track's writing colour; in black and
// white that would be black, the colour of an empty hole, so pegs are white.
int PegColour(const Game& g, Side side) {
  if (!g.ColourMode) return 15;
  return side == kPerson ? g.Colours.PlayerTrackFore : g.Colours.ComputerTrackFore;
}

void PutHole(Game& g, const PegPosition& at, int foreground, int background) {
  Console& c = g.Io;
  c.Background(background);
  c.Foreground(foreground);
  c.GoTo(at.Column, at.Row);
  c.WriteChar(kHole);
}

// Six groups of ten holes, each followed by one blank column (24, 35, ... 79).
void DrawTrackRow(Game& g, int row, int background) {
  Console& c = g.Io;
  c.Background(background);
  c.Foreground(kBlack);
  c.GoTo(kFirstHoleColumn, row);
  for (int group = 1; group <= 6; ++group) {
    for (int hole = 1; hole <= 10; ++hole) c.WriteChar(kHole);
    c.WriteChar(' ');
  }
}

}  // namespace

void RecolourPegBoard(Game& g) {
  Console& c = g.Io;
  for (int row = OutRow(kPerson); row <= OutRow(kComputer); ++row) {
    const Side side = row <= BackRow(kPerson) ? kPerson : kComputer;
    const int trackFore = side == kPerson ? g.Colours.PlayerTrackFore : g.Colours.ComputerTrackFore;
    for (int x = PegBoard.X1; x <= PegBoard.X2; ++x) {
      const Cell& cell = c.Screen().At(x, row);
      if (cell.Background() == kBlack) {
        // Off the track only the score number belongs to the board.
        if (cell.Code >= '0' && cell.Code <= '9')
          c.Recolour(x, row, AttributeOf(PegColour(g, side), kBlack));
        continue;
      }
      // A hole is black in both schemes; a filled one is a peg.
      int fore = trackFore;
      if (cell.Code == kHole) fore = cell.Foreground() == kBlack ? kBlack : PegColour(g, side);
      c.Recolour(x, row, AttributeOf(fore, TrackBack(g, side)));
    }
  }
}

PegPosition HoleForScore(Side side, int score) {
  // A score below 1 never reaches the board; should one come, the peg
  // stays in the start hole rather than land on a blank column.
  if (score >= kGameHole || score < 1) return {kStartColumn, BackRow(side)};
  if (score >= 61) {
    const int along = score - 61;  // 0 .. 59, from the right end back to the left
    return {78 - along - along / 10, BackRow(side)};
  }
  return {score + 13 + (score - 1) / 10, OutRow(side)};
}

void DrawPegBoard(Game& g) {
  Console& c = g.Io;
  const ColourScheme& k = g.Colours;
  SelectPegBoard(g);

  c.Background(k.ComputerTrackBack);
  c.Foreground(k.ComputerTrackFore);
  c.GoTo(2, OutRow(kComputer));
  // The track's label: the other person's name where it fits.
  std::string label = "Computer ";
  if (OtherIsPerson(g)) {
    label = ScreenName(g.Options.OtherName, 9);
    label.resize(10, ' ');
  }
  c.Write(label);
  PutHole(g, {kStartColumn, BackRow(kComputer)}, kBlack, k.ComputerTrackBack);

  c.Background(k.PlayerTrackBack);
  c.Foreground(k.PlayerTrackFore);
  c.GoTo(2, OutRow(kPerson));
  c.Write("Player   ");
  PutHole(g, {kStartColumn, BackRow(kPerson)}, kBlack, k.PlayerTrackBack);

  for (int row = 2; row <= 5; ++row)
    DrawTrackRow(g, row, row <= 3 ? k.PlayerTrackBack : k.ComputerTrackBack);
}

void DrawPegs(Game& g, Side side, int back, int score) {
  Console& c = g.Io;
  SelectPegBoard(g);
  const int track = TrackBack(g, side);
  DrawTrackRow(g, OutRow(side), track);
  DrawTrackRow(g, BackRow(side), track);
  PutHole(g, {kStartColumn, BackRow(side)}, kBlack, track);
  if (back > 0) PutHole(g, HoleForScore(side, back), PegColour(g, side), track);
  if (score <= 0) return;
  PutHole(g, HoleForScore(side, score), PegColour(g, side), track);
  c.Background(kBlack);
  c.Foreground(PegColour(g, side));
  c.GoTo(kScoreColumn, BackRow(side));
  c.WriteInt(score);
  c.Write("   ");
}

void MovePegs(Game& g, Side side, const PegPosition& lifted, const PegPosition& front, int score) {
  Console& c = g.Io;
  SelectPegBoard(g);
  PutHole(g, lifted, kBlack, TrackBack(g, side));
  PutHole(g, front, PegColour(g, side), TrackBack(g, side));

  // The score as a plain number at the left, three blanks after it.
  c.Background(kBlack);
  c.Foreground(PegColour(g, side));
  c.GoTo(kScoreColumn, BackRow(side));
  c.WriteInt(score);
  c.Write("   ");
}

}  // namespace pegwarren
