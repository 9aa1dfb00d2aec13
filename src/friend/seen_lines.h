// The lines that carry the game to a guest's full screen: each event of
// the host's engine with the table as the guest may see it after it
// (guest_state.h), the sides turned so that the guest is kPerson.
//
//   see KIND EVENT... | STATE...
//
// KIND names the listener's call (before, cut, settled, started, dealt,
// away, turnup, laid, go, end, cleared, counted, claimed) or `state` for
// the table alone, sent before each question. Every field is a number or
// a card ("--" an empty slot, "**" one not shown). A line is read strictly:
// a field out of its range, one too many or too few, refuses it whole.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/deal_engine.h"

namespace pegwarren {

// The longest line the host sends, newline not counted.
inline constexpr std::size_t kMaxHostLineBytes = 1024;

struct SeenEvent {
  enum class Kind {
    kBefore,
    kCut,
    kSettled,
    kStarted,
    kDealt,
    kAway,
    kTurnUp,
    kLaid,
    kGo,
    kEnd,
    kCleared,
    kCounted,
    kClaimed,
    kState,
  };
  Kind What = Kind::kState;
  DealStep Step = DealStep::kCut;  // before
  CutEvent Cut;                    // settled
  DealStartEvent Started;          // started
  LayAwayEvent Away;               // away
  TurnUpEvent TurnUp;              // turnup
  Side By = kNoSide;               // laid, counted
  LayEvent Laid;                   // laid
  GoEvent Go;                      // go
  ScoreEvent Score;                // end, counted
  SeriesClearedEvent Cleared;      // cleared
  bool IsCrib = false;             // counted, claimed
  ClaimedCount Claimed;            // claimed
};

// The line for `event` with `state` (already turned and masked).
std::string SeenLine(const SeenEvent& event, const DealState& state);

struct SeenRead {
  std::optional<SeenEvent> Event;  // with State, or nullopt and Problem
  DealState State;
  std::string Problem;
};
SeenRead ReadSeenLine(std::string_view line);

}  // namespace pegwarren
