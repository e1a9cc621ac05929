#include "options/usage_window_win.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "form/display_scale.h"
#include "handles_win.h"
#include "options/usage_window_fit.h"
#include "windowed/window_dpi_win.h"

namespace pellomi {
namespace {

constexpr wchar_t kClassName[] = L"PellomiUsage";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;
constexpr int kTextId = 100;

// 96-DPI sizes, scaled to the window's DPI.
constexpr std::int32_t kMargin = 10;
constexpr std::int32_t kTextMargin = 4;  // inside the text box, left and right
constexpr std::int32_t kButtonWidth = 88;
constexpr std::int32_t kButtonPadding = 10;  // above and below the button's text

// The functions for a given DPI came with Windows 10 version 1607; before it the system DPI's
// values are scaled, as the system DPI is what a process of older Windows is given.
template <typename Function>
Function User32Function(const char* name) {
  return reinterpret_cast<Function>(User32Export(name));
}

std::int32_t MetricAt(int index, std::uint32_t dpi) {
  using ForDpi = int(WINAPI*)(int, UINT);
  static const auto forDpi = User32Function<ForDpi>("GetSystemMetricsForDpi");
  if (forDpi != nullptr) return forDpi(index, dpi);
  return MulDiv(GetSystemMetrics(index), static_cast<int>(dpi), static_cast<int>(SystemDpi()));
}

// The message box's font, which has the Chinese glyphs of the user's system.
platform::UniqueFont MessageFontAt(std::uint32_t dpi) {
  using ForDpi = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);
  static const auto forDpi = User32Function<ForDpi>("SystemParametersInfoForDpi");
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (forDpi != nullptr &&
      forDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi) != FALSE) {
    return platform::UniqueFont(CreateFontIndirectW(&metrics.lfMessageFont));
  }
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) != FALSE) {
    LOGFONTW& font = metrics.lfMessageFont;
    font.lfHeight = MulDiv(font.lfHeight, static_cast<int>(dpi), static_cast<int>(SystemDpi()));
    return platform::UniqueFont(CreateFontIndirectW(&font));
  }
  return platform::UniqueFont(static_cast<HFONT>(nullptr));
}

SIZE FrameAt(std::uint32_t dpi) {
  using ForDpi = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
  static const auto forDpi = User32Function<ForDpi>("AdjustWindowRectExForDpi");
  RECT rect{0, 0, 0, 0};
  if (forDpi == nullptr || forDpi(&rect, kStyle, FALSE, kExStyle, dpi) == FALSE) {
    AdjustWindowRectEx(&rect, kStyle, FALSE, kExStyle);
  }
  return {rect.right - rect.left, rect.bottom - rect.top};
}

ScreenRect PrimaryWorkArea() {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  if (GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &info) != FALSE) {
    work = info.rcWork;
  }
  return {work.left, work.top, work.right - work.left, work.bottom - work.top};
}

// The text's widest line and its number of lines, in `font`.
struct TextExtent {
  std::int32_t width = 0, lineHeight = 0, lines = 0;
};
TextExtent MeasureText(std::wstring_view text, HFONT font) {
  platform::WindowDc screen(nullptr);
  platform::ScopedSelection selection(screen.Dc(), font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen.Dc(), &metrics);
  TextExtent extent{0, metrics.tmHeight, 0};
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find(L"\r\n", start);
    if (end == std::wstring_view::npos) end = text.size();
    SIZE size{};
    GetTextExtentPoint32W(screen.Dc(), text.data() + start, static_cast<int>(end - start), &size);
    extent.width = std::max<std::int32_t>(extent.width, size.cx);
    ++extent.lines;
    start = end + 2;
  }
  return extent;
}

