/*
 * Builds the text of a settings file's problem box and shows it on a new thread, so the caller
 * goes on at once. The text starts with the path, then lists each bad line with its number, its
 * text and its fault. The text's ownership passes to that thread, which frees it after
 * ShowRefusalBox returns.
 */
#include "settings/settings_problems_win.h"

#include <windows.h>

#include <memory>

#include "gbk_win.h"
#include "handles_win.h"
#include "options/command_line_win.h"
#include "settings/settings_texts.h"

namespace pellomi {
namespace {

// A file full of mistakes still gives a box that fits the screen.
constexpr std::size_t kMaxListedLines = 8;

std::wstring Wide(std::u16string_view text) {
  // Reinterprets the UTF-16 code units as wchar_t, which has the same 16-bit representation on
  // Windows.
  return {reinterpret_cast<const wchar_t*>(text.data()), text.size()};
}

std::wstring ProblemOf(const FileLineProblem& problem) {
  switch (problem.fault) {
    case FileLineFault::kNotASetting:
      return platform::WideFromGbk(texts::kNotASetting);
    case FileLineFault::kUnknownKey:
      return platform::WideFromGbk(texts::kUnknownSetting) + Wide(problem.culprit);
    case FileLineFault::kRefusedValue:
      break;
  }
  // For a refused value, the option's own problem text is followed by the value it refused.
  return platform::WideFromGbk(ProblemLine(problem.problem)) + Wide(problem.culprit);
}

DWORD WINAPI ShowBox(void* parameter) {
  // Takes over the string that ShowBoxAside released to this thread.
  const std::unique_ptr<std::wstring> text(static_cast<std::wstring*>(parameter));
  ShowRefusalBox(*text);
  return 0;
}

void ShowBoxAside(std::wstring text) {
  auto owned = std::make_unique<std::wstring>(std::move(text));
  const platform::UniqueKernelObject thread(
      CreateThread(nullptr, 0, ShowBox, owned.get(), 0, nullptr));
  if (thread) {
    // Released only once CreateThread has succeeded; if creation fails, the unique_ptr still owns
    // and frees the text.
    owned.release();  // the thread's now
  } else {
    ShowRefusalBox(*owned);  // no thread to spare: shown here rather than not at all
  }
}

}  // namespace

void ShowSettingsProblemsBox(const std::wstring& path,
                             const std::vector<FileLineProblem>& problems) {
  std::wstring text = platform::WideFromGbk(texts::kSettingsFileProblems) + L"\r\n" + path;
  // At most kMaxListedLines problems are listed. With 11 problems, 8 appear and one ellipsis line
  // stands for the other 3.
  for (std::size_t i = 0; i < problems.size() && i < kMaxListedLines; ++i) {
    const FileLineProblem& problem = problems[i];
    text += L"\r\n\r\n" + platform::WideFromGbk(texts::kLineNumberBefore) +
            std::to_wstring(problem.line) + platform::WideFromGbk(texts::kLineNumberAfter) +
            Wide(problem.text) + L"\r\n" + ProblemOf(problem);
  }
  if (problems.size() > kMaxListedLines) text += L"\r\n\r\n\u2026";
  ShowBoxAside(std::move(text));
}

void ShowUnreadableSettingsBox(const std::wstring& path) {
  ShowBoxAside(platform::WideFromGbk(texts::kUnreadableSettingsFile) + L"\r\n" + path);
}

}  // namespace pellomi
