// A small model of a character terminal, for reading back what a painter
// sent: the cursor and its deferred wrap, the pen's attributes and colours
// (as ANSI select-graphic-rendition sequences, 16 and 256 colours), the
// cursor's moves, the clears, erases and repeats, and the line-drawing set.
// Whatever it does not know it reports as a problem instead of guessing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "terminal/colour_map.h"

namespace pegwarren::testing {

struct ModelCell {
  std::string Glyph = " ";  // UTF-8, or the letter drawn from the line-drawing set
  TerminalStyle Style;      // -1 colours: the terminal's own
  bool LineDrawing = false;
};

// Feed is the way in: it walks the bytes, hands printable characters to Put and escapes to Escape,
// which passes bracket sequences on to Sequence and Rendition. Cursor, pen and character sets last
// from one Feed to the next, so a painter's writes can be fed one by one.
class TerminalModel {
 public:
  // bce: erasing takes the pen's background.
  TerminalModel(int columns, int lines, bool bce)
      : columns_(columns),
        lines_(lines),
        bce_(bce),
        cells_(static_cast<std::size_t>(columns * lines)) {}

  // Column and row count from 0, and nothing checks them against the size.
  const ModelCell& At(int column, int row) const { return cells_[Index(column, row)]; }
  // The first thing it could not take, or empty.
  const std::string& Problem() const { return problem_; }
  int Row() const { return row_; }
  int Column() const { return column_; }

  // Each call must hold whole characters and whole sequences, since no partial bytes are kept for
  // the next one. The first problem ends the loop, and later calls then change nothing, so the
  // cells stay as they were when it arose.
  void Feed(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size() && problem_.empty()) {
      const unsigned char b = static_cast<unsigned char>(bytes[i]);
      if (b == 0x1B) {
        i = Escape(bytes, i);
      } else if (b == '\r') {
        column_ = 0, pending_ = false, ++i;
      } else if (b == '\n') {
        // The column is kept, as on a terminal whose driver adds no carriage return: from column
        // 75 a line feed lands in column 75 of the next row.
        if (row_ + 1 >= lines_) Fail("a line feed on the last row scrolls");
        row_ = std::min(row_ + 1, lines_ - 1), pending_ = false, ++i;
      } else if (b == '\b') {
        // With a wrap pending the cursor still stands on the last column, so a backspace goes to
        // the one before it: from 79 to 78 when there are 80 columns.
        column_ = std::max(column_ - 1, 0), pending_ = false, ++i;
      } else if (b == 0x0E || b == 0x0F) {
        // 0x0E selects the G1 character set and 0x0F goes back to G0.
        shifted_ = b == 0x0E, ++i;
      } else if (b == 0x07) {
        ++i;
      } else if (b < 0x20 || b == 0x7F) {
        Fail("control byte " + std::to_string(b));
      } else {
        // The first byte of a UTF-8 character gives its length: 0xC3 means 2 bytes, 0xE2 means 3
        // and 0xF0 means 4.
        std::size_t length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        if (i + length > bytes.size()) {
          Fail("a character cut short");
          break;
        }
        Put(std::string(bytes.substr(i, length)));
        i += length;
      }
    }
  }

 private:
  std::size_t Index(int column, int row) const {
    return static_cast<std::size_t>(row * columns_ + column);
  }
  void Fail(const std::string& why) {
    if (problem_.empty()) problem_ = why;
  }

  // Writes one glyph in the current pen and moves on. The glyph comes by value because the repeat
  // sequence passes last_, which is assigned in here.
  void Put(std::string glyph) {
    // The wrap put off by the last column happens now, when another glyph really comes. This is
    // why filling the bottom right cell is accepted and the glyph after it is a problem.
    if (pending_) {
      if (row_ + 1 >= lines_) {
        Fail("writing past the last cell scrolls");
        return;
      }
      ++row_, column_ = 0, pending_ = false;
    }
    ModelCell& cell = cells_[Index(column_, row_)];
    const bool drawing = shifted_ ? g1_drawing_ : g0_drawing_;
    // Line drawing replaces single bytes from 0x5F to 0x7E, so digits, capitals and multi-byte
    // glyphs stay text even while the set is selected.
    cell.LineDrawing = drawing && glyph.size() == 1 && glyph[0] >= 0x5F && glyph[0] <= 0x7E;
    cell.Glyph = glyph;
    cell.Style = style_;
    last_ = glyph;
    if (column_ == columns_ - 1) {
      pending_ = true;
    } else {
      ++column_;
    }
  }

