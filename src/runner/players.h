// The computer players a match can set against each other, behind one pair
// of choices: which two cards to lay away and which card to play.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "rules/expert.h"
#include "rules/play_step.h"
#include "rules/seeded_random.h"
#include "state/cards.h"

namespace pegwarren::runner {

// Expert is the game's expert opponent; Expert2026 the expert as it played
// before it weighed the chance to win and read the opponent's discard (the
// same discards, another play), kept to measure it against.
enum class PlayerKind { Classic, Expert, Random, Expert2026 };

std::optional<PlayerKind> PlayerKindNamed(const std::string& name);
const char* NameOf(PlayerKind kind);

// The slots (first < second) laid away from six[1..6], sorted by rank.
std::pair<int, int> ChooseDiscard(PlayerKind kind, const CardRow& six, bool ownCrib,
                                  SeededRandom& random);

// The slot of the card to play; the view holds everything the player may
// know, at least one card of view.hand is playable.
int ChooseCard(PlayerKind kind, const ExpertPlayView& view, SeededRandom& random);

}  // namespace pegwarren::runner
