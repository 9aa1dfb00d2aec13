/*
 * Answers the deal engine's questions for the person, from a kept replay while one is running and
 * otherwise from typed keys. LayAway, Play and Claim each call Replaying before they say anything,
 * because it also lifts the quiet left by a finished replay. Live questions go through Ask, which
 * deals with editing, help and the repeat keys itself and hands back typed text, a quit or a
 * take-back. The callers turn that text into slots or points, check it against the engine's state
 * and ask again after a bad answer.
 */
#include "flow/plain_seat.h"

#include <cctype>
#include <cstdio>

#include "flow/coach_tally.h"
#include "flow/plain_view.h"
#include "flow/plain_words.h"
#include "input/claim_prompt.h"
#include "rules/claim.h"
#include "rules/coach.h"
#include "rules/play_step.h"
#include "screen/help.h"

namespace pegwarren {

namespace {

using Discards = SeatAnswer<std::pair<int, int>>;
using PlayAnswer = SeatAnswer<PlayChoice>;
using Kind = PlainSeat::Answer::Kind;

constexpr int kDelete = 127, kLineFeed = 10;

// The card a typed name gives ("5h", "td"), or nothing.
std::optional<Card> TypedCard(const std::string& typed) {
  std::string name = typed;
  for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return CardFromName(name);
}

// The slot of `cards` (1-based) that holds `card`, or 0.
template <typename Row>
int SlotOf(const Row& cards, const Card& card) {
  // Slot 0 is unused in these rows, which is what lets 0 mean not found.
  for (std::size_t slot = 1; slot < cards.size(); ++slot)
    if (!cards[slot].IsBlank() && cards[slot] == card) return static_cast<int>(slot);
  return 0;
}

// Tells a mistyped name from a real card that is not in the hand. LayAway also uses it when the
// second card repeats the first.
std::string NotHeld(const std::string& typed) {
  const std::optional<Card> card = TypedCard(typed);
  if (!card) return "\"" + typed + "\" is not a card: its value, then its suit, as 5h or td.";
  return "You do not hold " + CardWords(*card) + ".";
}

std::string Tenths(double value) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.1f", value);
  return text.data();
}

// The coach's numbers in words: at a discard the best splits, in the play
// each card that fits with the points it is expected to make.
std::vector<std::string> CoachLines(const DealEngine& engine) {
  // Two cards out of six can be laid away in 15 ways, so five splits are there to read.
  constexpr int kSplitsSaid = 5;
  std::vector<std::string> lines;
  if (engine.Next() == DealStep::kLayAway) {
    // The second argument is true when the crib is the person's, since a crib counts for its
    // dealer.
    const auto splits = RankedSplits(engine.Hand(kPerson), !engine.ComputerDeals());
    lines.push_back("The coach's best splits, by the average points they make:");
    for (int i = 0; i < kSplitsSaid; ++i) {
      const SplitAdvice& split = splits[static_cast<std::size_t>(i)];
      lines.push_back("Away " + CardsWords({split.First, split.Second}) + ": hand " +
                      Tenths(split.Hand) + ", crib " + Tenths(split.Crib) + ", net " +
                      Tenths(split.Net) + ".");
    }
  } else if (engine.Next() == DealStep::kPlay) {
    const PlayAdvice advice = RankedPlays(engine.ViewFor(kPerson));
    lines.push_back("The coach's points to the end of the play, yours less mine:");
    for (int i = 1; i <= advice.Count; ++i) {
      const CardAdvice& card = advice.Cards[static_cast<std::size_t>(i)];
      lines.push_back(CardWords(card.Advised) + ": " + Tenths(card.Points) + ".");
    }
  } else {
    lines.push_back("The coach has nothing to say about a count.");
  }
  return lines;
}

}  // namespace

std::string PlainKeysLine() {
  return "Keys at a question: h your hand, p the pile and its count, s the scores, r the last "
         "line again, c the coach's numbers, u take back, F10 or Escape then 0 leave.";
}

// True while kept decisions remain. Once they run out, the first call finds the console still
// quiet, lifts that and says where the game stands; later calls find it lifted and say nothing.
bool PlainSeat::Replaying(const DealEngine& engine) {
  if (replay_ != nullptr && replay_->Replaying()) return true;
  // The first question after a quiet replay: the table as it stands.
  if (g_.Io.Quiet()) {
    // Quiet has to go first, as SayPlain drops lines while it is on.
    g_.Io.SetQuiet(false);
    SayPlain(g_, "The game as it stands: " + ScoresLine(engine));
    SayPlain(g_, HandLine(engine));
    if (engine.Next() == DealStep::kPlay) SayPlain(g_, PileLine(engine));
  }
  return false;
}

