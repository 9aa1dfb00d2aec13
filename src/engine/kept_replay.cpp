/*
 * Holds a game being played again to a kept list of decisions. PersonsNext and ComputersNext look
 * ahead from next_ without moving it; Made compares each decision as it happens and then steps on.
 * A decision that doesn't fit ends in ReplayDoesNotFit.
 */
#include "engine/kept_replay.h"

#include <string>

namespace pegwarren {

namespace {
std::string Ordinal(std::size_t at) {
  return std::to_string(at + 1);
}
}  // namespace

KeptReplay::KeptReplay(DecisionLog kept, bool withSeeds)
    : kept_(std::move(kept)), with_seeds_(withSeeds) {
  // A deal's decisions begin with the computer's two cards laid away.
  const std::vector<Decision>& all = kept_.Decisions;
  // Searches from the end for the first of the computer's adjacent lay-aways: with them at 10 and
  // 11, 11 is passed over because 10 precedes it, and last_deal_ becomes 10. An empty log skips
  // the loop.
  for (std::size_t at = all.size(); at-- > 0;) {
    const bool away = all[at].By == kComputer && all[at].Act == Decision::Kind::kLayAway;
    const bool afterOther =
        at == 0 || !(all[at - 1].By == kComputer && all[at - 1].Act == Decision::Kind::kLayAway);
    if (away && afterOther) {
      last_deal_ = at;
      break;
    }
  }
}

const Decision& KeptReplay::PersonsNext(std::size_t ahead, Decision::Kind kind) const {
  const std::size_t at = next_ + ahead;
  if (at >= kept_.Decisions.size() || kept_.Decisions[at].By != kPerson)
    throw ReplayDoesNotFit("the person's choice " + Ordinal(at) + " is not kept");
  const Decision& kept = kept_.Decisions[at];
  const auto answersPlay = [](Decision::Kind k) {
    return k == Decision::Kind::kLay || k == Decision::Kind::kGo;
  };
  // A turn in the play may be answered by a card or a go, so asking for kLay accepts a kept kGo,
  // and the reverse.
  const bool fits = answersPlay(kind) ? answersPlay(kept.Act) : kept.Act == kind;
  if (!fits) throw ReplayDoesNotFit("choice " + Ordinal(at) + " is of another kind");
  return kept;
}

const Decision* KeptReplay::ComputersNext(std::size_t ahead) const {
  const std::size_t at = next_ + ahead;
  // A null result means there is no kept choice to follow, which differs from a misfit, which
  // throws.
  if (!with_seeds_ || at >= kept_.Decisions.size()) return nullptr;
  if (kept_.Decisions[at].By != kComputer)
    throw ReplayDoesNotFit("the computer's choice " + Ordinal(at) + " is not kept");
  return &kept_.Decisions[at];
}

void KeptReplay::Made(const Decision& made) {
  if (!Replaying()) return;
  // Leaves next_ where it is, so the next decision is still compared with the right entry.
  if (!with_seeds_ && made.Act == Decision::Kind::kSeed) return;
  if (!(kept_.Decisions[next_] == made))
    throw ReplayDoesNotFit("choice " + Ordinal(next_) + " is not the one kept");
  ++next_;
}

}  // namespace pegwarren
