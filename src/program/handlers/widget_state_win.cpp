/*
 * Keeps one process-wide pointer to the live WidgetState, set on construction and cleared on
 * destruction, so handlers without a context reach it through ActiveWidget(). It also times how
 * long the current dates have been shown and forwards setting writes to an optional settings file.
 */
#include "handlers/widget_state_win.h"

namespace pellomi {
namespace {

// Set by the one WidgetState while it lives: handlers are plain routines without a context.
WidgetState* g_active = nullptr;

}  // namespace

WidgetState::WidgetState(const WidgetSettings& settings, std::unique_ptr<RunningWidgetClaim> claim,
                         std::unique_ptr<SettingsFileLink> file)
    : settings_(settings), claim_(std::move(claim)), file_(std::move(file)) {
  g_active = this;
}

WidgetState::~WidgetState() {
  g_active = nullptr;
}

void WidgetState::KeepDates(DateSetKeeper keeper) {
  keeper_.emplace(std::move(keeper));
  // Restarts the clock that SecondsShown counts from.
  datesSetAt_ = std::chrono::steady_clock::now();
}

std::int64_t WidgetState::SecondsShown() const {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() -
                                                          datesSetAt_)
      .count();
}

void WidgetState::WriteSetting(std::u16string_view key, const std::u16string& value) {
  // Without a settings file the write is dropped.
  if (file_) file_->Write(key, value);
}

WidgetState& ActiveWidget() {
  return *g_active;
}

}  // namespace pellomi
