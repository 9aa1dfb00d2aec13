// The person's turn in the play: a card by name or right click, or go.
#pragma once

#include "state/game.h"

namespace pegwarren {

// Asks until g.Play.PlaySlot is a playable slot (1..4) or -1 for an
// accepted go (with Stopped[1] set), or until QuitRequested. The take-back
// key, where g.TakeBackOffered allows it, sets TakeBackRequested and
// QuitRequested and ends the dialogue; elsewhere it rings the bell.
void AskPlayerPlay(Game& g);
// g.Play.PlaySlot := the PlayerUnplayed slot named by g.Play.PlayEntry, or 0.
void FindPlayEntry(Game& g);

}  // namespace pegwarren
