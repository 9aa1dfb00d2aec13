#include "settings/daily.h"

namespace pegwarren {

std::string UtcDate(std::time_t when) {
  std::tm utc{};
  if (::gmtime_r(&when, &utc) == nullptr) return "1970-01-01";
  char text[16];
  if (std::strftime(text, sizeof text, "%Y-%m-%d", &utc) == 0) return "1970-01-01";
  return text;
}

std::uint32_t DailySeed(std::string_view date) {
  // FNV-1a over the date, then a finishing mix so that dates one day apart
  // give seeds far apart.
  std::uint32_t hash = 2166136261u;
  for (const char c : std::string("pegwarren deal of the day ") + std::string(date)) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  hash ^= hash >> 16;
  hash *= 0x7feb352du;
  hash ^= hash >> 15;
  hash *= 0x846ca68bu;
  hash ^= hash >> 16;
  return hash;
}

namespace {

bool IsLeap(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysIn(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Digits at [from, from + count) as a number, or -1.
int Digits(std::string_view text, std::size_t from, std::size_t count) {
  int value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// A real date written "YYYY-MM-DD" (from the year 1 on).
bool IsCalendarDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  const int year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  if (year < 1 || month < 1 || month > 12 || day < 1) return false;
  return day <= DaysIn(year, month);
}

}  // namespace

DailyDay ResolveDaily(std::string_view asked, std::time_t now) {
  const std::string today = UtcDate(now);
  if (asked.empty()) return {today, ""};
  if (!IsCalendarDate(asked))
    return {"", "--daily wants a date written as " + today + ", not '" + std::string(asked) + "'"};
  // Dates of the same form compare as their text.
  if (asked > today)
    return {"", "--daily " + std::string(asked) + " is a day still to come (today is " + today +
                    " in UTC)"};
  return {std::string(asked), ""};
}

}  // namespace pegwarren
