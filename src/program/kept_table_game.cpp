/*
 * Opens the game a host's table kept and sorts the outcome into a start to resume from, a line to
 * tell the host, or neither. The guest's way of counting is stored as a word, which must be read
 * back before the rest of the game is accepted.
 */
#include "program/kept_table_game.h"

#include "program/kept_game_offer.h"

namespace pegwarren {

std::string CountingWord(const TableCounting& counting) {
  // Claims is tested first, so without it the word is "rules" whatever Muggins says.
  return !counting.Claims ? "rules" : counting.Muggins ? "muggins" : "yourself";
}

// Finds the counting by writing each of the three out with CountingWord, so the two directions
// cannot drift apart.
std::optional<TableCounting> CountingOfWord(const std::string& word) {
  for (const TableCounting counting :
       {TableCounting{false, false}, TableCounting{true, false}, TableCounting{true, true}})
    if (CountingWord(counting) == word) return counting;
  return std::nullopt;
}

KeptTableOpening OpenKeptTableGame(GameKeeper& keeper, bool freshGame) {
  KeptTableOpening found;
  GameKeeper::Opening opening = keeper.Open();
  using Found = GameKeeper::Found;
  switch (opening.Outcome) {
    case Found::kNothing:
      break;
    case Found::kBusy:
      found.Line = "Another pegwarren --host keeps the game at this table: this game is not kept";
      break;
    case Found::kDamaged:
    case Found::kUnkept:
      found.Line = opening.Reason;
      break;
    case Found::kGame: {
      const KeptTable& people = *opening.Game.Table;
      if (freshGame) {
        const std::string aside = keeper.SetAsideAsOld();
        if (!aside.empty())
          found.Line = "The game against " + people.Guest + " is set aside as " + aside +
                       "; a new game begins";
        break;
      }
      std::string problem;
      found.GuestCounting = CountingOfWord(people.GuestCounting);
      if (!found.GuestCounting)
        problem =
            "the guest counts in a way this Pegwarren does not know (" + people.GuestCounting + ")";
      // Skipped when the counting word is unknown, so that reason is the one reported.
      if (problem.empty()) found.Start = StartOf(opening.Game, problem);
      if (!found.Start) {
        // The counting may have been read before StartOf failed; cleared, it cannot carry over
        // into the fresh game, which then takes the seated guest's own.
        found.GuestCounting.reset();
        found.Line = UnresumableReason(problem, keeper.SetAsideAsDamaged());
        break;
      }
      found.People = people;
      break;
    }
  }
  found.Keeping = keeper.Keeping();
  return found;
}

}  // namespace pegwarren
