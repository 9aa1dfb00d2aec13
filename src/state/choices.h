// Every choice made in a game since its seed, and the replay of the choices
// of a game kept before.
//
// A game is the same game whenever it is dealt from the same seed and the
// same choices are made in it: the computer's own choices follow from the
// cards and from what the person chose. So a game left is kept as its seed
// and this list; it is begun again from the seed, and each choice comes
// from the list instead of from a side until the list runs out. Every
// choice made while replaying is checked against the list, so a list that
// does not fit the game is known at once.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "state/cards.h"
#include "state/rule_numbers.h"

namespace pegwarren {

struct Game;

struct Choice {
  enum class Kind {
    kAway,   // `Laid` laid away into the crib
    kLay,    // `Laid` laid in the play
    kGo,     // the side can lay no card
    kClaim,  // the person's points for his own count
  };
  Side By = kPerson;
  Kind Act = Kind::kGo;
  Card Laid = BlankCard;
  int Points = 0;  // for kClaim
  bool operator==(const Choice&) const = default;
};

struct ChoiceLog {
  std::uint32_t Seed = 0;        // the game's cards follow from it
  std::vector<Choice> Made;      // since the seed, in order
  std::vector<Choice> Replay;    // a game begun again: the choices to make once more
  std::function<void()> OnMade;  // after each choice that is not replayed
};

// The replayed game and the list part ways: a choice in the list that the
// game cannot take, or a choice the game makes that the list does not hold.
class ReplayDoesNotFit : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// True while choices of the list are still to be made again.
bool Replaying(const ChoiceLog& log);
// The choice `ahead` places after the ones made so far, which must be the
// person's and of that kind (ReplayDoesNotFit otherwise).
const Choice& NextReplayed(const ChoiceLog& log, std::size_t ahead, Choice::Kind kind);
// The person's choice is about to be asked for and nothing is left to
// replay: a quiet replay ends here, and the screen shows as it stands.
void ReachedLiveChoice(Game& g);
// Adds a choice just made (checked against the list while replaying);
// the game is kept once all of them are in, so a discard's two cards are
// kept together.
void NoteChoices(Game& g, std::initializer_list<Choice> choices);
void NoteChoice(Game& g, const Choice& choice);

// True when the person has made a choice in the current deal; a deal's
// choices begin with the computer's two cards laid away.
bool PersonChoseInDeal(const std::vector<Choice>& made);
// The choices up to the person's last one in the current deal, without it
// (a discard's two cards go together) and without what followed it. With
// `goesSaidForThePerson` (brisk play, where the game says every go of the
// person's), a go is no choice of the person's to take back: the choice
// before it goes.
std::vector<Choice> WithoutPersonsLastChoice(const std::vector<Choice>& made,
                                             bool goesSaidForThePerson = false);

}  // namespace pegwarren
