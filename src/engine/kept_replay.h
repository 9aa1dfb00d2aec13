// A game begun again from its log of decisions (a game kept between runs,
// or the same game with the person's last choice taken back): the person's
// choices come from the log instead of from the keyboard until it runs
// out, and every decision the game makes meanwhile, the computer's too, is
// checked against it, so a log that does not fit the game is known at once.
#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include "state/decision_log.h"

namespace pegwarren {

// The replayed game and the log part ways.
class ReplayDoesNotFit : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class KeptReplay {
 public:
  KeptReplay() = default;  // nothing to replay
  // `withSeeds` false for a log kept before the computer's seeds were
  // logged: the seeds drawn while replaying it are taken as they come.
  KeptReplay(DecisionLog kept, bool withSeeds);

  // Decisions of the log are still to be made again.
  bool Replaying() const { return next_ < kept_.Decisions.size(); }
  // The kept decision `ahead` places after those made again so far, which
  // must be the person's and of this kind (ReplayDoesNotFit otherwise); a
  // lay and a go answer the same question.
  const Decision& PersonsNext(std::size_t ahead, Decision::Kind kind) const;
  // The same of the side's next decision; nullptr when the log holds no
  // seeds (its computer is asked again, and its draws checked).
  const Decision* ComputersNext(std::size_t ahead) const;
  // The game has just made this decision: while replaying, it must be the
  // next one kept.
  void Made(const Decision& made);
  // Where the last deal's decisions begin; 0 for a log without seeds, which
  // is made again whole.
  std::size_t LastDealStart() const { return with_seeds_ ? last_deal_ : 0; }
  // The first `count` decisions were made again at once, by the engine
  // alone.
  void SkipTo(std::size_t count) { next_ = std::min(count, kept_.Decisions.size()); }
  const DecisionLog& Kept() const { return kept_; }

 private:
  DecisionLog kept_;
  bool with_seeds_ = true;
  std::size_t next_ = 0;
  std::size_t last_deal_ = 0;  // where the last deal's decisions begin
};

}  // namespace pegwarren
