/*
 * Holds the daily game to one date and one seed wherever it is played. The seed is compared with a
 * known number, and the date functions are given a clock value rather than reading the real clock,
 * so results don't depend on when the tests run. The zone test changes TZ for the whole process
 * through a fixture that puts it back.
 */
#include "settings/daily.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

namespace pegwarren {
namespace {

// 2027-01-04 12:00:00 UTC.
constexpr std::time_t kNoonOfTheFourth = 1799064000;

// The same date gives the same seed wherever it is played: a fixed value,
// whatever the machine.
TEST(DailySeed, IsAFixedFunctionOfTheDateAndDatesDiffer) {
  EXPECT_EQ(DailySeed("2027-01-04"), DailySeed(std::string("2027-") + "01-04"));
  // Pins the number itself, so a change to how the seed is worked out shows up here.
  EXPECT_EQ(DailySeed("2027-01-04"), 1061581864u);
  std::set<std::uint32_t> seeds;
  for (int day = 1; day <= 31; ++day) {
    char date[16];
    std::snprintf(date, sizeof date, "2027-01-%02d", day);
    seeds.insert(DailySeed(date));
  }
  EXPECT_EQ(seeds.size(), 31u) << "each day its own cards";
}

// A fixture that restores the time zone it changed.
class TimeZone : public ::testing::Test {
 protected:
  void TearDown() override {
    if (old_) {
      ::setenv("TZ", old_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }
  void Set(const char* zone) {
    ::setenv("TZ", zone, 1);
    ::tzset();
  }

 private:
  // Copied when the fixture is built, before Set can change the environment; nullopt keeps an
  // unset TZ distinct from an empty one.
  std::optional<std::string> old_ =
      std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
};

// Near midnight in UTC the local date differs by zone, the day's does not.
TEST_F(TimeZone, TheDayIsTheSameInEveryTimeZone) {
  // An hour later is 00:30 on the fifth in UTC, while in JST-9 it is already 08:30 on the fifth
  // here.
  const std::time_t lateOnTheFourth = kNoonOfTheFourth + 11 * 3600 + 30 * 60;  // 23:30 UTC
  for (const char* zone : {"UTC0", "EST5EDT", "JST-9", "NZST-12", "Pacific/Kiritimati"}) {
    Set(zone);
    EXPECT_EQ(UtcDate(lateOnTheFourth), "2027-01-04") << zone;
    EXPECT_EQ(ResolveDaily("", lateOnTheFourth).Date, "2027-01-04") << zone;
    EXPECT_EQ(UtcDate(lateOnTheFourth + 3600), "2027-01-05") << zone;
  }
}

TEST(ResolveDaily, TodayAPastDayAndEveryRefusal) {
  EXPECT_EQ(ResolveDaily("", kNoonOfTheFourth).Date, "2027-01-04");
  for (const char* good : {"2027-01-04", "2027-01-03", "2024-02-29", "2000-02-29", "1999-12-31"}) {
    const DailyDay day = ResolveDaily(good, kNoonOfTheFourth);
    EXPECT_EQ(day.Date, good);
    EXPECT_EQ(day.Refusal, "") << good;
  }
  EXPECT_EQ(ResolveDaily("2027-01-05", kNoonOfTheFourth).Refusal,
            "--daily 2027-01-05 is a day still to come (today is 2027-01-04 in UTC)");
  EXPECT_EQ(ResolveDaily("2030-01-01", kNoonOfTheFourth).Date, "");
  // 1900 was no leap year, unlike 2000 above, since centuries need dividing by 400.
  for (const char* bad : {"2027-1-04", "04-01-2027", "2027/01/04", "2027-01-04x", "yesterday",
                          "2027-13-01", "2027-00-10", "2027-01-00", "2027-01-32", "2026-02-29",
                          "1900-02-29", "2027-04-31", "0000-01-01", "+027-01-04"}) {
    const DailyDay day = ResolveDaily(bad, kNoonOfTheFourth);
    EXPECT_EQ(day.Date, "") << bad;
    EXPECT_EQ(day.Refusal,
              "--daily wants a date written as 2027-01-04, not '" + std::string(bad) + "'");
    EXPECT_EQ(day.Refusal.find('\n'), std::string::npos) << "one line";
  }
}

}  // namespace
}  // namespace pegwarren
