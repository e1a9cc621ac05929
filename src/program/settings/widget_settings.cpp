#include "settings/widget_settings.h"

namespace pellomi {
namespace {

std::size_t Bit(OptionId id) {
  return static_cast<std::size_t>(id);
}

}  // namespace

CountdownOptions Overlay(const CountdownOptions& under, const CountdownOptions& over) {
  CountdownOptions result = under;
  ForEachSetting([&](OptionId, auto member) {
    if (over.*member) result.*member = over.*member;
  });
  if (over.config) result.config = over.config;
  return result;
}

WidgetSettings::WidgetSettings(const CountdownOptions& commandLine, const CountdownOptions& file)
    : commandLine_(commandLine), file_(file), current_(Overlay(file, commandLine)) {}

ChangedSettings WidgetSettings::FollowFile(const CountdownOptions& file,
                                           const ChangedSettings& refused) {
  ChangedSettings changed;
  ForEachSetting([&](OptionId id, auto member) {
    if (refused.test(Bit(id))) return;
    const bool fileChanged = file_.*member != file.*member;
    file_.*member = file.*member;
    // What the file says again, after a choice of the tray that could not be written, is no news.
    if (!fileChanged || commandLine_.*member) return;
    if (current_.*member != file.*member) {
      current_.*member = file.*member;
      changed.set(Bit(id));
    }
  });
  return changed;
}

ChangedSettings WidgetSettings::Choose(const CountdownOptions& choice) {
  ChangedSettings changed;
  ForEachSetting([&](OptionId id, auto member) {
    if (choice.*member && current_.*member != choice.*member) {
      current_.*member = choice.*member;
      changed.set(Bit(id));
    }
  });
  return changed;
}

}  // namespace pellomi
