/*
 * Provides the shared look-ups used by the probe commands: finding a top-level window by title or
 * class with polling, reading window, control and class text, and printing the found or not-found
 * JSON report. The text helpers size their buffers from a length query and then trust only the
 * count actually copied.
 */
#include <algorithm>
#include <vector>

#include "probe_commands_win.h"
#include "probe_json_win.h"

namespace pellomi::probe {

HWND WaitForWindow(const ProbeArgs& args, DWORD default_timeout_ms) {
  const std::wstring title = args.Get(L"title");
  const std::wstring class_name = args.Get(L"class");
  const DWORD timeout = static_cast<DWORD>(args.GetInt(L"timeout", default_timeout_ms));
  const DWORD start = GetTickCount();
  for (;;) {
    // An empty title or class becomes null, so the search matches on the other field alone.
    HWND window = FindWindowW(class_name.empty() ? nullptr : class_name.c_str(),
                              title.empty() ? nullptr : title.c_str());
    // The check runs before any sleep, so a timeout of 0 gives exactly one attempt. After that the
    // loop polls every 50 ms.
    if (window != nullptr || GetTickCount() - start >= timeout) return window;
    Sleep(50);
  }
}

std::wstring WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  // The extra element leaves room for the terminator. A negative or zero length still gives a
  // one-element buffer.
  std::vector<wchar_t> buffer(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
  const int copied = GetWindowTextW(window, buffer.data(), static_cast<int>(buffer.size()));
  return std::wstring(buffer.data(), static_cast<std::size_t>(copied > 0 ? copied : 0));
}

std::wstring ControlText(HWND control) {
  // An edit control keeps its text itself: another process gets it only by asking.
  DWORD_PTR length = 0;
  // The 2-second timeout and SMTO_ABORTIFHUNG keep a hung target from blocking the probe. A failed
  // call returns empty text.
  if (SendMessageTimeoutW(control, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length) == 0) {
    return {};
  }
  std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(control, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()),
                      SMTO_ABORTIFHUNG, 2000, &copied);
  // The result is capped at the first reported length. If WM_GETTEXT fails, copied stays 0 and the
  // text is empty.
  return std::wstring(buffer.data(), std::min<std::size_t>(copied, length));
}

JsonBuilder FoundWindowReport(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  JsonBuilder json = JsonBuilder::Object();
  json.Add("found", true)
      .AddRaw("hwnd", JsonHandle(window))
      .Add("title", WindowText(window))
      .AddRaw("rect", JsonRect(rect))
      .Add("visible", IsWindowVisible(window) != FALSE);
  return json;
}

std::wstring WindowClass(HWND window) {
  wchar_t buffer[256] = {};
  const int copied = GetClassNameW(window, buffer, 256);
  // A failed call returns 0, which gives an empty name.
  return std::wstring(buffer, static_cast<std::size_t>(copied > 0 ? copied : 0));
}

int ReportMissing(const ProbeArgs& args) {
  // The search terms are echoed so a failing run shows what it looked for.
  PrintLine(JsonBuilder::Object()
                .Add("found", false)
                .Add("title", args.Get(L"title"))
                .Add("class", args.Get(L"class"))
                .Str());
  return 1;
}

}  // namespace pellomi::probe
