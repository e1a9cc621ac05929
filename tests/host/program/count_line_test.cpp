// The words of the count line and the one builder of that line: placeholders and braces, the
// clock around the target's moment and midnight, today counted as a day.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

#include "dates/caption_keeper.h"
#include "dates/count_line.h"
#include "host/support/gbk_text.h"
#include "host/support/local_time.h"

namespace pellomi {
namespace {

Wording Words(std::u16string_view text) {
  return std::get<Wording>(ParseWording(text, IconvGbk));
}

TEST(CountWording, FillsPlaceholdersAndRefusesWhatItCannotShow) {
  const struct {
    std::u16string text;
    std::string filled;  // with 178 days, 3:04:05; or the refusal
  } cases[] = {
      {u"距离高考还有{d}天", "距离高考还有178天"},
      {u"{d}", "178"},
      {u"还有{d}天{h}时{m}分{s}秒", "还有178天03时04分05秒"},
      {u"{{d}} {{}}", "{d} {}"},
      {u"亄{d}亄", "亄178亄"},  // GBK 81 7B: a brace byte inside a character
      {u"", ""},
      {u"{D}", "bad brace"},
      {u"{x}", "bad brace"},
      {u"{d", "bad brace"},
      {u"a}b", "bad brace"},
      {u"{}", "bad brace"},
      {u"{{d}", "bad brace"},
      {u"还有\n{d}天", "control"},
      {u"\t{d}", "control"},
      {u"a\u0085", "control"},
      {u"还有{d}天🎉", "unrepresentable"},
  };
  for (const auto& c : cases) {
    const std::variant<Wording, WordingProblem> parsed = ParseWording(c.text, IconvGbk);
    std::string outcome;
    if (const auto* wording = std::get_if<Wording>(&parsed)) {
      outcome = Utf8(FillWording(*wording, {178, 3, 4, 5}));
    } else {
      const char* problems[] = {"control", "unrepresentable", "bad brace"};
      outcome = problems[static_cast<int>(std::get<WordingProblem>(parsed))];
    }
    EXPECT_EQ(outcome, c.filled) << Utf8Of(c.text);
  }
}

TEST(CountLine, CountsDaysOrTheClockToTheMomentAndTodayWhenAsked) {
  // The moment is the target's time of day; a time that is none stays refused.
  EXPECT_EQ(std::get<TargetDate>(ParseTargetDate("2027/06/07 09:00")),
            TargetDate(OnceDate{At(2027, 6, 7, 0, 0, 0), 9 * 3600}));
  EXPECT_TRUE(std::holds_alternative<TargetDateProblem>(ParseTargetDate("2027/06/07 24:00")));
  EXPECT_TRUE(std::holds_alternative<TargetDateProblem>(ParseTargetDate("2027/06/07 09:60")));
  const TargetDate exam = OnceDate{At(2027, 6, 7, 0, 0, 0), 9 * 3600};  // 2027/06/07 09:00
  const TargetDate midnight = OnceDate{At(2027, 6, 7, 0, 0, 0)};
  CountWords days;
  CountWords clock;
  clock.before = Words(u"还有{d}天{h}:{m}:{s}");
  clock.after = Words(u"已过{d}天{h}:{m}:{s}");
  CountWords countToday;
  countToday.countToday = true;
  CountWords clockCountingToday = clock;
  clockCountingToday.countToday = true;
  CountWords own;
  own.before = Words(u"距离高考还有{d}天");
  own.today = Words(u"考试加油");
  own.after = Words(u"{d}");
  const DateTime defaultTarget = At(2024, 6, 7, 0, 0, 0);
  const struct {
    CountTarget target;
    const CountWords& words;
    DateTime now;
    const char* line;
  } cases[] = {
      // calendar days whatever the time of day the target names
      {exam, days, At(2027, 6, 6, 23, 59, 59), "还有1天"},
      {exam, days, At(2027, 6, 7, 0, 0, 0), "就是今天"},
      {exam, own, At(2026, 12, 11, 8, 0, 0), "距离高考还有178天"},
      {exam, own, At(2027, 6, 7, 8, 0, 0), "考试加油"},
      {exam, own, At(2027, 6, 9, 8, 0, 0), "2"},
      // the clock counts to the moment: before it, from it to the day's end, then since it
      {exam, clock, At(2027, 6, 5, 9, 0, 0), "还有2天00:00:00"},
      {exam, clock, At(2027, 6, 6, 23, 59, 59), "还有0天09:00:01"},
      {exam, clock, At(2027, 6, 7, 0, 0, 0), "还有0天09:00:00"},
      {exam, clock, At(2027, 6, 7, 8, 59, 59), "还有0天00:00:01"},
      {exam, clock, At(2027, 6, 7, 9, 0, 0), "就是今天"},
      {exam, clock, At(2027, 6, 7, 23, 59, 59), "就是今天"},
      {exam, clock, At(2027, 6, 8, 0, 0, 0), "已过0天15:00:00"},
      {midnight, clock, At(2027, 6, 6, 23, 59, 59), "还有0天00:00:01"},
      {midnight, clock, At(2027, 6, 7, 0, 0, 0), "就是今天"},
      {YearlyDate{1, 1}, clock, At(2027, 12, 30, 12, 30, 5), "还有1天11:29:55"},
      // today counted as a day: before the day only, never for the clock or the default count
      {exam, countToday, At(2027, 6, 6, 23, 59, 59), "还有2天"},
      {exam, countToday, At(2027, 6, 7, 0, 0, 0), "就是今天"},
      {exam, countToday, At(2027, 6, 8, 0, 0, 1), "已过1天"},
      {YearlyDate{6, 7}, countToday, At(2027, 6, 8, 0, 0, 1), "还有366天"},
      {exam, clockCountingToday, At(2027, 6, 6, 9, 0, 0), "还有1天00:00:00"},
      {defaultTarget, countToday, At(2024, 6, 6, 0, 0, 1), "还有0天"},
      // the count without a target keeps its floor of whole days, now with the clock's rest
      {defaultTarget, own, At(2024, 6, 5, 12, 0, 0), "距离高考还有1天"},
      {defaultTarget, clock, At(2024, 6, 5, 12, 0, 0), "还有1天12:00:00"},
      {defaultTarget, clock, At(2024, 6, 7, 0, 0, 1), "还有-1天23:59:59"},
      {defaultTarget, clock, At(2026, 12, 13, 7, 30, 0), "还有-920天16:30:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8(CountLine(c.target, c.words, c.now).value_or("none")), c.line) << "at " << c.now;
  }
}

TEST(CountLine, KeeperCountsEverySecondOnlyForTheClock) {
  const TargetDate exam = OnceDate{At(2027, 6, 7, 0, 0, 0), 9 * 3600};
  CountWords clock;
  clock.before = Words(u"{h}{m}{s}");
  CaptionKeeper ticking(exam, clock);
  CaptionKeeper daily(exam, CountWords{});
  EXPECT_TRUE(ticking.RecountIfDue(At(2027, 6, 7, 8, 0, 0)));
  EXPECT_TRUE(daily.RecountIfDue(At(2027, 6, 7, 8, 0, 0)));
  EXPECT_EQ(Utf8(ticking.RecountIfDue(At(2027, 6, 7, 8, 0, 1)).value_or("")), "005959");
  EXPECT_EQ(daily.RecountIfDue(At(2027, 6, 7, 8, 0, 1)), std::nullopt);
  EXPECT_EQ(ticking.RecountIfDue(At(2027, 6, 7, 8, 0, 1)), std::nullopt);  // nothing new
}

}  // namespace
}  // namespace pellomi
