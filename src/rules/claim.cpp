#include "rules/claim.h"

#include <array>

namespace pegwarren {

namespace {

// The most pieces a count can hold: eight fifteens, six pairs, four runs, a
// flush and his knob.
constexpr int kMostPieces = 20;
constexpr int kMostPoints = 29;

// A run's length from the runs' points alone: 5 is one run of five; 4 and
// 8 are runs of four; 3, 6, 9 and 12 (a double double run) runs of three.
int RunLength(int runPoints) {
  if (runPoints % 5 == 0) return 5;
  if (runPoints % 4 == 0 && runPoints != 12) return 4;
  return 3;
}

// One or more equal pieces in words.
std::string Several(const CountPiece& piece, int howMany) {
  if (howMany == 1) return piece.Name;
  const std::string n = std::to_string(howMany);
  if (piece.Name == "fifteen 2") return n + " fifteens";
  if (piece.Name == "a pair") return n + " pairs";
  return n + " runs" + piece.Name.substr(std::string_view("a run").size());  // " of 3"
}

}  // namespace

std::optional<int> ClaimFromDigits(std::string_view typed) {
  if (typed.empty() || typed.size() > static_cast<std::size_t>(kClaimDigits)) return std::nullopt;
  int value = 0;
  for (char digit : typed) {
    if (digit < '0' || digit > '9') return std::nullopt;
    value = value * 10 + (digit - '0');
  }
  return value == kNineteen ? 0 : value;
}

ClaimVerdict JudgeClaim(const HandCount& parts, int claimed) {
  ClaimVerdict v;
  v.Claimed = claimed;
  v.Counted = TrueCount(parts);
  if (claimed > v.Counted) {
    v.Kind = ClaimKind::kTooMany;
  } else {
    v.Kind = claimed == v.Counted ? ClaimKind::kRight : ClaimKind::kLow;
    v.Pegged = claimed;
    v.Missed = v.Counted - claimed;
  }
  return v;
}

std::vector<CountPiece> CountPieces(const HandCount& parts) {
  std::vector<CountPiece> pieces;
  for (int i = 0; i < parts.Fifteens / 2; ++i) pieces.push_back({"fifteen 2", 2});
  for (int i = 0; i < parts.Pairs / 2; ++i) pieces.push_back({"a pair", 2});
  if (parts.Runs > 0) {
    const int length = RunLength(parts.Runs);
    for (int i = 0; i < parts.Runs / length; ++i)
      pieces.push_back({"a run of " + std::to_string(length), length});
  }
  if (parts.Flush > 0) pieces.push_back({"a flush of " + std::to_string(parts.Flush), parts.Flush});
  if (parts.HisKnob > 0) pieces.push_back({"his knob", 1});
  return pieces;
}

std::string MissedName(const HandCount& parts, int missed) {
  std::string joined;
  for (const std::string& name : MissedNames(parts, missed))
    joined += (joined.empty() ? "" : ", ") + name;
  return joined;
}

std::vector<std::string> MissedNames(const HandCount& parts, int missed) {
  const std::vector<std::string> asPoints = {std::to_string(missed) +
                                             (missed == 1 ? " point" : " points")};
  const std::vector<CountPiece> pieces = CountPieces(parts);
  if (missed <= 0 || missed > kMostPoints || pieces.size() > kMostPieces) return asPoints;

  // The fewest pieces that make each sum, each piece used once; a sum keeps
  // the first way found, so the names follow the order of the count.
  constexpr int kNone = kMostPieces + 1;
  std::array<int, kMostPoints + 1> fewest{};
  fewest.fill(kNone);
  fewest[0] = 0;
  std::array<std::vector<std::size_t>, kMostPoints + 1> chosen{};
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    for (int sum = kMostPoints; sum >= pieces[i].Points; --sum) {
      const int from = sum - pieces[i].Points;
      if (fewest[from] == kNone || fewest[from] + 1 >= fewest[sum]) continue;
      fewest[sum] = fewest[from] + 1;
      chosen[sum] = chosen[from];
      chosen[sum].push_back(i);
    }
  }
  if (fewest[missed] == kNone) return asPoints;

  std::vector<std::string> names;
  const std::vector<std::size_t>& used = chosen[missed];
  for (std::size_t k = 0; k < used.size();) {
    std::size_t same = k + 1;
    while (same < used.size() && pieces[used[same]].Name == pieces[used[k]].Name) ++same;
    names.push_back(Several(pieces[used[k]], static_cast<int>(same - k)));
    k = same;
  }
  return names;
}

}  // namespace pegwarren
