// What a card scored in the play, in words, for brisk play's announcements:
// "fifteen 2", "a pair 2", "pair royal 6", "double pair royal 12",
// "a run of 4 for 4", and at the end of a series "31 for 2" or "one for
// last card".
#pragma once

#include <string>
#include <vector>

namespace pegwarren {

// The names of the points one card made, fifteen first, then the pair or
// the run; none for 0 points.
std::vector<std::string> PlayScoreNames(int fifteens, int pairs, int runs);
// The name of the points for the end of a series.
std::string SeriesEndName(bool thirtyOne);
// The names joined by ", " into lines of at most `width` characters; a
// line breaks only after a comma.
std::vector<std::string> WrapNames(const std::vector<std::string>& names, int width);

}  // namespace pegwarren
