#include "windowed/event_loop_win.h"

#include <windows.h>

#include "form/runtime_state.h"
#include "start/runtime_lifecycle_win.h"

namespace pellomi {

int RunEventLoop() {
  RuntimeState& runtime = Runtime();
  runtime.runStarted = true;
  if (!runtime.store.AnyWindowLoaded()) return 0;
  // GetMessage blocks while the queue is empty, so the loop costs nothing while idle.
  MSG msg;
  bool oleDue = true;
  for (;;) {
    // Nothing queued, the first paints done: the window is up, OLE can load.
    if (oleDue && !PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
      oleDue = false;
      InitialiseOleOnce();
    }
    if (GetMessageW(&msg, nullptr, 0, 0) <= 0) break;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}

void WindowDestroyed() {
  RuntimeState& runtime = Runtime();
  if (runtime.runStarted && !runtime.terminating && !runtime.store.AnyWindowLoaded()) {
    PostQuitMessage(0);
  }
}

}  // namespace pellomi
