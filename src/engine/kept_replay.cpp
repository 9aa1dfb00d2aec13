#include "engine/kept_replay.h"

#include <string>

namespace pegwarren {

namespace {
std::string Ordinal(std::size_t at) {
  return std::to_string(at + 1);
}
}  // namespace

const Decision& KeptReplay::PersonsNext(std::size_t ahead, Decision::Kind kind) const {
  const std::size_t at = next_ + ahead;
  if (at >= kept_.Decisions.size() || kept_.Decisions[at].By != kPerson)
    throw ReplayDoesNotFit("the person's choice " + Ordinal(at) + " is not kept");
  const Decision& kept = kept_.Decisions[at];
  const auto answersPlay = [](Decision::Kind k) {
    return k == Decision::Kind::kLay || k == Decision::Kind::kGo;
  };
  const bool fits = answersPlay(kind) ? answersPlay(kept.Act) : kept.Act == kind;
  if (!fits) throw ReplayDoesNotFit("choice " + Ordinal(at) + " is of another kind");
  return kept;
}

void KeptReplay::Made(const Decision& made) {
  if (!Replaying()) return;
  if (!with_seeds_ && made.Act == Decision::Kind::kSeed) return;
  if (!(kept_.Decisions[next_] == made))
    throw ReplayDoesNotFit("choice " + Ordinal(next_) + " is not the one kept");
  ++next_;
}

}  // namespace pegwarren
