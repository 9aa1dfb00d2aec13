// The coach's page of the last deal again, shown from the count-up until
// the next deal is dealt.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/text_screen.h"
#include "state/deal_review.h"

namespace pegwarren {

// The region the review covers: from the message area down through the
// help area, the whole width of the help area.
inline constexpr Region kReviewArea{2, 9, 78, 23};

// The page's lines (code page 437), at most kReviewArea's height.
// `other` names the other person (empty: the computer, "me" and "my").
std::vector<std::string> ReviewLines(const DealReview& review, std::string_view other = "");

}  // namespace pegwarren
