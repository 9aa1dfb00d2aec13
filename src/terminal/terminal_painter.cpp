#include "terminal/terminal_painter.h"

#include <curses.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <optional>

#include "terminal/glyphs.h"
#include "terminal/terminfo.h"

namespace pegwarren {

namespace {

constexpr LinePiece kLinePieces[] = {
    LinePiece::kVertical,   LinePiece::kHorizontal,  LinePiece::kTopLeft, LinePiece::kTopRight,
    LinePiece::kBottomLeft, LinePiece::kBottomRight, LinePiece::kTeeDown, LinePiece::kTeeUp,
    LinePiece::kTeeRight,   LinePiece::kTeeLeft,     LinePiece::kCross,   LinePiece::kShade,
    LinePiece::kBlock,
};

// What curses draws for a piece the terminal's line drawing lacks.
char CursesFallback(LinePiece piece) {
  switch (piece) {
    case LinePiece::kVertical:
      return '|';
    case LinePiece::kHorizontal:
      return '-';
    case LinePiece::kShade:
      return ':';
    case LinePiece::kBlock:
      return '#';
    default:
      return '+';
  }
}

// The longest gap of unchanged cells worth writing again: no move costs
// more than this many bytes.
constexpr int kLongestGap = 8;
// Past this many runs in a paint, the order that is always the next
// cheapest is not tried (it costs time by the square of the runs).
constexpr std::size_t kMostRunsToOrder = 120;
// Of this many pens or fewer, every order of them is tried, while that
// means no more runs sent in all than this (time by the runs and orders).
constexpr std::size_t kMostPensToOrder = 5;
constexpr std::size_t kMostRunsInOrders = 4000;
// What Along gives where the terminal has no way along the row.
const std::string kNoWay(1, '\0');
// Numbers of cursor steps made once and kept; a longer step goes by the
// cursor's address.
constexpr int kLongestStep = 1023;

int Index(int x, int y) {
  return (y - 1) * kScreenWidth + (x - 1);
}

// A control string as the terminal takes it: without the padding marks
// ($<5> and the like), which are delays for tputs to make, not bytes.
void AppendControl(std::string& out, const char* text) {
  if (text == nullptr) return;
  for (const char* p = text; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      if (const char* close = std::strchr(p, '>')) {
        p = close;
        continue;
      }
    }
    out += *p;
  }
}

std::string Control(const char* text) {
  std::string out;
  AppendControl(out, text);
  return out;
}

// The parameters of an ANSI select-graphic-rendition sequence (ESC [ 1 ; 5
// m gives "1;5"), or nothing when the string is not one.
std::optional<std::string> SgrParameters(std::string_view text) {
  if (text.size() < 4 || text.substr(0, 2) != "\033[" || text.back() != 'm') return std::nullopt;
  const std::string_view parameters = text.substr(2, text.size() - 3);
  for (const char c : parameters) {
    if (std::isdigit(static_cast<unsigned char>(c)) == 0 && c != ';') return std::nullopt;
  }
  return std::string(parameters);
}

bool IsBlank(const Cell& cell) {
  return cell.Code == ' ' || cell.Code == 0;
}

}  // namespace

