/*
 * Keeps three sets of options: the command line's, the file's as last read, and the current ones
 * the widget uses. FollowFile and Choose update current_ key by key. Each returns one bit per key
 * that took a new value, and SettingBit gives every key, numbered copies included, its own bit.
 */
#include "settings/widget_settings.h"

namespace pellomi {

std::size_t SettingBit(OptionId id, int number) {
  // Number 1 uses the OptionId itself as the bit. Copies 2 and up come after all plain bits, and
  // the walk adds copies−1 for each option listed before id. With 20 options where the first has 5
  // copies, copy 3 of the first is bit 20+1=21, and copy 2 of the second is bit 20+4=24.
  if (number <= 1) return static_cast<std::size_t>(id);
  std::size_t bit = std::size(kOptionNames);
  for (const OptionName& option : kOptionNames) {
    if (option.id == id) return bit + static_cast<std::size_t>(number - 2);
    bit += static_cast<std::size_t>(option.copies - 1);
  }
  return bit;
}

bool AnyCopyChanged(const ChangedSettings& changed, OptionId id) {
  for (int number = 1; number <= OptionEntry(id).copies; ++number) {
    if (changed.test(SettingBit(id, number))) return true;
  }
  return false;
}

CountdownOptions Overlay(const CountdownOptions& under, const CountdownOptions& over) {
  CountdownOptions result = under;
  ForEachSetting([&](OptionId, auto setting) {
    // Only settings `over` names replace anything; an unset one leaves `under`'s value.
    if (std::invoke(setting, over)) std::invoke(setting, result) = std::invoke(setting, over);
  });
  // --config is set apart, because ForEachSetting does not visit it.
  if (over.config) result.config = over.config;
  return result;
}

WidgetSettings::WidgetSettings(const CountdownOptions& commandLine, const CountdownOptions& file)
    : commandLine_(commandLine), file_(file), current_(Overlay(file, commandLine)) {}

ChangedSettings WidgetSettings::FollowFile(const CountdownOptions& file,
                                           const ChangedSettings& refused) {
  ChangedSettings changed;
  ForEachSettingKey([&](OptionId id, int number, auto setting) {
    // A refused key keeps the file value last read, so a typo neither resets the setting nor
    // counts as a change.
    if (refused.test(SettingBit(id, number))) return;
    auto& fileValue = std::invoke(setting, file_);
    const auto& newValue = std::invoke(setting, file);
    const bool fileChanged = fileValue != newValue;
    // file_ takes the new value even for keys the command line names, so the next read compares
    // against what the file really says.
    fileValue = newValue;
    // What the file says again, after a choice of the tray that could not be written, is no news.
    if (!fileChanged || std::invoke(setting, commandLine_)) return;
    auto& current = std::invoke(setting, current_);
    // When current already holds the value, for instance after a tray choice was written into the
    // file, no bit is set.
    if (current != newValue) {
      current = newValue;
      changed.set(SettingBit(id, number));
    }
  });
  return changed;
}

ChangedSettings WidgetSettings::Choose(const CountdownOptions& choice) {
  ChangedSettings changed;
  ForEachSettingKey([&](OptionId id, int number, auto setting) {
    const auto& chosen = std::invoke(setting, choice);
    auto& current = std::invoke(setting, current_);
    // A setting the choice leaves unset never resets current. The command line is not consulted,
    // so a choice overrides it for the rest of the run. file_ stays as it was.
    if (chosen && current != chosen) {
      current = chosen;
      changed.set(SettingBit(id, number));
    }
  });
  return changed;
}

}  // namespace pellomi
