/*
 * Turns the record of a deal into the text lines of the review page and draws nothing itself.
 * ReviewLines builds them from top to bottom: heading, cards laid, counts, what the person's
 * discard and cards gave away, and the chances to win. The helpers above it each format one card,
 * entry or number and keep no state. An empty other name selects the computer's wording in the
 * heading, the entries and the counts.
 */
#include "screen/review_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "screen/card_table.h"
#include "screen/side_names.h"
#include "state/rounding.h"

namespace pegwarren {

namespace {

constexpr std::size_t kCardsPerLine = 4;
constexpr std::size_t kLaidColumn = 19;  // an entry's columns, its gap included
constexpr int kMaxShownName = 20;

std::string CardText(const Card& card) {
  return {card.Rank, static_cast<char>(SuitSymbol(card.Suit))};
}

// The other side in the review's columns: "me", or the other person's
// name cut to the column's three letters.
std::string Who(Side side, std::string_view other) {
  if (side == kPerson) return "you";
  return other.empty() ? "me" : ScreenName(other, 3);
}

// "you 5H  5", then what it scored: "+2", and the end of the series:
// "31 +2" or "last +1".
std::string LaidText(const ReviewedCard& c, std::string_view other) {
  char text[40];
  std::snprintf(text, sizeof text, "%-3s %s %2d", Who(c.By, other).c_str(),
                CardText(c.Laid).c_str(), c.Count);
  std::string out = text;
  if (c.Points > 0) out += " +" + std::to_string(c.Points);
  // The wording follows the count: 31 is worth two, any other end of the series one. The card's
  // own points come first, so a pair that reaches 31 reads "+2 31 +2".
  if (c.EndPoints > 0) out += c.Count == kThirtyOne ? " 31 +2" : " last +1";
  return out;
}

std::string CountText(const ReviewedCount& c, std::string_view other) {
  const std::string whose = c.Whose == kPerson ? "your"
                            : other.empty()    ? "my"
                                               : ScreenName(other, 3) + "'s";
  const std::string name = whose + (c.Crib ? " crib" : " hand");
  char text[96];
  // Ten columns hold the longest label, a three-letter name as in "Ann's crib", so the numbers
  // stay in their columns.
  std::snprintf(text, sizeof text, "  %-10s %5d %5d %5d %5d %5d %5d", name.c_str(), c.Fifteens,
                c.Pairs, c.Runs, c.Flush, c.HisKnob, c.Total());
  // Where the person counted: the claim beside the true count.
  if (c.Claimed >= 0) return text + std::string(" claimed ") + std::to_string(c.Claimed);
  return text;
}

std::string Points(double points) {
  char text[16];
  // Without the test a difference of -0.03 would print as "-0.0".
  std::snprintf(text, sizeof text, "%.1f", std::fabs(points) < 0.05 ? 0.0 : points);
  return text;
}

std::string Percent(double chance) {
  return std::to_string(static_cast<int>(RoundToWhole(chance * 100))) + "%";
}

}  // namespace

std::vector<std::string> ReviewLines(const DealReview& r, std::string_view other) {
  std::vector<std::string> lines;
  const std::string dealer = r.Dealer == kPerson ? "your"
                             : other.empty()     ? "my"
                                                 : ScreenName(other, kMaxShownName) + "'s";
  lines.push_back("The last deal again (" + dealer + " deal" +
                  (r.Heels > 0 ? ", 2 for his heels" : "") + ")");
  lines.push_back("The play:");
  // Four entries of 19 columns a line; a deal with a longer entry (a card
  // that scores and takes the last card) gets wider columns and fewer of
  // them, so that no entry is ever cut.
  std::vector<std::string> laid;
  std::size_t column = kLaidColumn;
  for (const ReviewedCard& card : r.Laid) {
    laid.push_back(LaidText(card, other));
    column = std::max(column, laid.back().size() + 1);
  }
  // With 76 columns to share, the usual 19 gives four entries. "you 5H  5 +2 last +1" has 20
  // characters, so the column becomes 21 and the line takes three. The lower bound of 1 keeps the
  // loop below advancing.
  const std::size_t perLine = std::clamp<std::size_t>(
      (static_cast<std::size_t>(kReviewArea.Width()) - 1) / column, 1, kCardsPerLine);
  for (std::size_t i = 0; i < laid.size(); i += perLine) {
    std::string line = " ";
    for (std::size_t k = i; k < laid.size() && k < i + perLine; ++k) {
      std::string text = laid[k];
      text.resize(column, ' ');
      line += text;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
  }
  if (r.Laid.empty()) lines.push_back("  no card was laid");
  lines.push_back("The counts:  fifteens pairs  runs flush  knob total");
  for (const ReviewedCount& count : r.Counts) lines.push_back(CountText(count, other));
  const CoachNotes& n = r.Notes;
  if (n.DiscardNoted) {
    // The cards in the notes are numbered from 1, as are the plays below.
    lines.push_back("Your discard " + CardText(n.LaidAway[1]) + " " + CardText(n.LaidAway[2]) +
                    " net " + Points(n.LaidNet) + "; the best " + CardText(n.BestAway[1]) + " " +
                    CardText(n.BestAway[2]) + " net " + Points(n.BestNet) + ": " +
                    Points(n.DiscardGiven()) + " given away");
  }
  if (n.PlayCount > 0) {
    std::string line = "Your cards given away:";
    for (int i = 1; i <= n.PlayCount; ++i) {
      const CoachNotes::PlayNote& p = n.Plays[i];
      line += " " + CardText(p.Played) + " " + Points(p.BestPoints - p.PlayedPoints);
      // A better card is named only when the loss beside it shows as more than 0.0, so cards of
      // practically equal worth bring no advice.
      if (!(p.Best == p.Played) && p.BestPoints - p.PlayedPoints >= 0.05)
        line += " (" + CardText(p.Best) + ")";
      if (i < n.PlayCount) line += ",";
    }
    lines.push_back(line);
  }
  const char* after = r.Over ? " after it" : " now";
  // The second pair is the complement of the first: 0.62 before the deal gives 62% and 38%.
  lines.push_back("Your chance to win: " + Percent(r.ChanceBefore) + " before the deal," +
                  Percent(r.ChanceAfter).insert(0, " ") + after + "; mine " +
                  Percent(1 - r.ChanceBefore) + " and " + Percent(1 - r.ChanceAfter));
  return lines;
}

}  // namespace pegwarren
