/*
 * Builds the guest's figures of a game from the host's lines alone. Heard must be given them in
 * order: an event line notes a source in last_, and a later score line books the rise in each
 * side's total to that source. Finished hands over the result, with the statistics only when the
 * game was heard from its cut without a break.
 */
#include "friend/guest_tally.h"

#include <charconv>
#include <vector>

namespace pegwarren {

namespace {

// Runs of blanks give no empty words. The words point into the line, so they last no longer than
// its text.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  while (!line.empty()) {
    const std::size_t blank = line.find(' ');
    if (blank != 0) words.push_back(line.substr(0, blank));
    if (blank == std::string_view::npos) break;
    line.remove_prefix(blank + 1);
  }
  return words;
}

// The whole word must be a number from 0 to 999: "12x" or an empty word gives nullopt.
std::optional<int> Number(std::string_view word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || value < 0 || value > 999)
    return std::nullopt;
  return value;
}

// The guest is the person of its own record; the host takes the other side.
Side SideOf(std::string_view who) {
  return who == "you" ? kPerson : who == "them" ? kComputer : kNoSide;
}

}  // namespace

void GuestTally::Heard(std::string_view line) {
  const std::vector<std::string_view> w = Words(line);
  if (w.empty()) return;
  const std::string_view verb = w[0];
  if (verb == "cut") {
    from_cut_ = true;
  } else if (verb == "held") {
    // Back at the table: what went before was not heard here.
    sat_down_again_ = true;
    // With no source set, a score that follows brings the totals up to date without being booked
    // to an event from before the break.
    last_ = Source::kNone;
  } else if (verb == "deal") {
    ++stats_.Deals;
    last_ = Source::kNone;
  } else if (verb == "turnup") {
    last_ = Source::kHeels;
  } else if (verb == "laid" || verb == "last") {
    last_ = Source::kPlay;
  } else if (verb == "counted" && w.size() == 9) {
    const Side side = SideOf(w[1]);
    const std::optional<int> points = Number(w[8]);
    last_ = w[2] == "crib" ? Source::kCrib : Source::kHand;
    // The best is the cards' count, whoever pegged it.
    if (side != kNoSide && points) {
      auto& best = last_ == Source::kCrib ? stats_.BestCrib : stats_.BestHand;
      best[side] = std::max(best[side], *points);
    }
  } else if (verb == "score" && w.size() == 3) {
    const std::optional<int> yours = Number(w[1]), theirs = Number(w[2]);
    if (!yours || !theirs) return;
    for (const auto& [side, now] : {std::pair{kPerson, *yours}, std::pair{kComputer, *theirs}}) {
      const int gained = now - scores_[side];
      // The total moves on even when nothing is booked, so the next gain is measured from it: 40
      // to 46 after a counted hand adds 6 to Hands.
      scores_[side] = now;
      if (gained <= 0) continue;
      if (last_ == Source::kPlay) stats_.Play[side] += gained;
      if (last_ == Source::kHand) stats_.Hands[side] += gained;
      if (last_ == Source::kCrib) stats_.Cribs[side] += gained;
      if (last_ == Source::kHeels) stats_.Heels[side] += gained;
    }
  } else if (verb == "over" && w.size() == 2) {
    winner_ = SideOf(w[1]);
  }
}

FinishedGame GuestTally::Finished(const std::string& host) const {
  FinishedGame game;
  game.Person = host;
  game.Winner = winner_;
  game.Scores = scores_;
  // One return to the table rules out the tally for good, since points may have been pegged
  // unheard; winner and scores are still given.
  game.Tallied = from_cut_ && !sat_down_again_ && stats_.Deals > 0;
  if (game.Tallied) game.Stats = stats_;
  return game;
}

}  // namespace pegwarren
