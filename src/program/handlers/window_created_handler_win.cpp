// The countdown window's created handler (placement, tray icon, transparency, corners, looks,
// title and caption) and the recounts that keep the caption true afterwards.
#include <optional>
#include <string>

#include "dates/countdown_caption.h"
#include "dates/date_set_keeper.h"
#include "handlers/settings_follow_win.h"
#include "handlers/widget_handlers.h"
#include "handlers/widget_state_win.h"
#include "handlers/window_created_handler.h"
#include "properties/properties.h"
#include "template/countdown_template.h"
#include "template/label_records.h"
#include "tray_icon/tray_setup_win.h"

namespace pellomi {
namespace {

// Only the labels whose text changed: each write repaints its label.
void WriteTexts(const DateTexts& texts) {
  if (texts.title) {
    SetTextProperty(kCountdownWindowId, units::kProductLabel, kLabelPropCaption,
                    texts.title->c_str());
  }
  if (texts.count) {
    SetTextProperty(kCountdownWindowId, units::kCountdownLabel, kLabelPropCaption,
                    texts.count->c_str());
  }
}

}  // namespace

void ShowTitleAndCount() {
  WidgetState& widget = ActiveWidget();
  const CountdownOptions& current = widget.Current();
  widget.KeepDates(DateSetKeeper(ShownDatesOf(current, kProductName), CountWordsOf(current),
                                 current.show.value_or(ShowMode::kRotate),
                                 current.everySeconds.value_or(kDefaultEverySeconds)));
  WriteTexts(widget.Keeper()->Recount(CurrentDateTime(), 0));
}

void OnWindowCreated(int /*argCount*/, const std::int32_t* /*args*/) {
  const CountdownOptions& current = ActiveWidget().Current();
  if (current.position) {
    PlaceWindowInitiallyAt(*current.position);
  } else {
    PlaceWindowAtTopCenterInitially();
  }
  InstallCountdownTrayIcon();
  ApplyStartupTransparency();
  ApplyStartupRoundCorners();
  // Settings of the user's own; without them the template's marks, look and start-up values stand.
  if (current.alpha) ApplyAlpha(current.alpha);
  if (current.topmost) ApplyTopmost(*current.topmost);
  ApplyLooks(current, false);
  ShowTitleAndCount();
}

void OnClockChanged(int /*argCount*/, const std::int32_t* /*args*/) {
  WidgetState& widget = ActiveWidget();
  if (widget.Keeper())
    WriteTexts(widget.Keeper()->Recount(CurrentDateTime(), widget.SecondsShown()));
}

void RecountOnNewDay() {
  WidgetState& widget = ActiveWidget();
  if (widget.Keeper()) {
    WriteTexts(widget.Keeper()->RecountIfDue(CurrentDateTime(), widget.SecondsShown()));
  }
}

}  // namespace pellomi
