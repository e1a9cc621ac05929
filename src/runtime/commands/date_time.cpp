#include "commands/date_time.h"

#include <chrono>
#include <cmath>

namespace pellomi {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

// The double nearest to 1/86400: the time of day is built by multiplying with it.
constexpr double kDayPerSecond = 1.1574074074074073e-05;
// Half a second in days; reading fields moves the value to the nearest second.
constexpr double kHalfSecond = 5.787037037037037e-06;
// Day 0 of the value.
constexpr sys_days kDayZero = std::chrono::December / 30 / 1899;

// The Gregorian calendar repeats every 400 years, so any year maps onto one that chrono holds.
year CalendarYear(unsigned value) {
  return year{static_cast<int>(value % 400)};
}

}  // namespace

bool IsLeapYear(unsigned value) {
  return CalendarYear(value).is_leap();
}

int DaysInMonth(unsigned value, unsigned month) {
  if (month < 1 || month > 12) return 0;
  return static_cast<int>(
      unsigned{(CalendarYear(value) / std::chrono::month{month} / std::chrono::last).day()});
}

std::optional<DateTime> DateTimeFromFields(std::uint16_t y, std::uint16_t month, std::uint16_t day,
                                           std::uint16_t hour, std::uint16_t minute,
                                           std::uint16_t second) {
  if (y > 9999 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  const year_month_day date{year{y}, std::chrono::month{month}, std::chrono::day{day}};
  if (!date.ok()) return std::nullopt;
  const long n = static_cast<long>((sys_days{date} - kDayZero).count());
  const double t = static_cast<double>(3600 * hour + 60 * minute + second) * kDayPerSecond;
  const double dayCount = static_cast<double>(n);
  return n >= 0 ? dayCount + t : dayCount - t;
}

std::optional<DateTimeFields> FieldsFromDateTime(DateTime value) {
  // Written so that NaN fails as well.
  if (!(value >= kMinDateTime && value <= kMaxDateTime)) return std::nullopt;
  const double r = value > 0 ? value + kHalfSecond : value - kHalfSecond;
  long dayNumber = static_cast<long>(std::trunc(r));
  const double magnitude = std::fabs(r);
  int seconds = static_cast<int>((magnitude - std::floor(magnitude)) * 86400.0);
  // Before day 0 the half second moves the value away from zero, and in the last half second of
  // a day that lands on the day before instead of the day after: the nearest second is 00:00:00
  // of the following day.
  if (value < 0 && dayNumber != static_cast<long>(std::trunc(value))) {
    dayNumber = static_cast<long>(std::trunc(value)) + 1;
    seconds = 0;
  }

  const sys_days day = kDayZero + days{dayNumber};
  const year_month_day date{day};
  DateTimeFields fields;
  fields.year = static_cast<int>(date.year());
  fields.month = static_cast<int>(unsigned{date.month()});
  fields.day = static_cast<int>(unsigned{date.day()});
  fields.hour = seconds / 3600;
  fields.minute = seconds / 60 % 60;
  fields.second = seconds % 60;
  fields.dayOfWeek = static_cast<int>(std::chrono::weekday{day}.c_encoding()) + 1;  // Sunday 1
  return fields;
}

DateTime ClampDateTime(DateTime value) {
  if (value > kMaxDateTime) return kMaxDateTime;
  if (value >= kMinDateTime) return value;
  return kMinDateTime;  // below the range, or NaN
}

double LinearDays(DateTime value) {
  if (value >= 0) return value;
  return 2.0 * std::ceil(value) - value;
}

}  // namespace pellomi
