#include "screen/announcements.h"

#include <algorithm>
#include <string_view>

#include "rules/claim.h"
#include "rules/play_score_names.h"
#include "screen/card_table.h"
#include "screen/regions.h"
#include "screen/side_names.h"
#include "screen/status_line.h"

namespace pegwarren {

namespace {

void WriteLine(Console& c, std::string_view text) {
  c.Write(text);
  c.EndLine();
}

// A clean message area in the message colours.
Console& FreshMessages(Game& g) {
  SelectMessageArea(g);
  g.Io.ClearRegion();
  return g.Io;
}

const int kMessageWidth = MessageArea.Width();

// "I score" / "You score" / "Ann scores", and so for the other verbs the
// messages use.
std::string Says(const Game& g, Side side, std::string_view verb, std::string_view rest = "") {
  if (side == kComputer && OtherIsPerson(g))
    return NameWith(g, " " + std::string(verb) + "s" + std::string(rest), kMessageWidth);
  return std::string(side == kComputer ? "I " : "You ") + std::string(verb) + std::string(rest);
}

// "My deal" / "Ann's deal": the other side's thing.
std::string Mine(const Game& g, std::string_view thing) {
  if (OtherIsPerson(g)) return NameWith(g, "'s " + std::string(thing), kMessageWidth);
  return "My " + std::string(thing);
}

// The title row: the program's name, centred over the peg board.
constexpr int kTitleColumn = 33, kTitleRow = 1;
constexpr int kTitleColour = 14;  // yellow
// The expert names itself at the right end of the title row, where no
// other text ever stands; the classic opponent leaves the row as it was.
constexpr std::string_view kExpertLabel = "opponent: expert";
constexpr int kExpertLabelColumn = PegBoard.X2 - static_cast<int>(kExpertLabel.size()) + 1;

// Under the question of the person's own count ("How many points ? 7" on
// line 3): the computer's muggins from line 5, what was missed wrapped
// under it, clear of the lines of "Press space " and its mouse words.
constexpr int kMugginsLine = 5, kMostNameLines = 3;

void ClearFrom(Game& g, int line) {
  Console& c = g.Io;
  SelectMessageArea(g);
  for (int l = line; l <= kMugginsLine + kMostNameLines; ++l) {
    c.GoTo(1, l);
    c.ClearToEndOfLine();
  }
  c.GoTo(1, line);
}

// "deal of the day 2027-01-04", "replay of game 12", or "".
std::string GameMark(const GameOptions& options) {
  if (!options.Daily.empty()) return "deal of the day " + options.Daily;
  if (options.Replay > 0) return "replay of game " + std::to_string(options.Replay);
  return "";
}

}  // namespace

void AnnounceDealer(Game& g, Side dealer) {
  WriteLine(FreshMessages(g), dealer == kComputer ? Mine(g, "deal") : "Your deal");
}

void AnnounceCut(Game& g) {
  Console& c = FreshMessages(g);
  WriteLine(c, "Cut for dealer");
  WriteLine(c, "Lowest card deals");
}

void ShowCutCards(Game& g, const CutEvent& cut) {
  Console& c = g.Io;
  SelectCardTable(g);
  c.ClearRegion();
  // The labels in one column, the cards beside them.
  std::string mine = "My cut   ", yours = "Your cut ";
  if (OtherIsPerson(g)) {
    mine = NameWith(g, "'s cut", CardTable.Width() - 4) + " ";
    mine.resize(std::max(mine.size(), yours.size()), ' ');
    yours.resize(mine.size(), ' ');
  }
  c.GoTo(1, 2);
  c.Foreground(g.Colours.TableFore);
  c.Write(mine);
  DrawCard(g, cut.Computer);
  c.GoTo(1, 4);
  c.Foreground(g.Colours.TableFore);
  c.Write(yours);
  DrawCard(g, cut.Person);
}

void AnnounceHeels(Game& g, Side scorer) {
  Console& c = FreshMessages(g);
  WriteLine(c, Says(g, scorer, "score"));
  WriteLine(c, "2 for his heels");
}

void AnnounceComputerGo(Game& g) {
  FreshMessages(g).Write(OtherIsPerson(g) ? NameWith(g, " can't go", kMessageWidth) : "I can't go");
}

void AnnouncePersonsGo(Game& g) {
  WriteLine(FreshMessages(g), "You can't go");
}

void WriteScoreLine(Game& g, Side side, int points) {
  Console& c = g.Io;
  const std::string score = std::to_string(points);
  if (side == kComputer && OtherIsPerson(g)) {
    c.Write(NameWith(g, " scores " + score, kMessageWidth));
  } else {
    c.Write(side == kComputer ? "I " : "You ");
    c.Write("score ");
    c.Write(score);
  }
  c.EndLine();
}

void WriteNamedScore(Game& g, Side side, int points, const std::vector<std::string>& names) {
  WriteScoreLine(g, side, points);
  for (const std::string& line : WrapNames(names, MessageArea.Width())) WriteLine(g.Io, line);
}

void AnnounceSeriesEnd(Game& g, Side scorer, bool thirtyOne) {
  Console& c = g.Io;
  WriteLine(c, scorer == kComputer && OtherIsPerson(g) ? Says(g, scorer, "score")
               : scorer == kComputer                   ? "I score "
                                                       : "You score");
  WriteLine(c, thirtyOne ? " 31 for 2" : "one for last card");
}

void AnnounceCountUp(Game& g) {
  WriteLine(FreshMessages(g), "Now for count up");
}

void AnnounceCount(Game& g, DealStep step, bool computerDeals) {
  std::string text;
  switch (step) {
    case DealStep::kCountPone:
      text = computerDeals ? "Your count first" : Mine(g, "count first");
      break;
    case DealStep::kCountDealer:
      text = computerDeals ? Mine(g, "hand count") : "Your hand count";
      break;
    case DealStep::kCountCrib:
      text = computerDeals ? Mine(g, "crib score") : "Your crib score";
      break;
    default:
      return;
  }
  WriteLine(FreshMessages(g), text);
}

void ClearClaimHint(Game& g) {
  ClearFrom(g, kMugginsLine);
}

void AnnounceMuggins(Game& g, const HandCount& parts, int missed, Side taker) {
  Console& c = g.Io;
  ClearFrom(g, kMugginsLine);
  const std::string points = std::to_string(missed);
  if (taker == kPerson) {
    WriteLine(c, "Muggins! You take " + points);
  } else if (OtherIsPerson(g)) {
    WriteLine(c, "Muggins! " + NameWith(g, " takes " + points, kMessageWidth - 9));
  } else {
    WriteLine(c, "Muggins! I take " + points);
  }
  std::vector<std::string> lines = WrapNames(MissedNames(parts, missed), MessageArea.Width());
  // Should the names ever want more lines than there are, the points say it.
  if (static_cast<int>(lines.size()) > kMostNameLines) lines = {std::to_string(missed) + " points"};
  for (const std::string& line : lines) WriteLine(c, line);
  ScoreCue(g);
}

void DrawGameFrame(Game& g) {
  Console& c = g.Io;
  c.Foreground(kTitleColour);
  c.GoTo(kTitleColumn, kTitleRow);
  c.Write("Pegwarren ");
  if (g.Options.Opponent == OpponentKind::kExpert) {
    c.GoTo(kExpertLabelColumn, kTitleRow);
    c.Write(kExpertLabel);
  }
  // A game of its own kind says so at the row's other end.
  if (const std::string mark = GameMark(g.Options); !mark.empty()) {
    c.GoTo(1, kTitleRow);
    c.Write(mark);
  }
  c.Background(g.Colours.StatusBack);
  c.Foreground(g.Colours.StatusFore);
  c.GoTo(FunctionKeyLine.X1, FunctionKeyLine.Y1);
  c.Write(" F1-HELP     F2-REVEAL ON/OFF    F3-SOUND ON/OFF    F10-QUIT ");
}

void AnnounceWinner(Game& g, Side winner) {
  Console& c = g.Io;
  SelectHelpArea(g);
  c.ClearRegion();
  if (winner == kPerson) {
    c.Write(" Well done! - You win");
    if (g.Peeked) WriteLine(c, " - - - but you peeked at my cards!!!");
    if (g.Helped) {
      c.Write(g.Peeked ? " and" : " but");
      c.Write(" I had to help you!");
    }
  } else if (winner == kComputer) {
    c.Foreground(g.Colours.HelpFore + kBlink);
    WriteLine(c, OtherIsPerson(g) ? "          * * * *     " +
                                        NameWith(g, " wins     * * * *", HelpArea.Width() - 22)
                                  : "          * * * *     I win     * * * *");
  }
}

void AskForAnotherGame(Game& g, const std::string& tally) {
  Console& c = g.Io;
  SelectMessageArea(g);
  c.ClearRegion();
  SelectHelpArea(g);
  c.ClearRegion();
  c.Foreground(g.Colours.HelpFore);
  WriteLine(c, tally);
  c.Foreground(g.Colours.RedSuitFore + kBlink);
  // The deal of the day is one game.
  if (!g.Options.Daily.empty()) {
    WriteLine(c, " That was the deal of the day: press any key.");
    return;
  }
  WriteLine(c, " If you would like another game press \"Y\", if not any other key.");
}

}  // namespace pegwarren
