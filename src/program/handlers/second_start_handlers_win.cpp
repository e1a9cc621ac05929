// A second start's request, carried out by the running widget.
#include "handlers/second_start_handlers.h"

#include "handlers/settings_follow_win.h"
#include "handlers/widget_handlers.h"
#include "handlers/widget_state_win.h"
#include "options/second_start.h"
#include "values/received_data.h"

namespace pellomi {

void OnSecondStart(int, const std::int32_t*) {
  const std::optional<SecondStartRequest> request = DecodeSecondStart(ReceivedData());
  WidgetState& widget = ActiveWidget();
  // Another widget's request (a name that happens to hash alike) is left to its sender.
  if (!request || request->identity != WidgetIdentity(widget.Current())) return;
  AcceptReceivedData();
  CountdownOptions named;
  named.screen = request->screen;
  named.sizePercent = request->sizePercent;
  named.fullscreen = request->fullscreen;
  ChangedSettings changed = widget.Settings().Choose(named);
  // The position is carried out even when it is the one chosen already: the widget may have
  // been moved to another monitor meanwhile.
  if (request->position) {
    CountdownOptions place;
    place.position = request->position;
    widget.Settings().Choose(place);
    changed.set(static_cast<std::size_t>(OptionId::kPosition));
  }
  FollowSettings(changed);
  OnShowMainWindow(0, nullptr);
}

}  // namespace pellomi
