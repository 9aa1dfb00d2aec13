/*
 * Turns the game in progress into the plain data kept between runs, and such data back into what a
 * game is begun from. Outward, KeptGameOf takes the seed, options, tally and choices; inward,
 * StartOf checks them and rebuilds the choices, so that the game can be dealt from its seed and
 * replayed. StartOf passes the marks on unread and ApplyMarks sets them later, so its words must
 * match those MarksOf writes.
 */
#include "program/game_keeping.h"

#include <algorithm>
#include <string_view>

#include "program/kept_game_options.h"
#include "screen/regions.h"

namespace pegwarren {

namespace {

constexpr std::string_view kRankLetters = "A23456789TJQK";
constexpr std::string_view kSuitLetters = "SCDH";

// Rank letter first, then suit: "TD" finds T at 9 and D at 2, which gives MakeCard(3, 10). The
// order of the two letter strings fixes these numbers, and the name must hold at least two
// characters.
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

// Sound and colour are marked when off, the rest when on, so an empty list means sound and colour
// on and nothing else set.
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
  // A flag whose mark is absent is reset too, not left as it was.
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
  kept.Seed = log.Seed;
  kept.Options = KeptOptionsOf(g.Options);
  kept.Tally = g.GamesWon;
  kept.Takebacks = g.TakeBacks;
  kept.Marks = MarksOf(g);
  // A replay begins with Made emptied and the choices in Replay; a game kept from Made at that
  // moment would lose them.
  for (const Choice& choice : Replaying(log) ? log.Replay : log.Made) {
    KeptDecision decision{choice.By, KindOf(choice.Act), "", choice.Points};
    if (choice.Act == Choice::Kind::kAway || choice.Act == Choice::Kind::kLay)
      decision.Laid = choice.Laid.Name();
    kept.Decisions.push_back(decision);
  }
  return kept;
}

std::optional<GameStart> StartOf(const KeptGame& kept, std::string& problem) {
  if (!kept.Seed) {
    problem = "it deals from a deck laid out in advance, which this Pegwarren does not";
    return std::nullopt;
  }
  const std::optional<GameOptions> options = GameOptionsOf(kept.Options, problem);
  if (!options) return std::nullopt;
  GameStart start;
  start.Seed = *kept.Seed;
  start.Options = *options;
  start.Tally = kept.Tally;
  start.Takebacks = kept.Takebacks;
  start.Marks = kept.Marks;
  for (const KeptDecision& decision : kept.Decisions) {
    Choice choice{decision.By, Choice::Kind::kGo, BlankCard};
    switch (decision.Kind) {
      case DecisionKind::kAway:
        choice.Act = Choice::Kind::kAway;
        break;
      case DecisionKind::kLay:
        choice.Act = Choice::Kind::kLay;
        break;
      case DecisionKind::kGo:
        break;
      case DecisionKind::kClaim:
        choice.Act = Choice::Kind::kClaim;
        // A claim's points come back from the decision's Seed field.
        choice.Points = decision.Seed;
        break;
      case DecisionKind::kSeed:
        problem = "it holds a choice this Pegwarren does not make (a seed)";
        return std::nullopt;
    }
    if (choice.Act == Choice::Kind::kAway || choice.Act == Choice::Kind::kLay)
      choice.Laid = CardNamed(decision.Laid);
    start.Choices.push_back(choice);
  }
  return start;
}

}  // namespace pegwarren