void TerminalPainter::Begin(bool unicode, bool colour) {
  unicode_ = unicode;
  depth_ = ColourDepth::kMonochrome;
  if (colour && has_colors() && start_color() == OK) {
    depth_ = ChooseColourDepth(true, COLORS, COLOR_PAIRS);
  }
  caps_ = Capabilities{
      TerminalCapability("cup"),  TerminalCapability("hpa"),   TerminalCapability("clear"),
      TerminalCapability("sgr0"), TerminalCapability("bold"),  TerminalCapability("blink"),
      TerminalCapability("rev"),  TerminalCapability("smacs"), TerminalCapability("rmacs"),
      TerminalCapability("rep"),  TerminalCapability("setaf"), TerminalCapability("setab"),
      TerminalCapability("setf"), TerminalCapability("setb"),  TerminalCapability("vpa"),
      TerminalCapability("cuf1"), TerminalCapability("cuf"),   TerminalCapability("cub1"),
      TerminalCapability("cub"),  TerminalCapability("el"),    TerminalCapability("ech"),
      TerminalCapability("cuu1"), TerminalCapability("cuu"),
  };
  clears_in_colour_ = tigetflag("bce") > 0;
  // Carriage return and line feed as the plain control bytes.
  const char* cr = TerminalCapability("cr");
  const char* cud1 = TerminalCapability("cud1");
  carriage_return_ = cr != nullptr && std::strcmp(cr, "\r") == 0;
  line_feed_down_ = cud1 != nullptr && std::strcmp(cud1, "\n") == 0;
  next_row_start_ = carriage_return_ && line_feed_down_;
  if (sink_) {
    line_feed_keeps_column_ = sink_line_feed_as_it_is_ && line_feed_down_;
  } else {
    ReadLineModes();
  }
  wraps_late_ = tigetflag("xenl") > 0 || tigetflag("am") <= 0;
  // Repeats only of the plain characters a repeat's single byte can name.
  repeats_ = caps_.Rep != nullptr;
  colour_strings_.fill(std::string());
  kept_controls_.clear();
  for (auto& cache : steps_) cache.clear();
  cuf1_ = Control(caps_.Cuf1);
  cub1_ = Control(caps_.Cub1);
  cuu1_ = Control(caps_.Cuu1);
  cursor_addresses_.clear();
  address_columns_ = address_lines_ = 0;
  // One sequence for a change of pen where each attribute, each colour and
  // the reset are ANSI sequences (as the terminal's own strings show).
  ansi_attributes_ = false;
  const std::string sgr0 = Control(caps_.Sgr0);
  for (const char* ansiReset : {"\033[0m", "\033[m"}) {
    const std::size_t at = sgr0.find(ansiReset);
    if (at == std::string::npos) continue;
    reset_rest_ = sgr0.substr(0, at) + sgr0.substr(at + std::strlen(ansiReset));
    const auto parameter = [](const char* capability, std::string& into) {
      if (capability == nullptr) return true;
      const std::optional<std::string> p = SgrParameters(Control(capability));
      if (p) into = *p;
      return p.has_value();
    };
    ansi_attributes_ = caps_.Setaf != nullptr && caps_.Setab != nullptr &&
                       parameter(caps_.Bold, bold_parameter_) &&
                       parameter(caps_.Blink, blink_parameter_) &&
                       parameter(caps_.Rev, reverse_parameter_);
    break;
  }
  // Each piece in the terminal's line drawing where that sends a 7-bit
  // byte, else as an ASCII sign.
  const std::string acsc = CapabilityBytes("acsc");
  for (const LinePiece piece : kLinePieces) {
    const auto i = static_cast<std::size_t>(piece);
    line_drawn_[i] = false;
    line_chars_[i] = AsciiLinePiece(piece);
    if (!LineDrawingIsSevenBit(acsc, piece)) continue;
    // The last pair for a letter is the one that holds.
    const char letter = LineDrawingLetter(piece);
    line_chars_[i] = CursesFallback(piece);
    if (caps_.Smacs == nullptr) continue;
    for (std::size_t a = 0; a + 1 < acsc.size(); a += 2) {
      if (acsc[a] != letter) continue;
      line_chars_[i] = acsc[a + 1];
      line_drawn_[i] = true;
    }
  }
  known_ = false;
  state_ = State{};
}

void TerminalPainter::ReadLineModes() {
  termios modes{};
  line_feed_keeps_column_ = false;
  if (tcgetattr(STDOUT_FILENO, &modes) != 0) return;
  const bool processed = (modes.c_oflag & OPOST) != 0;
  // A driver that turns carriage returns into line feeds, or moves to a
  // line's start on a line feed, leaves neither to be relied on.
  if (processed && (modes.c_oflag & (OCRNL | ONLRET)) != 0) {
    carriage_return_ = next_row_start_ = false;
    return;
  }
  line_feed_keeps_column_ = line_feed_down_ && (!processed || (modes.c_oflag & ONLCR) == 0);
}

TerminalPainter::Shape TerminalPainter::ShapeOf(const Cell& cell) const {
  Shape shape;
  shape.Ink.Style = StyleForAttribute(cell.Attribute, depth_);
  if (unicode_) {
    AppendUtf8(shape.Bytes, UnicodeGlyph(cell.Code));
    return shape;
  }
  const AsciiGlyph glyph = AsciiGlyphFor(cell.Code);
  if (glyph.Line == LinePiece::kNone) {
    shape.Bytes = glyph.Text;
    return shape;
  }
  const auto i = static_cast<std::size_t>(glyph.Line);
  shape.Bytes = line_chars_[i];
  shape.Ink.LineDrawing = line_drawn_[i];
  return shape;
}

std::string_view TerminalPainter::Keep(const char* made) const {
  std::string bytes;
  AppendControl(bytes, made);
  // Nothing is kept of an empty string, which is made again when asked for.
  if (bytes.empty()) return {};
  return kept_controls_.emplace_back(std::move(bytes));
}

std::string_view TerminalPainter::CursorAddress(int row, int column) const {
  if (column >= address_columns_ || row >= address_lines_) {
    // Made afresh for a larger terminal (the strings made stay kept).
    address_columns_ = std::max({address_columns_, column + 1, kScreenWidth});
    address_lines_ = std::max({address_lines_, row + 1, kScreenHeight});
    cursor_addresses_.assign(static_cast<std::size_t>(address_columns_ * address_lines_),
                             std::string_view());
  }
  std::string_view& address =
      cursor_addresses_[static_cast<std::size_t>(row * address_columns_ + column)];
  if (address.empty()) address = Keep(tiparm(caps_.Cup, row, column));
  return address;
}

