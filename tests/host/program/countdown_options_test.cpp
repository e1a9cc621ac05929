// The command line: each option, every refusal, and no arguments at all.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "host/support/gbk_text.h"
#include "options/colour_value.h"
#include "options/countdown_options.h"
#include "options/options_texts.h"

namespace pellomi {
namespace {

// The outcome in words (UTF-8), so that the table can say what it expects.
std::string Describe(const OptionsOutcome& outcome) {
  // Describe flattens the variant outcome into one line: "help" for a help request, "<problem>:
  // <argument>" for a refusal, and otherwise the first date (or "default") followed by each option
  // that was set, in a fixed order. Because an unset option adds nothing, each expected string in
  // the table states exactly which fields the parse filled and which it left empty.
  if (std::holds_alternative<HelpRequest>(outcome)) return "help";
  if (const auto* refusal = std::get_if<OptionsRefusal>(&outcome)) {
    // The names are picked by the refusal's problem enumerator cast to int, so their order has to
    // follow the enumeration. A problem added there without a name inserted at the same place here
    // would make every later refusal print under the wrong name.
    const char* problems[] = {"unknown",
                              "missing value",
                              "bad date",
                              "lunar year out of range",
                              "unrepresentable title",
                              "control in title",
                              "unknown position",
                              "bad screen",
                              "bad size",
                              "bad fullscreen",
                              "bad transparency",
                              "bad switch",
                              "bad colour",
                              "bad font",
                              "control in text",
                              "unrepresentable text",
                              "bad placeholder",
                              "bad show",
                              "bad every",
                              "title without date",
                              "no first date"};
    // The refused argument comes back as it was given and is turned into UTF-8 for the comparison,
    // so refusing "--target 6/31" reads "bad date: 6/31".
    return std::string(problems[static_cast<int>(refusal->problem)]) + ": " +
           Utf8Of(refusal->argument);
  }
  // By this point the outcome is neither help nor a refusal, so it must hold options; std::get
  // would throw and fail the test if it held anything else.
  const auto& options = std::get<CountdownOptions>(outcome);
  // Each of the three kinds of target prints in its own form. A one-off prints as its day number,
  // so 2027-06-07 reads 46545. A Gregorian or lunar yearly date prints as month/day, so 农历闰四月初八
  // and 农历四月初八 both read "lunar 4/8".
  const auto date = [](const TargetDate& target) {
    if (const auto* once = std::get_if<OnceDate>(&target)) {
      // The cast to long prints the day as a whole number, so "2027/06/07 18:30" reads the same
      // 46545 as the bare date.
      return "once " + std::to_string(static_cast<long>(once->day));
    }
    if (const auto* yearly = std::get_if<YearlyDate>(&target)) {
      return "yearly " + std::to_string(yearly->month) + "/" + std::to_string(yearly->day);
    }
    const auto& lunar = std::get<YearlyLunarDate>(target);
    return "lunar " + std::to_string(lunar.month) + "/" + std::to_string(lunar.day);
  };
  // Without any --target the line starts with "default", and every other option is appended after
  // it.
  std::string text = options.target ? date(*options.target) : "default";
  if (options.title)
    text += ", title [" + ConvertText("UTF-8", "GBK", *options.title).value() + "]";
  // Only dates 2 up to kMaxDates are read by number here; date 1 is the plain target and title
  // above. A number whose date and title are both unset adds nothing, so "--target4=元旦 --title4
  // 新年" yields ", 4: yearly 1/1, title4 [新年]" with no entries for 2 or 3.
  for (int number = 2; number <= kMaxDates; ++number) {
    if (const auto& target = TargetOf(options, number)) {
      text += ", " + std::to_string(number) + ": " + date(*target);
    }
    if (const auto& title = TitleOf(options, number)) {
      text += ", title" + std::to_string(number) + " [" +
              ConvertText("UTF-8", "GBK", *title).value() + "]";
    }
  }
  // The show mode is optional and has two values, so any set mode other than kNext prints as
  // rotate.
  if (options.show) text += options.show == ShowMode::kNext ? ", next" : ", rotate";
  if (options.everySeconds) text += ", every " + std::to_string(*options.everySeconds);
  // The position enumerator prints as its integer, 0 for top-left through 5 for bottom-right,
  // which lets the Chinese menu names and their English forms share one expectation.
  if (options.position) text += ", place " + std::to_string(static_cast<int>(*options.position));
  if (options.screen) text += ", screen " + std::to_string(*options.screen);
  if (options.sizePercent) text += ", size " + std::to_string(*options.sizePercent);
  if (options.fullscreen) {
    text += options.fullscreen == FullscreenMode::kShow ? ", fullscreen show" : ", fullscreen hide";
  }
  // Transparency is printed as the accepted level with any "%" dropped, so "--transparency 150%"
  // reads "alpha 150".
  if (options.alpha) text += ", alpha " + std::to_string(*options.alpha);
  if (options.topmost) text += *options.topmost ? ", topmost" : ", not topmost";
  // The settings file is either the word none or a path; "--config=none" sets the none flag rather
  // than a file called none.
  if (options.config)
    text += ", config [" +
            (options.config->none ? std::string("none") : Utf8Of(options.config->path)) + "]";
  if (options.startup) {
    text += options.startup == StartupShortcut::kWrite ? ", startup" : ", startup off";
  }
  // "%06X" pads to six upper-case digits, and the nine-byte buffer holds up to eight digits plus
  // the terminator. Since colours are kept as 0x00BBGGRR, "#1e90FF" prints FF901E.
  const auto hex = [](std::uint32_t colour) {
    char digits[9];
    std::snprintf(digits, sizeof digits, "%06X", colour);
    return std::string(digits);
  };
  if (options.textColour) text += ", colour " + hex(*options.textColour);
  if (options.plateColour) text += ", plate " + hex(*options.plateColour);
  if (options.font) text += ", font [" + ConvertText("UTF-8", "GBK", *options.font).value() + "]";
  // CountWordsOf gathers the wording for before, on and after the day, but only the options
  // actually given are printed below.
  const CountWords words = CountWordsOf(options);
  // FillWording is given the fixed numbers 7, 8, 9 and 10, so every placeholder becomes a visible
  // number. "{d}" becomes 7, and "{h}:{m}:{s}" becomes "08:09:10", which shows that hours, minutes
  // and seconds are padded to two digits.
  const auto filled = [](const Wording& wording) {
    return ConvertText("UTF-8", "GBK", FillWording(wording, {7, 8, 9, 10})).value();
  };
  if (options.before) text += ", before [" + filled(words.before) + "]";
  if (options.today) text += ", today [" + filled(words.today) + "]";
  if (options.after) text += ", after [" + filled(words.after) + "]";
  // countToday has three states: unset prints nothing, true prints "count today", and false prints
  // "not today".
  if (options.countToday) text += *options.countToday ? ", count today" : ", not today";
  return text;
}

// Each case pairs an argument list with the text Describe should give for it. This covers accepted
// values, every kind of refusal, later repeats overriding earlier ones (the last --target or
// --position wins), and an unknown argument taking precedence over a help flag that comes after
// it.
TEST(CountdownOptions, ParsesOrRefusesEachCommandLine) {
  // 46545 is 2027-06-07.
  const struct {
    std::vector<std::u16string> args;
    std::string expected;
  } cases[] = {
      {{}, "default"},
      {{u"--target", u"2027/06/07"}, "once 46545"},
      {{u"--target", u"2027-6-7"}, "once 46545"},
      {{u"--target", u"2027年6月7日"}, "once 46545"},
      {{u"--target", u"２０２７／０６／０７"}, "once 46545"},
      {{u"--target", u"2027/06/07 18:30"}, "once 46545"},  // the day's midnight
      {{u"--target", u"2024/02/29", u"--target", u"2027/06/07"}, "once 46545"},
      // every year: a month and day without a year; lunar dates and festivals
      {{u"--target", u"6/7"}, "yearly 6/7"},
      {{u"--target", u"06-07"}, "yearly 6/7"},
      {{u"--target", u"6月7日"}, "yearly 6/7"},
      {{u"--target=２月２９日"}, "yearly 2/29"},
      {{u"--target", u"元旦"}, "yearly 1/1"},
      {{u"--target", u"农历八月十五"}, "lunar 8/15"},
      {{u"--target", u"农历闰四月初八"}, "lunar 4/8"},  // yearly: the ordinary month
      {{u"--target", u"农历冬月廿九"}, "lunar 11/29"},
      {{u"--target", u"农历十二月三十"}, "lunar 12/30"},
      {{u"--target", u"除夕"}, "lunar 12/30"},
      {{u"--target", u"中秋"}, "lunar 8/15"},
      {{u"--target", u"农历２０２７年正月初一"}, "once 46424"},  // 春节 2027: 6 February
      {{u"--target", u"6/31"}, "bad date: 6/31"},
      {{u"--target", u"6月7"}, "bad date: 6月7"},
      {{u"--target", u"6/7-1"}, "bad date: 6/7-1"},
      {{u"--target", u"农历十三月初一"}, "bad date: 农历十三月初一"},
      {{u"--target", u"农历正月初十一"}, "bad date: 农历正月初十一"},
      {{u"--target", u"农历2027年三月三十"}, "bad date: 农历2027年三月三十"},  // 29 days
      {{u"--target", u"农历2027年闰四月初一"}, "bad date: 农历2027年闰四月初一"},
      {{u"--target", u"农历1900年正月初一"}, "lunar year out of range: 农历1900年正月初一"},
      {{u"--target", u"农历2101年正月初一"}, "lunar year out of range: 农历2101年正月初一"},
      {{u"--title", u"My \"big\" day "}, "default, title [My \"big\" day ]"},
      {{u"--title", u"我的 生日", u"--target", u"2027/6/7"}, "once 46545, title [我的 生日]"},
      {{u"--title", u""}, "default, title []"},
      {{u"--help"}, "help"},
      {{u"-h"}, "help"},
      {{u"--target", u"2027/06/07", u"/?"}, "help"},
      {{u"--bogus"}, "unknown: --bogus"},
      {{u"2027/06/07"}, "unknown: 2027/06/07"},
      {{u"--target", u"2027/06/07", u"-x", u"--help"}, "unknown: -x"},
      {{u"--target"}, "missing value: --target"},
      {{u"--title", u"A", u"--title"}, "missing value: --title"},
      {{u"--target", u"2027/13/01"}, "bad date: 2027/13/01"},
      {{u"--target", u"27/06/07"}, "bad date: 27/06/07"},
      {{u"--target", u""}, "bad date: "},
      {{u"--target", u"2027/06/07🎉"}, "bad date: 2027/06/07🎉"},
      {{u"--title", u"生日🎉"}, "unrepresentable title: 生日🎉"},
      {{u"--title", u"Ä"}, "unrepresentable title: Ä"},
      // --option=value; the value may be empty or hold another "="
      {{u"--target=2027/06/07", u"--title=a=b"}, "once 46545, title [a=b]"},
      {{u"--title="}, "default, title []"},
      {{u"--target="}, "bad date: "},
      {{u"--help=1"}, "unknown: --help=1"},
      {{u"--bogus=1"}, "unknown: --bogus=1"},
      {{u"-title=x"}, "unknown: -title=x"},
      // titles: one line of visible characters
      {{u"--title", u"第一行\n第二行"}, "control in title: 第一行\n第二行"},
      {{u"--title=a\tb"}, "control in title: a\tb"},
      {{u"--title", u"a\u0085b"}, "control in title: a\u0085b"},
      {{u"--title", u"a\u007Fb"}, "control in title: a\u007Fb"},
      // places by the menu's names and in English (numbered top-left 0 .. bottom-right 5)
      {{u"--position", u"左上角"}, "default, place 0"},
      {{u"--position", u"上中"}, "default, place 1"},
      {{u"--position", u"右上角"}, "default, place 2"},
      {{u"--position", u"左下角"}, "default, place 3"},
      {{u"--position", u"下中"}, "default, place 4"},
      {{u"--position=右下角"}, "default, place 5"},
      {{u"--position", u"top-left"}, "default, place 0"},
      {{u"--position", u"top-center"}, "default, place 1"},
      {{u"--position", u"top-right"}, "default, place 2"},
      {{u"--position", u"bottom-left"}, "default, place 3"},
      {{u"--position=bottom-center"}, "default, place 4"},
      {{u"--position", u"bottom-right", u"--position", u"上中"}, "default, place 1"},
      {{u"--position", u"Top-Left"}, "unknown position: Top-Left"},
      {{u"--position", u"中"}, "unknown position: 中"},
      {{u"--position", u""}, "unknown position: "},
      {{u"--position", u"右下角🎉"}, "unknown position: 右下角🎉"},
      {{u"--position"}, "missing value: --position"},
      // monitors 1 to 16, sizes 50 to 400 (% optional), full screen hide or show
      {{u"--screen", u"2"}, "default, screen 2"},
      {{u"--screen=16", u"--screen", u"01"}, "default, screen 1"},
      {{u"--screen", u"0"}, "bad screen: 0"},
      {{u"--screen", u"17"}, "bad screen: 17"},
      {{u"--screen", u"abc"}, "bad screen: abc"},
      {{u"--screen", u"-1"}, "bad screen: -1"},
      {{u"--screen", u"２"}, "bad screen: ２"},
      {{u"--screen="}, "bad screen: "},
      {{u"--screen"}, "missing value: --screen"},
      {{u"--size", u"200"}, "default, size 200"},
      {{u"--size=50%"}, "default, size 50"},
      {{u"--size", u"400%"}, "default, size 400"},
      {{u"--size", u"49"}, "bad size: 49"},
      {{u"--size", u"401%"}, "bad size: 401%"},
      {{u"--size", u"99999999999"}, "bad size: 99999999999"},
      {{u"--size", u"%"}, "bad size: %"},
      {{u"--size", u"150%%"}, "bad size: 150%%"},
      {{u"--size", u"1.5"}, "bad size: 1.5"},
      {{u"--fullscreen=show"}, "default, fullscreen show"},
      {{u"--fullscreen", u"hide"}, "default, fullscreen hide"},
      {{u"--fullscreen=Show"}, "bad fullscreen: Show"},
      {{u"--fullscreen"}, "missing value: --fullscreen"},
      // --startup has no value of its own; =off removes the shortcut
      {{u"--startup", u"--target", u"6/7"}, "yearly 6/7, startup"},
      {{u"--startup=off"}, "default, startup off"},
      {{u"--startup=on", u"--size", u"120"}, "default, size 120, startup"},
      {{u"--startup", u"off"}, "unknown: off"},
      {{u"--startup=no"}, "default, startup off"},
      {{u"--startup=maybe"}, "bad switch: --startup=maybe"},
      // a tray menu's transparency level, always on top, the settings file
      {{u"--transparency", u"150%"}, "default, alpha 150"},
      {{u"--transparency=250"}, "default, alpha 250"},
      {{u"--transparency", u"180"}, "bad transparency: 180"},
      {{u"--transparency", u"300%"}, "bad transparency: 300%"},
      {{u"--topmost"}, "default, topmost"},
      {{u"--topmost=否"}, "default, not topmost"},
      {{u"--topmost=OFF", u"--topmost=True"}, "default, topmost"},
      {{u"--topmost", u"yes"}, "unknown: yes"},
      {{u"--config", u"D:\\班级\\Pellomi.ini"}, "default, config [D:\\班级\\Pellomi.ini]"},
      {{u"--config=none"}, "default, config [none]"},
      {{u"--config"}, "missing value: --config"},
      // looks: colours (BGR as the system keeps them), a face a LOGFONT holds whole
      {{u"--color", u"#1e90FF", u"--background=navy"}, "default, colour FF901E, plate 800000"},
      {{u"--color", u"#12345"}, "bad colour: #12345"},
      {{u"--background", u"深蓝"}, "bad colour: 深蓝"},
      {{u"--font", u"黑体"}, "default, font [黑体]"},
      {{u"--font", u"一二三四五六七八九十一二三四五A"},
       "default, font [一二三四五六七八九十一二三四五A]"},
      {{u"--font", u"一二三四五六七八九十一二三四五六"},
       "bad font: 一二三四五六七八九十一二三四五六"},
      {{u"--font", u""}, "bad font: "},
      {{u"--font", u"a	b"}, "bad font: a	b"},
      {{u"--font", u"🎉"}, "bad font: 🎉"},
      // words: each line of its own, refused as a title is
      {{u"--before", u"距离高考还有{d}天", u"--today=加油", u"--after", u"{d}"},
       "default, before [距离高考还有7天], today [加油], after [7]"},
      {{u"--before", u"{h}:{m}:{s}", u"--count-today"}, "default, before [08:09:10], count today"},
      {{u"--count-today=否"}, "default, not today"},
      {{u"--count-today=2"}, "bad switch: --count-today=2"},
      {{u"--before", u"{x}天"}, "bad placeholder: {x}天"},
      {{u"--today", u"{"}, "bad placeholder: {"},
      {{u"--after", u"已过\\n{d}天"}, "default, after [已过\\n7天]"},  // a backslash and n
      {{u"--after", u"已过\n{d}天"}, "control in text: 已过\n{d}天"},
      {{u"--before", u"还有{d}天🎉"}, "unrepresentable text: 还有{d}天🎉"},
      {{u"--before"}, "missing value: --before"},
      // more dates: numbers may be left out; each title goes with its date's number
      {{u"--target", u"2027/06/07", u"--target4=元旦", u"--title4", u"新年", u"--target9", u"中秋"},
       "once 46545, 4: yearly 1/1, title4 [新年], 9: lunar 8/15"},
      {{u"--target", u"6/7", u"--title", u"A", u"--title2", u"B", u"--target2", u"2027/06/07",
        u"--show", u"next", u"--every=3600"},
       "yearly 6/7, title [A], 2: once 46545, title2 [B], next, every 3600"},
      {{u"--show", u"rotate", u"--every", u"3"}, "default, rotate, every 3"},
      {{u"--target", u"6/7", u"--title3", u"C"}, "title without date: --title3"},
      {{u"--target2", u"6/7"}, "no first date: --target2"},
      {{u"--title", u"A", u"--target5", u"6/7", u"--title5=E"}, "no first date: --target5"},
      {{u"--target", u"6/7", u"--target2", u"6/31"}, "bad date: 6/31"},
      {{u"--target1", u"6/7"}, "unknown: --target1"},
      {{u"--target10", u"6/7"}, "unknown: --target10"},
      {{u"--Target2=6/7"}, "unknown: --Target2=6/7"},
      {{u"--show", u"all"}, "bad show: all"},
      {{u"--every", u"2"}, "bad every: 2"},
      {{u"--every", u"3601"}, "bad every: 3601"},
      {{u"--every", u"10s"}, "bad every: 10s"},
  };
  // IconvGbk is passed in as the converter the parser uses for GBK text. The failure message gives
  // only the argument count, because the expected text, which gtest prints beside the actual one,
  // already identifies the case.
  for (const auto& c : cases) {
    EXPECT_EQ(Describe(ParseCountdownOptions(c.args, IconvGbk)), c.expected)
        << "arguments: " << c.args.size();
  }
}

// A hex escape runs on over the digits after it ("\xAA50" is one escape): the numbers of this
// line stand in literals of their own.
TEST(CountdownOptions, TransparencyRefusalReadsAsWritten) {
  // Converting the GBK constant back to UTF-16 compares every character, so a digit swallowed by a
  // neighbouring escape would show up as a different character here.
  EXPECT_EQ(IconvFromGbk(texts::kBadTransparency),
            u"无法识别的透明度（应为50%、100%、150%、200%或250%）：");
}

// Only the sixteen listed colour names are accepted, in any letter case, as is "#" followed by
// exactly six hex digits. Anything else returns nullopt, including grey, three or seven digits, a
// missing or full-width "#", a sign, and a leading space.
TEST(CountdownOptions, ReadsEveryColourNameAndHexInEitherCase) {
  const struct {
    std::u16string text;
    // Colours use the 0x00BBGGRR layout, so "#A0b1C2" becomes 0xC2B1A0, with red in the lowest
    // byte.
    std::optional<std::uint32_t> colour;  // 0x00BBGGRR
  } cases[] = {
      {u"black", 0x000000},        {u"silver", 0xC0C0C0},
      {u"gray", 0x808080},         {u"white", 0xFFFFFF},
      {u"maroon", 0x000080},       {u"red", 0x0000FF},
      {u"purple", 0x800080},       {u"fuchsia", 0xFF00FF},
      {u"green", 0x008000},        {u"lime", 0x00FF00},
      {u"olive", 0x008080},        {u"yellow", 0x00FFFF},
      {u"navy", 0x800000},         {u"blue", 0xFF0000},
      {u"teal", 0x808000},         {u"aqua", 0xFFFF00},
      {u"Navy", 0x800000},         {u"#A0b1C2", 0xC2B1A0},
      {u"#ffffff", 0xFFFFFF},      {u"#000000", 0},
      {u"grey", std::nullopt},     {u"orange", std::nullopt},
      {u"#FFF", std::nullopt},     {u"A0B1C2", std::nullopt},
      {u"#A0B1C2D", std::nullopt}, {u"#A0B1CG", std::nullopt},
      {u"#+0B1C2", std::nullopt},  {u"", std::nullopt},
      {u" red", std::nullopt},     {u"＃A0B1C2", std::nullopt},
  };
  // The colour's text is added to the failure message as UTF-8 so a failing case can be
  // identified.
  for (const auto& c : cases) EXPECT_EQ(ParseColour(c.text), c.colour) << Utf8Of(c.text);
}

}  // namespace
}  // namespace pellomi
