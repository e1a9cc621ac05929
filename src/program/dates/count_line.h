#pragma once
// The one builder of the count line, for the count without options and for a date of the user's.
#include <optional>
#include <string>
#include <variant>

#include "commands/date_time.h"
#include "dates/count_wording.h"
#include "dates/target_date.h"

namespace pellomi {

// The fixed midnight of the count without options (its own rule, the `before` words only), or a
// date the user gave.
using CountTarget = std::variant<DateTime, TargetDate>;

// The line for `now` (GBK). A date of the user's shows `before` until its moment (the target's
// time of day, 00:00 without one) when that text shows the clock, else until its calendar day;
// `today` from then to the end of that day; `after` from the next day on. Texts without the clock
// count calendar days ({d} of `before` one more with countToday); texts with it count the time
// left (since, after the day). None when the target has no day on the day of `now` (a yearly
// lunar date past the table) or `now` is outside the date range.
std::optional<std::string> CountLine(const CountTarget& target, const CountWords& words,
                                     DateTime now);

// Whether a line shown for this target can change within a day, so it is counted every second.
bool CountLineTicks(const CountTarget& target, const CountWords& words);

}  // namespace pellomi
