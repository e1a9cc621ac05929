#pragma once
// Keeps the title and count line of a widget with one or more dates true while it runs: picks
// the date to show on each tick and hands out only the texts that changed, so that a label is
// written (and repainted) only when its text does.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "commands/date_time.h"
#include "dates/caption_keeper.h"
#include "dates/count_line.h"
#include "dates/count_wording.h"
#include "dates/date_choice.h"

namespace pellomi {

struct ShownDate {
  CountTarget target;
  std::string title;  // GBK
};

// What to write this time; none where the label already shows it.
struct DateTexts {
  std::optional<std::string> title;
  std::optional<std::string> count;
};

class DateSetKeeper {
 public:
  // `dates` in number order, at least one; the same words for each.
  DateSetKeeper(std::vector<ShownDate> dates, const CountWords& words, ShowMode mode,
                std::int32_t everySeconds);

  // `secondsShown`: the seconds since the dates were set, on a clock that the user's changes of
  // the date and time leave alone. Recount chooses and counts anew (a start, a change of clock);
  // RecountIfDue does only what the tick may have changed.
  DateTexts Recount(DateTime now, std::int64_t secondsShown);
  DateTexts RecountIfDue(DateTime now, std::int64_t secondsShown);

 private:
  std::size_t Choose(DateTime now, std::int64_t secondsShown, bool anew);
  DateTexts TextsOf(std::size_t index);

  std::vector<ShownDate> dates_;
  std::vector<CaptionKeeper> keepers_;  // one per date
  ShowMode mode_;
  std::int32_t everySeconds_;
  std::optional<DateTime> chosenOnDay_;  // kNext: the day the shown date was chosen on
  std::size_t chosen_ = 0;
  std::optional<std::string> title_;  // as last handed out
  std::optional<std::string> count_;
};

}  // namespace pellomi
