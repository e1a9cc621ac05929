/*
 * Finds the day a target refers to. A one-off date keeps its own day. A yearly date tries this
 * year, then the next, for the first midnight not before today's. Gregorian days are clamped to
 * the month's length, and lunar ones are clamped against the lunar table, whose missing years end
 * the search.
 */
#include "dates/target_date.h"

#include <algorithm>
#include <initializer_list>

#include "lunar/lunar_calendar.h"
#include "lunar/lunar_table.h"

namespace pellomi {
namespace {

std::optional<DateTime> Midnight(int year, int month, int day) {
  // Years past 9999 give none, so a yearly date already past in 9999 has no next day.
  if (year > 9999) return std::nullopt;
  return DateTimeFromFields(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                            static_cast<std::uint16_t>(day), 0, 0, 0);
}

std::optional<DateTime> NextDay(const YearlyDate& date, DateTime todayMidnight) {
  const int thisYear = FieldsFromDateTime(todayMidnight)->year;
  for (int year = thisYear; year <= thisYear + 1; ++year) {
    // Clamps to the month's length, for example 29 February gives 28 in 2025.
    const int day = std::min(
        date.day, DaysInMonth(static_cast<unsigned>(year), static_cast<unsigned>(date.month)));
    const std::optional<DateTime> candidate = Midnight(year, date.month, day);
    // The comparison includes today, so on its own day a yearly date is its own next day.
    if (candidate && *candidate >= todayMidnight) return candidate;
  }
  return std::nullopt;
}

std::optional<DateTime> NextDay(const YearlyLunarDate& date, DateTime todayMidnight) {
  const std::optional<LunarDate> today = LunarDateOfDay(todayMidnight);
  // Before the table its first year comes next; past it, both years fall short.
  const int year = today ? today->year : kLunarTableFirstYear;
  for (const int candidateYear : {year, year + 1}) {
    const int length = LunarMonthLength(candidateYear, date.month, false);
    // A length of 0 means the year lies outside the table, and then no later year is tried.
    if (length == 0) return std::nullopt;
    const std::optional<DateTime> candidate =
        DayOfLunarDate({candidateYear, date.month, false, std::min(date.day, length)});
    if (candidate && *candidate >= todayMidnight) return candidate;
  }
  return std::nullopt;
}

}  // namespace

std::optional<DateTime> StartOfDay(DateTime now) {
  const std::optional<DateTimeFields> fields = FieldsFromDateTime(now);
  if (!fields) return std::nullopt;
  // Dropping the time fields gives the same day's midnight.
  return Midnight(fields->year, fields->month, fields->day);
}

std::optional<DateTime> TargetDayFrom(const TargetDate& target, DateTime now) {
  if (const auto* once = std::get_if<OnceDate>(&target)) return once->day;
  const std::optional<DateTime> today = StartOfDay(now);
  if (!today) return std::nullopt;
  if (const auto* yearly = std::get_if<YearlyDate>(&target)) return NextDay(*yearly, *today);
  return NextDay(std::get<YearlyLunarDate>(target), *today);
}

}  // namespace pellomi
