// Carrying the widget's settings out on the window: the settings file's changes, a second start's
// request and the tray menu's choices all end here.
#include "handlers/settings_follow_win.h"

#include "handlers/second_start_handlers.h"
#include "handlers/widget_handlers.h"
#include "handlers/widget_state_win.h"
#include "handlers/window_created_handler.h"
#include "handlers/window_handler_support.h"
#include "layered/transparency_win.h"
#include "options/second_start.h"
#include "settings/setting_text.h"
#include "template/alpha_levels.h"
#include "template/check_group.h"
#include "window_commands/window_commands_win.h"
#include "windowed/window_dpi_win.h"

namespace pellomi {
namespace {

bool Changed(const ChangedSettings& changed, OptionId id) {
  return changed.test(static_cast<std::size_t>(id));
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

void ApplyTopmost(bool topmost) {
  if (topmost) {
    ChooseWindowSetting(kWindowPropAlwaysOnTop, 1, kItemSetTopmost, kItemCancelTopmost);
  } else {
    ChooseWindowSetting(kWindowPropAlwaysOnTop, 0, kItemCancelTopmost, kItemSetTopmost);
  }
}

void FollowSettings(const ChangedSettings& changed) {
  const CountdownOptions& current = ActiveWidget().Current();
  if (Changed(changed, OptionId::kTarget) || Changed(changed, OptionId::kTitle)) {
    ShowTitleAndCount();
    if (RunningWidgetClaim* claim = ActiveWidget().Claim()) {
      claim->Rename(WidgetIdentity(current));
    }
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
  ForEachSetting([&](OptionId id, auto) {
    if (!Changed(changed, id)) return;
    if (const std::optional<std::u16string> text = SettingText(widget.Current(), id)) {
      widget.WriteSetting(OptionEntry(id).name, *text);
    }
  });
}

}  // namespace pellomi
