// The deal of the day: a game whose seed is made from a date (UTC), so
// that everyone who plays it on that day gets the same cards, with the
// same opponent and way of counting.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace pegwarren {

// The date of `when` in UTC, "2027-01-04", whatever the local time zone.
std::string UtcDate(std::time_t when);

// The seed of the day's game: a fixed function of the date's text alone,
// the same on every machine.
std::uint32_t DailySeed(std::string_view date);

// The day asked for on the command line ("" for today) checked against
// the date of `now`: the date to play, or the one line that refuses it (a
// date not written as 2027-01-04, not in the calendar, or still to come).
struct DailyDay {
  std::string Date;
  std::string Refusal;  // empty when Date is good
};
DailyDay ResolveDaily(std::string_view asked, std::time_t now);

}  // namespace pegwarren
