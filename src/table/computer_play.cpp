#include "table/computer_play.h"

#include "table/game_engine.h"
#include "table/play_choice.h"

namespace pegwarren {

namespace {

bool ExpertPlays(const Game& g) {
  return g.Options.opponent == OpponentKind::kExpert;
}

// The expert's choice among the playable cards. Its sampling of the
// person's possible hands draws from the game's own random source, so a
// seeded game repeats.
void ChooseExpertCard(Game& g) {
  const std::uint64_t seed = static_cast<std::uint64_t>(Engine(g).DrawSeed(kComputer));
  g.Play.PlaySlot = ExpertPlay(ComputersView(g), seed);
}

}  // namespace

ExpertPlayView ComputersView(const Game& g) {
  const PlayState& p = g.Play;
  ExpertPlayView view;
  view.hand = g.ComputerUnplayed;
  for (int slot = 1; slot <= kHandCards; ++slot) view.kept[slot] = g.CardRows[ComputerHand][slot];
  // The computer lays its two cards away first, into crib slots 1 and 2.
  view.laidAway = {BlankCard, g.CardRows[Crib][1], g.CardRows[Crib][2]};
  view.turnUp = g.TurnUp;
  view.pile = g.PlayPile;
  view.pileCount = g.PileCount;
  int personPlayed = 0;
  for (int i = 1; i <= p.CardsPlayed; ++i) {
    const bool byPerson = p.LaidBy[i] == kPerson;
    view.laid[i] = {p.Laid[i], byPerson, p.LaidPosition[i]};
    if (byPerson) view.opponentPlayed[++personPlayed] = p.Laid[i];
  }
  view.laidCount = p.CardsPlayed;
  view.opponentStopped = p.Stopped[kPerson] || personPlayed == kHandCards;
  view.opponentLeastPips = p.PersonLeastPips;
  view.expertDeals = g.ComputerDeals;
  view.expertScore = g.Scores[kComputer];
  view.opponentScore = g.Scores[kPerson];
  view.target = kGameHole;
  return view;
}

void ChooseComputerLead(Game& g) {
  if (ExpertPlays(g)) {
    ChooseExpertCard(g);
  } else {
    ChooseLead(g);
  }
}

bool ChooseComputerReply(Game& g) {
  if (!ExpertPlays(g)) return ChooseReply(g);
  ListPlayable(g);
  if (g.Play.CandidateCount == 0) return false;
  if (g.Play.CandidateCount == 1) {
    g.Play.PlaySlot = g.Play.Candidates[1];  // the only card goes, as the classic does
    return true;
  }
  ChooseExpertCard(g);
  return true;
}

}  // namespace pegwarren
