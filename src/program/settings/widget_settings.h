#pragma once
// The one owner of what the widget is set to. Four sources change it: the command line (fixed for
// the run), the settings file (read again whenever it is saved), the tray menu and a second start.
// Each change reports which settings took a new value, so that the window, the menu's check marks
// and the file can follow.
#include <bitset>
#include <iterator>

#include "options/countdown_options.h"
#include "options/option_table.h"

namespace pellomi {

using ChangedSettings = std::bitset<std::size(kOptionNames)>;

// Calls f(OptionId, member pointer) for each setting of CountdownOptions (not --config).
template <typename F>
void ForEachSetting(F&& f) {
  f(OptionId::kTarget, &CountdownOptions::target);
  f(OptionId::kTitle, &CountdownOptions::title);
  f(OptionId::kPosition, &CountdownOptions::position);
  f(OptionId::kScreen, &CountdownOptions::screen);
  f(OptionId::kSize, &CountdownOptions::sizePercent);
  f(OptionId::kFullscreen, &CountdownOptions::fullscreen);
  f(OptionId::kTransparency, &CountdownOptions::alpha);
  f(OptionId::kTopmost, &CountdownOptions::topmost);
  f(OptionId::kStartup, &CountdownOptions::startup);
  f(OptionId::kColor, &CountdownOptions::textColour);
  f(OptionId::kBackground, &CountdownOptions::plateColour);
  f(OptionId::kFont, &CountdownOptions::font);
  f(OptionId::kBefore, &CountdownOptions::before);
  f(OptionId::kToday, &CountdownOptions::today);
  f(OptionId::kAfter, &CountdownOptions::after);
  f(OptionId::kCountToday, &CountdownOptions::countToday);
}

// `over` laid on `under`: each setting `over` names replaces the one of `under`.
CountdownOptions Overlay(const CountdownOptions& under, const CountdownOptions& over);

class WidgetSettings {
 public:
  // The command line goes over the file's keys.
  WidgetSettings(const CountdownOptions& commandLine, const CountdownOptions& file);

  const CountdownOptions& Current() const { return current_; }

  // The file as read again. A key whose line it refuses now keeps what it had (`refused`). Of the
  // rest, a key the file changed takes the new value, or its default when the file no longer
  // says it; a key the command line names stays as the command line says.
  ChangedSettings FollowFile(const CountdownOptions& file, const ChangedSettings& refused = {});

  // A choice of the tray menu or a second start: each setting it names, for the rest of the run.
  ChangedSettings Choose(const CountdownOptions& choice);

 private:
  CountdownOptions commandLine_;
  CountdownOptions file_;  // as last read, refused keys kept as they were
  CountdownOptions current_;
};

}  // namespace pellomi