class UsageWindow {
 public:
  UsageWindow(std::wstring_view caption, std::wstring_view text, std::wstring_view okText)
      : text_(text), okText_(okText) {
    const ScreenRect work = PrimaryWorkArea();
    UseDpi(DpiOfMonitor(MonitorFromPoint({work.left, work.top}, MONITOR_DEFAULTTOPRIMARY)));
    const ScreenRect rect = FitUsageWindow(Metrics(), work);
    // Created at its place, so that the system gives it that monitor's DPI from the start.
    window_.Reset(CreateWindowExW(kExStyle, kClassName, std::wstring(caption).c_str(), kStyle,
                                  rect.left, rect.top, rect.width, rect.height, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), this));
  }

  // Runs until the window is closed; false when it could not be made.
  bool Run() {
    if (!window_) return false;
    ShowWindow(window_.Get(), SW_SHOWNORMAL);
    SetForegroundWindow(window_.Get());
    SetFocus(text_box_);
    MSG message{};
    while (!closed_) {
      const BOOL got = GetMessageW(&message, nullptr, 0, 0);
      if (got == 0) {
        PostQuitMessage(static_cast<int>(message.wParam));  // for whoever loops after us
        break;
      }
      if (got == -1) break;
      if (IsDialogMessageW(window_.Get(), &message) == FALSE) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
    }
    return true;
  }

  static bool RegisterClass() {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = Procedure;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = GetSysColorBrush(COLOR_3DFACE);
    wc.lpszClassName = kClassName;
    return RegisterClassExW(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
  }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
      const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    } else if (message == WM_NCDESTROY) {
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    }
    auto* self = reinterpret_cast<UsageWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    return self->Handle(window, message, wParam, lParam);
  }

  LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
      case WM_CREATE:
        return MakeChildren(window) ? 0 : -1;
      case WM_SIZE:
        LayOut(LOWORD(lParam), HIWORD(lParam));
        return 0;
      case WM_DPICHANGED: {
        const platform::UniqueFont previous = UseDpi(HIWORD(wParam));
        SendFont();
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
      }
      case WM_CTLCOLORSTATIC:  // the read-only box reads as a page, not as a grey panel
        SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOW));
        SetTextColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOWTEXT));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
      case DM_GETDEFID:  // Enter in the text box presses OK, as in a dialog
        return MAKELRESULT(IDOK, DC_HASDEFID);
      case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) closed_ = true;
        return 0;
      case WM_CLOSE:  // the caption's close button, Alt+F4, Escape in the text box
        closed_ = true;
        return 0;
      default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
  }

  bool MakeChildren(HWND window) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    text_box_ =
        CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", text_.c_str(),
                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE |
                            ES_READONLY | ES_AUTOVSCROLL,
                        0, 0, 0, 0, window, reinterpret_cast<HMENU>(kTextId), instance, nullptr);
    button_ = CreateWindowExW(0, L"BUTTON", okText_.c_str(),
                              WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 0, 0, 0,
                              window, reinterpret_cast<HMENU>(IDOK), instance, nullptr);
    if (text_box_ == nullptr || button_ == nullptr) return false;
    SendFont();
    return true;
  }

  // Returns the font it replaces, which the controls use until they are sent the new one.
  platform::UniqueFont UseDpi(std::uint32_t dpi) {
    dpi_ = dpi;
    platform::UniqueFont font = MessageFontAt(dpi);
    if (font) std::swap(font, font_);
    return font;
  }

  void SendFont() {
    const auto font = reinterpret_cast<WPARAM>(font_.Get());
    if (font == 0) return;  // the controls keep the system font
    SendMessageW(text_box_, WM_SETFONT, font, TRUE);
    SendMessageW(button_, WM_SETFONT, font, TRUE);
    const std::int32_t margin = ScaleToDpi(kTextMargin, dpi_);
    SendMessageW(text_box_, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                 MAKELPARAM(margin, margin));
  }

  UsageWindowMetrics Metrics() const {
    const TextExtent extent = MeasureText(text_, font_.Get());
    const std::int32_t edge = MetricAt(SM_CXEDGE, dpi_);
    const std::int32_t textMargin = ScaleToDpi(kTextMargin, dpi_);
    const SIZE frame = FrameAt(dpi_);
    UsageWindowMetrics metrics;
    metrics.textWidth = extent.width;
    metrics.lineHeight = extent.lineHeight;
    metrics.lineCount = extent.lines;
    // Two more text margins: a line that only just fits is not wrapped.
    metrics.boxExtraWidth = 2 * edge + 4 * textMargin + MetricAt(SM_CXVSCROLL, dpi_);
    metrics.boxExtraHeight = 2 * MetricAt(SM_CYEDGE, dpi_) + textMargin;
    metrics.margin = ScaleToDpi(kMargin, dpi_);
    metrics.buttonHeight = ButtonHeight();
    metrics.frameWidth = frame.cx;
    metrics.frameHeight = frame.cy;
    return metrics;
  }

  std::int32_t ButtonHeight() const {
    return MeasureText(okText_, font_.Get()).lineHeight + 2 * ScaleToDpi(kButtonPadding, dpi_);
  }

  // The text box fills the client area but for the margins and the button's row.
  void LayOut(std::int32_t width, std::int32_t height) {
    const std::int32_t margin = ScaleToDpi(kMargin, dpi_);
    const std::int32_t buttonWidth = ScaleToDpi(kButtonWidth, dpi_);
    const std::int32_t buttonHeight = ButtonHeight();
    const std::int32_t buttonTop = height - margin - buttonHeight;
    MoveWindow(text_box_, margin, margin, std::max(0, width - 2 * margin),
               std::max(0, buttonTop - 2 * margin), TRUE);
    MoveWindow(button_, width - margin - buttonWidth, buttonTop, buttonWidth, buttonHeight, TRUE);
  }

  std::wstring text_;
  std::wstring okText_;
  std::uint32_t dpi_ = kTemplateDpi;
  platform::UniqueFont font_;  // before window_: the controls use it until they are gone
  HWND text_box_ = nullptr;    // children, destroyed with window_
  HWND button_ = nullptr;
  bool closed_ = false;
  platform::UniqueWindow window_;
};

}  // namespace

void ShowUsageWindow(std::wstring_view caption, std::wstring_view text, std::wstring_view okText) {
  if (UsageWindow::RegisterClass()) {
    UsageWindow window(caption, text, okText);
    if (window.Run()) return;
  }
  // Without a window of its own, the usage still reaches the user.
  MessageBoxW(nullptr, std::wstring(text).c_str(), std::wstring(caption).c_str(),
              MB_OK | MB_ICONINFORMATION | MB_SETFOREGROUND);
}

}  // namespace pellomi
