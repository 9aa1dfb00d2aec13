// Arbitrary bytes turned into keys, function keys and mouse states for the
// game, with the rules the game must keep whatever the person does.
//
// Used by the storm tests (random bytes) and by the fuzz target (bytes a
// fuzzer chooses).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pegwarren::testing {

struct StormResult {
  bool EndedNormally = false;  // the program reached its end (exit code 0)
  int Deals = 0;
  std::vector<std::string> Broken;  // rules the game broke
};

// Plays the whole program with a script made from the bytes, checking the
// game's rules at every prompt: the cards of a deal are distinct, scores
// only grow within a game, a game ends only at 121 or on quit.
StormResult RunEventStorm(const std::uint8_t* data, std::size_t size, std::uint32_t seed);

}  // namespace pegwarren::testing
