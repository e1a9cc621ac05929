// The usage that --help shows: every option of the one table named in it, and its window's fit.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "host/support/gbk_text.h"
#include "options/usage_text.h"
#include "options/usage_window_fit.h"

namespace pellomi {
namespace {

TEST(UsageTest, NamesEveryOptionOfTheTable) {
  const std::optional<std::string> usage = ConvertText("UTF-8", "GBK", UsageText());
  ASSERT_TRUE(usage) << "the usage is not GBK throughout";
  for (const OptionName& option : kOptionNames) {
    const std::string name = "--" + Utf8Of(option.name);
    // As a word: --size must not be found only inside --sizes.
    bool named = false;
    for (std::size_t at = usage->find(name); at != std::string::npos && !named;
         at = usage->find(name, at + 1)) {
      const char next = at + name.size() < usage->size() ? (*usage)[at + name.size()] : ' ';
      named = !(next >= 'a' && next <= 'z') && next != '-';
    }
    EXPECT_TRUE(named) << name << " is missing from the usage";
  }
}

TEST(UsageTest, WindowFitsItsWorkAreaAndShowsAtMostThirtyLines) {
  // A 100 % display (the usage's length and a short text) and a 150 % one.
  const UsageWindowMetrics at96{330, 16, 36, 37, 8, 10, 36, 8, 30};
  UsageWindowMetrics shortText = at96;
  shortText.lineCount = 5;
  const UsageWindowMetrics at144{495, 24, 36, 56, 12, 15, 54, 12, 45};
  const ScreenRect laptop{0, 0, 1366, 728};  // 1366 x 768 less a 40-pixel taskbar
  struct Case {
    UsageWindowMetrics metrics;
    ScreenRect work;
    ScreenRect window;
  } cases[] = {
      // 30 of 36 lines: 30 + 3 x 10 + 36 + 8 + 30 x 16 high, whatever the screen's height.
      {at96, laptop, {485, 72, 395, 584}},
      {at96, {0, 0, 2560, 1400}, {1082, 408, 395, 584}},
      {shortText, laptop, {485, 272, 395, 184}},
      // 876 pixels asked for: nine tenths of the work area's 728.
      {at144, laptop, {386, 36, 593, 655}},
      // A monitor left of the primary.
      {at96, {-1280, 0, 1280, 984}, {-838, 200, 395, 584}},
      // Wider than the work area allows: nine tenths of it, the text wraps.
      {at144, {0, 0, 600, 728}, {30, 36, 540, 655}},
  };
  for (const Case& c : cases) {
    const ScreenRect window = FitUsageWindow(c.metrics, c.work);
    EXPECT_EQ(window, c.window) << window.left << "," << window.top << " " << window.width << "x"
                                << window.height;
    EXPECT_GE(window.left, c.work.left);
    EXPECT_GE(window.top, c.work.top);
    EXPECT_LE(window.left + window.width, c.work.left + c.work.width);
    EXPECT_LE(window.top + window.height, c.work.top + c.work.height);
  }
}

}  // namespace
}  // namespace pellomi
