// Cards, the deck and the rows of card slots.
//
// Slots and rows are numbered from 1, as the players count them; index 0 of
// every array is unused so the code reads like the rules.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pegwarren {

struct Game;

// One playing card, or an empty slot (BlankCard). Copied whole.
struct Card {
  char Rank = ' ';              // "A", "2".."9", "T", "J", "Q", "K"; blank when empty
  char Suit = ' ';              // "S", "C", "D", "H"; blank when empty
  std::int16_t Pips = 0;        // 1 for an ace .. 10 for ten and the court cards; 0 when empty
  std::int16_t RankNumber = 0;  // 1 (ace) .. 13 (king); 0 when empty

  bool operator==(const Card&) const = default;
  // An empty slot: a card played, laid away or never dealt.
  bool IsBlank() const { return Pips == 0; }
  // The two-letter name the person types: rank letter then suit letter.
  std::string Name() const { return std::string{Rank, Suit}; }
};

inline constexpr Card BlankCard{' ', ' ', 0, 0};
// A card that is there but not shown: one of the other person's, on the
// copy of the table a guest's terminal is sent. It fits no count, as the
// blank slot's 90 pips, and no rank; drawn face up it would show as "**".
inline constexpr Card HiddenCard{'*', '*', 90, 0};

// Indexed by rank number 0..13 / suit number 0..4; index 0 belongs to no card.
inline constexpr std::array<std::int16_t, 14> PipValues{90, 1, 2, 3,  4,  5,  6,
                                                        7,  8, 9, 10, 10, 10, 10};
inline constexpr std::array<char, 14> RankLetters{'*', 'A', '2', '3', '4', '5', '6',
                                                  '7', '8', '9', 'T', 'J', 'Q', 'K'};
inline constexpr std::array<char, 5> SuitLetters{'*', 'S', 'C', 'D', 'H'};

// The cards not yet drawn: numbers[1] .. numbers[count - 1] are live.
// Card number n is suit (n - 1) / 13 + 1, rank (n - 1) % 13 + 1.
struct Deck {
  std::array<std::int16_t, 53> Numbers{};
  std::int16_t Count = 0;
  bool operator==(const Deck&) const = default;
};

using CardRow = std::array<Card, 7>;  // slots 1..6

Card MakeCard(int suit, int rank);
// The card a two-letter name gives (rank letter then suit letter, upper
// case, as Name() writes it); nullopt for anything else.
std::optional<Card> CardFromName(std::string_view name);
// Exchange sort of slots[1..n] of a row, ascending by rank number.
void SortCards(Card* slots, int n);

}  // namespace pegwarren