// Reads one key at a time until there is an answer. Some letters are commands while nothing is
// typed and plain text afterwards: h alone says the hand, but in 5h it is the suit.
PlainSeat::Answer PlainSeat::Ask(const DealEngine& engine, const std::string& question, bool digits,
                                 int helpPage) {
  LineOut& out = *g_.PlainOut;
  Console& c = g_.Io;
  // What "r" says again: the game's last line before the question.
  const std::string lastLine = out.LastLine();
  std::string typed;
  out.Open(question);
  const auto sayAgain = [&](const std::string& line) {
    out.Aside(line);
    out.Open(question);
  };
  for (;;) {
    const int key = c.ReadKey();
    if (key == 0) {
      // A zero announces a special key, whose scan code is the next read. Both reads are needed,
      // or the code would be taken for a typed character.
      const int scan = c.ReadKey();
      if (scan == scan::kF10) {
        out.EndOpenLine();
        return {Kind::kQuit, ""};
      }
      if (scan == scan::kF1) {
        for (const std::string& line : HelpLines(helpPage)) out.Aside(line);
        out.Open(question + typed);
      }
      continue;
    }
    if (key == kEnterKey || key == kLineFeed) {
      // Enter ends an answer in digits. A card or go is complete at two characters, so Enter there
      // finds at most one, which is reported and dropped. On an empty answer Enter does nothing.
      if (digits && !typed.empty()) {
        out.EndOpenLine();
        return {Kind::kTyped, typed};
      }
      if (!typed.empty()) {
        sayAgain(NotHeld(typed));
        typed.clear();
      }
      continue;
    }
    if (key == kBackspaceKey || key == kDelete) {
      if (!typed.empty()) {
        typed.pop_back();
        out.RubOut();
      }
      continue;
    }
    if (key < ' ' || key > '~') continue;
    const char ch = static_cast<char>(std::tolower(key));
    if (typed.empty()) {
      switch (ch) {
        case 'h':
          sayAgain(HandLine(engine));
          continue;
        case 'p':
          sayAgain(PileLine(engine));
          continue;
        case 's':
          sayAgain(ScoresLine(engine));
          continue;
        case 'r':
          // lastLine was taken before the question opened, so help or coach lines said since do
          // not replace it. With no line yet, the question itself is repeated.
          sayAgain(lastLine.empty() ? question : lastLine);
          continue;
        case '?':
          out.Aside(PlainKeysLine());
          for (const std::string& line : HelpLines(helpPage)) out.Aside(line);
          out.Open(question);
          continue;
        case 'c':
          // The coach's numbers count as help, as on the full screen.
          if (engine.Next() == DealStep::kLayAway || engine.Next() == DealStep::kPlay)
            g_.Helped = true;
          out.EndOpenLine();
          for (const std::string& line : CoachLines(engine)) out.Aside(line);
          out.Open(question);
          continue;
        // Ask just reports the take-back, and the caller settles what it means: LayAway may return
        // to its first card, Play may stop, Claim refuses.
        case 'u':
          out.EndOpenLine();
          return {Kind::kTakeBack, ""};
        default:
          break;
      }
    }
    typed += ch;
    out.Open(std::string(1, ch));
    // Two characters settle a card or go without Enter. With digits the length is open, as a count
    // may have one digit or two.
    if (!digits && typed.size() == 2) {
      out.EndOpenLine();
      return {Kind::kTyped, typed};
    }
  }
}

Discards PlainSeat::LayAway(DealEngine& engine, Side side) {
  const CardRow six = engine.Hand(side);
  if (Replaying(engine)) {
    const Card first = replay_->PersonsNext(0, Decision::Kind::kLayAway).Laid;
    const Card second = replay_->PersonsNext(1, Decision::Kind::kLayAway).Laid;
    const int a = SlotOf(six, first), b = SlotOf(six, second);
    // Both kept cards must be in the hand and in different slots, or the replay is not of this
    // deal.
    if (a == 0 || b == 0 || a == b) throw ReplayDoesNotFit("the hand holds no " + first.Name());
    return Discards::Of({std::min(a, b), std::max(a, b)});
  }
  const std::string crib = engine.ComputerDeals() ? "my crib" : "your crib";
  std::array<int, 3> chosen{};
  int number = 1;
  while (number <= kCribDiscards) {
    const Answer answer =
        Ask(engine, number == 1 ? "Your first card for " + crib + "? " : "Your second card? ",
            false, kHelpEnterCards);
    if (answer.Is == Kind::kQuit) return Discards::Stop(Reaction::kQuit);
    if (answer.Is == Kind::kTakeBack) {
      if (number == 1) {
        SayPlain(g_, "There is nothing of this deal to take back.");
      } else {
        // Only the step goes back; chosen[1] is written over by the next good answer.
        number = 1;
        SayPlain(g_, "Your first card is back in your hand.");
      }
      continue;
    }
    const std::optional<Card> card = TypedCard(answer.Typed);
    const int slot = card ? SlotOf(six, *card) : 0;
    if (slot == 0 || (number == 2 && slot == chosen[1])) {
      SayPlain(g_, NotHeld(answer.Typed));
      continue;
    }
    chosen[static_cast<std::size_t>(number++)] = slot;
  }
  // Lower slot first, as in the replayed branch: slots 5 then 2 give {2, 5}.
  return Discards::Of({std::min(chosen[1], chosen[2]), std::max(chosen[1], chosen[2])});
}

