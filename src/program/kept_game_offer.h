// The plain lines before the welcome screen about a game kept from an
// earlier run: the offer to go on with it, a game held by another run, a
// kept game that cannot be resumed. Each is answered by one key.
#pragma once

#include <string>

#include "state/game.h"

namespace pegwarren {

enum class KeptGameAnswer {
  kYes,   // "Y" (either case)
  kNo,    // any other key
  kQuit,  // F10: the program ends and the kept game stays as it is
};

// Asks whether to go on with the kept game; `summary` (the scores, say)
// stands on the line above the question when it is not empty.
KeptGameAnswer OfferKeptGame(Game& g, const std::string& summary);
// Another run of the program holds the kept game, or (when `reason` says
// why) this run cannot keep it: yes is a fresh game that is not kept.
KeptGameAnswer OfferUnkeptGame(Game& g, const std::string& reason = "");
// "The kept game cannot be resumed: " `why`, and where it went: `aside`,
// the name the file was set aside under, if it was.
std::string UnresumableReason(const std::string& why, const std::string& aside);
// Why the kept game cannot be resumed, until any key is pressed.
void SayKeptGameUnusable(Game& g, const std::string& reason);

}  // namespace pegwarren
