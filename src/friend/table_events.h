// What the host tells the guest of the game, a line an event, each only
// what the guest's side may see: its own six cards, its own two laid away,
// the turn-up, every card laid, the cards of a count once they are counted
// and the scores. The other side's hand and discards never leave the host
// before they are laid or counted.
//
//   cut you XX them YY          deal you|them            hand C1 .. C6
//   away you XX | away them     turnup XX                cleared
//   laid you|them XX count N points P                    go you|them
//   last you|them points P      score YOURS THEIRS       over you|them
//   counted you|them hand|crib C1 C2 C3 C4 points P      ask away|play
//   held C1 .. (0 to 6 cards)   count N                  (for a guest back)
//   claiming hand|crib C1 C2 C3 C4 turnup XX, then ask claim hand|crib
//   claimed you|them hand|crib C1 C2 C3 C4 points P    muggins you|them points M
//
// Each event is followed by its "see" line (seen_lines.h) for a guest on
// the full screen, which draws it from that line alone; a plain terminal
// passes over those lines.
#pragma once

#include <string>
#include <vector>

#include "friend/line_link.h"
#include "friend/seen_lines.h"
#include "rules/seat.h"

namespace pegwarren {

// Where the game stands for a guest who sits down again: the cards it
// holds, the count and the scores ("held C1 ..", "count N", "score Y T"),
// and the table seen from its side, as lines without the last newline.
std::string StateLines(const DealEngine& engine, Side guest);

// The line that asks the guest for its choice at `step`.
std::string AskLine(DealStep step);
// The cards of the count the engine asks the guest to claim now, with the
// turn-up ("claiming hand|crib C1 C2 C3 C4 turnup XX").
std::string ClaimingLine(const DealEngine& engine);

// The table alone as the guest may see it now ("see state ..."), sent
// before each question; `countUp` once the count-up has shown every card.
std::string SeenStateLine(const DealEngine& engine, Side guest, bool countUp = false);

// Tells the guest at `guest` of every event. Lines the guest sends while it
// is not asked are answered "no it is not your turn", but for quit, which
// ends the game at the next event; a line that is no move closes the link
// (the seat then finds it closed).
class RemoteView final : public DealListener {
 public:
  RemoteView(LineLink& link, Side guest) : link_(link), guest_(guest) {}
  Reaction BeforeStep(const DealEngine& engine, DealStep step) override;
  Reaction OnCut(const DealEngine& engine, const CutEvent& cut) override;
  Reaction OnCutSettled(const DealEngine& engine, const CutEvent& cut) override;
  Reaction OnDealStarted(const DealEngine& engine, const DealStartEvent& started) override;
  Reaction OnDealt(const DealEngine& engine, const DealtEvent& dealt) override;
  Reaction OnLaidAway(const DealEngine& engine, const LayAwayEvent& laid) override;
  Reaction OnTurnUp(const DealEngine& engine, const TurnUpEvent& turnUp) override;
  Reaction OnLaid(const DealEngine& engine, Side side, const LayEvent& laid) override;
  Reaction OnGo(const DealEngine& engine, const GoEvent& go) override;
  Reaction OnSeriesEnd(const DealEngine& engine, const ScoreEvent& end) override;
  Reaction OnSeriesCleared(const DealEngine& engine, const SeriesClearedEvent& cleared) override;
  Reaction OnCounted(const DealEngine& engine, Side side, bool isCrib,
                     const ScoreEvent& counted) override;
  Reaction OnClaimed(const DealEngine& engine, bool isCrib, const ClaimedCount& claimed) override;
  Reaction OnGameOver(const DealEngine& engine) override;
  // The guest said quit while it was not asked (at a pause of its own
  // screen): the game ends with the next event.
  bool GuestLeft() const { return left_; }

 private:
  Reaction Went() const { return left_ ? Reaction::kQuit : Reaction::kWentOn; }
  std::string Who(Side side) const { return side == guest_ ? "you" : "them"; }
  void Tell(const std::string& line);
  // The event's line for the full screen, with the table after it.
  void TellSeen(const DealEngine& engine, SeenEvent event);
  void TellScore(const DealEngine& engine);
  void TellCount(const DealEngine& engine, Side side, bool isCrib, int points);
  std::string CountedCards(const DealEngine& engine, Side side, bool isCrib) const;
  LineLink& link_;
  Side guest_;
  // From the count-up until the next deal every card is shown.
  bool count_up_ = false;
  bool left_ = false;
};

// The guest's picture of the table, built from the host's lines alone.
struct GuestView {
  std::string Them = "them";      // the host's name
  std::vector<std::string> Hand;  // the cards the guest still holds
  int Count = 0;                  // of the current series
  int Yours = 0, Theirs = 0;      // scores
  bool YouDeal = false;
  std::string Winner;                // "you" or "them" once the game is over
  std::string TurnUp;                // of this deal, once shown
  std::vector<std::string> ToCount;  // the four cards the guest is to claim for
};

// Applies one line of the host's to the view, with the text the guest's
// terminal shows for it (empty for lines shown by nothing). False for a
// line this program does not send.
bool ApplyHostLine(GuestView& view, const std::string& line, std::string& shown);

}  // namespace pegwarren
