#pragma once
// The one vocabulary of the widget's settings: each option is --NAME on the command line and, but
// for the two that only make sense there, NAME = value in a settings file. Everything that lists,
// parses or quotes options goes through this table.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pellomi {

enum class OptionId : std::uint8_t {
  kTarget,
  kTitle,
  kPosition,
  kScreen,
  kSize,
  kFullscreen,
  kTransparency,
  kTopmost,
  kStartup,
  kColor,
  kBackground,
  kFont,
  kBefore,
  kToday,
  kAfter,
  kCountToday,
  kShow,
  kEvery,
  kConfig,
  kHelp,
};

// How an option takes its value on the command line.
enum class OptionForm : std::uint8_t {
  kValue,   // --name VALUE or --name=VALUE
  kSwitch,  // --name (on) or --name=TRUTH; no separate value
  kAlone,   // --name, nothing more
};

// The dates one widget can carry: --target and --title are the first, --target2 … --target9 and
// --title2 … --title9 the others.
inline constexpr int kMaxDates = 9;

struct OptionName {
  OptionId id;
  std::u16string_view name;  // without the dashes; also the settings file's key
  OptionForm form;
  bool isKey;      // may stand in a settings file
  int copies = 1;  // above 1: also NAME2 … NAMEcopies, the same option for another date
};

// A name as found in the table: its entry and which copy it names (1 for the plain name).
struct NamedOption {
  const OptionName* option = nullptr;
  int number = 1;
};

inline constexpr OptionName kOptionNames[] = {
    {OptionId::kTarget, u"target", OptionForm::kValue, true, kMaxDates},
    {OptionId::kTitle, u"title", OptionForm::kValue, true, kMaxDates},
    {OptionId::kPosition, u"position", OptionForm::kValue, true},
    {OptionId::kScreen, u"screen", OptionForm::kValue, true},
    {OptionId::kSize, u"size", OptionForm::kValue, true},
    {OptionId::kFullscreen, u"fullscreen", OptionForm::kValue, true},
    {OptionId::kTransparency, u"transparency", OptionForm::kValue, true},
    {OptionId::kTopmost, u"topmost", OptionForm::kSwitch, true},
    {OptionId::kStartup, u"startup", OptionForm::kSwitch, true},
    {OptionId::kColor, u"color", OptionForm::kValue, true},
    {OptionId::kBackground, u"background", OptionForm::kValue, true},
    {OptionId::kFont, u"font", OptionForm::kValue, true},
    {OptionId::kBefore, u"before", OptionForm::kValue, true},
    {OptionId::kToday, u"today", OptionForm::kValue, true},
    {OptionId::kAfter, u"after", OptionForm::kValue, true},
    {OptionId::kCountToday, u"count-today", OptionForm::kSwitch, true},
    {OptionId::kShow, u"show", OptionForm::kValue, true},
    {OptionId::kEvery, u"every", OptionForm::kValue, true},
    {OptionId::kConfig, u"config", OptionForm::kValue, false},
    {OptionId::kHelp, u"help", OptionForm::kAlone, false},
};

// The entry of a command-line name (dashes left off; exact case), or none.
std::optional<NamedOption> OptionOnCommandLine(std::u16string_view name);
// The entry of a settings file's key (any case of ASCII letters), or none; never --config or
// --help.
std::optional<NamedOption> OptionOfKey(std::u16string_view key);
const OptionName& OptionEntry(OptionId id);
// The name of one copy of an option: target, target2 …
std::u16string OptionNameOf(OptionId id, int number);

// Whether `arg` is an option written so that the next argument is its value.
bool TakesSeparateValue(std::u16string_view arg);

// Whether two texts are the same but for the case of ASCII letters.
bool EqualIgnoringAsciiCase(std::u16string_view a, std::u16string_view b);

// yes/no, on/off, true/false, 1/0, 是/否 (ASCII words in any case); none for anything else.
std::optional<bool> ParseTruth(std::u16string_view text);

}  // namespace pellomi
