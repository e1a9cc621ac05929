/*
 * Starts and ends the runtime for the process, keeping its process-wide state in one static
 * RuntimeProcess. InitRuntime runs first on the user-interface thread: it records that thread and
 * creates a hidden owner window whose procedure handles the exit request message. TerminateRuntime
 * clears the template store, runs the clean-up routines, unloads late-bound libraries, destroys
 * the owner window, and undoes OLE if InitialiseOleOnce set it up. A call from any other thread
 * forwards the exit code to the owner window instead.
 */
#include "start/runtime_lifecycle_win.h"

#include <ole2.h>

#include "form/runtime_error.h"
#include "form/runtime_state.h"
#include "form/runtime_texts.h"
#include "gbk_win.h"
#include "handles_win.h"
#include "late_bound/dll_command_win.h"
#include "values/memory_service.h"
#include "windowed/window_messages.h"

namespace pellomi {
namespace {

constexpr wchar_t kOwnerClassName[] = L"PellomiOwner";

struct RuntimeProcess {
  platform::UniqueWindow hiddenOwner;
  DWORD uiThread = 0;
  bool oleAttempted = false;
  bool oleInitialised = false;
  // Set by the first termination on the UI thread, so a second call skips the clean-up steps.
  bool terminationRunning = false;
};

RuntimeProcess& Process() {
  static RuntimeProcess process;
  return process;
}

LRESULT CALLBACK OwnerWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // A terminate request from another thread arrives here, so clean-up runs on the UI thread before
  // the process exits with the code carried in wParam.
  if (message == kExitRequestMessage) {
    TerminateRuntime(static_cast<int>(wParam));
    ExitProcess(static_cast<UINT>(wParam));
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

HWND CreateHiddenOwner() {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = OwnerWindowProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = kOwnerClassName;
  RegisterClassExW(&wc);
  // Without WS_VISIBLE the window is created hidden, and the tool-window style keeps it out of the
  // taskbar.
  return CreateWindowExW(WS_EX_TOOLWINDOW, kOwnerClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                         nullptr, GetModuleHandleW(nullptr), nullptr);
}

void SetCurrentDirectoryToProgram() {
  wchar_t path[MAX_PATH];
  DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  // A failed or truncated path, with a length of MAX_PATH or more, leaves the current directory
  // unchanged.
  if (length == 0 || length >= MAX_PATH) return;
  // Cutting at the last backslash leaves the program's folder; for example, a\b\run.exe becomes
  // a\b.
  for (DWORD i = length; i > 0; --i) {
    if (path[i - 1] == L'\\') {
      path[i - 1] = L'\0';
      SetCurrentDirectoryW(path);
      return;
    }
  }
}

// The program's constant texts and tables (its literals among them) lie in its image, which is
// never a heap block: releasing one of them must change nothing.
void RegisterProgramImageAsConstantPool() {
  const auto* image = reinterpret_cast<const unsigned char*>(GetModuleHandleW(nullptr));
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(image);
  // e_lfanew gives the offset of the NT headers, whose SizeOfImage is the full mapped length of
  // the image.
  const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(image + dos->e_lfanew);
  RegisterConstantPool(image, headers->OptionalHeader.SizeOfImage);
}

}  // namespace

void InitRuntime(const ProgramDefinition& program) {
  RuntimeProcess& process = Process();
  RegisterProgramImageAsConstantPool();
  SetCurrentDirectoryToProgram();
  process.hiddenOwner.Reset(CreateHiddenOwner());
  // TerminateRuntime compares the current thread against this id to decide whether to forward the
  // exit to the owner window.
  process.uiThread = GetCurrentThreadId();
  SetFatalErrorPresenter(PresentFatalError);
  RuntimeState& runtime = Runtime();
  runtime.store.Add(program.buildTemplate(program.resolveHandler));
  // A store that is still empty after the program's template is added is reported as a load
  // failure.
  if (runtime.store.Empty()) ReportRuntimeError(texts::kTemplateLoadFailed, 0, 0, 0);
}

void InitialiseOleOnce() {
  RuntimeProcess& process = Process();
  if (process.oleAttempted) return;
  process.oleAttempted = true;
  process.oleInitialised = SUCCEEDED(OleInitialize(nullptr));
}

HWND HiddenOwnerWindow() {
  return Process().hiddenOwner.Get();
}

void TerminateRuntime(int exitCode) {
  RuntimeProcess& process = Process();
  if (process.uiThread != 0 && GetCurrentThreadId() != process.uiThread) {
    if (HWND owner = process.hiddenOwner.Get(); owner != nullptr && IsWindow(owner)) {
      // SendMessageW waits on the UI thread, where the owner procedure terminates the runtime and
      // exits the process.
      SendMessageW(owner, kExitRequestMessage, static_cast<WPARAM>(exitCode), 0);
    }
    // When termination is already under way, this thread does not end the process itself.
    if (!process.terminationRunning) ExitProcess(static_cast<UINT>(exitCode));
    return;
  }
  // A nested call, for example through PresentFatalError during clean-up, returns at once.
  if (process.terminationRunning) return;
  process.terminationRunning = true;
  RuntimeState& runtime = Runtime();
  runtime.terminating = true;
  runtime.store.Clear();
  RunCleanupRoutines();
  UnloadDllCommands();
  process.hiddenOwner.Reset();
  if (process.oleInitialised) {
    OleUninitialize();
    process.oleInitialised = false;
  }
}

void PresentFatalError(const std::string& text) {
  MessageBoxW(nullptr, platform::WideFromGbk(text).c_str(),
              platform::WideFromGbk(texts::kErrorCaption).c_str(), MB_ICONERROR);
  // On the UI thread TerminateRuntime returns, so ExitProcess is what ends the process with -1.
  TerminateRuntime(-1);
  ExitProcess(static_cast<UINT>(-1));
}

}  // namespace pellomi
