#include "program/kept_game_offer.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "program/word_wrap.h"
#include "screen/regions.h"

namespace pegwarren {

namespace {

// The lines stand in the middle of an otherwise empty screen, in the
// plain grey on black the welcome screen starts from.
constexpr int kFirstRow = 11;
constexpr int kGrey = 7, kBlack = 0;

// In plain mode the lines are written as lines, one after the other.
void ClearScreen(Game& g) {
  if (g.PlainOut != nullptr) return;
  Console& c = g.Io;
  SelectRegion(g, FullScreen);
  c.Background(kBlack);
  c.Foreground(kGrey);
  c.ClearRegion();
}

// A question stays open in plain mode, the cursor after it.
void WriteAt(Game& g, int row, const std::string& text, bool question = false) {
  if (g.PlainOut != nullptr) {
    const std::string line = text.substr(text.find_first_not_of(' '));
    if (question) {
      g.PlainOut->Open(line + " ");
    } else {
      g.PlainOut->Line(line);
    }
    return;
  }
  g.Io.GoTo(1, row);
  g.Io.Write(text);
}

// A notice's lines, each after a blank and broken between words: a blank
// is kept at the screen's right edge too.
constexpr int kNoticeWidth = kScreenWidth - 2;
std::vector<std::string> NoticeLines(const std::string& text) {
  return WrapWords(text, kNoticeWidth);
}

// The lines from `row` down.
void WriteLinesAt(Game& g, int row, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) WriteAt(g, row++, " " + line);
}

// One key straight from the keyboard, as the another-game question reads it.
KeptGameAnswer ReadAnswer(Game& g) {
  Console& c = g.Io;
  const int key = c.ReadKey();
  if (g.PlainOut != nullptr) g.PlainOut->EndOpenLine();
  if (key == 0) return c.ReadKey() == scan::kF10 ? KeptGameAnswer::kQuit : KeptGameAnswer::kNo;
  return std::toupper(key) == 'Y' ? KeptGameAnswer::kYes : KeptGameAnswer::kNo;
}

}  // namespace

KeptGameAnswer OfferKeptGame(Game& g, const std::string& summary) {
  ClearScreen(g);
  // The summary ends just above the question, however many lines it takes.
  if (!summary.empty()) {
    const std::vector<std::string> lines = NoticeLines(summary);
    WriteLinesAt(g, kFirstRow - static_cast<int>(lines.size()), lines);
  }
  WriteAt(g, kFirstRow,
          " To go on with the game you left press \"Y\", for a new game any other key.", true);
  return ReadAnswer(g);
}

KeptGameAnswer OfferUnkeptGame(Game& g, const std::string& reason) {
  ClearScreen(g);
  if (reason.empty()) {
    WriteAt(g, kFirstRow - 1, " The game you left is being played in another window.");
    WriteAt(g, kFirstRow, " For a new game that is not kept press \"Y\", to leave any other key.",
            true);
    return ReadAnswer(g);
  }
  // A reason that names a long path may take up to three rows.
  WriteAt(g, kFirstRow - 3, " " + reason + ".");
  WriteAt(g, kFirstRow + 1, " For a new game that is not kept press \"Y\", to leave any other key.",
          true);
  return ReadAnswer(g);
}

std::string UnresumableReason(const std::string& why, const std::string& aside) {
  return "The kept game cannot be resumed: " + why +
         (aside.empty() ? "; it could not be set aside" : "; it is kept as " + aside);
}

void SayKeptGameUnusable(Game& g, const std::string& reason) {
  ClearScreen(g);
  // A reason that names a long path may take several rows; up to four
  // start where one would, more start higher.
  const std::vector<std::string> lines = NoticeLines(reason + ".");
  WriteLinesAt(g, std::min(kFirstRow - 3, kFirstRow + 1 - static_cast<int>(lines.size())), lines);
  WriteAt(g, kFirstRow + 1, " Press any key for a new game.", true);
  ReadAnswer(g);
}

}  // namespace pegwarren
