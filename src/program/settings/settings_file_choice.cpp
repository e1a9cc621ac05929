/*
 * Decides which settings file a start uses, from the parsed command line and the program's folder.
 * It also rewrites a lone dropped .ini argument into --config form. The existence test is passed
 * in by the caller, so neither function touches the disk itself.
 */
#include "settings/settings_file_choice.h"

#include <algorithm>

namespace pellomi {
namespace {

bool EndsWithIni(std::u16string_view path) {
  constexpr std::u16string_view kIni = u".ini";
  // A path that is only ".ini", or shorter, is no ini file. Only ASCII letters of the path are
  // lowered, so "SCHOOL.INI" matches.
  if (path.size() <= kIni.size()) return false;
  return std::ranges::equal(
      path.substr(path.size() - kIni.size()), kIni,
      [](char16_t a, char16_t b) { return (a >= u'A' && a <= u'Z' ? a - u'A' + u'a' : a) == b; });
}

// Any date or title, numbered or not.
bool NamesADate(const CountdownOptions& options) {
  for (int number = 1; number <= kMaxDates; ++number) {
    if (TargetOf(options, number) || TitleOf(options, number)) return true;
  }
  return false;
}

}  // namespace

SettingsFileChoice ChooseSettingsFile(const CountdownOptions& commandLine,
                                      std::u16string_view programFolder,
                                      const std::function<bool(const std::u16string&)>& exists) {
  // --config outranks everything: the named file, or none, is chosen even when the command line
  // also names dates.
  if (commandLine.config) {
    if (commandLine.config->none) return {};
    return {commandLine.config->path, true};
  }
  if (NamesADate(commandLine)) return {};
  std::u16string beside = std::u16string(programFolder) + std::u16string(kSettingsFileName);
  if (!exists(beside)) return {};
  return {std::move(beside), false};
}

std::vector<std::u16string> WithDroppedSettingsFile(
    std::span<const std::u16string> args,
    const std::function<bool(const std::u16string&)>& exists) {
  // Only a single argument qualifies. One starting with - or / is an option, and the file must
  // exist, so a mistyped option is never taken for a file.
  if (args.size() == 1 && !args[0].starts_with(u'-') && !args[0].starts_with(u'/') &&
      EndsWithIni(args[0]) && exists(args[0])) {
    return {u"--config", args[0]};
  }
  return {args.begin(), args.end()};
}

}  // namespace pellomi
