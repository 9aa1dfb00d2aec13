#include "support/golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace pegwarren::testing {

namespace {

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
  for (int row = 1;; ++row) {
    const bool more_e = static_cast<bool>(std::getline(e, el));
    const bool more_a = static_cast<bool>(std::getline(a, al));
    if (!more_e && !more_a) break;
    if (el != al)
      out += "row " + std::to_string(row) + "\n  want: " + el + "\n  got:  " + al + "\n";
    el.clear();
    al.clear();
  }
  return out;
}

}  // namespace

void ExpectScreenMatchesGolden(const ScriptedConsole& console, const std::string& name) {
  const std::string base = std::string(PEGWARREN_GOLDEN_DIR) + "/" + name;
  const std::string text = console.TextDump();
  const std::string colours = console.ColourDump();
  if (std::getenv("PEGWARREN_APPROVE") != nullptr) {
    WriteFile(base + ".txt", text);
    WriteFile(base + ".colours", colours);
    return;
  }
  const std::string want_text = ReadFile(base + ".txt");
  const std::string want_colours = ReadFile(base + ".colours");
  ASSERT_FALSE(want_text.empty()) << "no golden screen " << base
                                  << ".txt; review the screen and run the approve-screens target";
  EXPECT_TRUE(want_text == text) << "screen text differs from " << name << ":\n"
                                 << RowDiff(want_text, text);
  EXPECT_TRUE(want_colours == colours) << "screen colours differ from " << name << ":\n"
                                       << RowDiff(want_colours, colours);
}

}  // namespace pegwarren::testing