PlayAnswer PlainSeat::Play(DealEngine& engine, Side side) {
  const Unplayed& held = engine.UnplayedOf(side);
  const bool fits = HasPlayable(held, engine.PipCount());
  if (Replaying(engine)) {
    const Decision& kept = replay_->PersonsNext(0, Decision::Kind::kLay);
    if (kept.Act == Decision::Kind::kGo) {
      if (fits) throw ReplayDoesNotFit("a go kept, but a card fits");
      // A PlayChoice left at its default stands for go; a card is given as its slot.
      return PlayAnswer::Of({});
    }
    const int slot = SlotOf(held, kept.Laid);
    if (slot == 0 || !Playable(held[static_cast<std::size_t>(slot)], engine.PipCount()))
      throw ReplayDoesNotFit("the card kept, " + kept.Laid.Name() + ", cannot be laid");
    return PlayAnswer::Of({slot});
  }
  // Brisk play says go for a person who holds no card that fits.
  if (g_.Options.Brisk && !fits) {
    SayPlain(g_, "You can't go.");
    return PlayAnswer::Of({});
  }
  for (;;) {
    const Answer answer =
        Ask(engine, fits ? "Your card? " : "Your card, or go? ", false, kHelpPlay);
    if (answer.Is == Kind::kQuit) return PlayAnswer::Stop(Reaction::kQuit);
    if (answer.Is == Kind::kTakeBack) {
      // Within a deal the person's last choice can be taken back.
      if (PersonChoseInDeal(engine.State().Log)) return PlayAnswer::Stop(Reaction::kTakeBack);
      SayPlain(g_, "There is nothing of this deal to take back.");
      continue;
    }
    if (answer.Typed == "go") {
      if (!fits) return PlayAnswer::Of({});
      SayPlain(g_, "You have a card that keeps the count at 31 or below.");
      continue;
    }
    const std::optional<Card> card = TypedCard(answer.Typed);
    const int slot = card ? SlotOf(held, *card) : 0;
    if (slot == 0) {
      SayPlain(g_, NotHeld(answer.Typed));
      continue;
    }
    // A nonzero slot means card has a value, so it can be read here. With the count at 25 a seven
    // is refused, since 32 passes 31.
    if (!Playable(*card, engine.PipCount())) {
      SayPlain(g_, CardWords(*card) + " would take the count past 31. Count " +
                       std::to_string(engine.PipCount()) + ".");
      continue;
    }
    NotePlay(g_, slot);
    return PlayAnswer::Of({slot});
  }
}

SeatAnswer<int> PlainSeat::Claim(DealEngine& engine, Side) {
  // For a claim, the decision's Seed holds the points.
  if (Replaying(engine))
    return SeatAnswer<int>::Of(replay_->PersonsNext(0, Decision::Kind::kClaim).Seed);
  const HandCount parts = HandCountOf(engine.PartsToCount());
  const bool crib = engine.Next() == DealStep::kCountCrib;
  std::vector<Card> cards = crib ? CardsOf(engine.State().Crib) : CardsOf(engine.Hand(kPerson));
  SayPlain(g_, std::string(crib ? "Your crib: " : "Your hand: ") + CardsWords(cards) +
                   "; the turn-up " + CardWords(engine.State().TurnUp) + ".");
  for (;;) {
    const Answer answer =
        Ask(engine, "How many points? ", true, g_.Options.Muggins ? kHelpClaimMuggins : kHelpClaim);
    if (answer.Is == Kind::kQuit) return SeatAnswer<int>::Stop(Reaction::kQuit);
    if (answer.Is == Kind::kTakeBack) {
      SayPlain(g_, "A count cannot be taken back.");
      continue;
    }
    const std::optional<int> claimed = ClaimFromDigits(answer.Typed);
    if (!claimed) {
      SayPlain(g_, "Type the points in digits, then Enter.");
      continue;
    }
    // Only a claim above the true count is refused. With 8 points on the table, 10 is asked again,
    // while 6 is returned as it is.
    if (JudgeClaim(parts, *claimed).Kind == ClaimKind::kTooMany) {
      SayPlain(g_, "That is too many: count again.");
      continue;
    }
    return SeatAnswer<int>::Of(*claimed);
  }
}

}  // namespace pegwarren
