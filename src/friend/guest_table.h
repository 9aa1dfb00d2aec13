// The guest's process at the table: it shows each line of the host's as
// text and, when asked, sends the guest's answer. It holds no game of its
// own; everything it knows came from the host.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "friend/line_link.h"
#include "friend/table_events.h"

namespace pegwarren {

// The guest's answer to "ask away", "ask play" or "ask claim hand|crib"
// (`what`: "away", "play", "claim hand" or "claim crib"), as a line of the
// guest's protocol ("quit" to leave the game); nullopt when the guest's
// input is gone, which hangs up as a closed terminal would.
using GuestAnswer =
    std::function<std::optional<std::string>(const GuestView&, const std::string& what)>;

// Plays at the table until the game is over, the host says bye or hangs
// up. Gives the last word: the winner's line, or why the game ended.
std::string PlayAsGuest(LineLink& link, GuestView& view, const GuestAnswer& answer,
                        const std::function<void(const std::string&)>& show);

// What the guest typed as a move: "5h 6c" when asked away, "td" or "go"
// in the play, its points (19 for none) when asked to claim, "quit" at
// any time. Nullopt for anything else.
std::optional<std::string> TypedMove(const std::string& what, const std::string& typed);

}  // namespace pegwarren
