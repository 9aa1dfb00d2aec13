// The status line under the peg board, and the two sound cues.
#pragma once

#include <string_view>

#include "state/game.h"

namespace pegwarren {

// Redraws the whole line from the flags: sound, whose deal, reveal, or
// "About to Quit" alone. Leaves the status line region selected.
void ShowStatusLine(Game& g, bool aboutToQuit = false);
// A notice in the status line's place until the line is next drawn (the
// next deal, a function key): the text, cut to the line's width. Whatever
// region, cursor and colours were in use before are in use after.
void ShowStatusNotice(Game& g, std::string_view text);
// The short high tone that goes with points announced (880 Hz, 100 ms).
// With sound off the cue is silent but keeps its pause.
void ScoreCue(Game& g);
// The long low tone of a refused entry (110 Hz, 750 ms); with sound off,
// the same pause in silence, so the refusal can be read.
void ErrorCue(Game& g);

}  // namespace pegwarren
