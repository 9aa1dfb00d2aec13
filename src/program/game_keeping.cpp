#include "program/game_keeping.h"

#include <algorithm>
#include <string_view>

#include "program/kept_game_options.h"
#include "screen/regions.h"

namespace pegwarren {

namespace {

constexpr std::string_view kRankLetters = "A23456789TJQK";
constexpr std::string_view kSuitLetters = "SCDH";

Card CardNamed(const std::string& name) {
  return MakeCard(static_cast<int>(kSuitLetters.find(name[1])) + 1,
                  static_cast<int>(kRankLetters.find(name[0])) + 1);
}

DecisionKind KindOf(Choice::Kind kind) {
  switch (kind) {
    case Choice::Kind::kAway:
      return DecisionKind::kAway;
    case Choice::Kind::kLay:
      return DecisionKind::kLay;
    case Choice::Kind::kClaim:
      return DecisionKind::kClaim;
    case Choice::Kind::kGo:
      break;
  }
  return DecisionKind::kGo;
}

bool Has(const std::vector<std::string>& marks, std::string_view mark) {
  return std::find(marks.begin(), marks.end(), mark) != marks.end();
}

}  // namespace

std::vector<std::string> MarksOf(const Game& g) {
  std::vector<std::string> marks;
  if (g.Peeked) marks.emplace_back("peeked");
  if (g.Helped) marks.emplace_back("helped");
  if (g.RevealOn) marks.emplace_back("reveal");
  if (g.HelpOn) marks.emplace_back("help");
  if (!g.SoundOn) marks.emplace_back("sound-off");
  if (!g.ColourMode) marks.emplace_back("black-and-white");
  return marks;
}

void ApplyMarks(Game& g, const std::vector<std::string>& marks) {
  g.Peeked = Has(marks, "peeked");
  g.Helped = Has(marks, "helped");
  g.RevealOn = Has(marks, "reveal");
  g.HelpOn = Has(marks, "help");
  g.SoundOn = !Has(marks, "sound-off");
  g.ColourMode = !Has(marks, "black-and-white");
  ApplyColourScheme(g);
}

KeptGame KeptGameOf(const Game& g) {
  const ChoiceLog& log = g.Choices;
  KeptGame kept;
  kept.seed = log.seed;
  kept.options = KeptOptionsOf(g.Options);
  kept.tally = g.GamesWon;
  kept.takebacks = g.TakeBacks;
  kept.marks = MarksOf(g);
  for (const Choice& choice : Replaying(log) ? log.replay : log.made) {
    KeptDecision decision{choice.side, KindOf(choice.kind), "", choice.points};
    if (choice.kind == Choice::Kind::kAway || choice.kind == Choice::Kind::kLay)
      decision.card = choice.card.Name();
    kept.decisions.push_back(decision);
  }
  return kept;
}

std::optional<GameStart> StartOf(const KeptGame& kept, std::string& problem) {
  if (!kept.seed) {
    problem = "it deals from a deck laid out in advance, which this Pegwarren does not";
    return std::nullopt;
  }
  const std::optional<GameOptions> options = GameOptionsOf(kept.options, problem);
  if (!options) return std::nullopt;
  GameStart start;
  start.seed = *kept.seed;
  start.options = *options;
  start.tally = kept.tally;
  start.takebacks = kept.takebacks;
  start.marks = kept.marks;
  for (const KeptDecision& decision : kept.decisions) {
    Choice choice{decision.side, Choice::Kind::kGo, BlankCard};
    switch (decision.kind) {
      case DecisionKind::kAway:
        choice.kind = Choice::Kind::kAway;
        break;
      case DecisionKind::kLay:
        choice.kind = Choice::Kind::kLay;
        break;
      case DecisionKind::kGo:
        break;
      case DecisionKind::kClaim:
        choice.kind = Choice::Kind::kClaim;
        choice.points = decision.seed;
        break;
      case DecisionKind::kSeed:
        problem = "it holds a choice this Pegwarren does not make (a seed)";
        return std::nullopt;
    }
    if (choice.kind == Choice::Kind::kAway || choice.kind == Choice::Kind::kLay)
      choice.card = CardNamed(decision.card);
    start.choices.push_back(choice);
  }
  return start;
}

}  // namespace pegwarren
