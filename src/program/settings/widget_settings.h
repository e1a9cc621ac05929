#pragma once
// The one owner of what the widget is set to. Four sources change it: the command line (fixed for
// the run), the settings file (read again whenever it is saved), the tray menu and a second start.
// Each change reports which settings took a new value, so that the window, the menu's check marks
// and the file can follow.
#include <bitset>
#include <cstddef>
#include <functional>
#include <iterator>
#include <utility>

#include "options/countdown_options.h"
#include "options/option_table.h"

namespace pellomi {

// The keys of the table, the numbered copies included: the bit of a plain key is its OptionId,
// the copies 2 … of the numbered ones come after.
constexpr std::size_t CountSettingKeys() {
  std::size_t keys = 0;
  for (const OptionName& option : kOptionNames) keys += static_cast<std::size_t>(option.copies);
  return keys;
}
inline constexpr std::size_t kSettingKeys = CountSettingKeys();

// One bit per key that changed (or was refused).
using ChangedSettings = std::bitset<kSettingKeys>;

std::size_t SettingBit(OptionId id, int number = 1);
// Whether any copy of the option changed.
bool AnyCopyChanged(const ChangedSettings& changed, OptionId id);

// Date `Number` (2 up) or its title, as a member of CountdownOptions.
template <auto Member, int Number>
struct NumberedSetting {
  template <typename Options>
  auto& operator()(Options& options) const {
    return (options.*Member)[Number - 2];
  }
};

template <auto Member, typename F, int... Numbers>
void ForEachCopy(F& f, OptionId id, std::integer_sequence<int, Numbers...>) {
  (f(id, Numbers + 2, NumberedSetting<Member, Numbers + 2>{}), ...);
}

// Calls f(OptionId, number, setting) for each setting of CountdownOptions (not --config), each
// copy of a numbered one on its own; std::invoke(setting, options) is the std::optional it is.
template <typename F>
void ForEachSettingKey(F&& f) {
  f(OptionId::kTarget, 1, &CountdownOptions::target);
  ForEachCopy<&CountdownOptions::moreTargets>(f, OptionId::kTarget,
                                              std::make_integer_sequence<int, kMaxDates - 1>{});
  f(OptionId::kTitle, 1, &CountdownOptions::title);
  ForEachCopy<&CountdownOptions::moreTitles>(f, OptionId::kTitle,
                                             std::make_integer_sequence<int, kMaxDates - 1>{});
  f(OptionId::kPosition, 1, &CountdownOptions::position);
  f(OptionId::kScreen, 1, &CountdownOptions::screen);
  f(OptionId::kSize, 1, &CountdownOptions::sizePercent);
  f(OptionId::kFullscreen, 1, &CountdownOptions::fullscreen);
  f(OptionId::kTransparency, 1, &CountdownOptions::alpha);
  f(OptionId::kTopmost, 1, &CountdownOptions::topmost);
  f(OptionId::kStartup, 1, &CountdownOptions::startup);
  f(OptionId::kColor, 1, &CountdownOptions::textColour);
  f(OptionId::kBackground, 1, &CountdownOptions::plateColour);
  f(OptionId::kFont, 1, &CountdownOptions::font);
  f(OptionId::kBefore, 1, &CountdownOptions::before);
  f(OptionId::kToday, 1, &CountdownOptions::today);
  f(OptionId::kAfter, 1, &CountdownOptions::after);
  f(OptionId::kCountToday, 1, &CountdownOptions::countToday);
  f(OptionId::kShow, 1, &CountdownOptions::show);
  f(OptionId::kEvery, 1, &CountdownOptions::everySeconds);
}

// Calls f(OptionId, setting) for each setting, every copy of a numbered one.
template <typename F>
void ForEachSetting(F&& f) {
  ForEachSettingKey([&](OptionId id, int, auto setting) { f(id, setting); });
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
