// The countdown window's created handler (placement, tray icon, transparency, corners, title and
// caption) and the recounts that keep the caption true afterwards.
#include <optional>
#include <string>
#include <utility>

#include "dates/caption_keeper.h"
#include "dates/countdown_caption.h"
#include "gbk_win.h"
#include "handlers/widget_handlers.h"
#include "handlers/window_created_handler.h"
#include "label/font_faces_win.h"
#include "properties/properties.h"
#include "template/countdown_template.h"
#include "template/label_records.h"
#include "tray_icon/tray_setup_win.h"

namespace pellomi {
namespace {

// Remembers what label 2 shows; made anew for each created window.
std::optional<CaptionKeeper>& Keeper() {
  static std::optional<CaptionKeeper> keeper;
  return keeper;
}

void WriteCaption(const std::optional<std::string>& caption) {
  if (caption) {
    SetTextProperty(kCountdownWindowId, units::kCountdownLabel, kLabelPropCaption,
                    caption->c_str());
  }
}

// The colours and typeface the options ask for; the template's look where they name none. A face
// this computer lacks is no error (the options may come from another one): the default is kept.
void ApplyLooks(const CountdownOptions& options) {
  constexpr int kTextColour = static_cast<int>(LabelProperty::kTextColour);
  constexpr int kFont = static_cast<int>(LabelProperty::kLabelFont);
  if (options.textColour) {
    SetIntProperty(kCountdownWindowId, units::kProductLabel, kTextColour,
                   static_cast<std::int32_t>(*options.textColour));
    SetIntProperty(kCountdownWindowId, units::kCountdownLabel, kTextColour,
                   static_cast<std::int32_t>(*options.textColour));
  }
  if (options.font && FontFaceInstalled(platform::WideFromGbk(*options.font))) {
    SetBytesProperty(kCountdownWindowId, units::kProductLabel, kFont,
                     ProductLabelFontBytes(*options.font));
    SetBytesProperty(kCountdownWindowId, units::kCountdownLabel, kFont,
                     CountdownLabelFontBytes(*options.font));
  }
  if (options.plateColour) {
    SetIntProperty(kCountdownWindowId, kWindowUnitId, kWindowPropBackgroundColour,
                   static_cast<std::int32_t>(*options.plateColour));
  }
}

}  // namespace

CountdownOptions& ActiveCountdownOptions() {
  static CountdownOptions options;
  return options;
}

void UseCountdownOptions(const CountdownOptions& options) {
  ActiveCountdownOptions() = options;
}

const CountdownOptions& ChosenCountdownOptions() {
  return ActiveCountdownOptions();
}

void OnWindowCreated(int /*argCount*/, const std::int32_t* /*args*/) {
  if (const std::optional<PlacementPreset> position = ActiveCountdownOptions().position) {
    PlaceWindowInitiallyAt(*position);
  } else {
    PlaceWindowAtTopCenterInitially();
  }
  InstallCountdownTrayIcon();
  ApplyStartupTransparency();
  ApplyStartupRoundCorners();
  if (const std::optional<std::string>& title = ActiveCountdownOptions().title) {
    SetTextProperty(kCountdownWindowId, units::kProductLabel, kLabelPropCaption, title->c_str());
  }
  ApplyLooks(ActiveCountdownOptions());
  const std::optional<TargetDate>& ownDate = ActiveCountdownOptions().target;
  CountWords words = CountWordsOf(ActiveCountdownOptions());
  CaptionKeeper& keeper = ownDate ? Keeper().emplace(*ownDate, std::move(words))
                                  : Keeper().emplace(DefaultCountdownTarget(), std::move(words));
  WriteCaption(keeper.Recount(CurrentDateTime()));
}

void OnClockChanged(int /*argCount*/, const std::int32_t* /*args*/) {
  if (Keeper()) WriteCaption(Keeper()->Recount(CurrentDateTime()));
}

void RecountOnNewDay() {
  if (Keeper()) WriteCaption(Keeper()->RecountIfDue(CurrentDateTime()));
}

}  // namespace pellomi
