#pragma once
// Which of a widget's dates shows at a moment: each in turn, or the one whose count comes next.
#include <cstddef>
#include <cstdint>
#include <span>

#include "commands/date_time.h"
#include "dates/count_line.h"

namespace pellomi {

enum class ShowMode { kRotate, kNext };

// In turn: `everySeconds` each, in the order given, from the moment the dates were set
// (`secondsShown` later).
std::size_t RotatingDate(std::size_t count, std::int64_t secondsShown, std::int32_t everySeconds);

// The next: the nearest of the dates whose day is today or later (a one-off date not yet past, a
// yearly one's next day), the first of them on a tie; a date stays through its day and gives way
// the next. When none is left, the one that passed last. 0 when `now` is outside the date range.
std::size_t NextDate(std::span<const CountTarget> dates, DateTime now);

}  // namespace pellomi
