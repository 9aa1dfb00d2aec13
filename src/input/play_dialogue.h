// The person's turn in the play: a card by name or right click, or go.
#pragma once

#include <optional>
#include <string>

#include "rules/seat.h"
#include "state/game.h"

namespace pegwarren {

// Asks until the person names a playable slot (1..4) or says an accepted
// go, or until F10 (kQuit). The take-back key, where `takeBackOffered`
// (the person has a choice of this deal to take back), ends the dialogue
// with kTakeBack; elsewhere it rings the bell.
SeatAnswer<PlayChoice> AskPlayerPlay(Game& g, bool takeBackOffered);
// The prompt of the play, with the "GO" label beside the hand.
void ShowPlayPrompt(Game& g);
// The PlayerUnplayed slot named by `entry`, or 0.
int FindPlayEntry(const Game& g, const std::string& entry);

}  // namespace pegwarren