  // Blanks the columns from `from` up to but not including `to`, cut off at the row's end. Neither
  // the cursor nor a pending wrap changes. Of the pen, the background alone can reach the blanks,
  // and without bce they get the terminal's own colours.
  void Erase(int from, int to, int row) {
    ModelCell blank;
    if (bce_) blank.Style.Background = style_.Background;
    for (int c = from; c < to && c < columns_; ++c) cells_[Index(c, row)] = blank;
  }

  // Takes the escape at index i and returns the index of the first byte after it. A sequence cut
  // short returns the end of the bytes, which also ends Feed's loop.
  std::size_t Escape(std::string_view bytes, std::size_t i) {
    if (i + 1 >= bytes.size()) {
      Fail("a lone escape");
      return bytes.size();
    }
    const char kind = bytes[i + 1];
    if (kind == '(' || kind == ')') {
      if (i + 2 >= bytes.size()) {
        Fail("a character set cut short");
        return bytes.size();
      }
      const bool drawing = bytes[i + 2] == '0';
      if (!drawing && bytes[i + 2] != 'B') Fail("character set " + std::string(1, bytes[i + 2]));
      (kind == '(' ? g0_drawing_ : g1_drawing_) = drawing;
      return i + 3;
    }
    if (kind == 'M') {  // reverse index: up a row, scrolling at the top
      if (row_ == 0) Fail("a reverse index on the top row scrolls");
      row_ = std::max(row_ - 1, 0), pending_ = false;
      return i + 2;
    }
    if (kind != '[') {
      Fail("escape " + std::string(1, kind));
      return i + 2;
    }
    // Parameters run up to the first byte from 0x40 to 0x7E, which names the action. For
    // "\033[24X" the text is "24" and the final byte X.
    std::size_t end = i + 2;
    while (end < bytes.size() && (bytes[end] < 0x40 || bytes[end] > 0x7E)) ++end;
    if (end >= bytes.size()) {
      Fail("a sequence cut short");
      return bytes.size();
    }
    Sequence(std::string(bytes.substr(i + 2, end - i - 2)), bytes[end]);
    return end + 1;
  }

