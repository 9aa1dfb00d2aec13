/*
 * Plays games of cribbage through the scripted console by reading the screen as a person would,
 * and checks what the game shows and pegs as it goes. The wait hook leads to OnPrompt and Respond,
 * which recognise a question by its words and queue the answering keys; the delay hook leads to
 * OnPause, which looks at screens that brisk play shows without asking. Both reach WatchPause,
 * which hands series, announcements and counts to their checks. The checks measure score changes
 * against last_scores_, so it is renewed after the checks of a stop have run. Faults gather in the
 * report, and a run is broken off by an exception where no sensible answer is left.
 */
#include "support/scripted_player.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>

#include "engine/game_engine.h"
#include "support/recount.h"

namespace pegwarren::testing {

namespace {

// Screen rows of the card table's lines, and the first column of slot k.
constexpr int kCardTableRow = 8;
// Slots count from 1 and take three columns, so slot 1 starts at column 36 and slot 2 at 39; the
// rank stands in the first column and the suit in the next.
int SlotColumn(int slot) {
  return 33 + 3 * slot;
}
constexpr int kScoreTotalRow = 17, kScoreValueColumn = 75;

// For a string of blanks the search gives npos, and npos + 1 wraps round to 0, so the whole string
// is erased.
std::string Trim(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// The other person's name in a game against one, set by the player whose
// console is read, on that console's thread: its messages are read as the
// computer's ("Bea scores 2" as "I score 2"), so one referee serves both.
thread_local std::string tOtherName;

// Rewrites the start of a line alone, so a name further along stays. With the name Bea, "Bea's
// deal" becomes "My deal"; with no name set the text comes back as it is.
std::string AsTheComputersWords(std::string text) {
  if (tOtherName.empty()) return text;
  const std::pair<std::string, std::string> words[] = {
      {tOtherName + "'s ", "My "},
      {tOtherName + " scores", "I score"},
      {tOtherName + " can't go", "I can't go"},
      {"Muggins! " + tOtherName + " takes ", "Muggins! I take "}};
  for (const auto& [theirs, computers] : words)
    if (text.rfind(theirs, 0) == 0) return computers + text.substr(theirs.size());
  return text;
}

std::string MessageLine(const ScriptedConsole& c, int line) {
  return AsTheComputersWords(Trim(c.Text(2, 8 + line, 23)));
}

// A plain decimal number starting at (x, y), or nullopt.
std::optional<int> NumberAt(const ScriptedConsole& c, int x, int y) {
  std::string digits;
  while (x <= kScreenWidth && std::isdigit(c.CellAt(x, y).Code)) {
    digits += static_cast<char>(c.CellAt(x, y).Code);
    ++x;
  }
  if (digits.empty()) return std::nullopt;
  return std::stoi(digits);
}

// Slots that show no readable card are skipped, so an index in the result is not a slot number,
// and the size tells how many cards lie face up.
std::vector<Card> CardsOnLine(const ScriptedConsole& c, int line, int slots) {
  std::vector<Card> cards;
  for (int slot = 1; slot <= slots; ++slot)
    if (auto card = CardAt(c, SlotColumn(slot), kCardTableRow + line)) cards.push_back(*card);
  return cards;
}

std::string TypedName(const Card& card) {
  return {static_cast<char>(std::tolower(card.Rank)), static_cast<char>(std::tolower(card.Suit))};
}

// What the card just played makes with the cards before it in its series:
// the fifteen, the pairs and the run, each with its name.
struct PlayParts {
  // These are points, not numbers of pairs: three cards of a rank give 6 and four give 12.
  int Fifteen = 0, Pairs = 0, Run = 0;
  int Total() const { return Fifteen + Pairs + Run; }
  // The order, wording and commas matter, since CheckAnnouncement compares this text exactly with
  // the screen. Playing 4, 5, 6 gives "fifteen 2, a run of 3 for 3" for the six.
  std::string Names() const {
    std::vector<std::string> names;
    if (Fifteen) names.push_back("fifteen 2");
    if (Pairs == 2) names.push_back("a pair 2");
    if (Pairs == 6) names.push_back("pair royal 6");
    if (Pairs == 12) names.push_back("double pair royal 12");
    if (Run) names.push_back("a run of " + std::to_string(Run) + " for " + std::to_string(Run));
    std::string out;
    for (const auto& name : names) out += (out.empty() ? "" : ", ") + name;
    return out;
  }
};

// Judges the card at index upTo, with that card included in the count; later cards in the series
// are ignored, so CheckSeries can replay a finished pile card by card.
PlayParts PartsOf(const std::vector<Card>& series, std::size_t upTo) {
  PlayParts parts;
  int count = 0;
  for (std::size_t i = 0; i <= upTo; ++i) count += series[i].Pips;
  parts.Fifteen = count == 15 ? 2 : 0;
  // Counts back from the card just played and stops at the first other rank, as a pair must be
  // unbroken. The bound on same keeps the index from falling below zero.
  int same = 1;
  while (same <= static_cast<int>(upTo) &&
         series[upTo - same].RankNumber == series[upTo].RankNumber)
    ++same;
  parts.Pairs = same == 2 ? 2 : same == 3 ? 6 : same == 4 ? 12 : 0;
  // Tries the longest tail first and stops at the first run, so shorter runs inside it are not
  // added. The order of play does not matter: 5, 3, 4 gives three distinct ranks with a spread of
  // 2, a run of 3. A doubled rank makes the set smaller than the length and rules that tail out.
  for (int length = static_cast<int>(upTo) + 1; length >= 3; --length) {
    std::set<int> ranks;
    for (int i = 0; i < length; ++i) ranks.insert(series[upTo - i].RankNumber);
    if (static_cast<int>(ranks.size()) == length &&
        *ranks.rbegin() - *ranks.begin() == length - 1) {
      parts.Run = length;
      break;
    }
  }
  return parts;
}

int PlayPoints(const std::vector<Card>& series, std::size_t upTo) {
  return PartsOf(series, upTo).Total();
}

std::string TrimLeft(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  return s;
}

// A row of the card table holds nothing: no card face up or down.
bool RowEmpty(const ScriptedConsole& c, int line, int slots) {
  return Trim(c.Text(SlotColumn(1), kCardTableRow + line, 3 * slots)).empty();
}

// "You score 4" or "I score 4": the side and the points, else side 0.
std::pair<int, int> ScoreAnnounced(const std::string& line) {
  for (const auto& [prefix, side] :
       {std::pair<std::string, int>{"You score ", 1}, {"I score ", 2}}) {
    if (line.rfind(prefix, 0) != 0) continue;
    const std::string number = line.substr(prefix.size());
    // The rest of the line must be digits alone. A bare "You score", as shown outside brisk play,
    // lacks the prefix's trailing blank and so gives side 0 as well.
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) break;
    return {side, std::stoi(number)};
  }
  return {0, 0};
}

}  // namespace

// Codes 3 to 6 are the hearts, diamonds, clubs and spades of code page 437, and the place in that
// list picks the letter from "HDCS". A cell pair that is not a rank followed by a suit gives
// nullopt.
std::optional<Card> CardAt(const ScriptedConsole& console, int x, int y) {
  const char rank = static_cast<char>(console.CellAt(x, y).Code);
  const std::string suits = "\x03\x04\x05\x06";
  const auto suit = suits.find(static_cast<char>(console.CellAt(x + 1, y).Code));
  const std::string ranks = "A23456789TJQK";
  if (suit == std::string::npos || ranks.find(rank) == std::string::npos) return std::nullopt;
  return Harness::C(std::string{rank, "HDCS"[suit]});
}

// The hooks hold this player's address, so it must stay alive and in place while the console runs.
// Setting another wait or delay hook on the console later would replace these.
ScriptedPlayer::ScriptedPlayer(Harness& harness, int games) : h_(harness), games_left_(games) {
  h_.Console.OnWait([this](ScriptedConsole& console) { OnPrompt(console); });
  h_.Console.OnDelay([this](ScriptedConsole& console, int ms) { OnPause(console, ms); });
}

// The hook runs before the hold's time passes, so the space queued here with At() can cut short
// the same hold, readMs after it began.
void ScriptedPlayer::EndHoldsWithSpace(int readMs) {
  h_.Console.OnHold([this, readMs](ScriptedConsole& console, int ms) {
    // A hold goes on after a key that is not space, with what is left of
    // it: only its beginning is answered.
    if (ms != kBriskCountReadMs && ms != kBriskDealShownMs && ms != kBriskGoShownMs) return;
    // The console calls the delay hook too, but with the shortened length, readMs, which the tests
    // for the full lengths in OnPause would normally not match. The call here passes the full
    // length, and it also sets the other person's name before the message is read below.
    OnPause(console, ms);  // looked at as it is read
    std::string message = MessageLine(console, 1);
    // Scores share one key, so the tally counts kinds of hold and not every number of points.
    if (message.rfind("You score", 0) == 0 || message.rfind("I score", 0) == 0) message = "a score";
    ++report_.HoldsEnded;
    ++report_.HoldsEndedAt[message];
    console.At(console.Now() + readMs).Type(" ");
  });
}

void ScriptedPlayer::OnPause(ScriptedConsole& console, int ms) {
  tOtherName = h_.State.Options.OtherName;
  ++report_.Pauses[ms];
  // Brisk play shows the steps from the last card to the next deal's
  // discards for a pause instead of a wait: they are looked at as the
  // person reads them.
  const std::string first = MessageLine(console, 1);
  const bool dealLabel = first == "My deal" || first == "Your deal";
  // The first pause longer than a key's after the deal's label appears is
  // the label's own (the dealt hands' pause comes after it): one second.
  if (!dealLabel) {
    deal_label_timed_ = false;
  } else if (Brisk() && !deal_label_timed_ && ms > kBriskAfterEventPauseMs) {
    deal_label_timed_ = true;
    ++report_.DealLabelsShown;
    if (ms != 1000) Fault("the deal's label shows for " + std::to_string(ms) + " ms");
  }
  // These pauses stand in for a wait on the space bar, so they get the same checks, and
  // last_scores_ is renewed afterwards just as OnPrompt does after a prompt.
  if (Brisk() && (ms == kBriskCountReadMs || (ms == kBriskDealShownMs && dealLabel))) {
    WatchPause(console);
    last_scores_ = Engine(h_.State).Scores();
    ++report_.ReadingPauses;
    return;
  }
  if (Brisk() && first == "I can't go" && ms == kBriskGoShownMs) ++report_.ComputerGoesShown;
  if (first != "You can't go") return;
  if (!Brisk()) Fault("the game said go for the person without brisk play");
  if (ms != 750) Fault("the go said for the person shows for " + std::to_string(ms) + " ms");
  // A go is right only if no held card fits under 31. At a count of 25 a seven makes 32 and cannot
  // be played, but a six makes 31 and would be a fault.
  int count = 0;
  for (const Card& c : CardsOnLine(console, 7, 8)) count += c.Pips;
  const std::vector<Card> held = CardsOnLine(console, 11, 4);
  if (held.empty()) Fault("the game said go for a person who holds no card");
  for (const Card& card : held)
    if (count + card.Pips <= 31) Fault("the game said go for a person who could play");
  ++report_.AutoGoes;
  if (RowEmpty(console, 1, 4)) ++report_.AutoGoesAlone;
}

// Records the fault and returns, so one run can gather several. Callers that cannot go on throw
// for themselves.
void ScriptedPlayer::Fault(const std::string& what) {
  report_.Faults.push_back("deal " + std::to_string(report_.Deals) + ": " + what);
}

// Queues one step per character. OnPrompt runs inside the console's wait hook, and the console
// delivers due steps right after it, so the first key arrives during the same wait.
void ScriptedPlayer::Answer(ScriptedConsole& console, const std::string& keys) {
  console.Type(keys);
}

void ScriptedPlayer::OnPrompt(ScriptedConsole& console) {
  tOtherName = h_.State.Options.OtherName;
  if (console.StepsLeft() > 0) return;  // the person is still typing
  if (stop_ && stop_(console)) return;
  const std::string screen = console.TextDump();
  // Counts identical screens in a row. An answer the game refuses would otherwise be typed for
  // ever, because each key read counts as progress and the console's own stall check would not
  // fire.
  same_prompt_count_ = screen == last_prompt_ ? same_prompt_count_ + 1 : 0;
  last_prompt_ = screen;
  if (same_prompt_count_ > 50) {
    Fault("the game keeps asking the same thing:\n" + screen);
    throw std::runtime_error("the scripted player is stuck; the screen:\n" + screen);
  }
  // The checks inside compare with the scores of the previous stop, so last_scores_ may be renewed
  // only after this call.
  Respond(console);
  // A new game starts from nothing once the another-game question is answered.
  last_scores_ = game_over_answered_ ? std::array<int, 3>{} : Engine(h_.State).Scores();
  game_over_answered_ = false;
}

void ScriptedPlayer::Respond(ScriptedConsole& console) {
  if (console.Row(1).find("WELCOME TO PEGWARREN") != std::string::npos) {
    Answer(console, Trim(console.Row(14)).empty() ? "c" : "x");
    return;
  }
  // The game's end is checked before the answer is queued, while the final scores and tally still
  // stand. With three games asked for, the answers are y, y and n.
  if (console.Text(2, 22, 77).find("If you would like another game") != std::string::npos) {
    CheckGameEnd(console);
    game_over_answered_ = true;
    Answer(console, --games_left_ > 0 ? "y" : "n");
    return;
  }
  // The deal of the day offers no other game: any key ends it.
  if (console.Text(2, 22, 77).find("That was the deal of the day") != std::string::npos) {
    CheckGameEnd(console);
    game_over_answered_ = true;
    games_left_ = 0;
    Answer(console, "n");
    return;
  }
  const std::string first = MessageLine(console, 1);
  if (first.rfind("which is the ", 0) == 0) return Discard(console);
  if (first == "which card do you") return Play(console);
  if (MessageLine(console, 3).rfind("How many points ?", 0) == 0 &&
      MessageLine(console, 5) == "type them and Enter")
    return Claim(console);
  // The screen is checked before the space is queued.
  if (MessageLine(console, 11) == "Press space") {
    WatchPause(console);
    Answer(console, " ");
    ++report_.Spaces;
    return;
  }
  // No known answer fits, and waiting on would only end with the script running out, so the run
  // stops here with the screen in the message.
  Fault("a prompt the player does not know:\n" + console.TextDump());
  throw std::runtime_error("a prompt the player does not know; the screen:\n" + console.TextDump());
}

// The cards being counted and their recount, from the count's message.
std::optional<int> CountShown(const ScriptedConsole& console, const std::string& message) {
  const bool crib = message.find("crib") != std::string::npos;
  const int scorer = message.rfind("Your", 0) == 0 ? 1 : 2;
  const int line = crib ? (scorer == 2 ? 3 : 9) : (scorer == 2 ? 1 : 11);
  const auto cards = CardsOnLine(console, line, 4);
  const auto turnUp = CardAt(console, SlotColumn(1), kCardTableRow + 5);
  if (cards.size() != 4 || !turnUp) return std::nullopt;
  return RecountHand({cards[0], cards[1], cards[2], cards[3]}, *turnUp, crib).Total();
}

void ScriptedPlayer::Claim(ScriptedConsole& console) {
  const std::string message = MessageLine(console, 1);
  if (message != "Your count first" && message != "Your hand count" && message != "Your crib score")
    Fault("the points are asked at '" + message + "'");
  if (!h_.State.Options.CountsOwnHands()) Fault("the points are asked without the option");
  // Compares with the previous stop: the points must not be pegged until the person has said how
  // many there are.
  if (Engine(h_.State).Scores() != last_scores_)
    Fault("a score moved before the claim was answered");
  const std::optional<int> counted = CountShown(console, message);
  if (!counted) {
    Fault("the points are asked without four cards and the turn-up shown");
    throw std::runtime_error("no cards at the claim; the screen:\n" + console.TextDump());
  }
  // At a refusal pending_claim_ still holds the claim that was turned down, and it must have been
  // above the recount.
  const bool refused = MessageLine(console, 8) == "That's too many";
  if (refused) {
    if (!pending_claim_ || *pending_claim_ <= *counted)
      Fault("a claim was refused as too many that was not");
    ++report_.ClaimsRefused;
  }
  // Right, low, too many: in turn; after a refusal, right or low.
  int claim = *counted;
  // For a hand worth 8 the turns give 8, 7, 10 and 5. After a refusal an even turn gives 8 and an
  // odd one 4, so the second try is not too many again.
  const int turn = claim_turn_++ % 4;
  if (refused) {
    claim = turn % 2 == 0 ? *counted : *counted / 2;
  } else if (turn == 1 || turn == 3) {
    claim = *counted - (turn == 1 ? 1 : 3);
  } else if (turn == 2) {
    claim = *counted + 2;
  }
  // A low claim on a hand of 0 would be negative, so it becomes 0.
  claim = std::max(claim, 0);
  // 19 is said for a hand of nothing: a claim of 19 points is 18 or 20.
  if (claim == 19) claim = 18;
  ++report_.Claims;
  // Remembers the claim for CheckOwnCount or for a refusal. When "19" is typed for a hand of
  // nothing, the value kept is still 0, which is what should be pegged.
  pending_claim_ = claim;
  // A hand of nothing is said "nineteen" now and then.
  Answer(console, (claim == 0 && turn == 0 ? std::string("19") : std::to_string(claim)) + "\r");
}

void ScriptedPlayer::CheckOwnCount(ScriptedConsole& console, const std::string& message,
                                   int counted) {
  // A count must follow a claim, and the claim is cleared once used so that it cannot be matched
  // with a later count.
  if (!pending_claim_) {
    Fault("'" + message + "' was counted without a claim");
    return;
  }
  const int claim = *pending_claim_;
  pending_claim_.reset();
  if (claim > counted) Fault("a claim of too many was taken");
  const std::string said = Trim(console.Text(63, 18, 16));
  if (said != " You said   " + std::to_string(claim))
    Fault("the table shows '" + said + "' for a claim of " + std::to_string(claim));
  const auto gained = [&](int side) {
    return Engine(h_.State).Scores()[side] - last_scores_[side];
  };
  // Once the person's claim has reached 121 the game is over, so the computer is expected to take
  // nothing for missed points.
  const bool won = Engine(h_.State).Scores()[1] >= 121;
  const int missed = counted - claim;
  if (claim < counted) ++report_.ClaimsLow;
  const int taken = h_.State.Options.Muggins && !won ? missed : 0;
  if (gained(1) != claim)
    Fault("a claim of " + std::to_string(claim) + " pegged " + std::to_string(gained(1)));
  if (gained(2) != taken)
    Fault("the computer gained " + std::to_string(gained(2)) + " on a claim " +
          std::to_string(missed) + " short");
  const std::string muggins = MessageLine(console, 5);
  if (taken > 0) {
    ++report_.MugginsTaken;
    if (muggins != "Muggins! I take " + std::to_string(taken))
      Fault("muggins announced as '" + muggins + "'");
    if (MessageLine(console, 6).empty()) Fault("muggins did not name what was missed");
  } else if (!muggins.empty()) {
    Fault("'" + muggins + "' without muggins to take");
  }
}

void ScriptedPlayer::Discard(ScriptedConsole& console) {
  // Reads all six slots and answers with the leftmost card still shown.
  const std::vector<Card> hand = CardsOnLine(console, 11, 6);
  if (hand.empty()) {
    Fault("asked for a discard with an empty hand row");
    throw std::runtime_error("empty hand");
  }
  Answer(console, TypedName(hand.front()));
}

void ScriptedPlayer::Play(ScriptedConsole& console) {
  CheckScoresOnlyGrow();
  // Runs at the person's first turn of a deal, when at most one card has been led, and a lone card
  // scores nothing. So the scores taken here are those from before the play, and the four cards
  // kept here later tell whose card is whose in the pile.
  if (!in_play_) {
    in_play_ = true;
    play_checked_ = true;
    scores_at_play_start_ = Engine(h_.State).Scores();
    play_points_ = {};
    person_kept_ = CardsOnLine(console, 11, 4);
    if (person_kept_.size() != 4) Fault("the person does not hold four cards for the play");
  }
  int count = 0;
  for (const Card& c : CardsOnLine(console, 7, 8)) count += c.Pips;
  for (const Card& card : CardsOnLine(console, 11, 4)) {
    // Plays the leftmost card that fits. At a count of 24 that is the first card worth 7 or less.
    if (count + card.Pips <= 31) return Answer(console, TypedName(card));
  }
  if (Brisk()) Fault("in brisk play the game asked a person who cannot play");
  Answer(console, "go");
  ++report_.GoesTyped;
}

void ScriptedPlayer::CheckScoresOnlyGrow() {
  const auto now = Engine(h_.State).Scores();
  for (int p = 1; p <= 2; ++p) {
    if (now[p] < last_scores_[p]) Fault("a score went down");
    // The number on the peg board is the score.
    const auto shown = NumberAt(h_.Console, 2, p == 1 ? 3 : 4);
    // An unreadable number is nullopt, which differs from any score and so is a fault too. A score
    // of 0 is not compared.
    if (now[p] > 0 && shown != now[p]) Fault("the peg board does not show the score");
  }
}

void ScriptedPlayer::WatchPause(ScriptedConsole& console) {
  CheckScoresOnlyGrow();
  const std::string first = MessageLine(console, 1), second = MessageLine(console, 2);
  const std::string message = first + "|" + second;
  // The same message with unchanged scores is taken as the same stop seen again. Checking it twice
  // would count a deal twice or add a series' points to play_points_ a second time.
  const bool repeat = message == last_message_ && Engine(h_.State).Scores() == last_scores_;
  last_message_ = message;
  if (!repeat) {
    // A new cut may give the deal to either side, so the alternation starts afresh.
    if (first == "Cut for dealer") last_dealer_is_computer_.reset();
    if (first == "My deal" || first == "Your deal") {
      if (Engine(h_.State).Scores()[1] >= 121 || Engine(h_.State).Scores()[2] >= 121)
        Fault("a deal began after the game was won");
      const bool computer = first == "My deal";
      if (last_dealer_is_computer_ && *last_dealer_is_computer_ == computer)
        Fault("the deal did not alternate");
      last_dealer_is_computer_ = computer;
      ++report_.Deals;
      in_play_ = false;
      play_checked_ = false;
    }
    if (second == "2 for his heels") {
      // The side announced as scoring must be the dealer's: it gains exactly 2 since the last stop
      // while the other side stays where it was.
      const int dealer = first == "I score" ? 2 : 1;
      if (Engine(h_.State).Scores()[dealer] - last_scores_[dealer] != 2 ||
          Engine(h_.State).Scores()[3 - dealer] != last_scores_[3 - dealer])
        Fault("his heels did not peg 2 for the dealer");
    }
    // The end of a series has its own check, because its points include the 2 for 31 or the 1 for
    // the last card, which the points of a single card leave out.
    const bool seriesEnd = TrimLeft(second) == "31 for 2" || second == "one for last card";
    if (seriesEnd) CheckSeries(console);
    if (Brisk() && in_play_ && !seriesEnd) CheckAnnouncement(console, first);
    if (first == "Now for count up") {
      // Compares the points pegged since the person's first turn with those CheckSeries added up
      // pile by pile. The flag is set only by Play, so a deal without a snapshot is not compared.
      if (play_checked_) {
        for (int p = 1; p <= 2; ++p)
          if (Engine(h_.State).Scores()[p] - scores_at_play_start_[p] != play_points_[p])
            Fault("the play pegged " +
                  std::to_string(Engine(h_.State).Scores()[p] - scores_at_play_start_[p]) +
                  " for side " + std::to_string(p) + " but earned " +
                  std::to_string(play_points_[p]));
      }
      play_checked_ = false;
      // Everything is face up now: four cards a hand, four in the crib, 13 distinct.
      std::set<std::string> seen;
      // Six slots are read although four cards are expected, so that a card too many shows up as a
      // wrong size.
      const auto mine = CardsOnLine(console, 1, 6), yours = CardsOnLine(console, 11, 6);
      const auto crib = CardsOnLine(console, Engine(h_.State).ComputerDeals() ? 3 : 9, 4);
      const auto turnUp = CardsOnLine(console, 5, 1);
      if (mine.size() != 4 || yours.size() != 4 || crib.size() != 4 || turnUp.size() != 1)
        Fault("the count-up does not show four cards a hand and crib");
      for (const auto* row : {&mine, &yours, &crib, &turnUp})
        for (const Card& c : *row) seen.insert(c.Name());
      // Four and four in the hands, four in the crib and the turn-up make 13; a smaller set means
      // some card is shown twice.
      if (seen.size() != 13) Fault("the deal's 13 cards are not distinct");
    }
    static const std::set<std::string> kCounts = {"Your count first", "My count first",
                                                  "My hand count",    "Your hand count",
                                                  "My crib score",    "Your crib score"};
    if (kCounts.count(first) != 0) CheckCount(console, first);
  }
}

void ScriptedPlayer::CheckCount(ScriptedConsole& console, const std::string& message) {
  const bool crib = message.find("crib") != std::string::npos;
  const int scorer = message.rfind("Your", 0) == 0 ? 1 : 2;
  const int line = crib ? (scorer == 2 ? 3 : 9) : (scorer == 2 ? 1 : 11);
  const auto cards = CardsOnLine(console, line, 4);
  const auto turnUp = CardAt(console, SlotColumn(1), kCardTableRow + 5);
  if (cards.size() != 4 || !turnUp) {
    Fault("the count '" + message + "' does not show four cards and the turn-up");
    return;
  }
  const Recount recount = RecountHand({cards[0], cards[1], cards[2], cards[3]}, *turnUp, crib);
  const auto shown = NumberAt(console, kScoreValueColumn, kScoreTotalRow);
  // Compares the total in the score table with the recount; a missing number is a fault as well
  // and is reported as -1.
  if (shown != recount.Total())
    Fault("'" + message + "' shows " + std::to_string(shown.value_or(-1)) + ", a recount gives " +
          std::to_string(recount.Total()));
  // When the person counts, the pegs follow the claim and not the hand's worth, so the comparison
  // below would be wrong for a low claim.
  if (scorer == 1 && h_.State.Options.CountsOwnHands()) {
    CheckOwnCount(console, message, recount.Total());
    ++report_.CountsChecked;
    return;
  }
  const int gained = Engine(h_.State).Scores()[scorer] - last_scores_[scorer];
  if (gained != recount.Total() ||
      Engine(h_.State).Scores()[3 - scorer] != last_scores_[3 - scorer])
    Fault("'" + message + "' pegged " + std::to_string(gained) + " for " +
          std::to_string(recount.Total()));
  ++report_.CountsChecked;
}

// Replays the finished pile to work out what each side earned from it. Eight slots are enough, as
// two hands of four are all that can be played.
void ScriptedPlayer::CheckSeries(ScriptedConsole& console) {
  const std::vector<Card> series = CardsOnLine(console, 7, 8);
  if (series.empty()) {
    Fault("a series ended with an empty pile");
    return;
  }
  std::array<int, 3> earned{};
  int count = 0;
  int owner = 0;
  for (std::size_t i = 0; i < series.size(); ++i) {
    // A card is the computer's unless it is among the four the person kept. After the loop, owner
    // is the side that played the last card, which also takes the points for ending the series.
    owner = 2;
    for (const Card& c : person_kept_)
      if (c == series[i]) owner = 1;
    earned[owner] += PlayPoints(series, i);
    count += series[i].Pips;
  }
  if (count > 31) Fault("a series passed 31");
  earned[owner] += count == 31 ? 2 : 1;
  const std::string who = MessageLine(console, 1);
  if (Brisk()) {
    const auto [side, points] = ScoreAnnounced(who);
    if (side != owner) Fault("the last card went to the wrong side");
    if (points != (count == 31 ? 2 : 1)) Fault("the series' end announced as '" + who + "'");
    ++report_.AnnouncementsChecked;
  } else if (who != (owner == 1 ? "You score" : "I score")) {
    Fault("the last card went to the wrong side");
  }
  // Adds to the deal's running totals, which WatchPause compares with the pegs when the count-up
  // begins.
  for (int p = 1; p <= 2; ++p) play_points_[p] += earned[p];

  ++report_.SeriesChecked;
}

// A wait of the play in brisk play: an announcement names what the last
// card scored, and the person's own card is waited on only when it scored.
void ScriptedPlayer::CheckAnnouncement(ScriptedConsole& console, const std::string& first) {
  const std::vector<Card> series = CardsOnLine(console, 7, 8);
  if (series.empty()) return;
  bool personPlayedLast = false;
  for (const Card& c : person_kept_)
    if (c == series.back()) personPlayedLast = true;
  const auto [side, points] = ScoreAnnounced(first);
  // No score is announced. That is fine after the computer's card or under another message, but
  // not as a blank wait after the person's own card.
  if (side == 0) {
    if (personPlayedLast && first.empty())
      Fault("a wait after the person's own card, which scored nothing");
    return;
  }
  const PlayParts parts = PartsOf(series, series.size() - 1);
  if (side != (personPlayedLast ? 1 : 2)) Fault("'" + first + "' for the other side's card");
  if (points != parts.Total())
    Fault("'" + first + "' for a card worth " + std::to_string(parts.Total()));
  std::string named;
  for (int line = 2; line <= 8 && !MessageLine(console, line).empty(); ++line)
    named += (named.empty() ? "" : " ") + MessageLine(console, line);
  if (named != parts.Names())
    Fault("'" + first + "' named '" + named + "', not '" + parts.Names() + "'");
  ++report_.AnnouncementsChecked;
}

void ScriptedPlayer::CheckGameEnd(ScriptedConsole& console) {
  ++report_.Games;
  const auto& s = Engine(h_.State).Scores();
  const int winner = s[2] >= 121 ? 2 : s[1] >= 121 ? 1 : 0;
  if (winner == 0) Fault("a game ended below 121");
  ++report_.Won[winner];
  // The tally covers all games of the run, so this game's winner must be added to the report
  // before the text is built.
  const std::string tally = "You've won " + std::to_string(report_.Won[1]) + " -  I've won " +
                            std::to_string(report_.Won[2]);
  if (Trim(console.Text(2, 21, 77)) != tally) Fault("the tally reads " + console.Text(2, 21, 77));
  // The next game's first deal is not bound to alternate with this game's last one.
  last_dealer_is_computer_.reset();
}

}  // namespace pegwarren::testing
