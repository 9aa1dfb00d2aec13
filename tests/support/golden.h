// Whole screens compared with approved golden files under tests/golden.
//
// A golden screen is two files: NAME.txt, the 25 rows as UTF-8 text, and
// NAME.colours, each cell's PC attribute as two hex digits. A screen that
// differs is written beside them as NAME.received.txt and
// NAME.received.colours. After reviewing the diff, approve with
//   cmake --build build --target approve-screens
// which moves every received screen over its golden files, or only some:
//   tests/approve-screens.sh NAME...
#pragma once

#include <string>

#include "support/scripted_console.h"

namespace pegwarren::testing {

void ExpectScreenMatchesGolden(const ScriptedConsole& console, const std::string& name);
// A text (a plain transcript, say) against NAME.txt, the same way: one that
// differs is written as NAME.received.txt for review and approval.
void ExpectTextMatchesGolden(const std::string& text, const std::string& name);

}  // namespace pegwarren::testing
