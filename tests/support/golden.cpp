/*
 * Compares a screen or a text with its approved file and fails the running test when they differ.
 * Both checks take the same path: read the golden file, delete old received files and return on a
 * match, otherwise write the received files first and then report. RowDiff turns a mismatch into a
 * list of the rows that differ.
 */
#include "support/golden.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace pegwarren::testing {

namespace {

// A file that can't be opened reads as empty, so callers treat a missing golden file and an empty
// one alike. Binary mode keeps line ends as they are, for a byte-for-byte comparison.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// The rows that differ, for a readable failure.
std::string RowDiff(const std::string& expected, const std::string& actual) {
  std::istringstream e(expected), a(actual);
  std::string el, al, out;
  // Runs until both texts are out of rows, so a row that only one of them has is compared with an
  // empty one.
  for (int row = 1;; ++row) {
    const bool moreE = static_cast<bool>(std::getline(e, el));
    const bool moreA = static_cast<bool>(std::getline(a, al));
    if (!moreE && !moreA) break;
    if (el != al)
      out += "row " + std::to_string(row) + "\n  want: " + el + "\n  got:  " + al + "\n";
    // At the end of its text getline leaves the string untouched, so without clearing, the shorter
    // text would repeat its last row in the comparison.
    el.clear();
    al.clear();
  }
  return out;
}

}  // namespace

void ExpectScreenMatchesGolden(const ScriptedConsole& console, const std::string& name) {
  const std::string base = std::string(PEGWARREN_GOLDEN_DIR) + "/" + name;
  const std::string received = base + ".received";
  const std::string text = console.TextDump();
  const std::string colours = console.ColourDump();
  const std::string wantText = ReadFile(base + ".txt");
  const std::string wantColours = ReadFile(base + ".colours");
  // The emptiness test keeps a missing golden file from passing, even against an empty dump.
  if (!wantText.empty() && wantText == text && wantColours == colours) {
    // A screen that matches again leaves no stale received files behind.
    std::remove((received + ".txt").c_str());
    std::remove((received + ".colours").c_str());
    return;
  }
  // The screen as it is now goes beside the golden one, for review and for
  // the approve-screens target, which moves it over the golden files.
  WriteFile(received + ".txt", text);
  WriteFile(received + ".colours", colours);
  // Returns from this function at once, so the received files have to be written before it. The
  // calling test itself goes on.
  ASSERT_FALSE(wantText.empty()) << "no golden screen " << base << ".txt; review " << received
                                 << ".txt and run the approve-screens target";
  // Comparing inside EXPECT_TRUE keeps gtest from printing both whole screens. Being non-fatal, it
  // lets the colours be reported as well.
  EXPECT_TRUE(wantText == text) << "screen text differs from " << name << " (now in " << received
                                << ".txt):\n"
                                << RowDiff(wantText, text);
  EXPECT_TRUE(wantColours == colours)
      << "screen colours differ from " << name << " (now in " << received << ".colours):\n"
      << RowDiff(wantColours, colours);
}

}  // namespace pegwarren::testing

namespace pegwarren::testing {

// Follows the screen check with a single file, so an empty text never matches.
void ExpectTextMatchesGolden(const std::string& text, const std::string& name) {
  const std::string base = std::string(PEGWARREN_GOLDEN_DIR) + "/" + name;
  const std::string received = base + ".received.txt";
  const std::string want = ReadFile(base + ".txt");
  if (!want.empty() && want == text) {
    std::remove(received.c_str());
    return;
  }
  WriteFile(received, text);
  ASSERT_FALSE(want.empty()) << "no golden text " << base << ".txt; review " << received
                             << " and run the approve-screens target";
  EXPECT_TRUE(want == text) << "text differs from " << name << " (now in " << received << "):\n"
                            << RowDiff(want, text);
}

}  // namespace pegwarren::testing
