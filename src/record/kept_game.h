// The game in progress as it is kept between runs, and its text.
//
// A kept game is everything needed to rebuild the game exactly where it was
// left: where its cards come from (a seed, or the order of the deck), the
// options it is played with, the match tally, the take-backs so far, a few
// marks (the person peeked, was helped) and every decision made since the
// first deal, in order. The text reads
//
//   pegwarren kept game 2
//   seed 3141592653
//   options brisk=off opponent=classic
//   tally 2 1
//   takebacks 0
//   marks peeked
//   given 1.5 0.25 0.031 2.75 0.052 0.5625
//   decisions 7
//   C away 5H
//   C away KD
//   P away 2C
//   P away 9S
//   P lay TD
//   C seed 81723
//   C go
//   check 5c1f09a2
//
// `given` holds the coach's figures as the last deal began (the points the
// person had given away in the discards and in the play, and as a chance
// to win; the computer's points and chance; the person's chance as the
// game began, -1 before), so a game begun again weighs only that deal's
// choices again. The decisions are
// the game's log in its own words (the side, P or C,
// the kind, and its card or number). The first line names the file and its
// format's version; a later version of the format is never guessed at. A
// file of the first version, which wrote the side and kind as words
// ("person lay TD") and kept no seeds, is read into the same log. The last line holds a check over
// every byte before it, so a file cut short or changed by anything but the game is known as damaged
// rather than read as another game.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "state/coach_notes.h"
#include "state/decision_log.h"
#include "state/rule_numbers.h"

namespace pegwarren {

inline constexpr int kKeptGameVersion = 2;

// The two people of a game at a table, as they sat down.
struct KeptTable {
  std::string Host, Guest;              // shown names, neither empty nor with a line end
  std::string GuestCounting = "rules";  // a lower-case word
  bool operator==(const KeptTable&) const = default;
};

struct KeptGame {
  // Exactly one of the two: the seed the game's cards follow from, or the
  // deck's 52 cards in the order they are drawn.
  std::optional<std::uint32_t> Seed;
  std::vector<std::string> Deck;
  // Option names and values in the order written (lower-case words);
  // which ones exist is the program's business.
  std::vector<std::pair<std::string, std::string>> Options;
  std::array<int, 3> Tally{};  // games won this run, by Side (index 0 unused)
  int Takebacks = 0;
  std::vector<std::string> Marks;  // lower-case words
  GivenAway Given;                 // as the last deal began; none in the first version
  DecisionLog Decisions;
  // False for a file of the first version: its log holds no seeds.
  bool SeedsLogged = true;
  // Only for a game against a person at another terminal.
  std::optional<KeptTable> Table;
  bool operator==(const KeptGame&) const = default;
};

// The whole text, ending in its check line and a line end.
std::string FormatKeptGame(const KeptGame& game);

// A kept game read back, or why it cannot be (one short phrase, such as
// "the file is cut short").
struct KeptGameParse {
  std::optional<KeptGame> Game;
  std::string Problem;
};
KeptGameParse ParseKeptGame(std::string_view text);

// True for a card's two-letter name as the file writes it.
bool IsKeptCardName(std::string_view name);

}  // namespace pegwarren
