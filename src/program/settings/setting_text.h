#pragma once
// How the widget writes a tray menu's choice into its settings file: in words that the file's
// reader takes back as the same setting.
#include <optional>
#include <string>

#include "options/countdown_options.h"

namespace pellomi {

// The value of `option` in `options` as a settings file line holds it (position by its English
// name, transparency as "150%", topmost as yes or no); none for a setting the tray never
// chooses or one that is not set.
std::optional<std::u16string> SettingText(const CountdownOptions& options, OptionId option);

}  // namespace pellomi
