#pragma once
// The window, its menu's check marks and the settings file follow the widget's settings.
#include <cstdint>
#include <optional>

#include "settings/widget_settings.h"

namespace pellomi {

// A transparency level of the tray menu, its item checked; none: the start-up alpha with the
// template's own mark.
void ApplyAlpha(std::optional<std::uint8_t> alpha);
// Always on top or not, its item checked against the other.
void ApplyTopmost(bool topmost);

// The colours and typeface the settings ask for; where they name none, the template's look when
// `restoreTemplate` (a setting gone from the file), else nothing is written (at start).
void ApplyLooks(const CountdownOptions& options, bool restoreTemplate);

// Settings that changed (the settings file was saved, a second start asked): the window moves,
// recounts, redraws as they say, and a second start finds it by its new date and title.
void FollowSettings(const ChangedSettings& changed);

// The timer tick's share: the settings file's content when it was saved since the last tick,
// carried out on the window.
void FollowSettingsFile();

// A choice of the tray menu, already carried out on the window: kept in the settings for the
// rest of the run and written to the settings file where there is one that can be written.
void KeepTrayChoice(const CountdownOptions& choice);

}  // namespace pellomi
