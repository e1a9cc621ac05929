#include "dates/countdown_caption.h"

#include <cmath>

#include "commands/text_to_date_time.h"
#include "dates/count_line.h"
#include "values/memory_service.h"

namespace pellomi {
std::optional<DateTime> CountdownTargetFromText(const char* text) {
  const DateTime parsed = TextToDateTime(text);
  if (parsed == kNoDateTime) return std::nullopt;
  // The integer part is the day, for negative values too; the time of day is dropped.
  return std::trunc(parsed);
}

DateTime DefaultCountdownTarget() {
  return *CountdownTargetFromText(kTargetDateText);
}

std::int32_t CountdownDayCount(DateTime now, DateTime target) {
  // Target first, now second: the days still to come.
  const double span = DateTimeInterval(target, now, kIntervalDays);
  return FloorWithTolerance(span);
}

char* BuildCountdownCaption(DateTime now, DateTime target) {
  // The default words never show the clock, so there is always a line.
  return CopyTextToBlock(CountLine(target, CountWords{}, now).value_or("").c_str());
}

}  // namespace pellomi
