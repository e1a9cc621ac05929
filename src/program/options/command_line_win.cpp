/*
 * Connects the option parser to Windows. Arguments come from the process's UTF-16 command line,
 * and values are turned into GBK through the platform's exact conversion. Each outcome ends in
 * either the usage window or an error box, whose GBK texts are widened before display. ProblemLine
 * supplies the first line of that box by indexing a table kept in the enum's order.
 */
#include "options/command_line_win.h"

#include <windows.h>
// Needs the types of windows.h.
#include <shellapi.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "gbk_win.h"
#include "options/options_texts.h"
#include "options/usage_text.h"
#include "options/usage_window_win.h"

namespace pellomi {
namespace {

// UTF-16 either way: wchar_t and char16_t share their representation on Windows.
std::wstring_view AsWide(std::u16string_view text) {
  return {reinterpret_cast<const wchar_t*>(text.data()), text.size()};
}

// Adapts the platform conversion to the GbkEncoder shape that the parser takes, so the parser can
// hand it UTF-16 views.
std::optional<std::string> ExactGbk(std::u16string_view text) {
  return platform::ExactGbkFromWide(AsWide(text));
}

// CommandLineToArgvW returns one LocalAlloc block holding both the pointers and the strings, so a
// single LocalFree releases every argument.
struct LocalFreeDeleter {
  void operator()(LPWSTR* block) const { LocalFree(block); }
};

}  // namespace

const char* ProblemLine(OptionsProblem problem) {
  // In the order of OptionsProblem.
  static constexpr const char* kLines[] = {
      texts::kUnknownOption,
      texts::kMissingValue,
      texts::kBadDate,
      texts::kLunarYearOutOfRange,
      texts::kUnrepresentableTitle,
      texts::kControlInTitle,
      texts::kUnknownPosition,
      texts::kBadScreen,
      texts::kBadSize,
      texts::kBadFullscreen,
      texts::kBadTransparency,
      texts::kBadSwitch,
      texts::kBadColour,
      texts::kBadFont,
      texts::kControlInText,
      texts::kUnrepresentableText,
      texts::kBadPlaceholder,
      texts::kBadShow,
      texts::kBadEvery,
      texts::kTitleWithoutDate,
      texts::kNoFirstDate,
  };
  // Checks only the count against the enum; the order of the lines has to be kept in step with
  // OptionsProblem by hand.
  static_assert(std::size(kLines) == static_cast<std::size_t>(OptionsProblem::kNoFirstDate) + 1);
  return kLines[static_cast<std::size_t>(problem)];
}

std::vector<std::u16string> CommandLineArguments() {
  int count = 0;
  const std::unique_ptr<LPWSTR, LocalFreeDeleter> argv(
      CommandLineToArgvW(GetCommandLineW(), &count));
  std::vector<std::u16string> args;
  // The first entry is the program itself.
  for (int i = 1; argv != nullptr && i < count; ++i) {
    const wchar_t* arg = argv.get()[i];
    args.emplace_back(reinterpret_cast<const char16_t*>(arg), wcslen(arg));
  }
  return args;
}

OptionsOutcome ReadCommandLineOptions(std::span<const std::u16string> args) {
  return ParseCountdownOptions(args, ExactGbk);
}

void ShowRefusalBox(std::wstring_view problem) {
  const std::wstring caption = platform::WideFromGbk(texts::kOptionsBoxCaption);
  const std::wstring text =
      std::wstring(problem) + L"\r\n\r\n" + platform::WideFromGbk(texts::kSeeHelp);
  MessageBoxW(nullptr, text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

int ShowOptionsBox(const OptionsOutcome& outcome) {
  // Any outcome other than a refusal, parsed options included, shows the usage and returns 0. For
  // a refusal, the problem line and the argument are joined with nothing placed between them.
  if (const auto* refusal = std::get_if<OptionsRefusal>(&outcome)) {
    ShowRefusalBox(platform::WideFromGbk(ProblemLine(refusal->problem)) +
                   std::wstring(AsWide(refusal->argument)));
    return kExitBadArguments;
  }
  ShowUsageWindow(platform::WideFromGbk(texts::kOptionsBoxCaption),
                  platform::WideFromGbk(UsageText()), platform::WideFromGbk(texts::kUsageOk));
  return 0;
}

}  // namespace pellomi
