// The opponent of a game against another person, as the record writes it:
// "opponent=person:NAME", NAME the other person's name. Each blank, "%"
// and "=" of the name is written as %20, %25 and %3D, so the line still
// splits into its words and fields ("person:Ann%20Lee"); every other
// character is written as it is. A name is printable ASCII and whole UTF-8
// characters (no control of any kind), without blanks at either end, of at
// most kMostPersonNameBytes bytes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pegwarren {

inline constexpr std::string_view kPersonPrefix = "person:";
inline constexpr std::size_t kMostPersonNameBytes = 20;

// The name fit for the record: bytes that are no printable ASCII nor part
// of a whole UTF-8 character (C1 controls included) removed, blanks at
// either end trimmed, cut at a character's boundary to the longest the
// record keeps. Empty when nothing is left.
std::string RecordableName(std::string_view name);

// "person:" and the name as written in the record; the name is made
// recordable first, "Guest" when nothing of it is.
std::string PersonOpponent(std::string_view name);

// The name in an opponent written by PersonOpponent; none for a computer
// opponent, or for anything else that is not exactly such a name.
std::optional<std::string> PersonOf(std::string_view opponent);

}  // namespace pegwarren
