/*
 * Puts the points of a laid card or of a series end into words, and packs such phrases into lines
 * of limited width. The functions keep no state; the list PlayScoreNames builds has the form
 * WrapNames takes.
 */
#include "rules/play_score_names.h"

namespace pegwarren {

namespace {

std::string PairName(int points) {
  switch (points) {
    case 2:
      return "a pair 2";
    case 6:
      return "pair royal 6";
    case 12:
      return "double pair royal 12";
    default:
      return "pairs " + std::to_string(points);  // no card of the play makes other pair points
  }
}

}  // namespace

std::vector<std::string> PlayScoreNames(int fifteens, int pairs, int runs) {
  std::vector<std::string> names;
  if (fifteens > 0) names.push_back("fifteen " + std::to_string(fifteens));
  if (pairs > 0) names.push_back(PairName(pairs));
  if (runs > 0) {
    const std::string length = std::to_string(runs);
    names.push_back("a run of " + length + " for " + length);
  }
  return names;
}

std::string SeriesEndName(bool thirtyOne) {
  return thirtyOne ? "31 for 2" : "one for last card";
}

std::vector<std::string> WrapNames(const std::vector<std::string>& names, int width) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string piece = names[i] + (i + 1 < names.size() ? "," : "");
    // The 1 is the joining space: at width 20, "fifteen 2," (10) and "a pair 2" (8) make 19 and
    // share a line. A piece wider than the width gets its own line, uncut.
    if (!line.empty() && static_cast<int>(line.size() + 1 + piece.size()) > width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + piece;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace pegwarren