  void Sequence(const std::string& text, char final) {
    // Private modes, such as showing or hiding the cursor, change nothing this model keeps, so
    // setting and resetting them is accepted without effect.
    if (!text.empty() && text[0] == '?') {
      if (final != 'h' && final != 'l') Fail("private sequence " + text + final);
      return;
    }
    std::vector<int> numbers;
    std::string number;
    // The added semicolon closes the last number. "0;32;44" gives 0, 32, 44, and an empty text
    // gives a single -1, meaning not stated.
    for (const char c : text + ";") {
      if (c == ';') {
        numbers.push_back(number.empty() ? -1 : std::stoi(number));
        number.clear();
      } else if (c >= '0' && c <= '9') {
        number += c;
      } else {
        Fail("parameter " + text + final);
        return;
      }
    }
    // The fallback stands in for a number that is absent or left empty, but a written 0 is kept as
    // 0.
    const auto n = [&numbers](std::size_t k, int fallback) {
      return k < numbers.size() && numbers[k] >= 0 ? numbers[k] : fallback;
    };
    // Takes positions counted from 0 and holds them inside the screen. Any such move cancels a
    // pending wrap, even one that ends where it began.
    const auto to = [this](int row, int column) {
      row_ = std::clamp(row, 0, lines_ - 1);
      column_ = std::clamp(column, 0, columns_ - 1);
      pending_ = false;
    };
    switch (final) {
      case 'H':
      case 'f':
        to(n(0, 1) - 1, n(1, 1) - 1);
        break;
      case 'G':
        to(row_, n(0, 1) - 1);
        break;
      case 'd':
        to(n(0, 1) - 1, column_);
        break;
      case 'C':
        to(row_, column_ + n(0, 1));
        break;
      case 'D':
        to(row_, column_ - n(0, 1));
        break;
      case 'A':
        to(row_ - n(0, 1), column_);
        break;
      case 'B':
        to(row_ + n(0, 1), column_);
        break;
      case 'b':
        // Repeats go through Put, so they use the current pen and can wrap or fail like typed
        // text. "A\033[9b" shows ten letters, the first written and nine repeated.
        for (int k = 0; k < n(0, 1); ++k) Put(last_);
        break;
      case 'X':
        // The cursor stays at the start of the erased cells, so whatever follows them needs a move
        // of its own.
        Erase(column_, column_ + n(0, 1), row_);
        break;
      case 'K':
        if (n(0, 0) != 0) Fail("erase in line " + text);
        Erase(column_, columns_, row_);
        break;
      case 'J':
        if (n(0, 0) == 0) {
          Erase(column_, columns_, row_);
          for (int r = row_ + 1; r < lines_; ++r) Erase(0, columns_, r);
        } else if (n(0, 0) == 2) {
          for (int r = 0; r < lines_; ++r) Erase(0, columns_, r);
        } else {
          Fail("erase in display " + text);
        }
        break;
      case 'm':
        Rendition(numbers);
        break;
      default:
        Fail(std::string("sequence ") + text + final);
    }
  }

  // Codes apply from left to right, so in "0;32;44" the reset comes first and the two colours
  // survive it.
  void Rendition(const std::vector<int>& numbers) {
    for (std::size_t k = 0; k < numbers.size(); ++k) {
      // A number left out counts as 0, which makes "\033[m" a full reset.
      const int v = numbers[k] < 0 ? 0 : numbers[k];
      if (v == 0) {
        style_ = TerminalStyle{};
      } else if (v == 1) {
        style_.Bold = true;
      } else if (v == 5) {
        style_.Blink = true;
      } else if (v == 7) {
        style_.Reverse = true;
      } else if (v == 10) {
        // The primary font, which some terminals' resets name: no change here.
      } else if (v == 22) {
        style_.Bold = false;
      } else if (v == 25) {
        style_.Blink = false;
      } else if (v == 27) {
        style_.Reverse = false;
      } else if (v >= 30 && v <= 37) {
        style_.Foreground = v - 30;
      } else if (v >= 40 && v <= 47) {
        style_.Background = v - 40;
      } else if (v >= 90 && v <= 97) {
        // The bright colours follow the plain eight: 93 becomes colour 11.
        style_.Foreground = v - 90 + 8;
      } else if (v >= 100 && v <= 107) {
        style_.Background = v - 100 + 8;
      } else if (v == 39) {
        style_.Foreground = -1;
      } else if (v == 49) {
        style_.Background = -1;
      } else if ((v == 38 || v == 48) && k + 2 < numbers.size() && numbers[k + 1] == 5) {
        (v == 38 ? style_.Foreground : style_.Background) = numbers[k + 2];
        // Skips the 5 and the colour number, which would otherwise be read as codes themselves,
        // the 5 as blinking.
        k += 2;
      } else {
        Fail("rendition " + std::to_string(v));
      }
    }
  }

  int columns_, lines_;
  bool bce_;
  std::vector<ModelCell> cells_;
  int row_ = 0, column_ = 0;
  bool pending_ = false;
  TerminalStyle style_;
  // G0 starts as text and G1 as line drawing, so 0x0E alone is enough to reach the line pieces.
  bool shifted_ = false, g0_drawing_ = false, g1_drawing_ = true;
  std::string last_ = " ";
  std::string problem_;
};

}  // namespace pegwarren::testing
