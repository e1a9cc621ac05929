#pragma once
// One widget per date and title in a user's session: a per-session named object holds the
// window of the widget that answers for them, so that a second start can hand its options over.
#include <windows.h>

#include <cstdint>
#include <string>

#include "handles_win.h"
#include "options/countdown_options.h"

namespace pellomi {

class RunningWidgetClaim {
 public:
  // Opens or creates the object of the widget's date and title (`identity`, from the settings it
  // starts with); when a widget there accepts the options this start names on its command line
  // within two seconds, HandedOver() is true and no widget is to start.
  RunningWidgetClaim(const std::string& identity, const CountdownOptions& named);
  ~RunningWidgetClaim();
  RunningWidgetClaim(const RunningWidgetClaim&) = delete;
  RunningWidgetClaim& operator=(const RunningWidgetClaim&) = delete;

  bool HandedOver() const { return handedOver_; }

  // This process's widget answers from now on (also in place of one that did not answer).
  void Publish(HWND window);

  // The widget's date or title changed (its settings file said so): it answers under the new
  // identity from now on, and no longer under the old one.
  void Rename(const std::string& identity);

 private:
  // Opens or creates the object of `identity`; true when it existed already.
  bool Open(const std::string& identity);
  void Withdraw();

  platform::UniqueKernelObject mapping_;
  platform::UniqueMappedView view_;
  HWND published_ = nullptr;
  bool handedOver_ = false;
};

}  // namespace pellomi
