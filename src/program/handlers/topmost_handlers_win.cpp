// Always-on-top on request; the timer tick, which re-asserts it and keeps the count current.
#include "handlers/settings_follow_win.h"
#include "handlers/step_aside_win.h"
#include "handlers/widget_handlers.h"
#include "handlers/widget_state_win.h"
#include "handlers/window_created_handler.h"
#include "handlers/window_handler_support.h"
#include "placement/placement.h"
#include "properties/properties.h"
#include "template/countdown_template.h"
#include "window_commands/popup_menu_win.h"

namespace pellomi {

namespace {

void ChooseTopmost(bool topmost) {
  ApplyTopmost(topmost);
  CountdownOptions choice;
  choice.topmost = topmost;
  KeepTrayChoice(choice);
}

}  // namespace

void OnSetTopmost(int, const std::int32_t*) {
  ChooseTopmost(true);
}

void OnCancelTopmost(int, const std::int32_t*) {
  ChooseTopmost(false);
}

namespace {

void ReassertTopmost() {
  // The property write neither shows nor activates the window, so a hidden widget stays hidden.
  if (!ActiveWidget().Current().topmost.value_or(false)) return;
  // A menu is a topmost window too: raised over it, the widget would cover its own menu.
  if (IsMenuLoopOpen(kCountdownWindowId)) return;
  SetWindowProperty(kWindowPropAlwaysOnTop, 1);
}

}  // namespace

void OnTimer(int, const std::int32_t*) {
  ReassertTopmost();
  // A refused first add is followed by no TaskbarCreated: without the icon nothing could hide or
  // close the click-through widget.
  KeepTrayIconShown(kCountdownWindowId);
  FollowSettingsFile();
  RecountOnNewDay();
  StepAsideForFullScreen();
}

}  // namespace pellomi
