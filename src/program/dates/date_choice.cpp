#include "dates/date_choice.h"

#include <optional>

#include "dates/target_date.h"

namespace pellomi {
namespace {

struct DateMoment {
  double day = 0;      // linear days of the date's day
  double seconds = 0;  // its time of day: of two one-off dates on one day the later passes last
};

// The day the date's count refers to on the day of `now`.
std::optional<DateMoment> MomentFrom(const CountTarget& target, DateTime now) {
  if (const auto* fixed = std::get_if<DateTime>(&target)) return DateMoment{LinearDays(*fixed)};
  const TargetDate& date = std::get<TargetDate>(target);
  const std::optional<DateTime> day = TargetDayFrom(date, now);
  if (!day) return std::nullopt;
  const auto* once = std::get_if<OnceDate>(&date);
  return DateMoment{LinearDays(*day), once ? static_cast<double>(once->secondOfDay) : 0.0};
}

}  // namespace

std::size_t RotatingDate(std::size_t count, std::int64_t secondsShown, std::int32_t everySeconds) {
  if (count == 0 || everySeconds <= 0 || secondsShown < 0) return 0;
  return static_cast<std::size_t>(secondsShown / everySeconds) % count;
}

std::size_t NextDate(std::span<const CountTarget> dates, DateTime now) {
  const std::optional<DateTime> todayStart = StartOfDay(now);
  if (!todayStart) return 0;
  const double today = LinearDays(*todayStart);
  std::optional<std::size_t> next;
  std::optional<std::size_t> lastPassed;
  DateMoment nextMoment;
  DateMoment lastMoment;
  for (std::size_t i = 0; i < dates.size(); ++i) {
    const std::optional<DateMoment> moment = MomentFrom(dates[i], now);
    if (!moment) continue;
    if (moment->day >= today) {
      if (!next || moment->day < nextMoment.day) {
        next = i;
        nextMoment = *moment;
      }
    } else if (!lastPassed || moment->day > lastMoment.day ||
               (moment->day == lastMoment.day && moment->seconds > lastMoment.seconds)) {
      lastPassed = i;
      lastMoment = *moment;
    }
  }
  return next.value_or(lastPassed.value_or(0));
}

}  // namespace pellomi
