// Whole screens compared with approved golden files under tests/golden.
//
// A golden screen is two files: NAME.txt, the 25 rows as UTF-8 text, and
// NAME.colours, each cell's PC attribute as two hex digits. To approve a
// changed screen after reviewing the diff the test prints, run
//   cmake --build build --target approve-screens
// which reruns the screen tests with PEGWARREN_APPROVE=1 and rewrites the files.
#pragma once

#include <string>

#include "support/scripted_console.h"

namespace pegwarren::testing {

void ExpectScreenMatchesGolden(const ScriptedConsole& console, const std::string& name);

}  // namespace pegwarren::testing