std::string_view TerminalPainter::Step(Steps which, int value) const {
  const char* capability = nullptr;
  switch (which) {
    case Steps::kColumn:
      capability = caps_.Hpa;
      break;
    case Steps::kRow:
      capability = caps_.Vpa;
      break;
    case Steps::kRight:
      capability = caps_.Cuf;
      break;
    case Steps::kLeft:
      capability = caps_.Cub;
      break;
    case Steps::kErase:
      capability = caps_.Ech;
      break;
    case Steps::kUp:
      capability = caps_.Cuu;
      break;
  }
  if (capability == nullptr || value < 0 || value > kLongestStep) return {};
  auto& cache = steps_[static_cast<std::size_t>(which)];
  const auto at = static_cast<std::size_t>(value);
  if (at >= cache.size()) cache.resize(at + 1);
  if (cache[at].empty()) cache[at] = Keep(tiparm(capability, value));
  return cache[at];
}

std::string TerminalPainter::Along(int from, int to) const {
  std::string shortest;
  bool found = false;
  const auto take = [&shortest, &found](std::string_view bytes) {
    if (!found || bytes.size() < shortest.size()) shortest = bytes;
    found = true;
  };
  if (from == to) return shortest;
  const int by = to - from;
  if (!Step(Steps::kColumn, to).empty()) take(Step(Steps::kColumn, to));
  if (by == 1 && !cuf1_.empty()) take(cuf1_);
  if (by > 0 && !Step(Steps::kRight, by).empty()) take(Step(Steps::kRight, by));
  if (by < 0 && by >= -3 && !cub1_.empty()) {
    std::string back;
    for (int i = 0; i < -by; ++i) back += cub1_;
    take(back);
  }
  if (by < 0 && !Step(Steps::kLeft, -by).empty()) take(Step(Steps::kLeft, -by));
  // A carriage return puts the cursor at the start of the row.
  if (carriage_return_ && from > 0) {
    const std::string rest = Along(0, to);
    if (rest != kNoWay) take("\r" + rest);
  }
  if (!found) shortest = kNoWay;
  return shortest;
}

void TerminalPainter::Move(State& state, int row, int column, std::string& out) const {
  if (row == state.Row && column == state.Column) return;
  std::string best(CursorAddress(row, column));
  const auto consider = [&best](const std::string& way) {
    if (way.size() < best.size() && way != kNoWay) best = way;
  };
  if (state.Row >= 0 && state.Column >= 0) {
    if (row == state.Row) consider(Along(state.Column, column));
    // Up a row or two by the single step, which moves up without leaving the
    // column (and never scrolls, the cursor being below the top row); more
    // by a count.
    if (row < state.Row && !cuu1_.empty()) {
      const std::string across = Along(state.Column, column);
      std::string up;
      for (int i = row; i < state.Row && i < row + 2; ++i) up += cuu1_;
      if (across != kNoWay && state.Row - row <= 2) consider(up + across);
      if (across != kNoWay && !Step(Steps::kUp, state.Row - row).empty())
        consider(std::string(Step(Steps::kUp, state.Row - row)) + across);
    }
    if (row != state.Row && !Step(Steps::kRow, row).empty()) {
      const std::string across = Along(state.Column, column);
      if (across != kNoWay) consider(std::string(Step(Steps::kRow, row)) + across);
    }
    // A line feed moves down: where the terminal driver sends it as it is,
    // down the column; else (where the driver may add a carriage return)
    // after a carriage return, to the start of the next row.
    if (row == state.Row + 1 && line_feed_keeps_column_) {
      const std::string across = Along(state.Column, column);
      if (across != kNoWay) consider("\n" + across);
    }
    if (row == state.Row + 1 && next_row_start_) {
      const std::string across = Along(0, column);
      if (across != kNoWay) consider("\r\n" + across);
    }
  }
  out += best;
  state.Row = row;
  state.Column = column;
}

void TerminalPainter::Reset(State& state, std::string& out) const {
  AppendControl(out, caps_.Sgr0);
  state.Current = Pen{};
  state.PenKnown = true;
  // Whether the reset also left the line drawing is the terminal's affair:
  // the next line piece, or the next plain character, says which it wants.
  state.LineDrawingKnown = false;
}

