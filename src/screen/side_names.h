// The other side's words on this screen: the computer's own ("I", "my")
// in a game against it, the other person's name in a game against a
// person ("Ann scores 2", "Ann's crib"). A name is cut to fit the place
// it stands in; without another person every text is the computer's.
#pragma once

#include <string>
#include <string_view>

#include "state/game.h"

namespace pegwarren {

// The other side is a person with a name (GameOptions::OtherName).
bool OtherIsPerson(const Game& g);

// `name` as the screen's cells can hold it: each character past ASCII
// shown as '?', cut to `columns` characters at most.
std::string ScreenName(std::string_view name, int columns);

// The other person's name and `rest` ("Ann's deal"), the name cut so the
// whole stays within `width` columns.
std::string NameWith(const Game& g, std::string_view rest, int width);

// The same, or where the name and `rest` would not fit whole the name cut
// and the word of `rest` without its "'s": for a label of a few columns
// ("Bo's hand", "Ann hand").
std::string NameOrNameWith(const Game& g, std::string_view rest, int width);

}  // namespace pegwarren
