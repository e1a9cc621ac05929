/*
 * Builds the countdown caption for a moment. To a fixed target it counts days, or floored days
 * plus the leftover clock when the wording shows the clock. To the user's own date it chooses
 * before, today or after wording by calendar days or, with clock wording, by seconds to the target
 * moment. Unreadable date fields give none.
 */
#include "dates/count_line.h"

#include <chrono>
#include <cmath>
#include <cstdint>

#include "dates/countdown_caption.h"

namespace pellomi {
namespace {

// Whole seconds since 1970-01-01 00:00:00 of the value's nearest second.
std::optional<std::int64_t> SecondsOf(DateTime value) {
  const std::optional<DateTimeFields> f = FieldsFromDateTime(value);
  if (!f) return std::nullopt;
  using namespace std::chrono;
  const sys_days day{year{f->year} / month{static_cast<unsigned>(f->month)} /
                     static_cast<unsigned>(f->day)};
  return std::int64_t{day.time_since_epoch().count()} * 86400 + f->hour * 3600 + f->minute * 60 +
         f->second;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  // C++ division truncates toward zero, so one is taken off when the signs differ and there is a
  // remainder: FloorDiv(-1, 86400) is -1, not 0.
  return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

std::optional<std::string> DefaultCountLine(DateTime target, const Wording& before, DateTime now) {
  if (!ShowsClock(before)) {
    return FillWording(before, {.days = CountdownDayCount(now, target)});
  }
  const std::optional<std::int64_t> from = SecondsOf(now);
  const std::optional<std::int64_t> to = SecondsOf(target);
  if (!from || !to) return std::nullopt;
  // Whole days as the count's own floor, the clock of what is left over.
  const std::int64_t left = *to - *from;
  // Example: 90000 s left gives 1 day and 3600 s; -3600 s gives day -1 and a remainder of 82800 s.
  const std::int64_t days = FloorDiv(left, 86400);
  CountFields fields = FieldsOfSeconds(left - days * 86400);
  fields.days = days;
  return FillWording(before, fields);
}

std::optional<std::string> OwnDateLine(const TargetDate& target, const CountWords& words,
                                       DateTime now) {
  const std::optional<DateTime> today = StartOfDay(now);
  const std::optional<DateTime> day = TargetDayFrom(target, now);
  if (!today || !day) return std::nullopt;
  const std::int64_t calendarDays = std::llround(LinearDays(*day) - LinearDays(*today));
  const auto* once = std::get_if<OnceDate>(&target);
  const std::optional<std::int64_t> dayStart = SecondsOf(*day);
  const std::optional<std::int64_t> nowSeconds = SecondsOf(now);
  if (!dayStart || !nowSeconds) return std::nullopt;
  // A once date counts to its own second of the day; other dates count to the start of their day.
  const std::int64_t moment = *dayStart + (once ? once->secondOfDay : 0);

  // With clock wording the before line lasts until the target moment; otherwise it lasts while the
  // target day is still ahead, and countToday adds one.
  if (ShowsClock(words.before) ? *nowSeconds < moment : calendarDays > 0) {
    if (ShowsClock(words.before))
      return FillWording(words.before, FieldsOfSeconds(moment - *nowSeconds));
    return FillWording(words.before, {.days = calendarDays + (words.countToday ? 1 : 0)});
  }
  if (calendarDays >= 0) return FillWording(words.today, {});
  if (ShowsClock(words.after))
    return FillWording(words.after, FieldsOfSeconds(*nowSeconds - moment));
  return FillWording(words.after, {.days = -calendarDays});
}

}  // namespace

std::optional<std::string> CountLine(const CountTarget& target, const CountWords& words,
                                     DateTime now) {
  if (const auto* fixed = std::get_if<DateTime>(&target)) {
    return DefaultCountLine(*fixed, words.before, now);
  }
  return OwnDateLine(std::get<TargetDate>(target), words, now);
}

// True when a wording in use shows the clock, so the caption changes every second; a fixed target
// uses only the before wording.
bool CountLineTicks(const CountTarget& target, const CountWords& words) {
  if (std::holds_alternative<DateTime>(target)) return ShowsClock(words.before);
  return ShowsClock(words.before) || ShowsClock(words.today) || ShowsClock(words.after);
}

}  // namespace pellomi
