#pragma once
// Which settings file a start reads and keeps the tray's choices in.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "options/countdown_options.h"

namespace pellomi {

inline constexpr std::u16string_view kSettingsFileName = u"Pellomi.ini";

struct SettingsFileChoice {
  std::optional<std::u16string> path;  // none: no file
  bool named = false;                  // by --config: it must exist
  friend bool operator==(const SettingsFileChoice&, const SettingsFileChoice&) = default;
};

// --config=none: no file; --config FILE: that one (made absolute by the caller); a start that
// names a date or title of its own on its command line is a widget of its own and reads no file;
// else Pellomi.ini in the program's folder (`programFolder` ends in a backslash) when it exists.
SettingsFileChoice ChooseSettingsFile(const CountdownOptions& commandLine,
                                      std::u16string_view programFolder,
                                      const std::function<bool(const std::u16string&)>& exists);

// A file dropped on the program in Explorer arrives as its one argument: an existing .ini file is
// read as --config names it. Other arguments come back as they are.
std::vector<std::u16string> WithDroppedSettingsFile(
    std::span<const std::u16string> args, const std::function<bool(const std::u16string&)>& exists);

}  // namespace pellomi
