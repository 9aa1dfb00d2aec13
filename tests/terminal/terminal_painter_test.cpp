// The painter's bytes read back by a model terminal: after every paint the
// terminal shows each cell of the screen, character and colours (a blank's
// writing colour aside), and small screens show which shorter ways of
// saying it the painter takes.
#include "terminal/terminal_painter.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "console/text_screen.h"
#include "program/run_program.h"
#include "support/scripted_player.h"
#include "support/test_names.h"
#include "terminal/glyphs.h"
#include "terminal/terminal_model.h"

namespace pegwarren {
namespace {

using testing::ModelCell;
using testing::TerminalModel;

// curses set up for a terminal type, writing nowhere: the painter reads its
// control strings and colours from it.
class CursesFor {
 public:
  // If a stream cannot be opened or curses refuses the terminal type, screen_ stays null and Ready
  // reports it. Tests then skip, since the terminal descriptions installed differ between
  // machines.
  explicit CursesFor(const char* term) {
    out_ = std::fopen("/dev/null", "w");
    in_ = std::fopen("/dev/null", "r");
    if (out_ != nullptr && in_ != nullptr) screen_ = newterm(term, out_, in_);
  }
  // The order matters: curses is ended before its screen is deleted, and the streams close last
  // because the screen still uses them until then.
  ~CursesFor() {
    if (screen_ != nullptr) {
      endwin();
      delscreen(screen_);
    }
    if (out_ != nullptr) std::fclose(out_);
    if (in_ != nullptr) std::fclose(in_);
  }
  // A copy would delete the same screen and close the same streams a second time.
  CursesFor(const CursesFor&) = delete;
  CursesFor& operator=(const CursesFor&) = delete;
  bool Ready() const { return screen_ != nullptr; }

 private:
  FILE* out_ = nullptr;
  FILE* in_ = nullptr;
  SCREEN* screen_ = nullptr;
};

// A painter on a model terminal of the placement's size; every write it
// makes is kept.
struct PaintedTerminal {
  // Curses must already be set up for the terminal type, so tests declare a CursesFor ahead of
  // this and it outlives the painter.
  PaintedTerminal(const ScreenPlacement& where, bool bce, bool lineFeedAsItIs = true,
                  bool unicodeGlyphs = true)
      : Placement(where), Model(where.Columns, where.Lines, bce), Unicode(unicodeGlyphs) {
    // The callback holds this object's address, so the object must stay where it was built. It is
    // set before Begin so that whatever Begin sends also reaches the model, which then starts the
    // first paint in the same state as the painter.
    Painter.SendTo(
        [this](std::string_view bytes) {
          Writes.emplace_back(bytes);
          Model.Feed(bytes);
        },
        lineFeedAsItIs);
    Painter.Begin(Unicode);
  }
  // The bytes of one paint.
  std::string Paint(const TextScreen& screen, bool everything = false) {
    // Counting the writes separates a paint that sent nothing from one that did. Without it an
    // unchanged screen would return the bytes of the paint before.
    const std::size_t before = Writes.size();
    Painter.Paint(screen, Placement, everything);
    EXPECT_LE(Writes.size(), before + 1) << "a paint in more than one write";
    return Writes.size() > before ? Writes.back() : std::string();
  }

