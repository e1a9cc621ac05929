#pragma once
// The settings file at start: which one (settings_file_choice.h), read once before the window
// exists, its bad lines shown while the widget starts with the rest.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "options/countdown_options.h"

namespace pellomi {

// This process's arguments; a settings file dropped on the program reads as --config names it.
std::vector<std::u16string> ProgramArguments();

struct SettingsAtStart {
  std::optional<std::wstring> path;  // absolute; none: no file
  bool named = false;                // by --config (or dropped on the program)
  std::optional<std::vector<std::byte>> content;
  CountdownOptions options;  // the file's
};

// None when --config names a file that is not there: the box naming it has been shown.
std::optional<SettingsAtStart> ReadSettingsAtStart(const CountdownOptions& commandLine);

// The arguments a Startup shortcut starts this same widget with: no --config for the file beside
// the program, the file's full path otherwise.
std::vector<std::u16string> ShortcutArgumentsAtStart(const SettingsAtStart& settings,
                                                     std::span<const std::u16string> args);

}  // namespace pellomi
