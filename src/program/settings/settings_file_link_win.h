#pragma once
// The widget's settings file while it runs: read at start, followed through the watcher's worker
// thread, and given the tray's choices to write. Every problem it finds in the file is shown once
// for that content, in a box that does not hold the widget up.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/file_settings.h"
#include "settings_file/settings_watcher_win.h"

namespace pellomi {

// The file's settings, its problems shown; none when it cannot be read (absent) or decoded.
std::optional<FileSettings> SettingsOfContent(const std::wstring& path,
                                              std::span<const std::byte> content);

class SettingsFileLink {
 public:
  // `content`: the file as read at start.
  SettingsFileLink(std::wstring path, std::optional<std::vector<std::byte>> content);

  const std::wstring& Path() const { return path_; }

  // The file's settings when it was saved since the last call; never waits.
  std::optional<FileSettings> TakeChangedSettings();

  // One key's new value, written by the watcher's thread (nothing when it cannot be written).
  void Write(std::u16string_view key, const std::u16string& value);

 private:
  std::wstring path_;
  SettingsFileWatcher watcher_;
};

}  // namespace pellomi
