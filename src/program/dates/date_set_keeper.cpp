/*
 * Builds one CaptionKeeper per date with the shared words. On each call, Choose picks an index,
 * that date's keeper recounts, and TextsOf compares the title and line with what was last handed
 * out. title_ and count_ therefore carry the labels' state across calls. Recount forces a fresh
 * choice, while RecountIfDue reuses a kNext choice for the rest of the day.
 */
#include "dates/date_set_keeper.h"

#include <utility>

#include "dates/target_date.h"

namespace pellomi {

DateSetKeeper::DateSetKeeper(std::vector<ShownDate> dates, const CountWords& words, ShowMode mode,
                             std::int32_t everySeconds)
    : dates_(std::move(dates)), mode_(mode), everySeconds_(everySeconds) {
  // keepers_ is built in the order of dates_, so one index serves both.
  keepers_.reserve(dates_.size());
  for (const ShownDate& date : dates_) {
    if (const auto* fixed = std::get_if<DateTime>(&date.target)) {
      keepers_.emplace_back(*fixed, words);
    } else {
      keepers_.emplace_back(std::get<TargetDate>(date.target), words);
    }
  }
}

std::size_t DateSetKeeper::Choose(DateTime now, std::int64_t secondsShown, bool anew) {
  // With fewer than two dates there is no choice to make.
  if (dates_.size() < 2) return 0;
  if (mode_ == ShowMode::kRotate) return RotatingDate(dates_.size(), secondsShown, everySeconds_);
  // The next date can only change with the calendar day.
  const std::optional<DateTime> today = StartOfDay(now);
  // The choice is made again when forced, on the first call, or when the calendar day differs from
  // the one it was made on.
  if (anew || !chosenOnDay_ || today != chosenOnDay_) {
    std::vector<CountTarget> targets;
    targets.reserve(dates_.size());
    for (const ShownDate& date : dates_) targets.push_back(date.target);
    chosen_ = NextDate(targets, now);
    chosenOnDay_ = today;
  }
  return chosen_;
}

DateTexts DateSetKeeper::TextsOf(std::size_t index) {
  DateTexts texts;
  // The chained assignment records the title and hands it out only when it differs from the last
  // one.
  if (title_ != dates_[index].title) title_ = texts.title = dates_[index].title;
  // A date with no count yet (past the lunar table) leaves the line as it is.
  const std::string& count = keepers_[index].Shown();
  if (!count.empty() && count_ != count) count_ = texts.count = count;
  return texts;
}

DateTexts DateSetKeeper::Recount(DateTime now, std::int64_t secondsShown) {
  const std::size_t index = Choose(now, secondsShown, true);
  keepers_[index].Recount(now);
  return TextsOf(index);
}

DateTexts DateSetKeeper::RecountIfDue(DateTime now, std::int64_t secondsShown) {
  const std::size_t index = Choose(now, secondsShown, false);
  keepers_[index].RecountIfDue(now);
  return TextsOf(index);
}

}  // namespace pellomi
