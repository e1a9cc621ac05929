// When the running widget must count again.
#include <gtest/gtest.h>

#include <vector>

#include "dates/caption_keeper.h"
#include "dates/countdown_caption.h"
#include "host/support/local_time.h"

namespace pellomi {
namespace {

// The table pins the midnight rule: arriving exactly at 00:00:00 going forward is no change, while
// leaving it, crossing it, or being set back onto it counts as one.
TEST(CountMayHaveChanged, DayChangeRule) {
  struct Case {
    const char* what;
    DateTime previous, now;
    bool changed;
  } cases[] = {
      {"a second within the day", At(2024, 6, 3, 10, 0, 0), At(2024, 6, 3, 10, 0, 1), false},
      {"onto midnight exactly", At(2024, 6, 3, 23, 59, 59), At(2024, 6, 4, 0, 0, 0), false},
      {"off midnight exactly", At(2024, 6, 4, 0, 0, 0), At(2024, 6, 4, 0, 0, 1), true},
      {"over midnight", At(2024, 6, 3, 23, 59, 59), At(2024, 6, 4, 0, 0, 1), true},
      {"clock set days ahead", At(2024, 6, 3, 12, 0, 0), At(2024, 6, 6, 12, 0, 0), true},
      {"clock set a day back", At(2024, 6, 3, 12, 0, 0), At(2024, 6, 2, 18, 0, 0), true},
      {"clock set back within the day", At(2024, 6, 3, 12, 0, 0), At(2024, 6, 3, 0, 0, 1), false},
      {"clock set back onto midnight", At(2024, 6, 3, 0, 0, 1), At(2024, 6, 3, 0, 0, 0), true},
      {"before 1899-12-30", At(1899, 12, 29, 6, 0, 0), At(1899, 12, 29, 18, 0, 0), false},
      {"into 1899-12-30", At(1899, 12, 29, 18, 0, 0), At(1899, 12, 30, 0, 0, 1), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CountMayHaveChanged(c.previous, c.now), c.changed) << c.what;
  }
}

// Rather than fixed answers, the predicate is checked against CountdownDayCount itself: it must be
// true exactly when the two instants give different counts.
TEST(CountMayHaveChanged, HoldsExactlyWhenTheCountDiffers) {
  // Instants around a few midnights, on both sides of day 0, against targets on both sides.
  std::vector<DateTime> instants;
  for (DateTime day :
       {At(2024, 6, 5, 0, 0, 0), At(2024, 6, 6, 0, 0, 0), At(2024, 6, 7, 0, 0, 0),
        At(1899, 12, 28, 0, 0, 0), At(1899, 12, 29, 0, 0, 0), At(1899, 12, 30, 0, 0, 0)}) {
    // Offsets in seconds hug both midnights (0 to 2 after, 86398 and 86399 before) plus noon;
    // 86399 becomes 23:59:59 through the divisions below.
    for (int s : {0, 1, 2, 43200, 86398, 86399}) {
      const auto f = FieldsFromDateTime(day);
      instants.push_back(At(f->year, f->month, f->day, s / 3600, s / 60 % 60, s % 60));
    }
  }
  // One target is positive and one negative, so targets lie on both sides of day 0.
  for (DateTime target : {45450.0, -3.0}) {
    for (DateTime a : instants) {
      for (DateTime b : instants) {
        const bool differs = CountdownDayCount(a, target) != CountdownDayCount(b, target);
        // 36 instants in ordered pairs give 1296 checks per target; ASSERT stops at the first
        // mismatch instead of reporting a flood.
        ASSERT_EQ(CountMayHaveChanged(a, b), differs) << a << " -> " << b << " target " << target;
      }
    }
  }
}

}  // namespace
}  // namespace pellomi
