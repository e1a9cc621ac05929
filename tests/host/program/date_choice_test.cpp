// Which of several dates a widget shows, and that it writes a label only when its text changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dates/date_choice.h"
#include "dates/date_set_keeper.h"

namespace pellomi {
namespace {

// The fields must form a valid date, because the optional from DateTimeFromFields is dereferenced
// unchecked. The time defaults to noon so that a "now" falls inside its day.
DateTime At(int y, int mo, int d, int h = 12, int mi = 0) {
  return *DateTimeFromFields(y, mo, d, h, mi, 0);
}

// A one-off sits at its day's midnight; secondOfDay adds a time within the day, for example 10 *
// 3600 for 10:00.
CountTarget Once(int y, int mo, int d, int secondOfDay = 0) {
  return TargetDate(OnceDate{At(y, mo, d, 0), secondOfDay});
}
CountTarget Yearly(int mo, int d) {
  return TargetDate(YearlyDate{mo, d});
}
CountTarget Lunar(int mo, int d) {
  return TargetDate(YearlyLunarDate{mo, d});
}

TEST(DateChoice, WhichDateShows) {
  const std::vector<CountTarget> mixed = {Once(2027, 6, 7), Once(2027, 3, 1), Yearly(12, 25)};
  const std::vector<CountTarget> allOnce = {Once(2027, 3, 1), Once(2027, 6, 7),
                                            Once(2027, 6, 7, 10 * 3600)};
  const std::vector<CountTarget> lunar = {Once(2027, 10, 1), Lunar(8, 15)};  // 中秋 2027: 9/15
  // All three dates fall on one day, so the tie goes to the earliest in the list.
  const std::vector<CountTarget> oneDay = {Once(2027, 6, 7), Yearly(6, 7), Once(2027, 6, 7)};
  const struct {
    const char* what;
    const std::vector<CountTarget>& dates;
    DateTime now;
    std::size_t shown;
  } cases[] = {
      {"the nearest ahead, not the first", mixed, At(2027, 2, 1), 1},
      {"stays through its day", mixed, At(2027, 3, 1, 23, 59), 1},
      {"gives way the next day", mixed, At(2027, 3, 2, 0, 0), 0},
      {"the last one-off on its day", mixed, At(2027, 6, 7), 0},
      {"then the yearly one", mixed, At(2027, 6, 8), 2},
      {"a yearly date comes back", mixed, At(2027, 12, 26), 2},
      {"all passed: the last to pass", allOnce, At(2027, 7, 1), 2},
      {"all passed, a year on", allOnce, At(2028, 7, 1), 2},
      {"a day's time is no reason to give way", allOnce, At(2027, 6, 7, 11, 0), 1},
      {"the lunar date ahead", lunar, At(2027, 9, 1), 1},
      {"on the lunar date", lunar, At(2027, 9, 15, 20, 0), 1},
      {"after it, the one-off", lunar, At(2027, 9, 16), 0},
      {"the lunar date's next year", lunar, At(2027, 10, 2), 1},
      {"several on one day: the first", oneDay, At(2027, 6, 7), 0},
      {"the next day only the yearly one", oneDay, At(2027, 6, 8), 1},
      {"the day before them", oneDay, At(2027, 6, 6, 23, 59), 0},
  };
  // NextDate returns the index of the nearest date not yet past its whole day, regardless of the
  // time of day. Once every date has passed, it returns the one that passed last.
  for (const auto& c : cases) {
    EXPECT_EQ(NextDate(c.dates, c.now), c.shown) << c.what;
  }

  const struct {
    std::size_t count;
    std::int64_t seconds;
    std::int32_t every;
    std::size_t shown;
  } turns[] = {
      {3, 0, 10, 0},  {3, 9, 10, 0}, {3, 10, 10, 1},  {3, 29, 10, 2},
      {3, 30, 10, 0}, {2, 7, 3, 0},  {1, 3601, 3, 0},
  };
  // The results match (seconds / every) % count: 29 s at every 10 s over 3 dates gives 2, 30 s
  // gives 0, and 7 s at every 3 s over 2 dates gives 2 % 2, which is 0.
  for (const auto& t : turns) {
    EXPECT_EQ(RotatingDate(t.count, t.seconds, t.every), t.shown)
        << t.count << " dates, " << t.seconds << " s, every " << t.every;
  }
}

// Recount gives both texts, while RecountIfDue gives only the parts that changed and prints "-"
// for the others. The second argument is the elapsed seconds that drive the three-second rotation.
TEST(DateSetKeeper, HandsOutOnlyWhatChanged) {
  DateSetKeeper keeper({{Once(2027, 6, 7), "A"}, {Once(2027, 6, 1), "B"}}, CountWords{},
                       ShowMode::kRotate, 3);
  const auto texts = [](const DateTexts& t) {
    return t.title.value_or("-") + "|" + t.count.value_or("-");
  };
  const DateTime day = At(2027, 5, 31);
  // 还有7天, 还有1天 in GBK.
  EXPECT_EQ(texts(keeper.Recount(day, 0)),
            "A|\xBB\xB9\xD3\xD0"
            "7\xCC\xEC");
  // Adding 1/86400.0 moves a DateTime by one second. At 2 s the rotation has not yet turned, so
  // nothing is written.
  EXPECT_EQ(texts(keeper.RecountIfDue(day + 1 / 86400.0, 2)), "-|-");
  EXPECT_EQ(texts(keeper.RecountIfDue(day + 3 / 86400.0, 3)),
            "B|\xBB\xB9\xD3\xD0"
            "1\xCC\xEC");
  EXPECT_EQ(texts(keeper.RecountIfDue(day + 6 / 86400.0, 6)),
            "A|\xBB\xB9\xD3\xD0"
            "7\xCC\xEC");
  // Two dates with one title and count: nothing to write on the turn.
  DateSetKeeper same({{Once(2027, 6, 7), "A"}, {Yearly(6, 7), "A"}}, CountWords{},
                     ShowMode::kRotate, 3);
  EXPECT_EQ(texts(same.Recount(day, 0)),
            "A|\xBB\xB9\xD3\xD0"
            "7\xCC\xEC");
  // When a turn lands on a date with the same title and count, both fields come back empty.
  EXPECT_EQ(texts(same.RecountIfDue(day, 3)), "-|-");
  // The next date moves on with the day.
  DateSetKeeper next({{Once(2027, 6, 7), "A"}, {Once(2027, 6, 1), "B"}}, CountWords{},
                     ShowMode::kNext, 3);
  EXPECT_EQ(texts(next.Recount(At(2027, 6, 1), 0)), "B|\xBE\xCD\xCA\xC7\xBD\xF1\xCC\xEC");
  // In kNext mode the seconds argument of 99 plays no part; only the new day moves the display on
  // to A.
  EXPECT_EQ(texts(next.RecountIfDue(At(2027, 6, 2), 99)),
            "A|\xBB\xB9\xD3\xD0"
            "5\xCC\xEC");
}

}  // namespace
}  // namespace pellomi
