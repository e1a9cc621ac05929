#pragma once
// The widget's options, from the command line and (but for --config and --help) from a settings
// file, named by the one table of option_table.h; each option with a value also as
// --option=value. Arguments arrive as UTF-16 (the program's name left out) and enter the program
// as GBK.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "commands/date_time.h"
#include "dates/count_wording.h"
#include "dates/date_choice.h"
#include "dates/date_set_keeper.h"
#include "dates/target_date.h"
#include "options/option_table.h"
#include "placement/placement.h"

namespace pellomi {

// Whether the widget steps aside while a full-screen program is in front of its monitor.
enum class FullscreenMode { kHide, kShow };

// What --startup asks of the Startup folder's shortcut.
enum class StartupShortcut { kWrite, kRemove };

inline constexpr std::int32_t kMaxScreenNumber = 16;
inline constexpr std::int32_t kMinEverySeconds = 3;
inline constexpr std::int32_t kMaxEverySeconds = 3600;
inline constexpr std::int32_t kDefaultEverySeconds = 10;
inline constexpr std::int32_t kMinSizePercent = 50;
inline constexpr std::int32_t kMaxSizePercent = 400;

// The settings file a start reads: the one beside the program unless --config names another or
// none.
struct ConfigChoice {
  bool none = false;    // --config=none
  std::u16string path;  // as given; relative to the current folder
  friend bool operator==(const ConfigChoice&, const ConfigChoice&) = default;
};

// Every option is optional so that a second start can tell which ones it names.
struct CountdownOptions {
  std::optional<TargetDate> target;          // none: the count without options
  std::optional<std::string> title;          // GBK; none keeps the product name
  std::optional<PlacementPreset> position;   // none: the top centre, check marks untouched
  std::optional<std::int32_t> screen;        // 1 to 16 from the left; none: the primary monitor
  std::optional<std::int32_t> sizePercent;   // 50 to 400; none: 100
  std::optional<FullscreenMode> fullscreen;  // none: kHide
  std::optional<std::uint8_t> alpha;         // a tray menu level, 50 to 250; none: as at start
  std::optional<bool> topmost;               // none: not always on top
  std::optional<StartupShortcut> startup;    // none: the Startup folder is left alone
  std::optional<std::uint32_t> textColour;   // COLORREF of both lines; none: red
  std::optional<std::uint32_t> plateColour;  // COLORREF of the plate; none: white
  std::optional<std::string> font;           // GBK typeface of both lines; none: 微软雅黑
  std::optional<Wording> before;             // the count line before the day; none: 还有{d}天
  std::optional<Wording> today;              // on the day; none: 就是今天
  std::optional<Wording> after;              // after a one-off date; none: 已过{d}天
  std::optional<bool> countToday;            // none: today is no day of the count
  // The dates numbered 2 to 9, at [number - 2], and their titles (GBK; none: the product name).
  std::array<std::optional<TargetDate>, kMaxDates - 1> moreTargets;
  std::array<std::optional<std::string>, kMaxDates - 1> moreTitles;
  std::optional<ShowMode> show;              // none: kRotate
  std::optional<std::int32_t> everySeconds;  // 3 to 3600; none: 10
  std::optional<ConfigChoice> config;        // command line only
  friend bool operator==(const CountdownOptions&, const CountdownOptions&) = default;
};

struct HelpRequest {};

// The message box names each in this order (command_line_win.cpp).
enum class OptionsProblem {
  kUnknownOption,
  kMissingValue,
  kBadDate,
  kLunarYearOutOfRange,
  kUnrepresentableTitle,
  kControlInTitle,
  kUnknownPosition,
  kBadScreen,
  kBadSize,
  kBadFullscreen,
  kBadTransparency,
  kBadSwitch,
  kBadColour,
  kBadFont,
  kControlInText,
  kUnrepresentableText,
  kBadPlaceholder,
  kBadShow,
  kBadEvery,
  kTitleWithoutDate,  // --titleN without its --targetN
  kNoFirstDate,       // --targetN without --target
};

// The first argument the program cannot use, as it was given.
struct OptionsRefusal {
  OptionsProblem problem = OptionsProblem::kUnknownOption;
  std::u16string argument;
};

using OptionsOutcome = std::variant<CountdownOptions, HelpRequest, OptionsRefusal>;

// Date `number` (1 to kMaxDates) and its title, whichever member holds them.
std::optional<TargetDate>& TargetOf(CountdownOptions& options, int number);
const std::optional<TargetDate>& TargetOf(const CountdownOptions& options, int number);
std::optional<std::string>& TitleOf(CountdownOptions& options, int number);
const std::optional<std::string>& TitleOf(const CountdownOptions& options, int number);

// The first numbered option that has no date to go with, as `--titleN` or `--targetN`, and the
// problem; none when every title has its date and a numbered date has the first one.
std::optional<std::pair<OptionsProblem, std::u16string>> UnmatchedDateOption(
    const CountdownOptions& options);

// The widget's dates in number order: the first (the count without options when there is no
// --target) and each numbered one that has a date, titled `untitled` where they name no title.
std::vector<ShownDate> ShownDatesOf(const CountdownOptions& options, const std::string& untitled);

// The words of the count line that the options ask for, the defaults where they name none.
CountWords CountWordsOf(const CountdownOptions& options);

// Takes one option's value (UTF-16, as written) into `options`; the problem when the option
// refuses it. The one parser of values, for the command line and the settings file alike.
// `number` picks the copy of a numbered option (target2 …).
std::optional<OptionsProblem> SetOptionValue(CountdownOptions& options, OptionId option,
                                             std::u16string_view value, GbkEncoder toGbk,
                                             int number = 1);

// Options in order; --help anywhere before a bad argument asks for the usage. Without arguments
// no target, title or place of the user's own.
OptionsOutcome ParseCountdownOptions(std::span<const std::u16string> args, GbkEncoder toGbk);

}  // namespace pellomi
