#include "desk/running_widget_win.h"

#include <vector>

#include "options/second_start.h"

namespace pellomi {
namespace {

constexpr UINT kAnswerTimeoutMs = 2000;

volatile LONG64* Slot(const platform::UniqueMappedView& view) {
  return static_cast<volatile LONG64*>(view.Get());
}

bool SendRequest(HWND window, const std::string& identity, const CountdownOptions& named) {
  SecondStartRequest request = RequestFromOptions(named);
  request.identity = identity;
  const std::vector<std::byte> record = EncodeSecondStart(request);
  COPYDATASTRUCT data{};
  data.cbData = static_cast<DWORD>(record.size());
  data.lpData = const_cast<std::byte*>(record.data());
  DWORD_PTR answer = FALSE;
  // A widget that hangs or is gone is not waited for beyond the timeout.
  const LRESULT sent =
      SendMessageTimeoutW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                          SMTO_ABORTIFHUNG | SMTO_BLOCK, kAnswerTimeoutMs, &answer);
  return sent != 0 && answer == TRUE;
}

}  // namespace

bool RunningWidgetClaim::Open(const std::string& identity) {
  const std::wstring name = InstanceObjectName(identity);
  // A mapping of the page file: per session by its Local\ name, no rights beyond the user's own.
  mapping_.Reset(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                    sizeof(LONG64), name.c_str()));
  if (!mapping_) return false;  // no claim: this start is a widget of its own
  const bool existed = GetLastError() == ERROR_ALREADY_EXISTS;
  view_.Reset(MapViewOfFile(mapping_.Get(), FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, sizeof(LONG64)));
  return view_ && existed;
}

RunningWidgetClaim::RunningWidgetClaim(const std::string& identity, const CountdownOptions& named) {
  if (!Open(identity)) return;
  const auto window = reinterpret_cast<HWND>(InterlockedCompareExchange64(Slot(view_), 0, 0));
  handedOver_ = window != nullptr && IsWindow(window) && SendRequest(window, identity, named);
}

void RunningWidgetClaim::Publish(HWND window) {
  if (!view_ || window == nullptr) return;
  InterlockedExchange64(Slot(view_), reinterpret_cast<LONG64>(window));
  published_ = window;
}

void RunningWidgetClaim::Rename(const std::string& identity) {
  HWND window = published_;
  Withdraw();
  view_.Reset();
  mapping_.Reset();
  Open(identity);
  Publish(window);
}

void RunningWidgetClaim::Withdraw() {
  // Only our own window is taken back: another widget may have answered since.
  if (view_ && published_ != nullptr) {
    InterlockedCompareExchange64(Slot(view_), 0, reinterpret_cast<LONG64>(published_));
  }
  published_ = nullptr;
}

RunningWidgetClaim::~RunningWidgetClaim() {
  Withdraw();
}

}  // namespace pellomi
