/*
 * Reads the settings file once at start. It chooses the file, makes its path absolute, refuses a
 * missing --config file and parses what the file holds. The raw bytes are kept in SettingsAtStart
 * beside the parsed options. ShortcutArgumentsAtStart passes the full path on only for a named
 * file.
 */
#include "settings/settings_start_win.h"

#include "file_paths_win.h"
#include "gbk_win.h"
#include "options/command_line_win.h"
#include "settings/settings_file_choice.h"
#include "settings/settings_file_link_win.h"
#include "settings/settings_texts.h"
#include "startup/startup_shortcut.h"

namespace pellomi {
namespace {

std::wstring Wide(const std::u16string& text) {
  // Reinterprets UTF-16 as wchar_t, and Utf16 below does the reverse; both have the same 16-bit
  // representation on Windows.
  return {reinterpret_cast<const wchar_t*>(text.data()), text.size()};
}

std::u16string Utf16(const std::wstring& text) {
  return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

bool Exists(const std::u16string& path) {
  return platform::FileExists(Wide(path));
}

}  // namespace

std::vector<std::u16string> ProgramArguments() {
  return WithDroppedSettingsFile(CommandLineArguments(), Exists);
}

std::optional<SettingsAtStart> ReadSettingsAtStart(const CountdownOptions& commandLine) {
  SettingsAtStart start;
  const SettingsFileChoice choice =
      ChooseSettingsFile(commandLine, Utf16(platform::ModuleFolder()), Exists);
  // With no file chosen, the result has no path, no content and default options.
  if (!choice.path) return start;
  // Before the runtime makes the program's folder the current one.
  start.path = platform::FullPath(Wide(*choice.path));
  start.named = choice.named;
  // Only a file named by --config can be missing here, because ChooseSettingsFile returns the file
  // beside the program only when it exists.
  if (choice.named && !platform::FileExists(*start.path)) {
    ShowRefusalBox(platform::WideFromGbk(texts::kMissingSettingsFile) + *start.path);
    return std::nullopt;
  }
  // A file that exists but cannot be read, or is too large, leaves the options empty without any
  // box. An undecodable file shows its box through SettingsOfContent. In both cases the start goes
  // on.
  start.content = ReadWholeFile(*start.path);
  if (start.content) {
    if (std::optional<FileSettings> read = SettingsOfContent(*start.path, *start.content)) {
      start.options = read->options;
    }
  }
  return start;
}

std::vector<std::u16string> ShortcutArgumentsAtStart(const SettingsAtStart& settings,
                                                     std::span<const std::u16string> args) {
  if (!settings.path) return {args.begin(), args.end()};
  // A named file passes its absolute path; the file beside the program passes none.
  return WithConfigArgument(
      args, settings.named ? std::optional<std::u16string>(Utf16(*settings.path)) : std::nullopt);
}

}  // namespace pellomi
