/*
 * Answers the deal engine when it asks a side to lay away, play or claim. The person's seat takes
 * kept decisions while the log lasts and then turns to the dialogues; the computer's seat does the
 * same for its cards and then turns to its chooser. Kept decisions that do not suit the moment
 * throw ReplayDoesNotFit, so a replay stops instead of drifting into another game. Slots count
 * from 1, a play answer without a slot is a go, and a stopped answer carries its reason back to
 * the engine.
 */
#include "flow/seats.h"

#include "engine/game_engine.h"
#include "flow/coach_tally.h"
#include "input/choose_discards.h"
#include "input/claim_prompt.h"
#include "input/discard_dialogue.h"
#include "input/play_dialogue.h"
#include "rules/play_step.h"
#include "screen/announcements.h"
#include "screen/card_table.h"
#include "screen/regions.h"
#include "state/pauses.h"

namespace pegwarren {

namespace {

using Discards = SeatAnswer<std::pair<int, int>>;
using PlayAnswer = SeatAnswer<PlayChoice>;

// The slot of the six dealt that holds `card`.
int SlotOf(const CardRow& six, const Card& card) {
  // Cards are matched by value because the log and the discard dialogue hand over cards, not
  // slots; 0 means that none matched.
  for (int slot = 1; slot <= kDealtCards; ++slot)
    if (!six[slot].IsBlank() && six[slot] == card) return slot;
  return 0;
}

HandCount HandCountOf(const ScoreParts& parts) {
  return {parts.Fifteens, parts.Pairs, parts.Runs, parts.Flush, parts.HisKnob};
}

}  // namespace

// More than a query: the first call that finds the log used up also turns the screen back on, so
// it belongs just before a choice is asked for.
bool TerminalSeat::Replaying() {
  if (replay_ != nullptr && replay_->Replaying()) return true;
  // The person's choice is asked for and nothing is left to replay: a
  // quiet replay ends here, and the screen shows as it stands.
  g_.Io.SetQuiet(false);
  return false;
}

Discards TerminalSeat::LayAway(DealEngine& engine, Side side) {
  // A copy, so that the slots given back at the end are those of the six as they stood before the
  // discards began.
  const CardRow six = engine.Hand(side);
  ChooseDiscards(g_, kPerson);  // the advice, shown only with help on
  BeginDiscards(g_);
  if (Replaying()) {
    for (int cardNumber = 1; cardNumber <= kCribDiscards; ++cardNumber) {
      // The engine gets both cards in one answer, so the log has not moved on between them: the
      // first is read at place 0, the second at place 1.
      const Decision& kept =
          replay_->PersonsNext(static_cast<std::size_t>(cardNumber - 1), Decision::Kind::kLayAway);
      SelectMessageArea(g_);
      if (!DiscardByName(g_, kept.Laid.Name(), cardNumber))
        throw ReplayDoesNotFit("the hand holds no " + kept.Laid.Name());
    }
    EndDiscards(g_);
  } else if (const Reaction why = DiscardDialogue(g_); why != Reaction::kWentOn) {
    // A dialogue broken off gives its reason on unchanged, and no discards are answered.
    return Discards::Stop(why);
  }
  return Discards::Of({SlotOf(six, g_.Discarding.Crib[1]), SlotOf(six, g_.Discarding.Crib[2])});
}

PlayAnswer TerminalSeat::Play(DealEngine& engine, Side side) {
  Console& c = g_.Io;
  SelectCardTable(g_);
  c.GoTo(1, kPlayerHandLine);
  ShowPlayerUnplayed(g_);
  // A card fits when it keeps the count at 31 or below: at 25 a six still fits, a seven does not.
  const bool fits = HasPlayable(engine.UnplayedOf(side), engine.PipCount());
  // Brisk play says go for a person who holds no card that fits: the
  // message shows for a moment and the play goes on, as after a go typed.
  if (g_.Options.Brisk && !fits) {
    // This comes before the log is looked at, so a forced go in brisk play is answered alike in a
    // replay and at the keyboard.
    AnnouncePersonsGo(g_);
    c.Delay(kBriskGoShownMs);
    c.ClearRegion();
    return PlayAnswer::Of({});
  }
  PlayAnswer answer;
  if (Replaying()) {
    ShowPlayPrompt(g_);  // the "GO" label stays on the table
    const Decision& kept = replay_->PersonsNext(0, Decision::Kind::kLay);
    if (kept.Act == Decision::Kind::kGo) {
      // A go is allowed only when nothing fits, so a kept go beside a playable card shows that log
      // and hand have parted.
      if (fits) throw ReplayDoesNotFit("a go kept, but a card fits");
      answer = PlayAnswer::Of({});
    } else {
      const int slot = FindPlayEntry(g_, kept.Laid.Name());
      // Slot 0 means the name was not found and must be ruled out before the slot is used as an
      // index.
      if (slot == 0 || !Playable(engine.UnplayedOf(side)[slot], engine.PipCount()))
        throw ReplayDoesNotFit("the card kept, " + kept.Laid.Name() + ", cannot be laid");
      answer = PlayAnswer::Of({slot});
    }
    SelectMessageArea(g_);
    c.ClearRegion();
  } else {
    // Within a deal the person's last choice can be taken back.
    answer = AskPlayerPlay(g_, PersonChoseInDeal(engine.State().Log));
  }
  // Noted before the answer goes back, while the card is still unplayed. A stop has no choice and
  // a go has no card, so both are passed over.
  if (answer.Chosen && !answer.Chosen->Go()) NotePlay(g_, answer.Chosen->Slot);
  return answer;
}

Discards ComputerSeat::LayAway(DealEngine& engine, Side side) {
  const CardRow six = engine.Hand(side);
  const Discards away = ChosenAway(engine, side);
  // The coach gets the six as they were before the choice, along with the two slots chosen,
  // whether these came from the log or the chooser.
  if (away.Chosen) NoteComputerDiscard(g_, six, away.Chosen->first, away.Chosen->second);
  return away;
}

PlayAnswer ComputerSeat::Play(DealEngine& engine, Side side) {
  const PlayAnswer card = ChosenCard(engine, side);
  if (card.Chosen && !card.Chosen->Go()) NoteComputerPlay(g_, card.Chosen->Slot);
  return card;
}

namespace {

// Null stands for no log, a log used up, or no computer decision at that place; the callers tell
// these apart where it matters.
const Decision* Kept(const KeptReplay* replay, std::size_t ahead) {
  if (replay == nullptr || !replay->Replaying()) return nullptr;
  return replay->ComputersNext(ahead);
}

}  // namespace

std::optional<Discards> KeptDiscards(const KeptReplay* replay, DealEngine& engine, Side side) {
  const Decision* first = Kept(replay, 0);
  if (first == nullptr) return std::nullopt;
  const Decision* second = Kept(replay, 1);
  const CardRow& six = engine.Hand(side);
  // Once a first decision is kept, the pair must be complete: half a discard throws and is not
  // left to the chooser.
  if (second == nullptr || first->Act != Decision::Kind::kLayAway ||
      second->Act != Decision::Kind::kLayAway)
    throw ReplayDoesNotFit("the computer's discard is not kept");
  return Discards::Of({SlotOf(six, first->Laid), SlotOf(six, second->Laid)});
}

std::optional<PlayAnswer> KeptCard(const KeptReplay* replay, DealEngine& engine, Side side) {
  const Decision* kept = Kept(replay, 0);
  if (kept == nullptr) return std::nullopt;
  // The seed its chooser drew is drawn again, and checked as it is logged.
  if (kept->Act == Decision::Kind::kSeed) {
    (void)engine.DrawSeed(side);
    // Drawing the seed has moved the log on, so place 0 now holds the decision after it. A log
    // that ends on the seed leaves the card to the chooser.
    kept = Kept(replay, 0);
    if (kept == nullptr) return std::nullopt;
  }
  if (kept->Act == Decision::Kind::kGo) return PlayAnswer::Of({});
  if (kept->Act != Decision::Kind::kLay) throw ReplayDoesNotFit("the computer's card is not kept");
  const Unplayed& cards = engine.UnplayedOf(side);
  // The log keeps the card, so its slot is looked up among those still unplayed.
  for (int slot = 1; slot <= kHandCards; ++slot)
    if (!cards[slot].IsBlank() && cards[slot] == kept->Laid) return PlayAnswer::Of({slot});
  throw ReplayDoesNotFit("the computer holds no " + kept->Laid.Name());
}

std::optional<SeatAnswer<int>> KeptClaim(const KeptReplay* replay) {
  const Decision* kept = Kept(replay, 0);
  if (kept == nullptr) return std::nullopt;
  if (kept->Act != Decision::Kind::kClaim)
    throw ReplayDoesNotFit("the other side's claim is not kept");
  // For a claim, the decision's Seed field holds the points claimed.
  return SeatAnswer<int>::Of(kept->Seed);
}

Discards ComputerSeat::ChosenAway(DealEngine& engine, Side side) {
  // The seat's own chooser is reached only when the log has nothing more; a misfit throws past it.
  if (std::optional<Discards> kept = KeptDiscards(replay_, engine, side)) return *kept;
  return seat_.LayAway(engine, side);
}

PlayAnswer ComputerSeat::ChosenCard(DealEngine& engine, Side side) {
  if (std::optional<PlayAnswer> kept = KeptCard(replay_, engine, side)) return *kept;
  return seat_.Play(engine, side);
}

SeatAnswer<int> TerminalSeat::Claim(DealEngine& engine, Side) {
  if (Replaying()) {
    return SeatAnswer<int>::Of(replay_->PersonsNext(0, Decision::Kind::kClaim).Seed);
  }
  // The prompt is given the true count to judge the claim by, but only the points claimed go back
  // to the engine. No verdict means the person quit.
  const std::optional<ClaimVerdict> verdict = AskClaim(g_, HandCountOf(engine.PartsToCount()));
  if (!verdict) return SeatAnswer<int>::Stop(Reaction::kQuit);
  return SeatAnswer<int>::Of(verdict->Claimed);
}

}  // namespace pegwarren
