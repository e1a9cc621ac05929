/*
 * Ties a settings file's path to its watcher. Each content, whether read at start or saved later,
 * is decoded and split into entries, then parsed with its problems shown in a box. The tray's
 * writes are handed to the watcher as key and value.
 */
#include "settings/settings_file_link_win.h"

#include "settings/settings_problems_win.h"
#include "settings_file/settings_gbk_win.h"
#include "settings_file/settings_text.h"

namespace pellomi {

std::optional<FileSettings> SettingsOfContent(const std::wstring& path,
                                              std::span<const std::byte> content) {
  // Content in no known encoding shows its box and yields none rather than empty settings.
  const std::optional<SettingsText> text = DecodeSettingsText(content, TextOfGbk);
  if (!text) {
    ShowUnreadableSettingsBox(path);
    return std::nullopt;
  }
  FileSettings settings = ReadFileSettings(SplitSettingsEntries(text->text), GbkOfText);
  // The box appears only when some line was refused, but the accepted lines' settings are returned
  // either way.
  if (!settings.problems.empty()) ShowSettingsProblemsBox(path, settings.problems);
  return settings;
}

SettingsFileLink::SettingsFileLink(std::wstring path, std::optional<std::vector<std::byte>> content)
    : path_(std::move(path)), watcher_(path_, std::move(content)) {}

std::optional<FileSettings> SettingsFileLink::TakeChangedSettings() {
  const std::optional<std::vector<std::byte>> content = watcher_.TakeChangedContent();
  // None means nothing was saved since the last call, so nothing is decoded or parsed.
  if (!content) return std::nullopt;
  return SettingsOfContent(path_, *content);
}

void SettingsFileLink::Write(std::u16string_view key, const std::u16string& value) {
  watcher_.RequestSetting(std::u16string(key), value);
}

}  // namespace pellomi
