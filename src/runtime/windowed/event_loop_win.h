#pragma once
// The event loop of the user-interface thread.

#include <functional>

namespace pellomi {

// Runs the message loop until the quit message; returns its exit code. `onFirstIdle`, when
// given, runs once when the queue first runs empty (the first paints done): start-up work that
// the window need not wait for.
int RunEventLoop(std::function<void()> onFirstIdle = {});

// Called when a loaded window is gone: posts the quit message once no loaded window remains.
void WindowDestroyed();

}  // namespace pellomi
