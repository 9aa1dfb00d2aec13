#include "program/run_program.h"

#include <optional>
#include <string>

#include "engine/game_engine.h"
#include "flow/deal.h"
#include "flow/match.h"
#include "input/mouse.h"
#include "intro/tour.h"
#include "intro/welcome.h"
#include "program/game_keeping.h"
#include "program/keeping_notice.h"
#include "program/kept_game_offer.h"
#include "program/kept_game_options.h"
#include "rules/game_end.h"

namespace pegwarren {

namespace {

enum class Begin { kFresh, kResume, kQuit };

// `aside`: the name the file was set aside under, if it was.
std::string Unresumable(const std::string& why, const std::string& aside) {
  return "The kept game cannot be resumed: " + why +
         (aside.empty() ? "; it could not be set aside" : "; it is kept as " + aside);
}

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
    SayKeptGameUnusable(g, Unresumable(problem, keeper.SetAsideAsDamaged()));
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
// begins again that way from the choices before it.
void PlayGame(Game& g, std::optional<GameStart> start, RecordKeeper* record, GameKeeper* keeper) {
  Console& c = g.Io;
  ChoiceLog& log = g.Choices;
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
    log.Made.clear();
    log.Replay.clear();
    bool keepNow = false;
    if (start) {
      c.SeedGame(start->Seed);
      log.Replay = start->Choices;
      g.GamesWon = start->Tally;
      keepNow = g.TakeBacks != start->Takebacks;
      g.TakeBacks = start->Takebacks;
      ApplyMarks(g, start->Marks);
      c.SetQuiet(true);
    } else if (keeper != nullptr) {
      keeper->SetAsideAsOld();  // a game left earlier in this run
    }
    log.Seed = c.GameSeed();
    log.OnMade = nullptr;
    if (keeper != nullptr) {
      log.OnMade = [&g, keeper] {
        keeper->Keep(KeptGameOf(g));
        TellKeepingTrouble(g, *keeper);
      };
      // A choice taken back is gone from the kept game at once.
      if (keepNow) log.OnMade();
    }
    try {
      g.RulesRead = false;  // the tour belongs to start-up only
      CutForDealer(g);
      g.InGame = true;
      do {
        PlayDeal(g);
      } while (!Engine(g).Over() && !g.QuitRequested);
    } catch (const ReplayDoesNotFit& misfit) {
      c.SetQuiet(false);
      const std::string aside = keeper != nullptr ? keeper->SetAsideAsDamaged() : "";
      SayKeptGameUnusable(
          g, Unresumable(std::string("it does not replay (") + misfit.what() + ")", aside));
      start.reset();
      g.QuitRequested = false;
      continue;
    }
    c.SetQuiet(false);
    if (!g.TakeBackRequested) break;
    g.TakeBackRequested = g.QuitRequested = false;
    start = GameStart{log.Seed,        WithoutPersonsLastChoice(log.Made, g.Options.Brisk),
                      g.Options,       g.GamesWon,
                      g.TakeBacks + 1, MarksOf(g)};
  }
  log.OnMade = nullptr;
  if (g.Winner == kNoSide) return;
  // The kept game goes before the entry is added, so a game can never be
  // resumed once it has counted.
  if (keeper != nullptr) keeper->GameEnded();
  if (record != nullptr) record->GameFinished(FinishedOf(g));
}

}  // namespace

int RunProgram(Game& g, RecordKeeper* record, GameKeeper* keeper,
               const GameKeeper::Opening& opening) {
  Console& c = g.Io;
  c.Start();
  g.MousePresent = MouseReset(g);
  g.GamesWon = {0, 0, 0};
  g.InGame = false;
  g.QuitRequested = false;
  g.HelpOn = false;
  std::optional<GameStart> start;
  const Begin begin =
      keeper != nullptr ? AskAboutKeptGame(g, *keeper, opening, start) : Begin::kFresh;
  if (begin == Begin::kQuit) {
    c.End(0);
    return 0;
  }
  if (begin == Begin::kFresh) {
    WelcomeScreen(g);
    if (g.RulesRead) LayoutTour(g);
    if (g.QuitRequested) {
      c.End(0);
      return 0;
    }
  }
  g.SoundOn = g.Options.Sound;
  do {
    PlayGame(g, start, record, keeper);
    start.reset();
  } while (EndOfGame(g));
  c.End(0);
  return 0;
}

}  // namespace pegwarren
