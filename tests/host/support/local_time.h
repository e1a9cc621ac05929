#pragma once
// What the count tests share: a local date and time as they write it, and a caption in UTF-8.
#include <string>

#include "commands/date_time.h"
#include "host/support/gbk_text.h"

namespace pellomi {

inline DateTime At(int y, int mo, int d, int h, int mi, int s) {
  return *DateTimeFromFields(y, mo, d, h, mi, s);
}

inline std::string Utf8(const std::string& gbk) {
  return ConvertText("UTF-8", "GBK", gbk).value();
}

}  // namespace pellomi
