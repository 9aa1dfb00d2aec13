#include "program/run_program.h"

#include <optional>
#include <string>

#include <cassert>
#include "engine/game_engine.h"

#include "engine/kept_replay.h"
#include "flow/match.h"
#include "flow/plain_seat.h"
#include "flow/plain_view.h"
#include "flow/seats.h"
#include "flow/table_view.h"
#include "input/mouse.h"
#include "intro/tour.h"
#include "intro/welcome.h"
#include "program/game_keeping.h"
#include "program/keeping_listener.h"
#include "program/kept_game_offer.h"
#include "program/kept_game_options.h"
#include "rules/game_end.h"

namespace pegwarren {

namespace {

enum class Begin { kFresh, kResume, kQuit };

// The lines before the welcome screen about what the keeper found. On a
// resume `start` holds the kept game.
Begin AskAboutKeptGame(Game& g, GameKeeper& keeper, const GameKeeper::Opening& opening,
                       std::optional<GameStart>& start) {
  switch (opening.Outcome) {
    case GameKeeper::Found::kNothing:
      return Begin::kFresh;
    case GameKeeper::Found::kBusy:
      return OfferUnkeptGame(g) == KeptGameAnswer::kYes ? Begin::kFresh : Begin::kQuit;
    case GameKeeper::Found::kUnkept:
      return OfferUnkeptGame(g, opening.Reason) == KeptGameAnswer::kYes ? Begin::kFresh
                                                                        : Begin::kQuit;
    case GameKeeper::Found::kDamaged:
      SayKeptGameUnusable(g, opening.Reason);
      return Begin::kFresh;
    case GameKeeper::Found::kGame:
      break;
  }
  std::string problem;
  start = StartOf(opening.Game, problem);
  if (!start) {
    SayKeptGameUnusable(g, UnresumableReason(problem, keeper.SetAsideAsDamaged()));
    return Begin::kFresh;
  }
  switch (OfferKeptGame(g, OverruledOptions(start->Options, g.Options))) {
    case KeptGameAnswer::kYes:
      return Begin::kResume;
    case KeptGameAnswer::kQuit:
      return Begin::kQuit;
    case KeptGameAnswer::kNo:
      break;
  }
  keeper.SetAsideAsOld();
  start.reset();
  return Begin::kFresh;
}

// One game, from the cut to its end or until it is left. A game begun
// from `start` is dealt from its seed and replayed quietly up to the
// person's next choice; a game whose last choice the person takes back
// begins again that way from the decisions before it. Gives the winner,
// or none for a game left.
Side PlayGame(Game& g, std::optional<GameStart> start, RecordKeeper* record, GameKeeper* keeper) {
  Console& c = g.Io;
  DealEngine& engine = Engine(g);
  for (;;) {
    if (start) {
      // The kept game's own opponent, pace and way of counting; the
      // display and the sound come back with its marks.
      g.Options.Opponent = start->Options.Opponent;
      g.Options.Brisk = start->Options.Brisk;
      g.Options.CountYourself = start->Options.CountYourself;
      g.Options.Muggins = start->Options.Muggins;
      ApplyMarks(g, start->Marks);  // the colours, before the new game draws
    }
    NewGame(g);
    bool keepNow = false;
    KeptReplay replay;
    if (start) {
      c.SeedGame(start->Seed);
      replay = KeptReplay(start->Decisions, start->SeedsLogged);
      g.GamesWon = start->Tally;
      keepNow = g.TakeBacks != start->Takebacks;
      g.TakeBacks = start->Takebacks;
      g.Given = start->Given;
      ApplyMarks(g, start->Marks);
      c.SetQuiet(true);
    } else if (keeper != nullptr) {
      keeper->SetAsideAsOld();  // a game left earlier in this run
    }
    const std::uint32_t seed = c.GameSeed();
    // Every decision of a game begun again is checked against its log.
    engine.CheckEachDecision([&replay](const Decision& made) { replay.Made(made); });
    std::optional<GameKeeping> keeping;
    if (keeper != nullptr) {
      keeping.emplace(g, *keeper, seed, replay);
      // A choice taken back is gone from the kept game at once.
      if (keepNow) keeping->Keep(start->Decisions, start->Given);
    }
    TerminalSeat terminal(g, &replay);
    PlainSeat plain(g, &replay);
    Seat& person = PlainMode(g) ? static_cast<Seat&>(plain) : terminal;
    GameEnd end = GameEnd::kQuit;
    try {
      // The deals before the last one kept are the engine's alone to make
      // again; the board is drawn as they left it, and the last deal is
      // played again on the screen, quietly, up to the person's choice.
      if (const std::size_t lastDeal = replay.LastDealStart(); lastDeal > 0) {
        if (!ReplayGame(g, replay.Kept(), lastDeal))
          throw ReplayDoesNotFit("the deals before the last do not replay");
        replay.SkipTo(lastDeal);
        if (!PlainMode(g)) DrawBoardAsItStands(g);
      }
      g.RulesRead = false;  // the tour belongs to start-up only
      end = PlayWholeGame(g, person, keeping ? &*keeping : nullptr, &replay);
      // A refused choice while replaying is a log that does not fit.
      if (end == GameEnd::kRefused && replay.Replaying())
        throw ReplayDoesNotFit("a choice kept is not one the rules allow");
    } catch (const ReplayDoesNotFit& misfit) {
      engine.CheckEachDecision(nullptr);
      c.SetQuiet(false);
      const std::string aside = keeper != nullptr ? keeper->SetAsideAsDamaged() : "";
      SayKeptGameUnusable(
          g, UnresumableReason(std::string("it does not replay (") + misfit.what() + ")", aside));
      start.reset();
      continue;
    }
    engine.CheckEachDecision(nullptr);
    c.SetQuiet(false);
    // The game loop never applies what the rules refuse; a refusal here is
    // a fault of the game's own, and the game is left as it stands, kept.
    assert(end != GameEnd::kRefused);
    if (end != GameEnd::kTakeBack) {
      if (end != GameEnd::kOver) return kNoSide;
      break;
    }
    start = GameStart{seed,       WithoutPersonsLastChoice(engine.State().Log, g.Options.Brisk),
                      true,       g.Options,
                      g.GamesWon, g.TakeBacks + 1,
                      MarksOf(g), g.LastDeal.GivenBefore};
  }
  // The kept game goes before the entry is added, so a game can never be
  // resumed once it has counted.
  if (keeper != nullptr) keeper->GameEnded();
  if (record != nullptr) record->GameFinished(FinishedOf(g));
  return engine.Winner();
}

}  // namespace

int RunProgram(Game& g, RecordKeeper* record, GameKeeper* keeper,
               const GameKeeper::Opening& opening) {
  Console& c = g.Io;
  c.Start();
  g.MousePresent = MouseReset(g);
  g.GamesWon = {0, 0, 0};
  g.InGame = false;
  g.HelpOn = false;
  std::optional<GameStart> start;
  const Begin begin =
      keeper != nullptr ? AskAboutKeptGame(g, *keeper, opening, start) : Begin::kFresh;
  if (begin == Begin::kQuit) {
    c.End(0);
    return 0;
  }
  if (begin == Begin::kFresh && PlainMode(g)) {
    SayPlainWelcome(g);
  } else if (begin == Begin::kFresh) {
    bool quit = !WelcomeScreen(g);
    // The tour follows the rules read, F10 at their page or not: only its
    // own F10 ends the program.
    if (g.RulesRead) quit = !LayoutTour(g);
    if (quit) {
      c.End(0);
      return 0;
    }
  }
  g.SoundOn = g.Options.Sound;
  for (;;) {
    const Side winner = PlayGame(g, start, record, keeper);
    start.reset();
    if (!EndOfGame(g, winner)) break;
  }
  c.End(0);
  return 0;
}

}  // namespace pegwarren
