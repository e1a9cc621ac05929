/*
 * Gives the Windows tests one process-wide program runtime, a way to load and close the countdown
 * window, and message pumps to drive it. RunChild starts this same executable on one disabled case
 * and polls for a visible dialog-class window of that child. It records the window's caption and
 * static texts, clicks the requested button and collects the exit code. EnsureRuntime must run
 * before anything that loads windows; LoadCountdown calls it itself.
 */
#include "windows/support/runtime_harness.h"

#include <vector>

#include "form/identifiers.h"
#include "form/runtime_state.h"
#include "form/window_lookup.h"
#include "handlers/handler_table.h"
#include "handlers/widget_state_win.h"
#include "start/load_window_win.h"
#include "start/runtime_lifecycle_win.h"
#include "template/countdown_template.h"
#include "template/countdown_units.h"

namespace pellomi::testing {
namespace {

// Makes EnsureRuntime act once per process, so a later call passing another resolver changes
// nothing.
bool g_initialised = false;

struct BoxSearch {
  DWORD processId;
  HWND box;
};

// EnumWindows callback. Returning FALSE stops the enumeration at the first visible window of the
// child process with the system dialog class, which message boxes use.
BOOL CALLBACK FindChildBox(HWND hwnd, LPARAM lParam) {
  auto* search = reinterpret_cast<BoxSearch*>(lParam);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  wchar_t cls[32] = {};
  GetClassNameW(hwnd, cls, 32);
  if (pid == search->processId && std::wstring(cls) == L"#32770" && IsWindowVisible(hwnd)) {
    search->box = hwnd;
    return FALSE;
  }
  return TRUE;
}

// Appends the text of every Static descendant in enumeration order, each cut at 2047 characters. A
// message box's body text lives in such controls.
BOOL CALLBACK CollectStaticText(HWND hwnd, LPARAM lParam) {
  wchar_t cls[32] = {};
  GetClassNameW(hwnd, cls, 32);
  if (std::wstring(cls) == L"Static") {
    wchar_t text[2048] = {};
    GetWindowTextW(hwnd, text, 2048);
    if (text[0] != L'\0') *reinterpret_cast<std::wstring*>(lParam) += text;
  }
  return TRUE;
}

}  // namespace

void EnsureRuntime(HandlerRoutine (*resolve)(std::string_view)) {
  if (g_initialised) return;
  g_initialised = true;
  // The program's handlers work on the widget's state, which WinMain would own: one with no
  // options of the user's, for the rest of the test process.
  static WidgetState widget(WidgetSettings({}, {}), nullptr);
  // A null resolver falls back to the program's own handler table.
  InitRuntime({BuildCountdownTemplate, resolve != nullptr ? resolve : ResolveProgramHandler});
  Runtime().runStarted = false;  // tests pump themselves; no quit message on destruction
}

HWND LoadCountdown() {
  EnsureRuntime();
  LoadWindow(kCountdownWindowId);
  return CountdownHwnd();
}

HWND CountdownHwnd() {
  return static_cast<HWND>(WindowHandleOf(kCountdownWindowId));
}

void DestroyCountdown() {
  HWND hwnd = CountdownHwnd();
  // SendMessageW handles WM_CLOSE before it returns. The 50 ms pump then runs the messages the
  // close posted.
  if (hwnd != nullptr) SendMessageW(hwnd, WM_CLOSE, 0, 0);
  PumpMessages(50);
}

void PumpMessages(DWORD ms) {
  PumpUntil([] { return false; }, ms);
}

// Drains the queue, then tests done, then waits at most 10 ms for new input. A deadline of 0 still
// gets one drain and one test. The unsigned tick difference stays correct across a GetTickCount
// wrap.
bool PumpUntil(const std::function<bool()>& done, DWORD ms) {
  DWORD start = GetTickCount();
  for (;;) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    if (done()) return true;
    if (GetTickCount() - start >= ms) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
}

ChildOutcome RunChild(std::string_view gtestFilter, int button, DWORD timeoutMs) {
  ChildOutcome outcome;
  wchar_t exe[MAX_PATH];
  GetModuleFileNameW(nullptr, exe, MAX_PATH);
  std::wstring command = L"\"" + std::wstring(exe) + L"\" --gtest_also_run_disabled_tests " +
                         L"--gtest_filter=" + std::wstring(gtestFilter.begin(), gtestFilter.end());
  // CreateProcessW may write into the command line, so it gets a null-terminated copy.
  std::vector<wchar_t> buffer(command.begin(), command.end());
  buffer.push_back(L'\0');
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  // Once, in a full run under a loaded Wine, the child did not start at all; try again first.
  bool started = false;
  for (int attempt = 0; attempt < 3 && !started; ++attempt) {
    if (attempt > 0) Sleep(500);
    started = CreateProcessW(exe, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                             &pi) != FALSE;
  }
  if (!started) {
    // This code differs from kChildDidNotRun used by RunChildTest, so the two failures can be told
    // apart.
    outcome.exitCode = 0xFFFFFFFEu;
    return outcome;
  }
  DWORD start = GetTickCount();
  // Polls every 50 ms while the child runs. sawBox makes sure only the first box found is read and
  // clicked.
  while (WaitForSingleObject(pi.hProcess, 50) == WAIT_TIMEOUT) {
    BoxSearch search{pi.dwProcessId, nullptr};
    EnumWindows(FindChildBox, reinterpret_cast<LPARAM>(&search));
    if (search.box != nullptr && !outcome.sawBox) {
      outcome.sawBox = true;
      wchar_t caption[256] = {};
      GetWindowTextW(search.box, caption, 256);
      outcome.boxCaption = caption;
      EnumChildWindows(search.box, CollectStaticText, reinterpret_cast<LPARAM>(&outcome.boxText));
      // Posting BN_CLICKED for the button's id dismisses the box as if the user had pressed that
      // button.
      PostMessageW(search.box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
    }
    if (GetTickCount() - start > timeoutMs) {
      // A child that runs past the timeout is killed, and the exit code then reads 0xDEAD.
      TerminateProcess(pi.hProcess, 0xDEAD);
      WaitForSingleObject(pi.hProcess, 5000);
      break;
    }
  }
  GetExitCodeProcess(pi.hProcess, &outcome.exitCode);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return outcome;
}

}  // namespace pellomi::testing
