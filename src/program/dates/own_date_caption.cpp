/*
 * Counts a date of the user's with freshly built default words through CountLine.
 */
#include "dates/own_date_caption.h"

#include "dates/count_line.h"

namespace pellomi {

std::optional<std::string> OwnDateCaption(const TargetDate& target, DateTime now) {
  return CountLine(target, CountWords{}, now);
}

}  // namespace pellomi
