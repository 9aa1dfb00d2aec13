// The skill figures of the record for a player of known strength: games of
// a computer player in the person's seat against a computer opponent, each
// decision of both sides valued by the coach as the game values the
// person's, and the record's own figures made of them: the points given
// away a deal and the chance to win given away a game (each with its 95%
// interval), the luck, and the Glicko rating against the opponent's anchor.
//
//   ./build/bench/skill_figures classic classic 1000 [seed] [threads]
//
// Each game's cards come from its own seed, the cut deciding the first
// dealer, and the players' choices from seeds of their own, so the figures
// depend on the seed alone, not on the number of threads.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "record/rating.h"
#include "record/skill.h"
#include "rules/deal_engine.h"
#include "rules/game_loop.h"
#include "rules/given_away.h"
#include "rules/random_source.h"
#include "rules/win_chance.h"
#include "runner/players.h"
#include "state/coach_notes.h"

namespace {

using namespace pegwarren;
using runner::PlayerKind;

// A player whose every decision is valued before it is made.
class NotingChooser final : public Chooser {
 public:
  NotingChooser(PlayerKind kind, std::uint64_t seed, GivenAway& given)
      : kind_(kind), random_(seed), given_(given) {}

  std::pair<int, int> LayAway(DealEngine& engine, Side side) override {
    if (given_.StartChance < 0 && side == kComputer)
      given_.StartChance =
          ChanceToWin(engine.Score(kPerson), engine.Score(kComputer), engine.Dealer() == kPerson);
    const CardRow six = engine.Hand(side);
    const bool ownCrib = engine.Dealer() == side;
    const auto [first, second] = runner::ChooseDiscard(kind_, six, ownCrib, random_);
    Note(engine, side, DiscardGiven(six, ownCrib, six[first], six[second]), true);
    return {first, second};
  }

  int Lay(DealEngine& engine, Side side) override {
    const ExpertPlayView view = engine.ViewFor(side);
    const int slot = runner::ChooseCard(kind_, view, random_);
    Note(engine, side, PlayGiven(view, slot), false);
    return slot;
  }

 private:
  void Note(const DealEngine& engine, Side side, double points, bool discard) {
    const double chance = ChanceGiven(engine.Score(side), engine.Score(Opponent(side)),
                                      engine.Dealer() == side, points);
    if (side == kPerson) {
      (discard ? given_.Discards : given_.Play) += points;
      given_.Chance += chance;
    } else {
      given_.ComputerPoints += points;
      given_.ComputerChance += chance;
    }
  }

  PlayerKind kind_;
  SeededRandom random_;
  GivenAway& given_;
};

struct GameFigures {
  bool Won = false;
  int Deals = 0;
  GivenAway Given;
};

GameFigures PlayOne(PlayerKind person, PlayerKind computer, std::uint64_t seed) {
  GameFigures figures;
  SeededSource cards(seed);
  DealEngine engine(cards);
  NotingChooser personChooser(person, seed * 2 + 1, figures.Given);
  NotingChooser computerChooser(computer, seed * 2 + 2, figures.Given);
  engine.NewGame();
  (void)PlayToEnd(engine, personChooser, computerChooser);
  figures.Won = engine.Winner() == kPerson;
  figures.Deals = engine.State().Stats.Deals;
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: skill_figures PERSON OPPONENT GAMES [SEED] [THREADS]\n");
    return 2;
  }
  const auto person = runner::PlayerKindNamed(argv[1]);
  const auto computer = runner::PlayerKindNamed(argv[2]);
  const int games = std::atoi(argv[3]);
  const std::uint64_t seed = argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 1;
  const int threads = argc > 5 ? std::atoi(argv[5]) : 6;
  const std::optional<Rating> anchor = AnchorOf(argv[2]);
  if (!person || !computer || games < 1 || threads < 1 || !anchor) {
    std::fprintf(stderr, "skill_figures: players classic, expert or random; an anchor opponent\n");
    return 2;
  }
  std::vector<GameFigures> results(static_cast<std::size_t>(games));
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      for (int i = t; i < games; i += threads)
        results[static_cast<std::size_t>(i)] =
            PlayOne(*person, *computer, seed * 1000003 + static_cast<std::uint64_t>(i));
    });
  }
  for (std::thread& worker : workers) worker.join();

  // The record's own figures, in the order of the games.
  std::vector<GameSkill> skill;
  Rating rating = kFirstRating;
  int won = 0;
  double computerPoints = 0, deals = 0;
  for (const GameFigures& game : results) {
    const auto tenths = [](double value) { return static_cast<int>(value * 10 + 0.5); };
    const auto signedTenths = [](double value) {
      return static_cast<int>(value * 10 + (value < 0 ? -0.5 : 0.5));
    };
    skill.push_back({game.Deals, tenths(game.Given.Discards + game.Given.Play),
                     tenths(100 * game.Given.Chance),
                     signedTenths(100 * game.Given.Luck(game.Won))});
    const RatedGame rated{*anchor, game.Won ? 1.0 : 0.0};
    rating = AfterPeriod(Aged(rating, kDeviationGrowth), {&rated, 1});
    won += game.Won;
    computerPoints += game.Given.ComputerPoints;
    deals += game.Deals;
  }
  std::printf("%s in the person's seat against %s, %d games (seed %llu):\n", argv[1], argv[2],
              games, static_cast<unsigned long long>(seed));
  std::printf("  won %d (%.1f%%); rating %.0f, deviation %.0f (the anchor %.0f)\n", won,
              100.0 * won / games, rating.Value, rating.Deviation, anchor->Value);
  std::printf("  the opponent gave away %.2f points a deal\n", computerPoints / deals);
  std::fputs(FormatSkill(skill).c_str(), stdout);
  return 0;
}
