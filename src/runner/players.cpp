/*
 * Turns a name into a kind of player, and a kind into its discard or card, by asking the classic
 * or expert rules or drawing at random. The random source is the caller's and moves on with each
 * draw, so a game repeats only if its choices come in the same order.
 */
#include "runner/players.h"

#include <array>

#include "rules/classic_play.h"
#include "rules/discard_choice.h"

namespace pegwarren::runner {

std::optional<PlayerKind> PlayerKindNamed(const std::string& name) {
  if (name == "classic") return PlayerKind::Classic;
  if (name == "expert") return PlayerKind::Expert;
  if (name == "random") return PlayerKind::Random;
  if (name == "expert-2026") return PlayerKind::Expert2026;
  return std::nullopt;
}

const char* NameOf(PlayerKind kind) {
  switch (kind) {
    case PlayerKind::Classic:
      return "classic";
    case PlayerKind::Expert:
      return "expert";
    case PlayerKind::Random:
      return "random";
    case PlayerKind::Expert2026:
      return "expert-2026";
  }
  return "?";
}

std::pair<int, int> ChooseDiscard(PlayerKind kind, const CardRow& six, bool ownCrib,
                                  SeededRandom& random) {
  switch (kind) {
    case PlayerKind::Classic:
      return BestDiscard(six, ownCrib);
    case PlayerKind::Expert:
    case PlayerKind::Expert2026:
      return ExpertDiscard(six, ownCrib);
    case PlayerKind::Random:
      break;
  }
  // One of the 15 splits, each as likely.
  int split = random.Below(15);
  // Counts split down through the pairs in order: 0 to 4 pair slot 1 with slots 2 to 6, 5 gives
  // {2, 3} and 6 gives {2, 4}.
  for (int i = 1; i <= 5; ++i)
    for (int j = i + 1; j <= kDealtCards; ++j)
      if (split-- == 0) return {i, j};
  return {1, 2};
}

int ChooseCard(PlayerKind kind, const ExpertPlayView& view, SeededRandom& random) {
  switch (kind) {
    case PlayerKind::Classic:
      if (view.PileCount == 0) return ClassicLead(view.Hand);
      return ClassicReply(view.Hand, view.OnPile, view.PileCount).Slot;
    case PlayerKind::Expert:
      return ExpertPlay(view, random.Next());
    case PlayerKind::Expert2026:
      return ExpertPlay(view, random.Next(), kExpert2026Settings);
    case PlayerKind::Random:
      break;
  }
  std::array<int, 5> slots{};
  const int n = PlayableSlots(view.Hand, SeriesCount(view.OnPile, view.PileCount), slots);
  // The playable slots are listed from index 1, hence the 1 added to the draw: with n = 3 it picks
  // index 1, 2 or 3.
  return slots[1 + random.Below(n)];
}

}  // namespace pegwarren::runner
