// Pellomi: a countdown widget. The entry runs the runtime's start-up in order.
#include <windows.h>

#include <cfenv>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "desk/running_widget_win.h"
#include "form/runtime_state.h"
#include "handlers/handler_table.h"
#include "handlers/widget_state_win.h"
#include "options/command_line_win.h"
#include "options/second_start.h"
#include "settings/settings_start_win.h"
#include "start/dll_search_win.h"
#include "start/load_window_win.h"
#include "start/runtime_lifecycle_win.h"
#include "startup/startup_shortcut_win.h"
#include "template/countdown_template.h"
#include "template/countdown_units.h"
#include "window_commands/window_commands_win.h"
#include "windowed/event_loop_win.h"
#include "windowed/window_dpi_win.h"

namespace {

void ProgramCleanup(std::int32_t /*registrationIndex*/) {}

std::int32_t StartupRoutine() {
  return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  using namespace pellomi;
  // Before anything makes the system load a library for us.
  RestrictDllSearchToSystemFolder();
  // Bad arguments end the program before any window or tray icon exists.
  const std::vector<std::u16string> args = ProgramArguments();
  const OptionsOutcome options = ReadCommandLineOptions(args);
  if (!std::holds_alternative<CountdownOptions>(options)) return ShowOptionsBox(options);
  const CountdownOptions& commandLine = std::get<CountdownOptions>(options);
  const std::optional<SettingsAtStart> file = ReadSettingsAtStart(commandLine);
  if (!file) return kExitBadArguments;
  const WidgetSettings settings(commandLine, file->options);
  const CountdownOptions& chosen = settings.Current();
  // --startup first: a shortcut that cannot be written ends the start as a bad option does.
  if (commandLine.startup &&
      !ApplyStartupShortcut(chosen, ShortcutArgumentsAtStart(*file, args), false)) {
    return kExitBadArguments;
  }
  // The settings file's startup key, read at every start (at login too), writes the shortcut only
  // when it differs and stops no widget when it fails: it waits until the widget is up.
  const auto applyFileStartup = [&] {
    if (!commandLine.startup) {
      ApplyStartupShortcut(chosen, ShortcutArgumentsAtStart(*file, args), true);
    }
  };
  // A widget of the same date and title already runs: it takes the other options.
  auto claim = std::make_unique<RunningWidgetClaim>(WidgetIdentity(chosen), commandLine);
  if (claim->HandedOver()) {
    applyFileStartup();
    return 0;
  }
  RunningWidgetClaim& published = *claim;
  WidgetState widget(
      settings, std::move(claim),
      file->path ? std::make_unique<SettingsFileLink>(*file->path, file->content) : nullptr);
  SetLayoutPercent(static_cast<std::uint32_t>(chosen.sizePercent.value_or(100)));
  InitRuntime({BuildCountdownTemplate, ResolveProgramHandler});
  // All arithmetic relies on round-to-nearest with every exception masked.
  std::fesetenv(FE_DFL_ENV);
  RegisterCleanup(ProgramCleanup);
  StartupRoutine();
  LoadWindow(kCountdownWindowId);
  published.Publish(GetUnitWindowHandle(kCountdownWindowId, kWindowUnitId));
  // OLE, and the COM libraries that come with it, once the window is up: nothing uses it before.
  int exitCode = RunEventLoop([&] {
    InitialiseOleOnce();
    applyFileStartup();
  });
  TerminateRuntime(exitCode);
  return exitCode;
}
