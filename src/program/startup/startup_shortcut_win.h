#pragma once
// --startup and --startup=off: the shortcut in the user's Startup folder, written or removed
// before the widget starts.
#include <span>
#include <string>

#include "options/countdown_options.h"

namespace pellomi {

// Writes or removes the shortcut the options ask for (nothing without --startup); on failure
// shows one box naming the folder and the reason and returns false. `onlyWhenDifferent` (for a
// settings file's startup = yes, read at every start) leaves a shortcut that already starts the
// program with these arguments as it is.
bool ApplyStartupShortcut(const CountdownOptions& options, std::span<const std::u16string> args,
                          bool onlyWhenDifferent = false);

}  // namespace pellomi
