#include "settings/file_settings.h"

#include <algorithm>

namespace pellomi {

FileSettings ReadFileSettings(const SettingsEntries& entries, GbkEncoder toGbk) {
  FileSettings settings;
  for (const MalformedLine& line : entries.malformed) {
    settings.problems.push_back({line.line, line.text, {}, FileLineFault::kNotASetting});
  }
  for (const SettingsEntry& entry : entries.entries) {
    const OptionName* option = OptionOfKey(entry.key);
    if (option == nullptr) {
      settings.problems.push_back({entry.line, entry.text, entry.key, FileLineFault::kUnknownKey});
      continue;
    }
    const auto bit = static_cast<std::size_t>(option->id);
    // A later line of the same key counts instead, whether it is taken or refused.
    CountdownOptions one;
    if (const std::optional<OptionsProblem> problem =
            SetOptionValue(one, option->id, entry.value, toGbk)) {
      settings.problems.push_back(
          {entry.line, entry.text, entry.value, FileLineFault::kRefusedValue, *problem});
      settings.refused.set(bit);
      ForEachSetting([&](OptionId id, auto member) {
        if (id == option->id) settings.options.*member = std::nullopt;
      });
      continue;
    }
    settings.refused.reset(bit);
    settings.options = Overlay(settings.options, one);
  }
  std::ranges::sort(settings.problems, {}, &FileLineProblem::line);
  return settings;
}

}  // namespace pellomi
