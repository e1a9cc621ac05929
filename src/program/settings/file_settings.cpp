#include "settings/file_settings.h"

#include <algorithm>
#include <array>

namespace pellomi {

FileSettings ReadFileSettings(const SettingsEntries& entries, GbkEncoder toGbk) {
  FileSettings settings;
  for (const MalformedLine& line : entries.malformed) {
    settings.problems.push_back({line.line, line.text, {}, FileLineFault::kNotASetting});
  }
  // The line each key was taken from, to name a numbered date's line that lacks its partner.
  std::array<const SettingsEntry*, kSettingKeys> takenFrom{};
  for (const SettingsEntry& entry : entries.entries) {
    const std::optional<NamedOption> named = OptionOfKey(entry.key);
    if (!named) {
      settings.problems.push_back({entry.line, entry.text, entry.key, FileLineFault::kUnknownKey});
      continue;
    }
    const OptionId id = named->option->id;
    const std::size_t bit = SettingBit(id, named->number);
    // A later line of the same key counts instead, whether it is taken or refused.
    CountdownOptions one;
    if (const std::optional<OptionsProblem> problem =
            SetOptionValue(one, id, entry.value, toGbk, named->number)) {
      settings.problems.push_back(
          {entry.line, entry.text, entry.value, FileLineFault::kRefusedValue, *problem});
      settings.refused.set(bit);
      takenFrom[bit] = nullptr;
      ForEachSettingKey([&](OptionId key, int number, auto setting) {
        if (key == id && number == named->number) std::invoke(setting, settings.options).reset();
      });
      continue;
    }
    settings.refused.reset(bit);
    takenFrom[bit] = &entry;
    settings.options = Overlay(settings.options, one);
  }
  // Reported as on the command line; the widget still shows what it can of them.
  if (const auto unmatched = UnmatchedDateOption(settings.options)) {
    const std::u16string key = unmatched->second.substr(2);
    const std::optional<NamedOption> named = OptionOfKey(key);
    if (const SettingsEntry* entry = takenFrom[SettingBit(named->option->id, named->number)]) {
      settings.problems.push_back(
          {entry->line, entry->text, key, FileLineFault::kRefusedValue, unmatched->first});
    }
  }
  std::ranges::sort(settings.problems, {}, &FileLineProblem::line);
  return settings;
}

}  // namespace pellomi
