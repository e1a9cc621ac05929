#pragma once
// A settings file's entries as the widget's options: each key is an option of the one table, its
// value taken by the one parser of values. A line the options refuse counts as absent and is
// reported with its number, so that one typo in a file a whole school shares stops no widget.
#include <optional>
#include <string>
#include <vector>

#include "options/countdown_options.h"
#include "settings/widget_settings.h"
#include "settings_file/settings_lines.h"

namespace pellomi {

enum class FileLineFault { kNotASetting, kUnknownKey, kRefusedValue };

struct FileLineProblem {
  int line = 0;
  std::u16string text;     // the line as written
  std::u16string culprit;  // the value refused, or the key unknown
  FileLineFault fault = FileLineFault::kNotASetting;
  OptionsProblem problem = OptionsProblem::kUnknownOption;  // for kRefusedValue
  friend bool operator==(const FileLineProblem&, const FileLineProblem&) = default;
};

struct FileSettings {
  CountdownOptions options;
  ChangedSettings refused;                // keys whose (last) line the options refused
  std::vector<FileLineProblem> problems;  // in line order
};

FileSettings ReadFileSettings(const SettingsEntries& entries, GbkEncoder toGbk);

}  // namespace pellomi
