/*
 * Checks how the person's last choice is found in a list of choices and cut off together with what
 * came after it. ChoicesOf builds the lists from short words, so each case shows the list before
 * and after as text.
 */
#include "state/choices.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace pegwarren {
namespace {

// Choices written as words: "Ca5H" the computer lays 5H away, "Pl9S" the
// person lays 9S in the play, "Pg" the person says go.
std::vector<Choice> ChoicesOf(const std::string& text) {
  std::vector<Choice> choices;
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    Choice choice;
    choice.By = word[0] == 'P' ? kPerson : kComputer;
    choice.Act = word[1] == 'a'   ? Choice::Kind::kAway
                 : word[1] == 'l' ? Choice::Kind::kLay
                                  : Choice::Kind::kGo;
    // A go is only two letters long and has no card to read. For "Ca5H" the suit is found at 3,
    // giving 4, and the rank at 4, giving 5.
    if (choice.Act != Choice::Kind::kGo)
      choice.Laid = MakeCard(static_cast<int>(std::string("SCDH").find(word[3])) + 1,
                             static_cast<int>(std::string("A23456789TJQK").find(word[2])) + 1);
    choices.push_back(choice);
  }
  return choices;
}

TEST(Choices, TheLastChoiceOfTheDealIsTakenBackWithWhatFollowedIt) {
  const std::string lastDeal = "CaKD CaQD ";
  const std::string deal = "Ca5H Ca6H Pa2C Pa9S ";
  const struct {
    const char* What;
    std::string Made;
    // When true, a go counts as said for the person, so the cut goes back to the card before it.
    bool Brisk;
    bool Chose;
    std::string Without;
  } cases[] = {
      {"nothing yet", "", false, false, ""},
      {"the deal's start", deal + "Pl3S Cl4S " + lastDeal, false, false,
       deal + "Pl3S Cl4S " + lastDeal},
      {"the discard, both cards", deal, false, true, "Ca5H Ca6H "},
      {"the discard, the computer led since", deal + "Cl7D", false, true, "Ca5H Ca6H "},
      {"a card and the computer's answer", deal + "Pl3S Cl4S", false, true, deal},
      {"a go", deal + "Pl3S Cl4S Pg Cl2D", false, true, deal + "Pl3S Cl4S "},
      {"a go said for the person: the card before it", deal + "Pl3S Cl4S Pg Cl2D", true, true,
       deal},
      {"in the second deal", deal + "Pl3S " + "Ca5D Ca6D Pa2H Pa9H Pl8S", false, true,
       deal + "Pl3S " + "Ca5D Ca6D Pa2H Pa9H "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PersonChoseInDeal(ChoicesOf(c.Made)), c.Chose) << c.What;
    // Where the person has not chosen in this deal, the list must come back unchanged, even if an
    // earlier deal holds choices of theirs.
    EXPECT_EQ(WithoutPersonsLastChoice(ChoicesOf(c.Made), c.Brisk), ChoicesOf(c.Without)) << c.What;
  }
}

}  // namespace
}  // namespace pegwarren