  ScreenPlacement Placement;
  TerminalModel Model;
  bool Unicode;
  TerminalPainter Painter;
  std::vector<std::string> Writes;
};

// What the terminal shows differently from the screen, or empty.
std::string Differences(const PaintedTerminal& t, const TextScreen& screen) {
  // This comes first because the model stops at its first problem, and cells compared after that
  // would report differences that are mere consequences.
  if (!t.Model.Problem().empty()) return "the terminal could not take: " + t.Model.Problem();
  const ColourDepth depth = t.Painter.Depth();
  // Without Unicode a line-drawing piece may show as the terminal's own
  // piece or as an ASCII sign: any one character in the cell's colours.
  const auto alike = [](const ModelCell& shown, const std::string& glyph,
                        const TerminalStyle& style, bool anyPiece) {
    // Writing colour and bold do not show on a blank, so they are left out here. A reversed blank
    // is compared in full below, since reversal makes the writing colour visible.
    if (glyph == " " && !style.Reverse) {
      return shown.Glyph == " " && !shown.Style.Reverse &&
             shown.Style.Background == style.Background && shown.Style.Blink == style.Blink;
    }
    // The sign or piece chosen is left open, but it must be a single byte, not a blank, and in
    // exactly the right style.
    if (anyPiece) return shown.Glyph.size() == 1 && shown.Glyph != " " && shown.Style == style;
    // The line-drawing flag must be off, or a letter such as q would pass the comparison while the
    // terminal shows a line.
    return shown.Glyph == glyph && shown.Style == style && !shown.LineDrawing;
  };
  std::string found;
  for (int row = 0; row < t.Placement.Lines; ++row) {
    for (int column = 0; column < t.Placement.Columns; ++column) {
      std::string glyph = " ";
      bool anyPiece = false;
      TerminalStyle style;
      // What a cell outside the game's screen must show: a blank of colour 7 on 0. In monochrome
      // both stay -1, the terminal's own.
      if (depth != ColourDepth::kMonochrome) style.Foreground = 7, style.Background = 0;
      const ScreenCellIndex at = t.Placement.ScreenCellAt(column, row);
      // A terminal cell belongs to the screen if mapping it to a screen cell and back gives the
      // same place. ScreenCellAt counts from 0 and the way back counts from 1, hence the added
      // ones.
      const bool onScreen = t.Placement.TerminalColumn(at.Column + 1) == column &&
                            t.Placement.TerminalRow(at.Row + 1) == row;
      if (onScreen) {
        const Cell& cell = screen.At(at.Column + 1, at.Row + 1);
        glyph.clear();
        if (t.Unicode) {
          AppendUtf8(glyph, UnicodeGlyph(cell.Code));
        } else {
          const AsciiGlyph ascii = AsciiGlyphFor(cell.Code);
          anyPiece = ascii.Line != LinePiece::kNone;
          // The question mark is a placeholder for the failure message. Being no blank, it also
          // leads the comparison past the blank's rule to the one for pieces.
          glyph = anyPiece ? "?" : std::string(1, ascii.Text);
        }
        style = StyleForAttribute(cell.Attribute, depth);
      }
      // After a bad paint nearly all cells may differ, so nothing is added once the text has
      // reached 400 characters.
      if (!alike(t.Model.At(column, row), glyph, style, anyPiece) && found.size() < 400) {
        const ModelCell& shown = t.Model.At(column, row);
        found += "row " + std::to_string(row) + " column " + std::to_string(column) + " shows '" +
                 shown.Glyph + "' on " + std::to_string(shown.Style.Background) + " instead of '" +
                 glyph + "' on " + std::to_string(style.Background) + "; ";
      }
    }
  }
  return found;
}

// One terminal type with the size and habits the model is to have. Bce has to agree with the
// terminal's description, because the painter goes by the description and the model by this flag.
struct TerminalCase {
  const char* Term;
  bool Bce;
  int Columns, Lines;
  bool LineFeedAsItIs = true;  // else the driver may add a carriage return
  bool Unicode = true;         // else ASCII and the terminal's line drawing
};

class PaintedGameTest : public ::testing::TestWithParam<TerminalCase> {};

// A whole seeded game, painted at every step the person takes, once
// everything again (as after a resume), and checked after every paint.
TEST_P(PaintedGameTest, TheTerminalShowsEveryScreenOfAWholeGame) {
  const TerminalCase& c = GetParam();
  CursesFor curses(c.Term);
  if (!curses.Ready()) GTEST_SKIP() << "no terminal description for " << c.Term;
  PaintedTerminal t(PlaceScreen(c.Columns, c.Lines), c.Bce, c.LineFeedAsItIs, c.Unicode);
  testing::Harness h(2);
  testing::ScriptedPlayer player(h, 1);
  int paints = 0;
  std::size_t bytes = 0;
  std::string fault;
  // RunProgram below drives the game, and this runs before each step with the screen as the person
  // would see it. It works on the locals by reference, so they must live until the program
  // returns.
  h.Console.BeforeEachStep([&](ScriptedConsole& console) {
    // After the first fault nothing more is painted, so the message names the paint that went
    // wrong and not a later one.
    if (!fault.empty()) return;
    ++paints;
    // Paint 60 is the one sent in full, with the model still holding the screen from paint 59.
    bytes += t.Paint(console.Screen(), paints == 60).size();
    const std::string differences = Differences(t, console.Screen());
    if (!differences.empty()) fault = "after paint " + std::to_string(paints) + ": " + differences;
  });
  EXPECT_EQ(RunProgram(h.State), 0);
  EXPECT_EQ(fault, "");
  // Makes sure the game was long enough to reach the full repaint at paint 60 and to go on
  // painting changes after it.
  EXPECT_GT(paints, 60);
  RecordProperty("bytes", static_cast<int>(bytes));
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, PaintedGameTest,
    ::testing::Values(TerminalCase{"tmux-256color", false, 80, 25},
                      TerminalCase{"xterm-256color", true, 80, 25},
                      TerminalCase{"xterm", true, 80, 25}, TerminalCase{"screen", false, 80, 25},
                      TerminalCase{"linux", true, 80, 25}, TerminalCase{"vt100", false, 80, 25},
                      TerminalCase{"xterm-256color", true, 100, 30},
                      TerminalCase{"tmux-256color", false, 80, 24, false},
                      TerminalCase{"xterm-256color", true, 80, 25, true, false},
                      TerminalCase{"tmux-256color", false, 80, 25, true, false},
                      TerminalCase{"linux", true, 80, 25, true, false},
                      TerminalCase{"vt100", false, 80, 25, true, false}),
    [](const ::testing::TestParamInfo<TerminalCase>& param) {
      // Test names must differ within a suite. Bce and LineFeedAsItIs are not part of the name, so
      // two cases that differ in those alone would clash. The case with LineFeedAsItIs false is
      // told apart by its 24 lines.
      return TestName(std::string(param.param.Term) + " " + std::to_string(param.param.Columns) +
                      "x" + std::to_string(param.param.Lines) +
                      (param.param.Unicode ? "" : " ascii"));
    });

// --- Small screens: the shorter ways taken ---

// A screen of black blanks.
TextScreen Blank() {
  TextScreen screen;
  screen.Background(0);
  screen.Foreground(7);
  screen.ClearRegion();
  return screen;
}

// Text written at (x, y) in a PC attribute.
void WriteAt(TextScreen& screen, int x, int y, int attribute, std::string_view text) {
  // The region is set back to the whole screen first, so that x and y count from the screen's top
  // left corner, which is (1, 1).
  screen.SetRegion(1, 1, kScreenWidth, kScreenHeight);
  screen.GoTo(x, y);
  // Attribute 0x8E gives writing colour 14 with 128 added for blinking, and background 0.
  // Attribute 0x1E gives 14 on 1.
  screen.Foreground((attribute & 0x0F) | (attribute & 0x80));  // 128 and up blink
  // The mask leaves out the top bit, which belongs to blinking and has already gone to the writing
  // colour.
  screen.Background((attribute >> 4) & 0x07);
  screen.Write(text);
}

// Before and After are plain function pointers, so the lambdas given for them cannot capture
// anything.
struct SmallCase {
  const char* What;
  const char* Term;
  bool Bce;
  void (*Before)(TextScreen&);  // the screen as first painted
  // Then a dot written and painted there, which leaves the cursor after it
  // and the pen in the dot's colours.
  int DotX, DotY, DotAttribute;
  void (*After)(TextScreen&);  // the change
  const char* Bytes;           // the change's bytes
};

class SmallPaintTest : public ::testing::TestWithParam<SmallCase> {};

// Three paints in a fixed order: the starting screen, the dot, and the change. The bytes of the
// last depend on the cursor and pen the dot leaves behind, so the dot's paint is checked first,
// with an assertion that ends the test if the start is already wrong.
TEST_P(SmallPaintTest, SendsTheShortWay) {
  const SmallCase& c = GetParam();
  CursesFor curses(c.Term);
  if (!curses.Ready()) GTEST_SKIP() << "no terminal description for " << c.Term;
  PaintedTerminal t(PlaceScreen(80, 25), c.Bce);
  TextScreen screen = Blank();
  c.Before(screen);
  t.Paint(screen);
  WriteAt(screen, c.DotX, c.DotY, c.DotAttribute, ".");
  t.Paint(screen);
  ASSERT_EQ(Differences(t, screen), "");
  c.After(screen);
  // Exact bytes alone could be short and wrong, so the model is compared as well, after the same
  // paint.
  EXPECT_EQ(t.Paint(screen), c.Bytes) << c.What;
  EXPECT_EQ(Differences(t, screen), "") << c.What;
}

void Nothing(TextScreen&) {}

// Where the dot is one cell left of the change, as with columns 4 and 5, the cursor already stands
// there and the expected bytes begin without a move. The rows end at column 80: 20 letters from
// column 60 stop at 79 and may be repeated, while 21 reach the last column.
INSTANTIATE_TEST_SUITE_P(
    Ways, SmallPaintTest,
    ::testing::Values(
        SmallCase{"a blank's writing colour alone not sent without colour erase", "tmux-256color",
                  false, Nothing, 1, 1, 0x07, [](TextScreen& s) { WriteAt(s, 5, 5, 0x04, "   "); },
                  ""},
        SmallCase{"writing and background colours in one sequence", "xterm-256color", true, Nothing,
                  4, 5, 0x07, [](TextScreen& s) { WriteAt(s, 5, 5, 0x1E, "A"); },
                  "\033[38;5;227;48;5;19mA"},
        SmallCase{"a reset with its colours in one sequence", "xterm", true, Nothing, 4, 5, 0x8E,
                  [](TextScreen& s) { WriteAt(s, 5, 5, 0x12, "B"); }, "\033[0;32;44mB"},
        SmallCase{"blinking turned off alone where the colours stay", "tmux-256color", false,
                  Nothing, 4, 5, 0x8E, [](TextScreen& s) { WriteAt(s, 5, 5, 0x0E, "B"); },
                  "\033[25mB"},
        SmallCase{"bold turned off alone where the background stays", "linux", true, Nothing, 4, 5,
                  0x0E, [](TextScreen& s) { WriteAt(s, 5, 5, 0x07, "B"); }, "\033[22;37mB"},
        SmallCase{"a gap of two unchanged cells written again rather than moved over", "xterm",
                  true, [](TextScreen& s) { WriteAt(s, 10, 3, 0x07, "abcd"); }, 9, 3, 0x07,
                  [](TextScreen& s) { WriteAt(s, 10, 3, 0x07, "XbcY"); }, "XbcY"},
        SmallCase{"a gap of glyphs that cost more bytes than the move is moved over", "xterm", true,
                  [](TextScreen& s) {
                    // Each \x03 is drawn as a glyph of three bytes, so writing the two again costs
                    // 6 bytes against 4 for "\033[2C". The literal is split because a hex escape
                    // takes in all hex digits after it, and d is one.
                    WriteAt(s, 10, 3, 0x07,
                            "a\x03\x03"
                            "d");
                  },
                  9, 3, 0x07, [](TextScreen& s) { WriteAt(s, 10, 3, 0x07, "X\x03\x03Y"); },
                  "X\033[2CY"},
        SmallCase{"a blank in another writing colour joins the run", "tmux-256color", false,
                  [](TextScreen& s) { WriteAt(s, 10, 3, 0x07, "abc"); }, 9, 3, 0x0E,
                  [](TextScreen& s) {
                    // All three cells have background 0 and the dot left the pen at 0x0E. The
                    // blank's colour 4 would not show, so it goes out in that pen and no colour is
                    // sent at all.
                    WriteAt(s, 10, 3, 0x0E, "X");
                    WriteAt(s, 11, 3, 0x04, " ");
                    WriteAt(s, 12, 3, 0x0E, "Y");
                  },
                  "X Y"},
        SmallCase{"cells ahead written again in the pen the terminal has, not moved over",
                  "tmux-256color", false,
                  [](TextScreen& s) {
                    // The three attributes share background 2 and differ in writing colour, so the
                    // blank at column 12 looks the same in whichever of them it is written.
                    WriteAt(s, 10, 3, 0x24, "ab");
                    WriteAt(s, 12, 3, 0x2F, " ");
                    WriteAt(s, 13, 3, 0x20, "c");
                  },
                  9, 3, 0x24,
                  [](TextScreen& s) {
                    // Between X and Y lie two unchanged cells, b and the blank. Both can be
                    // written in pen 0x24 for 2 bytes, where "\033[2C" takes 4. The pen then
                    // changes for Y, and its background stays.
                    WriteAt(s, 10, 3, 0x24, "X");
                    WriteAt(s, 13, 3, 0x20, "Y");
                  },
                  "Xb \033[38;5;16mY"},
        SmallCase{"back to the row's start by carriage return", "tmux-256color", false, Nothing, 70,
                  3, 0x07, [](TextScreen& s) { WriteAt(s, 1, 3, 0x07, "A"); }, "\rA"},
        SmallCase{"down the column by a line feed", "xterm-256color", true,
                  [](TextScreen& s) { WriteAt(s, 75, 11, 0x07, "0"); }, 74, 11, 0x07,
                  [](TextScreen& s) {
                    // Writing the 5 leaves the cursor in column 76. The line feed keeps that
                    // column in row 12 and the backspace returns to 75: two bytes in place of the
                    // eight of "\033[12;75H".
                    WriteAt(s, 75, 11, 0x07, "5");
                    WriteAt(s, 75, 12, 0x07, "7");
                  },
                  "5\n\b7"},
        SmallCase{"to the next row's second cell over its first written again", "xterm-256color",
                  true, Nothing, 5, 3, 0x07, [](TextScreen& s) { WriteAt(s, 2, 4, 0x07, "A"); },
                  "\n\r A"},
        SmallCase{"up a row by the terminal's single step", "tmux-256color", false,
                  [](TextScreen& s) { WriteAt(s, 75, 12, 0x07, "a"); }, 74, 13, 0x07,
                  [](TextScreen& s) { WriteAt(s, 75, 12, 0x07, "B"); }, "\033MB"},
        SmallCase{"a short step left by backspaces", "tmux-256color", false,
                  [](TextScreen& s) { WriteAt(s, 10, 3, 0x07, "abcdefgh"); }, 13, 3, 0x07,
                  [](TextScreen& s) { WriteAt(s, 11, 3, 0x07, "B"); }, "\b\b\bB"},
        SmallCase{"blanks to the row's end erased where the terminal erases in colour",
                  "xterm-256color", true, [](TextScreen& s) { WriteAt(s, 60, 3, 0x07, "text"); },
                  59, 3, 0x07, [](TextScreen& s) { WriteAt(s, 60, 3, 0x07, "    "); }, "\033[K"},
        SmallCase{"blanks written where the terminal erases in its own colours", "tmux-256color",
                  false, [](TextScreen& s) { WriteAt(s, 60, 3, 0x07, "text"); }, 59, 3, 0x07,
                  [](TextScreen& s) { WriteAt(s, 60, 3, 0x07, "    "); }, "    "},
        SmallCase{"blanks in the middle of a row erased by count", "linux", true,
                  [](TextScreen& s) { WriteAt(s, 10, 3, 0x07, "abcdefghijklmnopqrstuvwxyz"); }, 9,
                  3, 0x07,
                  [](TextScreen& s) { WriteAt(s, 10, 3, 0x07, "A                        Z"); },
                  "A\033[24X\033[35GZ"},
        SmallCase{"blanks of several writing colours repeated as one", "xterm-256color", true,
                  [](TextScreen& s) { WriteAt(s, 10, 3, 0x07, "abcdefghijkl"); }, 9, 3, 0x07,
                  [](TextScreen& s) {
                    // Columns 10 to 20 are 11 blanks with alternating writing colours on one
                    // background. One blank and a repeat of 10 cover them, and the cursor then
                    // stands at column 21, ready for the L with no move.
                    for (int x = 10; x < 21; ++x) WriteAt(s, x, 3, x % 2 == 0 ? 0x04 : 0x02, " ");
                    WriteAt(s, 21, 3, 0x07, "L");
                  },
                  " \033[10bL"},
        SmallCase{"two equal letters sent plainly, not repeated", "xterm-256color", true, Nothing,
                  4, 5, 0x07, [](TextScreen& s) { WriteAt(s, 5, 5, 0x07, "AA"); }, "AA"},
        SmallCase{"three equal letters sent plainly, not repeated", "xterm-256color", true, Nothing,
                  4, 5, 0x07, [](TextScreen& s) { WriteAt(s, 5, 5, 0x07, "AAA"); }, "AAA"},
        SmallCase{"many equal letters repeated", "xterm-256color", true, Nothing, 4, 5, 0x07,
                  [](TextScreen& s) { WriteAt(s, 5, 5, 0x07, "AAAAAAAAAA"); }, "A\033[9b"},
        SmallCase{"a repeat up to the column before the last", "xterm-256color", true, Nothing, 59,
                  5, 0x07, [](TextScreen& s) { WriteAt(s, 60, 5, 0x07, std::string(20, 'A')); },
                  "A\033[19b"},
        SmallCase{"letters up to the last column sent plainly, not repeated", "xterm-256color",
                  true, Nothing, 59, 5, 0x07,
                  [](TextScreen& s) { WriteAt(s, 60, 5, 0x07, std::string(21, 'A')); },
                  "AAAAAAAAAAAAAAAAAAAAA"}),
    NameFromWhat());

// Where the reset costs more than a colour alone (ansi's names a font as
// well), a change of background alone sends that background alone. (That
// terminal's last cell is never written, so only the change is compared.)
TEST(TerminalPainter, ABackgroundAloneIsSentAloneWhereTheResetIsLonger) {
  // The description is found by name on the machine running the test, so its absence skips the
  // test as in the cases above.
  CursesFor curses("ansi");
  if (!curses.Ready()) GTEST_SKIP() << "no terminal description for ansi";
  PaintedTerminal t(PlaceScreen(80, 25), false);
  TextScreen screen = Blank();
  t.Paint(screen);
  WriteAt(screen, 4, 5, 0x07, ".");
  t.Paint(screen);
  // The dot left the pen at 7 on 0 and this cell is 7 on 1, so the background is the one thing
  // that changes.
  WriteAt(screen, 5, 5, 0x17, "B");
  EXPECT_EQ(t.Paint(screen), "\033[44mB");
  // Checked before the cells, because a model that met a problem stops taking bytes and would
  // still hold an older picture.
  EXPECT_EQ(t.Model.Problem(), "");
  // Column 5 and row 5 of the screen are 4 and 4 in the model, which counts from 0. The PC's blue
  // is 1 and the ANSI blue is 4, so attribute 0x17 arrives as background 4. White is 7 in both.
  EXPECT_EQ(t.Model.At(4, 4).Style.Background, 4);
  EXPECT_EQ(t.Model.At(4, 4).Style.Foreground, 7);
}

}  // namespace
}  // namespace pegwarren
