// The countdown window's created handler (placement, tray icon, transparency, corners, looks,
// title and caption) and the recounts that keep the caption true afterwards.
#include <optional>
#include <string>

#include "dates/caption_keeper.h"
#include "dates/countdown_caption.h"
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

void WriteCaption(const std::optional<std::string>& caption) {
  if (caption) {
    SetTextProperty(kCountdownWindowId, units::kCountdownLabel, kLabelPropCaption,
                    caption->c_str());
  }
}

}  // namespace

void ShowTitleAndCount() {
  const CountdownOptions& current = ActiveWidget().Current();
  SetTextProperty(kCountdownWindowId, units::kProductLabel, kLabelPropCaption,
                  current.title ? current.title->c_str() : kProductName);
  std::optional<CaptionKeeper>& keeper = ActiveWidget().Keeper();
  CountWords words = CountWordsOf(current);
  if (current.target) {
    keeper.emplace(*current.target, std::move(words));
  } else {
    keeper.emplace(DefaultCountdownTarget(), std::move(words));
  }
  WriteCaption(keeper->Recount(CurrentDateTime()));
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
  std::optional<CaptionKeeper>& keeper = ActiveWidget().Keeper();
  if (keeper) WriteCaption(keeper->Recount(CurrentDateTime()));
}

void RecountOnNewDay() {
  std::optional<CaptionKeeper>& keeper = ActiveWidget().Keeper();
  if (keeper) WriteCaption(keeper->RecountIfDue(CurrentDateTime()));
}

}  // namespace pellomi