std::string TerminalPainter::ColourString(bool background, int colour) const {
  const bool indexed = colour >= 0 && colour < 256;
  std::string* cached =
      indexed ? &colour_strings_[static_cast<std::size_t>((background ? 256 : 0) + colour)]
              : nullptr;
  if (cached != nullptr && !cached->empty()) return *cached;
  std::string bytes;
  const char* capability = background ? caps_.Setab : caps_.Setaf;
  const char* fallback = background ? caps_.Setb : caps_.Setf;
  if (capability != nullptr) {
    AppendControl(bytes, tiparm(capability, colour));
  } else if (fallback != nullptr) {
    // The older strings number red and blue the other way round.
    const int swapped =
        colour < 8 ? ((colour & 1) << 2) | (colour & 2) | ((colour & 4) >> 2) : colour;
    AppendControl(bytes, tiparm(fallback, swapped));
  }
  if (cached != nullptr) *cached = bytes;
  return bytes;
}

void TerminalPainter::SetPen(State& state, const Pen& pen, bool loose, std::string& out) const {
  State viaReset = state;
  std::string bytes;
  SetPenAfresh(viaReset, pen, loose, bytes);
  State viaOff = state;
  std::string off;
  if (TurnOff(viaOff, pen, loose, off) && off.size() < bytes.size()) {
    out += off;
    state = viaOff;
    return;
  }
  out += bytes;
  state = viaReset;
}

bool TerminalPainter::TurnOff(State& state, const Pen& pen, bool loose, std::string& out) const {
  // Only where the attributes are the ANSI ones whose own parameters turn
  // them off again, and the pen is known.
  if (!ansi_attributes_ || !state.PenKnown) return false;
  if ((!bold_parameter_.empty() && bold_parameter_ != "1") ||
      (!blink_parameter_.empty() && blink_parameter_ != "5") ||
      (!reverse_parameter_.empty() && reverse_parameter_ != "7"))
    return false;
  Pen want = pen;
  const TerminalStyle have = state.Current.Style;
  if (loose) {
    want.Style.Foreground = have.Foreground;
    want.Style.Bold = have.Bold;
  }
  if (!unicode_ && !state.LineDrawingKnown) return false;
  std::vector<std::string> parameters;
  const auto attribute = [&parameters](bool had, bool wanted, const std::string& on,
                                       const char* offParameter) {
    if (had == wanted) return true;
    if (wanted && on.empty()) return false;
    parameters.emplace_back(wanted ? on : offParameter);
    return true;
  };
  if (!attribute(have.Bold, want.Style.Bold, bold_parameter_, "22") ||
      !attribute(have.Blink, want.Style.Blink, blink_parameter_, "25") ||
      !attribute(have.Reverse, want.Style.Reverse, reverse_parameter_, "27"))
    return false;
  const auto colour = [&](bool background, int had, int wanted) {
    if (had == wanted) return true;
    if (wanted < 0) {
      parameters.emplace_back(background ? "49" : "39");
      return true;
    }
    const std::optional<std::string> p = SgrParameters(ColourString(background, wanted));
    if (p) parameters.push_back(*p);
    return p.has_value();
  };
  if (!colour(false, have.Foreground, want.Style.Foreground) ||
      !colour(true, have.Background, want.Style.Background))
    return false;
  AppendAttributes(parameters, out);
  state.Current.Style = want.Style;
  if (!unicode_ && state.Current.LineDrawing != pen.LineDrawing)
    AppendControl(out, pen.LineDrawing ? caps_.Smacs : caps_.Rmacs);
  state.Current.LineDrawing = pen.LineDrawing;
  return true;
}

void TerminalPainter::SetPenAfresh(State& state, const Pen& pen, bool loose,
                                   std::string& out) const {
  Pen want = pen;
  const TerminalStyle& have = state.Current.Style;
  // Blanks show no writing colour: a loose run keeps the one set.
  if (loose) {
    want.Style.Foreground = have.Foreground;
    want.Style.Bold = have.Bold;
  }
  const bool reset = !state.PenKnown || (have.Bold && !want.Style.Bold) ||
                     (have.Blink && !want.Style.Blink) || (have.Reverse && !want.Style.Reverse);
  if (reset && loose) {
    want.Style.Foreground = -1;
    want.Style.Bold = false;
  }
  const TerminalStyle before = reset ? TerminalStyle{} : have;
  std::vector<std::string> changes;
  if (want.Style.Bold && !before.Bold) changes.push_back(Control(caps_.Bold));
  if (want.Style.Blink && !before.Blink) changes.push_back(Control(caps_.Blink));
  if (want.Style.Reverse && !before.Reverse) changes.push_back(Control(caps_.Rev));
  if (want.Style.Foreground >= 0 && want.Style.Foreground != before.Foreground)
    changes.push_back(ColourString(false, want.Style.Foreground));
  if (want.Style.Background >= 0 && want.Style.Background != before.Background)
    changes.push_back(ColourString(true, want.Style.Background));
  if (ansi_attributes_ && changes.size() + (reset ? 1 : 0) > 1) {
    // One sequence: the reset's other bytes first, then its 0 and the
    // changes as parameters of one select-graphic-rendition sequence.
    std::vector<std::string> parameters;
    std::string rest;
    if (reset) {
      // Where the rest of the reset only leaves the line drawing, which a
      // Unicode screen never selects, it is needed only while the
      // terminal's state is unknown.
      const bool restNeeded = !unicode_ || !state.PenKnown || reset_rest_ != Control(caps_.Rmacs);
      Reset(state, rest);
      rest = restNeeded ? reset_rest_ : std::string();
      parameters.emplace_back("0");
    }
    for (const std::string& change : changes) {
      if (const std::optional<std::string> p = SgrParameters(change)) {
        parameters.push_back(*p);
      } else {
        rest += change;
      }
    }
    out += rest;
    AppendAttributes(parameters, out);
  } else {
    if (reset) Reset(state, out);
    for (const std::string& change : changes) out += change;
  }
  state.PenKnown = true;
  state.Current.Style = want.Style;
  // A Unicode screen never selects the line drawing, so it never leaves it.
  if (!unicode_ && (!state.LineDrawingKnown || state.Current.LineDrawing != pen.LineDrawing)) {
    AppendControl(out, pen.LineDrawing ? caps_.Smacs : caps_.Rmacs);
    state.LineDrawingKnown = true;
  }
  state.Current.LineDrawing = pen.LineDrawing;
}

