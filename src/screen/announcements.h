// The game's own words in the message area and on the card table as the
// deal goes: whose deal it is, the cut, his heels, a go, the scores of the
// play and the stages of the count-up. Each clears what it replaces and
// selects its own region and colours.
#pragma once

#include <string>
#include <vector>

#include "rules/deal_engine.h"
#include "rules/hand_count.h"
#include "state/game.h"

namespace pegwarren {

// "My deal" / "Your deal".
void AnnounceDealer(Game& g, Side dealer);
// "Cut for dealer", "Lowest card deals".
void AnnounceCut(Game& g);
// The two cards cut, on the card table: "My cut" over "Your cut".
void ShowCutCards(Game& g, const CutEvent& cut);
// "I score" / "You score", "2 for his heels".
void AnnounceHeels(Game& g, Side scorer);
// "I can't go".
void AnnounceComputerGo(Game& g);
// "You can't go", ended, for a go brisk play says for the person.
void AnnouncePersonsGo(Game& g);
// "You score 6" / "I score 6", the line ended.
void WriteScoreLine(Game& g, Side side, int points);
// Brisk play's announcement: "You score 4", and under it what scored
// ("fifteen 2, a pair 2"), wrapped after a comma to fit the message area.
void WriteNamedScore(Game& g, Side side, int points, const std::vector<std::string>& names);
// The last card's point or the 2 for 31 ("I score ", " 31 for 2").
void AnnounceSeriesEnd(Game& g, Side scorer, bool thirtyOne);
// "Now for count up".
void AnnounceCountUp(Game& g);
// Whose hand or crib is counted now: "Your count first", "My hand count",
// "My crib score", and so on.
void AnnounceCount(Game& g, DealStep step, bool computerDeals);
// Under the question of the person's own count: its hint goes with the
// answer.
void ClearClaimHint(Game& g);
// "Muggins! I take 3" under the question, and under it what the claim
// missed, with the score cue; `taker` is the side that takes them ("You
// take 3" for this screen's person, "Ann takes 3" for another person).
void AnnounceMuggins(Game& g, const HandCount& parts, int missed, Side taker = kComputer);
// The title row and the function key line of a fresh game's screen.
void DrawGameFrame(Game& g);
// The winner's lines in the help area.
void AnnounceWinner(Game& g, Side winner);
// The tally and the another-game question in the help area.
void AskForAnotherGame(Game& g, const std::string& tally);

}  // namespace pegwarren
