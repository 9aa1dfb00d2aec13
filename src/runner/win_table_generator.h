// Makes the table of chances to win. Deals of the expert against itself give
// the points a deal brings the dealer and the other side, score by score in
// the order pegged; from them the chance at every pair of scores follows,
// working back from the end of the game: a deal either takes a side to 121
// first (the order of its scores says which) or leaves new scores, from
// which the other side deals. Whole games from pairs drawn at random from
// the board check it.
//
// Away from the end of the game the expert plays the same cards whatever
// the scores, so every deal is drawn from the same points. Near the end it
// goes for the game, pegging out or keeping the other side from it; there
// the first of the deals are played again at the scores themselves, and
// what they made differently (most of them make the same) corrects the
// chance.
//
// The expert is the one of 2026 that the table was made with: today's
// reads the table in its play, and the table must not be made from itself.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "rules/win_chance.h"
#include "runner/match_game.h"

namespace pegwarren::runner {

// One game of the expert of 2026 against itself taken up at these scores, the
// first deal dealt by the side with dealerScore: true when that side wins.
// The game's cards and choices come from `seed` alone.
bool DealerWinsFrom(int dealerScore, int poneScore, std::uint64_t seed);

// The seed of the deal numbered `index` of those drawn from `seed`.
std::uint64_t TableDealSeed(std::uint64_t seed, int index);

// That deal: the expert against itself, kPerson dealing, at these scores
// (the same cards at any), as the first deal of the game DealerWinsFrom
// plays from its seed; its scores in the order pegged.
std::vector<Pegged> TableDeal(std::uint64_t seed, int index, int dealerScore = 0,
                              int poneScore = 0);

// The scores near the end at which deals are played again: both sides'
// at least kEndScores.
inline constexpr int kEndScores = 95;
inline constexpr int kEndSpan = kWinScores - kEndScores;

// The first deals played again at each pair of end scores, [(dealer's score
// - kEndScores) * kEndSpan + other score - kEndScores][i] for deal i; empty,
// or the same number at every pair.
using EndDeals = std::vector<std::vector<std::vector<Pegged>>>;

// The dealer's chance at every pair of scores when each deal brings the
// scores of one of `deals` (kPerson dealing), each as likely: at the end
// scores corrected by how the same deals went played there. Every deal
// pegs a point at least (the last card).
std::unique_ptr<WinTable> ChancesFromDeals(const std::vector<std::vector<Pegged>>& deals,
                                           const EndDeals& ends = {});

// The pairs of scores (dealer's, other's) the table is checked at, drawn at
// random from the whole board by `seed`; no wins counted yet.
inline constexpr int kWinChecks = 30;
std::vector<WinCheck> CheckedPairs(std::uint64_t seed);

// Whether the dealer wins game number `game` from the scores of check
// number `index`. Each check draws from its own streams of `seed`, game by
// game, so any check (or its first games) can be made again alone.
bool CheckGameWon(const WinCheck& check, int index, std::uint64_t seed, int game);
// The dealer's wins in the first `games` of them.
int CheckWins(const WinCheck& check, int index, std::uint64_t seed, int games);

}  // namespace pegwarren::runner
