// The 80x25 text screen that every back end shows.
//
// The game writes into a grid of cells, each holding a code page 437
// character and a PC colour attribute, through a current region (a window of
// the screen), a cursor inside that region and a current pair of colours.
// The terminal back end paints these cells on a real terminal; the scripted
// console used by the tests reads them back directly.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pegwarren {

inline constexpr int kScreenWidth = 80;
inline constexpr int kScreenHeight = 25;

// A PC text attribute: bits 0-3 foreground, bits 4-6 background, bit 7 blink.
struct Cell {
  std::uint8_t Code = ' ';
  std::uint8_t Attribute = 0x07;

  int Foreground() const { return Attribute & 0x0F; }
  int Background() const { return (Attribute >> 4) & 0x07; }
  bool Blinks() const { return (Attribute & 0x80) != 0; }
  bool operator==(const Cell&) const = default;
};

struct Region {
  int X1 = 1, Y1 = 1, X2 = kScreenWidth, Y2 = kScreenHeight;
  int Width() const { return X2 - X1 + 1; }
  int Height() const { return Y2 - Y1 + 1; }
  bool operator==(const Region&) const = default;
};

class TextScreen {
 public:
  TextScreen();

  // Makes a window current and puts the cursor at its top left. A window
  // that does not lie wholly on the screen, or whose corners are crossed, is
  // ignored and the old window stays.
  void SetRegion(int x1, int y1, int x2, int y2);
  // Spaces in the current colours over the whole region; cursor to (1, 1).
  void ClearRegion();
  // Spaces from the cursor to the region's right edge; the cursor stays.
  void ClearToEndOfLine();
  // Moves the cursor, in region coordinates. A position outside the region
  // is ignored, as on the PC console, so a stray move never writes elsewhere.
  void GoTo(int x, int y);
  // 0 to 15; values above 15 blink in colour k mod 16 (callers add 128).
  void Foreground(int k);
  // Shown modulo 8.
  void Background(int k);
  // Writes code page 437 characters at the cursor. Writing that reaches the
  // right edge goes on at the start of the next line when the next character
  // comes (the wrap is deferred, so a text that exactly fills a line followed
  // by EndLine leaves no empty line); past the last line the region scrolls.
  void Write(std::string_view cp437);
  void WriteChar(std::uint8_t code);
  void WriteInt(long value);
  // Cursor to the start of the next line; on the region's last line the
  // region scrolls up by one and the new line takes the current colours.
  void EndLine();

  const Cell& At(int x, int y) const { return cells_[Index(x, y)]; }  // screen coords, 1-based
  // New colours for the cell at (x, y), screen coordinates; its character
  // stays. Used when the whole screen changes to another colour scheme.
  void Recolour(int x, int y, std::uint8_t attribute);
  const Region& CurrentRegion() const { return region_; }
  int CursorX() const { return cursor_x_; }  // region coordinates
  int CursorY() const { return cursor_y_; }
  std::uint8_t CurrentAttribute() const { return attribute_; }

  // The mouse driver's pointer cell (screen coordinates, 1-based); 0 when no
  // pointer is shown. It never alters the cells, and the terminal back end
  // draws nothing for it: the terminal shows its own mouse pointer.
  void SetPointer(int x, int y) { pointer_x_ = x, pointer_y_ = y; }
  int PointerX() const { return pointer_x_; }
  int PointerY() const { return pointer_y_; }

  // Grows each time a cell changes, so a renderer can tell whether to repaint.
  std::uint64_t Version() const { return version_; }

 private:
  static int Index(int x, int y) { return (y - 1) * kScreenWidth + (x - 1); }
  void Put(int x, int y, std::uint8_t code);
  void ScrollUp();

  std::array<Cell, kScreenWidth * kScreenHeight> cells_{};
  Region region_{};
  int cursor_x_ = 1;
  int cursor_y_ = 1;
  std::uint8_t attribute_ = 0x07;
  int pointer_x_ = 0;
  int pointer_y_ = 0;
  std::uint64_t version_ = 0;
};

// The attribute that Foreground(foreground) and Background(background)
// make: above 15 the writing blinks, the background is taken modulo 8.
std::uint8_t AttributeOf(int foreground, int background);

// The Unicode character that shows a code page 437 glyph. Control codes
// 1 to 31 and 127 map to the PC's graphic glyphs (3 is the heart).
char32_t Cp437ToUnicode(std::uint8_t code);
// A readable ASCII stand-in for terminals without Unicode.
char Cp437ToAscii(std::uint8_t code);
// UTF-8 text of a code page 437 string, for tests and golden files.
std::string Cp437ToUtf8(std::string_view cp437);
void AppendUtf8(std::string& out, char32_t c);

}  // namespace pegwarren
