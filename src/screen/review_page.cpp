#include "screen/review_page.h"

#include <cmath>
#include <cstdio>

#include "screen/card_table.h"
#include "state/rounding.h"

namespace pegwarren {

namespace {

constexpr int kCardsPerLine = 4;

std::string CardText(const Card& card) {
  return {card.rank, static_cast<char>(SuitSymbol(card.suit))};
}

const char* Who(Side side) {
  return side == kPerson ? "you" : "me";
}

// "you 5H  5", then what it scored: "+2", with the end of the series after
// a slash: "+2/31 2" or "/last 1".
std::string LaidText(const ReviewedCard& c) {
  char text[40];
  std::snprintf(text, sizeof text, "%-3s %s %2d", Who(c.by), CardText(c.card).c_str(), c.count);
  std::string out = text;
  if (c.points > 0) out += " +" + std::to_string(c.points);
  if (c.endPoints > 0) out += c.count == kThirtyOne ? " 31 +2" : " last +1";
  return out;
}

std::string CountText(const ReviewedCount& c) {
  const std::string name = c.crib ? (c.whose == kPerson ? "your crib" : "my crib")
                                  : (c.whose == kPerson ? "your hand" : "my hand");
  char text[96];
  std::snprintf(text, sizeof text, "  %-10s %5d %5d %5d %5d %5d %5d", name.c_str(), c.fifteens,
                c.pairs, c.runs, c.flush, c.hisKnob, c.Total());
  return text;
}

std::string Points(double points) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", std::fabs(points) < 0.05 ? 0.0 : points);
  return text;
}

std::string Percent(double chance) {
  return std::to_string(static_cast<int>(RoundToWhole(chance * 100))) + "%";
}

}  // namespace

std::vector<std::string> ReviewLines(const DealReview& r) {
  std::vector<std::string> lines;
  lines.push_back(std::string("The last deal again (") + (r.dealer == kPerson ? "your" : "my") +
                  " deal" + (r.heels > 0 ? ", 2 for his heels" : "") + ")");
  lines.push_back("The play:");
  for (std::size_t i = 0; i < r.laid.size(); i += kCardsPerLine) {
    std::string line = " ";
    for (std::size_t k = i; k < r.laid.size() && k < i + kCardsPerLine; ++k) {
      std::string text = LaidText(r.laid[k]);
      text.resize(19, ' ');
      line += text;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
  }
  if (r.laid.empty()) lines.push_back("  no card was laid");
  lines.push_back("The counts:  fifteens pairs  runs flush  knob total");
  for (const ReviewedCount& count : r.counts) lines.push_back(CountText(count));
  const CoachNotes& n = r.notes;
  if (n.discardNoted) {
    lines.push_back("Your discard " + CardText(n.laidAway[1]) + " " + CardText(n.laidAway[2]) +
                    " net " + Points(n.laidNet) + "; the best " + CardText(n.bestAway[1]) + " " +
                    CardText(n.bestAway[2]) + " net " + Points(n.bestNet) + ": " +
                    Points(n.DiscardGiven()) + " given away");
  }
  if (n.playCount > 0) {
    std::string line = "Your cards given away:";
    for (int i = 1; i <= n.playCount; ++i) {
      const CoachNotes::PlayNote& p = n.plays[i];
      line += " " + CardText(p.played) + " " + Points(p.bestPoints - p.playedPoints);
      if (!(p.best == p.played) && p.bestPoints - p.playedPoints >= 0.05)
        line += " (" + CardText(p.best) + ")";
      if (i < n.playCount) line += ",";
    }
    lines.push_back(line);
  }
  const char* after = r.over ? " after it" : " now";
  lines.push_back("Your chance to win: " + Percent(r.chanceBefore) + " before the deal," +
                  Percent(r.chanceAfter).insert(0, " ") + after + "; mine " +
                  Percent(1 - r.chanceBefore) + " and " + Percent(1 - r.chanceAfter));
  return lines;
}

}  // namespace pegwarren