void TerminalPainter::AppendAttributes(const std::vector<std::string>& parameters,
                                       std::string& out) const {
  if (parameters.empty()) return;
  out += "\033[";
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (i > 0) out += ';';
    out += parameters[i];
  }
  out += 'm';
}

void TerminalPainter::PlaceCursor(int x, int y, const ScreenPlacement& placement) {
  const int row = placement.TerminalRow(y);
  if (!placement.Fits || row < 0) return;
  Move(state_, row, placement.TerminalColumn(x), out_);
  if (!out_.empty()) Send();
}

void TerminalPainter::Send() {
  if (sink_) {
    sink_(out_);
    out_.clear();
    return;
  }
  std::string_view bytes = out_;
  while (!bytes.empty()) {
    const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;  // the terminal has gone; the input will say so
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  out_.clear();
}

bool TerminalPainter::Alike(const Cell& a, const Cell& b) const {
  if (a == b) return true;
  if (!IsBlank(a) || !IsBlank(b)) return false;
  const TerminalStyle sa = StyleForAttribute(a.Attribute, depth_);
  const TerminalStyle sb = StyleForAttribute(b.Attribute, depth_);
  if (sa.Reverse || sb.Reverse) return sa == sb;
  return sa.Background == sb.Background && sa.Blink == sb.Blink;
}

bool TerminalPainter::Joins(Run& run, const Cell& cell) const {
  const Shape shape = ShapeOf(cell);
  const TerminalStyle& style = shape.Ink.Style;
  const TerminalStyle& runStyle = run.Ink.Style;
  const bool blank = IsBlank(cell) && !style.Reverse;
  if (style.Background != runStyle.Background || style.Blink != runStyle.Blink) return false;
  if (run.Loose) {
    if (blank) return true;
    if (style.Reverse || shape.Ink.LineDrawing != run.Ink.LineDrawing) return false;
    run.Ink = shape.Ink;
    run.Loose = false;
    return true;
  }
  if (shape.Ink == run.Ink) return true;
  return blank && !runStyle.Reverse && !run.Ink.LineDrawing;
}

void TerminalPainter::MakeBody(Run& run, const TextScreen& screen,
                               const ScreenPlacement& placement) const {
  const int lastColumn = placement.Columns - 1;
  const int row = placement.TerminalRow(run.Y);
  const TerminalStyle& pen = run.Ink.Style;
  // Blanks may be erased in the pen's background where the terminal
  // erases in it; a reverse or blinking pen is not trusted to erase alike.
  const bool erases = clears_in_colour_ && !pen.Reverse && !pen.Blink && pen.Background >= 0;
  const bool screenEndsRow = placement.Left + kScreenWidth == placement.Columns;
  run.Body.clear();
  int cursorAfter = placement.TerminalColumn(run.X1);
  for (int x = run.X1; x <= run.X2; ++x) {
    const Cell& cell = screen.At(x, run.Y);
    const Shape shape = ShapeOf(cell);
    const int column = placement.TerminalColumn(x);
    // Several of the same character go out as one.
    int same = 1;
    while (x + same <= run.X2 && ShapeOf(screen.At(x + same, run.Y)).Bytes == shape.Bytes) ++same;
    const bool last = x + same - 1 == run.X2;
    std::string written;
    if (repeats_ && same > 1 && column + same - 1 < lastColumn && shape.Bytes.size() == 1 &&
        !shape.Ink.LineDrawing) {
      AppendControl(written, tiparm(caps_.Rep, shape.Bytes[0], same));
    }
    std::string plain;
    for (int r = 0; r < same; ++r) plain += shape.Bytes;
    if (written.empty() || plain.size() <= written.size()) written = plain;
    cursorAfter = column + same;
    if (erases && IsBlank(cell)) {
      // To the end of the row: every cell from here on is a blank of this
      // background.
      bool toRowEnd = last && screenEndsRow && caps_.El != nullptr;
      for (int e = x + same; e <= kScreenWidth && toRowEnd; ++e) {
        const Cell& after = screen.At(e, run.Y);
        toRowEnd = IsBlank(after) && Alike(after, Cell{' ', cell.Attribute});
      }
      std::string erase;
      if (toRowEnd) {
        erase = Control(caps_.El);
      } else if (caps_.Ech != nullptr) {
        erase = Step(Steps::kErase, same);
        if (!last && !erase.empty()) {
          State along;
          along.Row = row;
          along.Column = column;
          Move(along, row, column + same, erase);
        }
      }
      if (!erase.empty() && erase.size() < written.size()) {
        written = erase;
        if (last) cursorAfter = column;
      }
    }
    run.Body += written;
    x += same - 1;
  }
  run.CursorAfter = cursorAfter;
}

void TerminalPainter::Approach(State& state, int y, int x, const TextScreen& screen,
                               const ScreenPlacement& placement, std::string& out) const {
  const int row = placement.TerminalRow(y);
  const int column = placement.TerminalColumn(x);
  std::string best;
  State bestState = state;
  Move(bestState, row, column, best);
  // A few cells before it on its row: moving to the first of them and
  // writing them again, where they show as they are in the pen the
  // terminal has, may cost less than moving (over them along the row, or
  // to the next row's start and over its first cell).
  if (!state.PenKnown || (!unicode_ && !state.LineDrawingKnown)) {
    out += best;
    state = bestState;
    return;
  }
  const int from = state.Column - placement.Left + 1;  // the cursor's screen column
  std::string cells;
  for (int g = x - 1; g >= 1 && x - g <= kLongestGap; --g) {
    const Cell& cell = screen.At(g, y);
    const Shape shape = ShapeOf(cell);
    const TerminalStyle& pen = state.Current.Style;
    const bool shows = shape.Ink == state.Current ||
                       (IsBlank(cell) && !shape.Ink.Style.Reverse && !pen.Reverse &&
                        shape.Ink.Style.Background == pen.Background &&
                        shape.Ink.Style.Blink == pen.Blink && !state.Current.LineDrawing);
    if (!shows) break;
    cells.insert(0, shape.Bytes);
    std::string way;
    State moved = state;
    Move(moved, row, placement.TerminalColumn(g), way);
    way += cells;
    // From where the cursor is, a tie goes to the cells written again.
    const bool here = row == state.Row && g == from;
    if (way.size() < best.size() || (here && way.size() == best.size())) {
      best = std::move(way);
      bestState = moved;
      bestState.Column = column;
    }
  }
  out += best;
  state = bestState;
}

void TerminalPainter::EmitRun(State& state, const Run& run, const TextScreen& screen,
                              const ScreenPlacement& placement, std::string& out) const {
  Approach(state, run.Y, run.X1, screen, placement, out);
  SetPen(state, run.Ink, run.Loose, out);
  out += run.Body;
  state.Column = run.CursorAfter;
  // Past the last column the cursor's place is the terminal's affair.
  if (state.Column > placement.Columns - 1) state.Row = state.Column = -1;
}

std::string TerminalPainter::EmitRuns(State& state, const std::vector<Run>& runs, Order order,
                                      const TextScreen& screen,
                                      const ScreenPlacement& placement) const {
  std::string out;
  switch (order) {
    case Order::kRows:
      for (const Run& run : runs) EmitRun(state, run, screen, placement, out);
      break;
    case Order::kColours: {
      // Pen by pen, so that each colour is set once a paint: of a few pens,
      // in the cheapest order; of more, starting with the one the terminal
      // has from the paint before, then as they first appear.
      std::vector<std::pair<Pen, bool>> pens;
      for (const Run& run : runs) {
        const std::pair<Pen, bool> key{run.Ink, run.Loose};
        if (std::find(pens.begin(), pens.end(), key) == pens.end()) pens.push_back(key);
      }
      const auto inOrder = [&](State& from, const std::vector<std::size_t>& sequence) {
        std::string bytes;
        for (const std::size_t k : sequence)
          for (const Run& run : runs)
            if (run.Ink == pens[k].first && run.Loose == pens[k].second)
              EmitRun(from, run, screen, placement, bytes);
        return bytes;
      };
      std::vector<std::size_t> sequence(pens.size());
      for (std::size_t k = 0; k < sequence.size(); ++k) sequence[k] = k;
      std::size_t orders = 1;
      for (std::size_t k = 2; k <= pens.size(); ++k) orders *= k;
      if (pens.size() <= kMostPensToOrder && orders * runs.size() <= kMostRunsInOrders) {
        State bestState = state;
        bool first = true;
        do {
          State from = state;
          std::string bytes = inOrder(from, sequence);
          if (first || bytes.size() < out.size()) {
            out = std::move(bytes);
            bestState = from;
            first = false;
          }
        } while (std::next_permutation(sequence.begin(), sequence.end()));
        state = bestState;
        break;
      }
      if (state.PenKnown) {
        const auto current =
            std::find(pens.begin(), pens.end(), std::pair<Pen, bool>{state.Current, false});
        if (current != pens.end()) {
          const auto k = static_cast<std::size_t>(current - pens.begin());
          std::rotate(sequence.begin(), sequence.begin() + static_cast<std::ptrdiff_t>(k),
                      sequence.begin() + static_cast<std::ptrdiff_t>(k) + 1);
        }
      }
      out = inOrder(state, sequence);
      break;
    }
    case Order::kNearest: {
      // Always the run that costs least to reach and take up the pen of;
      // of equal ones, the first on the screen.
      std::vector<bool> done(runs.size(), false);
      std::string trial;
      for (std::size_t n = 0; n < runs.size(); ++n) {
        std::size_t best = runs.size();
        std::size_t bestCost = 0;
        for (std::size_t i = 0; i < runs.size(); ++i) {
          if (done[i]) continue;
          State next = state;
          trial.clear();
          Approach(next, runs[i].Y, runs[i].X1, screen, placement, trial);
          SetPen(next, runs[i].Ink, runs[i].Loose, trial);
          if (best == runs.size() || trial.size() < bestCost) {
            best = i;
            bestCost = trial.size();
          }
        }
        done[best] = true;
        EmitRun(state, runs[best], screen, placement, out);
      }
      break;
    }
  }
  return out;
}

void TerminalPainter::FillMargin(int row, int column, int count, const ScreenPlacement& placement) {
  if (row == placement.Lines - 1 && column + count >= placement.Columns && !wraps_late_) --count;
  if (count <= 0) return;
  Pen margin;
  margin.Style.Foreground = COLOR_WHITE;
  margin.Style.Background = COLOR_BLACK;
  Move(state_, row, column, out_);
  SetPen(state_, margin, false, out_);
  std::string blanks(static_cast<std::size_t>(count), ' ');
  if (repeats_ && column + count < placement.Columns) {
    std::string repeated;
    AppendControl(repeated, tiparm(caps_.Rep, ' ', count));
    if (repeated.size() < blanks.size()) blanks = repeated;
  }
  out_ += blanks;
  state_.Column = column + count;
  if (state_.Column >= placement.Columns) state_.Row = state_.Column = -1;
}

void TerminalPainter::Paint(const TextScreen& screen, const ScreenPlacement& placement,
                            bool everything) {
  if (!placement.Fits) return;
  everything = everything || !known_;
  if (!everything && screen.Version() == shown_version_) {
    if (!out_.empty()) Send();
    return;
  }
  const int lastRow = placement.Lines - 1, lastColumn = placement.Columns - 1;
  if (everything) {
    Reset(state_, out_);
    const bool fills = placement.Columns == kScreenWidth && placement.Left == 0 &&
                       placement.Top == 0 &&
                       placement.Lines == kScreenHeight - (placement.LeavesOutRow24 ? 1 : 0);
    if (clears_in_colour_ && depth_ != ColourDepth::kMonochrome) {
      // The clear paints the background: the screen's commonest where the
      // screen fills the terminal, else curses' black around it.
      Cell blank{' ', 0x07};
      Pen around;
      around.Style.Foreground = COLOR_WHITE;
      around.Style.Background = COLOR_BLACK;
      if (fills) {
        std::array<int, 256> blanks{};
        for (int y = 1; y <= kScreenHeight; ++y)
          for (int x = 1; x <= kScreenWidth; ++x)
            if (IsBlank(screen.At(x, y))) ++blanks[screen.At(x, y).Attribute];
        for (int a = 0; a < 256; ++a)
          if (blanks[a] > blanks[blank.Attribute]) blank.Attribute = static_cast<std::uint8_t>(a);
      }
      SetPen(state_, fills ? ShapeOf(blank).Ink : around, false, out_);
      AppendControl(out_, caps_.Clear);
      state_.Row = state_.Column = 0;
      for (int y = 1; y <= kScreenHeight; ++y)
        for (int x = 1; x <= kScreenWidth; ++x) {
          shown_[Index(x, y)] = blank;
          stale_[Index(x, y)] = !fills || !Alike(screen.At(x, y), blank);
        }
    } else {
      // The clear leaves blanks in the terminal's own colours, which no
      // cell of the screen has: every cell is drawn, and around a screen
      // smaller than the terminal the blanks curses clears its window to,
      // light grey on black where there are colours.
      AppendControl(out_, caps_.Clear);
      state_.Row = state_.Column = 0;
      stale_.fill(true);
      if (depth_ != ColourDepth::kMonochrome) {
        const int width = kScreenWidth;
        for (int row = 0; row < placement.Lines; ++row) {
          bool holdsScreen = false;
          for (int y = 1; y <= kScreenHeight; ++y) holdsScreen |= placement.TerminalRow(y) == row;
          if (!holdsScreen) {
            FillMargin(row, 0, placement.Columns, placement);
            continue;
          }
          FillMargin(row, 0, placement.Left, placement);
          FillMargin(row, placement.Left + width, placement.Columns - placement.Left - width,
                     placement);
        }
      }
    }
  }
  // The cells to draw, as runs along a row in one pen. Unchanged cells
  // between two runs of one pen join them, where writing them again costs
  // no more than moving over them.
  std::vector<Run> runs;
  std::string move;
  for (int y = 1; y <= kScreenHeight; ++y) {
    const int row = placement.TerminalRow(y);
    if (row < 0) continue;
    for (int x = 1; x <= kScreenWidth; ++x) {
      const int i = Index(x, y);
      const Cell& cell = screen.At(x, y);
      if (!stale_[i] && Alike(cell, shown_[i])) continue;
      // A terminal that scrolls on its last cell cannot show it.
      if (row == lastRow && placement.TerminalColumn(x) == lastColumn && !wraps_late_) continue;
      if (!runs.empty() && runs.back().Y == y && x - runs.back().X2 - 1 <= kLongestGap) {
        Run joined = runs.back();
        std::size_t gapBytes = 0;
        bool fits = true;
        for (int g = joined.X2 + 1; g < x && fits; ++g) {
          fits = Joins(joined, screen.At(g, y));
          gapBytes += ShapeOf(screen.At(g, y)).Bytes.size();
        }
        fits = fits && Joins(joined, cell);
        if (fits && x > joined.X2 + 1) {
          State along;
          along.Row = row;
          along.Column = placement.TerminalColumn(joined.X2) + 1;
          move.clear();
          Move(along, row, placement.TerminalColumn(x), move);
          fits = gapBytes <= move.size();
        }
        if (fits) {
          runs.back() = joined;
          runs.back().X2 = x;
          continue;
        }
      }
      Run run{y, x, x, ShapeOf(cell).Ink, false, {}, 0};
      if (IsBlank(cell) && !run.Ink.Style.Reverse) {
        run.Loose = true;
        run.Ink.Style.Foreground = -1;
        run.Ink.Style.Bold = false;
      }
      runs.push_back(run);
    }
  }
  for (Run& run : runs) MakeBody(run, screen, placement);
  // The cheapest of the orders.
  std::string best;
  State bestState;
  for (const Order order : {Order::kRows, Order::kColours, Order::kNearest}) {
    if (order == Order::kNearest && runs.size() > kMostRunsToOrder) continue;
    State state = state_;
    std::string bytes = EmitRuns(state, runs, order, screen, placement);
    if (order == Order::kRows || bytes.size() < best.size()) {
      best = std::move(bytes);
      bestState = state;
    }
  }
  out_ += best;
  state_ = bestState;
  for (const Run& run : runs)
    for (int x = run.X1; x <= run.X2; ++x) shown_[Index(x, run.Y)] = screen.At(x, run.Y);
  // A cell that could not be drawn (the last, on a terminal that would
  // scroll) is given up.
  for (auto& stale : stale_) stale = false;
  shown_version_ = screen.Version();
  known_ = true;
  Send();
}

void TerminalPainter::ShowTooSmall(const std::vector<std::string>& message) {
  // Light grey on black, as the terminal shows before the screen is drawn.
  Reset(state_, out_);
  Pen plain;
  if (depth_ != ColourDepth::kMonochrome) {
    plain.Style.Foreground = COLOR_WHITE;
    plain.Style.Background = COLOR_BLACK;
  }
  SetPen(state_, plain, false, out_);
  AppendControl(out_, caps_.Clear);
  state_.Row = state_.Column = 0;
  const int columns = COLS;
  const int lines = LINES;
  for (int row = 0; row < lines; ++row) {
    std::string text = row < static_cast<int>(message.size()) ? message[row] : std::string();
    // Without a clear in colour, the blanks are written in it.
    int width = clears_in_colour_ || depth_ == ColourDepth::kMonochrome
                    ? static_cast<int>(text.size())
                    : columns;
    if (row == lines - 1 && !wraps_late_) width = std::min(width, columns - 1);
    text.resize(static_cast<std::size_t>(std::min(width, columns)), ' ');
    if (text.empty()) continue;
    Move(state_, row, 0, out_);
    out_ += text;
    state_.Row = state_.Column = -1;
  }
  Send();
  known_ = false;
}

}  // namespace pegwarren
