#pragma once
// The running widget's state, one object for the process: its settings and what follows them
// (the caption's keeper, the claim that a second start finds, whether it stepped aside for a
// full-screen program). WinMain owns it; the handlers, which the runtime calls by name, reach it
// through ActiveWidget().
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dates/date_set_keeper.h"
#include "desk/running_widget_win.h"
#include "settings/settings_file_link_win.h"
#include "settings/widget_settings.h"

namespace pellomi {

class WidgetState {
 public:
  // `file`: the settings file the widget follows and keeps the tray's choices in, if any.
  WidgetState(const WidgetSettings& settings, std::unique_ptr<RunningWidgetClaim> claim,
              std::unique_ptr<SettingsFileLink> file = nullptr);
  ~WidgetState();
  WidgetState(const WidgetState&) = delete;
  WidgetState& operator=(const WidgetState&) = delete;

  WidgetSettings& Settings() { return settings_; }
  const CountdownOptions& Current() const { return settings_.Current(); }
  // None when this start could make no claim (or in a test without one).
  RunningWidgetClaim* Claim() { return claim_.get(); }
  std::optional<DateSetKeeper>& Keeper() { return keeper_; }
  // A keeper for the current dates, their turns counted from now.
  void KeepDates(DateSetKeeper keeper);
  // Whole seconds since KeepDates, for the turns of --show rotate.
  std::int64_t SecondsShown() const;
  bool& SteppedAside() { return steppedAside_; }

  // None without a settings file.
  SettingsFileLink* File() { return file_.get(); }
  // A tray menu's choice for the settings file, where there is one that can be written.
  void WriteSetting(std::u16string_view key, const std::u16string& value);

 private:
  WidgetSettings settings_;
  std::unique_ptr<RunningWidgetClaim> claim_;
  std::unique_ptr<SettingsFileLink> file_;
  std::optional<DateSetKeeper> keeper_;  // made anew for each set of dates
  std::chrono::steady_clock::time_point datesSetAt_;
  bool steppedAside_ = false;
};

// The widget of this process; only while its WidgetState lives.
WidgetState& ActiveWidget();

}  // namespace pellomi
