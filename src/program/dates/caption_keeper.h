#pragma once
// Keeps the countdown caption true while the widget runs: through midnights, clock changes and
// sleep, without writing (and so repainting) the label when nothing changed; a line that shows
// the clock is counted every second.
#include <optional>
#include <string>

#include "commands/date_time.h"
#include "dates/count_line.h"
#include "dates/count_wording.h"
#include "dates/target_date.h"

namespace pellomi {

// Whether the count at `now` can differ from the count at `previous`. The count steps one second
// after each local midnight (00:00:00 exactly still counts like the day before), so it is the
// same over each span from 00:00:01 of one day through 00:00:00 of the next; only a move into
// another span, forwards or backwards, can change it.
bool CountMayHaveChanged(DateTime previous, DateTime now);

class CaptionKeeper {
 public:
  // The count without options, to a fixed midnight.
  explicit CaptionKeeper(DateTime target, CountWords words = {})
      : target_(target), words_(std::move(words)) {}
  // A date the user gave; its caption turns at 00:00:00, with the calendar day, or every second
  // when its words show the clock.
  explicit CaptionKeeper(const TargetDate& ownDate, CountWords words = {})
      : target_(ownDate), words_(std::move(words)) {}

  // Computes the caption for `now`; the text (GBK) when it differs from the one last handed
  // out, the first time always.
  std::optional<std::string> Recount(DateTime now);
  // The same, but only when the count may have changed since the last computation.
  std::optional<std::string> RecountIfDue(DateTime now);
  // The caption as last computed; empty before the first.
  const std::string& Shown() const { return shown_; }

 private:
  bool MayHaveChanged(DateTime previous, DateTime now) const;

  CountTarget target_;
  CountWords words_;
  std::optional<DateTime> countedAt_;
  std::string shown_;
};

}  // namespace pellomi
