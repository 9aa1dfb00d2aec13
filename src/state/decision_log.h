// Every choice made in one game since its seed, in the order made: each
// side's two cards laid away, its cards played and its go's, and the seeds
// a chooser drew from the game's random source. Together with the seed
// they are the whole game: ReplayDecisions (rules/deal_engine.h) rebuilds
// the state after any of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/cards.h"
#include "state/rule_numbers.h"

namespace pegwarren {

struct Decision {
  enum class Kind {
    kLayAway,  // `Laid` goes from the side's hand into the crib
    kLay,      // `Laid` is laid on the pile
    kGo,       // the side can lay no card
    kSeed,     // a chooser drew `Seed` from the game's random source
    kClaim,    // the person claimed `Seed` points for the count asked for
  };
  Kind Act = Kind::kGo;
  Side By = kNoSide;
  Card Laid = BlankCard;
  int Seed = 0;
  bool operator==(const Decision&) const = default;
};

// One decision as one line of text: the side ("P" the person, "C" the
// computer), the kind and its card or seed, e.g. "P lay 7H", "C away KS",
// "C go", "C seed 123456", "P claim 7".
std::string DecisionText(const Decision& decision);
// The decision a line of DecisionText names; nullopt for any other line.
std::optional<Decision> DecisionFromText(const std::string& line);

struct DecisionLog {
  std::vector<Decision> Decisions;
  bool operator==(const DecisionLog&) const = default;
};

// The whole log, one decision a line, each line ended.
std::string LogText(const DecisionLog& log);
// The log a LogText names; nullopt when any line is not a decision.
std::optional<DecisionLog> LogFromText(const std::string& text);

// True when the person has made a choice in the current deal; a deal's
// decisions begin with the computer's two cards laid away.
bool PersonChoseInDeal(const DecisionLog& log);
// The decisions up to the person's last choice in the current deal,
// without it (a discard's two cards go together) and without what followed
// it. With `goesSaidForThePerson` (brisk play, where the game says every go
// of the person's), a go is no choice of the person's to take back: the
// choice before it goes. The log as it is when there is none.
DecisionLog WithoutPersonsLastChoice(const DecisionLog& log, bool goesSaidForThePerson = false);

}  // namespace pegwarren
