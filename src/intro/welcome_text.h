// The words of the welcome screen and of the rules page. The leading blanks
// are the layout: each row is written from the screen's first column.
#pragma once

#include <array>
#include <string_view>

namespace pegwarren::welcome_text {

inline constexpr std::string_view kTitle = "                         WELCOME TO PEGWARREN";
inline constexpr std::string_view kCredit =
    "            A game of six-card cribbage for one player against the computer";

// Rows 4 to 7: which display, asked before anything else.
inline constexpr std::array<std::string_view, 4> kDisplayChoice = {
    "             If you have a black and white monitor press \"A\"",
    "             If you have a colour monitor press \"C\"",
    "             If your monitor supports a grey scale try it with",
    "             colour and see if it is satisfactory",
};

// Rows 9 to 12, shown once the display is chosen.
inline constexpr std::array<std::string_view, 4> kFunctionKeys = {
    "             F1 Offers help ",
    "             F2 toggles reveal on and off   -  let's you cheat! ",
    "             F3 toggles sounds on and off",
    "             F10 Quit game - may need more than one press.",
};

// Row 22, below everything else, in white: the same keys for terminals
// that keep F1 or F10 for their own help or menu.
inline constexpr int kOtherFunctionKeysRow = 22;
inline constexpr std::string_view kOtherFunctionKeys =
    "             Esc then 1 to 9 or 0 also gives F1 to F10, and ? gives F1";
// Row 23, under them: the coach, which has no place on the game's
// function key line.
inline constexpr std::string_view kCoachKey =
    "             F5 shows the coach: the numbers behind each choice";

// Rows 14 and 15.
inline constexpr std::array<std::string_view, 2> kRulesOrStart = {
    "              Press \"S\" if you would you like to read the rules.",
    "                           Any other letter key to start game",
};

// Rows 16 and 17, only with a mouse.
inline constexpr std::array<std::string_view, 2> kMouseChoice = {
    "              or press left hand mouse button to read rules,",
    "                 press right hand button to start game.",
};

// Rows 19 and 20, only with a mouse.
inline constexpr std::array<std::string_view, 2> kButtonRoles = {
    "            The right hand mouse button is used to select cards.",
    "            The left hand mouse button to progress the game.",
};

inline constexpr std::string_view kRulesTitle = "                            PEGWARREN";

// Rows 2 to 22 of the rules page; none is longer than 76 characters.
inline constexpr std::array<std::string_view, 21> kRules = {
    "A game is 121 up. Cut pack for dealer, ace counts low, lowest card takes the",
    "deal. Six cards are dealt to each player. Each player discards two cards",
    "into the crib face down. The dealer has the score of these cards.",
    "The top card of the remainder of the pack is turned over, if it is a Jack",
    "then the dealer scores \"2 for his heels.\" Play now begins.",
    "The non dealer leads a card, then the dealer and so on until the total",
    "pip count of the cards played is no more than 31.The last player to play",
    "scores \"one for last\" unless the pip count is exactly 31 when he scores 2.",
    "SCORING IN PLAY. A player who plays a card that matches that just played",
    "scores \"2 for a pair\".If another matching card is played this will score 6",
    "The 3 cards make 3 different pairs A-B,B-C,A-C. 4 cards score 12.",
    "Runs are a sequence of 3 or more cards of consecutive value and score 1",
    "point for each card in the run. Note that the cards do not have to be in",
    "order. 2,3,A,4 is a run of 4. Playing a 2 would be another run of 4.",
    "If a card is played which makes the pipcount 15 then score \"fifteen 2\"",
    "After the play the hands are scored, non dealer first scoring  as above",
    "but the turn up card is counted with the hand cards. If all the cards of a",
    "hand are of the same suit then score \"4 for a flush\" if the turn up is",
    "the same suit score 5. The same card may be counted in different",
    "combinations. Holding Jack of the same suit as the turn up scores 1",
    "for his knob. If this sounds like gibberish buy a book of card games!",
};

// Row 25 of the rules page, only when the person counts his own cards
// (row 24 is left out on terminals of 24 rows).
inline constexpr std::string_view kRulesCountYourself =
    "       Counting yourself: type the points of your hand and crib, then Enter.";
inline constexpr std::string_view kRulesMuggins =
    "  Muggins: type the points of your hand and crib, then Enter. I take any missed";

inline constexpr std::string_view kRulesPrompt = "                    PRESS A LETTER KEY";
inline constexpr std::string_view kRulesPromptMouse = " OR A BUTTON";

}  // namespace pegwarren::welcome_text
