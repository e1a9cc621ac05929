#pragma once
// Follows the settings file from a worker thread of its own, which does every read and write of
// the file, so that a slow or hung network share never holds up the window's thread: that thread
// only takes what the worker found and hands it the settings to write, neither of which waits.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "handles_win.h"
#include "settings_file/settings_file_win.h"

namespace pellomi {

struct SettingsWatch;  // what the window's thread and the worker share

class SettingsFileWatcher {
 public:
  using Reader = std::function<std::optional<std::vector<std::byte>>(const std::wstring& path)>;

  // Starts the worker. `known` is the file as the caller last read it (none: absent or unread):
  // only content other than that is handed over. The worker first removes the temporary file of
  // a write that a killed process left, then reads the file; it follows the file's folder by
  // change notification, or polls the file every second where the folder gives none (some shares).
  SettingsFileWatcher(std::wstring path, std::optional<std::vector<std::byte>> known,
                      Reader reader = ReadWholeFile);
  // Stops the worker. A worker stuck in a read or write that does not return (a hung share) is
  // asked to cancel it and waited for about two seconds, then left to the process's end, so that
  // the exit never hangs; it frees what it shares when it ends.
  ~SettingsFileWatcher();
  SettingsFileWatcher(const SettingsFileWatcher&) = delete;
  SettingsFileWatcher& operator=(const SettingsFileWatcher&) = delete;

  // The newest content read that differs from the one before it, once; none when nothing new (or
  // the worker holds the lock this very moment: the next call gets it). Never waits. A file that
  // vanished or cannot be read gives nothing: the widget keeps what it has, and the file's
  // content is handed over again when it can be read and differs from the last content seen.
  std::optional<std::vector<std::byte>> TakeChangedContent();

  // Sets one key's value in the file, from the worker: it reads the file again (so an edit saved
  // meanwhile is kept), changes that one value (RewriteSetting) and replaces the file whole. A
  // file that is absent, unreadable, read-only or cannot be written is left alone, silently. The
  // program's own write is not handed back, except in place of content not yet taken (an edit
  // and the new value then come together, never the edit without it).
  void RequestSetting(std::u16string key, std::u16string value);

 private:
  SettingsWatch* watch_;
  platform::UniqueKernelObject worker_;
};

}  // namespace pellomi
