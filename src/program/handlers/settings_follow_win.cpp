// Carrying the widget's settings out on the window: the settings file's changes, a second start's
// request and the tray menu's choices all end here.
#include "handlers/settings_follow_win.h"

#include "gbk_win.h"
#include "handlers/second_start_handlers.h"
#include "handlers/widget_handlers.h"
#include "handlers/widget_state_win.h"
#include "handlers/window_created_handler.h"
#include "handlers/window_handler_support.h"
#include "label_fit/font_faces_win.h"
#include "layered/transparency_win.h"
#include "options/second_start.h"
#include "properties/properties.h"
#include "settings/setting_text.h"
#include "template/alpha_levels.h"
#include "template/check_group.h"
#include "template/label_records.h"
#include "window_commands/window_commands_win.h"
#include "windowed/window_dpi_win.h"

namespace pellomi {
namespace {

// Any copy of the option: one date of several is enough.
bool Changed(const ChangedSettings& changed, OptionId id) {
  return AnyCopyChanged(changed, id);
}

}  // namespace

void ApplyAlpha(std::optional<std::uint8_t> alpha) {
  HWND window = GetUnitWindowHandle(kCountdownWindowId, kWindowUnitId);
  for (const AlphaLevel& level : kAlphaLevels) {
    if (alpha == level.alpha) {
      ApplyTransparency(window, level.alpha, 0, true);
      CheckOnly(kAlphaLevelItems, level.item);
      return;
    }
  }
  ApplyTransparency(window, kStartupAlpha, 0, true);
  CheckOnly(kAlphaLevelItems, kStartupCheckedAlphaItem);
}

void ApplyLooks(const CountdownOptions& options, bool restoreTemplate) {
  constexpr int kTextColour = static_cast<int>(LabelProperty::kTextColour);
  constexpr int kFont = static_cast<int>(LabelProperty::kLabelFont);
  if (options.textColour || restoreTemplate) {
    const auto colour = static_cast<std::int32_t>(options.textColour.value_or(kTemplateTextColour));
    SetIntProperty(kCountdownWindowId, units::kProductLabel, kTextColour, colour);
    SetIntProperty(kCountdownWindowId, units::kCountdownLabel, kTextColour, colour);
  }
  // A face this computer lacks is no error (the settings may come from another one): the
  // template's stays.
  const bool faceInstalled =
      options.font && FontFaceInstalled(platform::WideFromGbk(*options.font));
  if (faceInstalled || restoreTemplate) {
    const std::string face = faceInstalled ? *options.font : std::string(kTemplateFace);
    SetBytesProperty(kCountdownWindowId, units::kProductLabel, kFont, ProductLabelFontBytes(face));
    SetBytesProperty(kCountdownWindowId, units::kCountdownLabel, kFont,
                     CountdownLabelFontBytes(face));
  }
  if (options.plateColour || restoreTemplate) {
    SetIntProperty(kCountdownWindowId, kWindowUnitId, kWindowPropBackgroundColour,
                   static_cast<std::int32_t>(options.plateColour.value_or(kTemplatePlateColour)));
  }
}

void ApplyTopmost(bool topmost) {
  if (topmost) {
    ChooseWindowSetting(kWindowPropAlwaysOnTop, 1, kItemSetTopmost, kItemCancelTopmost);
  } else {
    ChooseWindowSetting(kWindowPropAlwaysOnTop, 0, kItemCancelTopmost, kItemSetTopmost);
  }
}

void FollowSettings(const ChangedSettings& changed) {
  const CountdownOptions& current = ActiveWidget().Current();
  if (Changed(changed, OptionId::kColor) || Changed(changed, OptionId::kBackground) ||
      Changed(changed, OptionId::kFont)) {
    ApplyLooks(current, true);
  }
  const bool datesChanged =
      Changed(changed, OptionId::kTarget) || Changed(changed, OptionId::kTitle);
  const bool countShownChanged =
      Changed(changed, OptionId::kBefore) || Changed(changed, OptionId::kToday) ||
      Changed(changed, OptionId::kAfter) || Changed(changed, OptionId::kCountToday) ||
      Changed(changed, OptionId::kShow) || Changed(changed, OptionId::kEvery);
  if (datesChanged || countShownChanged) ShowTitleAndCount();
  // A second start finds the widget by the dates and titles it shows now.
  if (datesChanged) {
    if (RunningWidgetClaim* claim = ActiveWidget().Claim()) claim->Rename(WidgetIdentity(current));
  }
  // In the order a second start applies them: the monitor and size before the place on it.
  if (Changed(changed, OptionId::kScreen)) OnDisplayChanged(0, nullptr);
  if (Changed(changed, OptionId::kSize)) {
    SetLayoutPercent(static_cast<std::uint32_t>(current.sizePercent.value_or(100)));
    // Laid out again as on a change of scale: corners made again, placed by the chosen preset.
    RelayoutWindow(kCountdownWindowId);
  }
  if (Changed(changed, OptionId::kPosition)) {
    PlaceWindowInitiallyAt(current.position.value_or(PlacementPreset::kTopCenter));
  }
  if (Changed(changed, OptionId::kTransparency)) ApplyAlpha(current.alpha);
  if (Changed(changed, OptionId::kTopmost)) ApplyTopmost(current.topmost.value_or(false));
  // The full-screen choice is read on every tick.
}

void FollowSettingsFile() {
  WidgetState& widget = ActiveWidget();
  if (widget.File() == nullptr) return;
  const std::optional<FileSettings> read = widget.File()->TakeChangedSettings();
  if (!read) return;
  FollowSettings(widget.Settings().FollowFile(read->options, read->refused));
}

void KeepTrayChoice(const CountdownOptions& choice) {
  WidgetState& widget = ActiveWidget();
  const ChangedSettings changed = widget.Settings().Choose(choice);
  // The tray chooses no date: the plain keys only.
  ForEachSettingKey([&](OptionId id, int number, auto) {
    if (number != 1 || !changed.test(SettingBit(id))) return;
    if (const std::optional<std::u16string> text = SettingText(widget.Current(), id)) {
      widget.WriteSetting(OptionEntry(id).name, *text);
    }
  });
}

}  // namespace pellomi
