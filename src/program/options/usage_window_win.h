#pragma once
// The --help window: the usage in a read-only text box that scrolls, and an OK button; Enter and
// Escape close it too. A top-level window of its own, centred on the primary monitor's work area
// and laid out at that monitor's scale (again when it moves to a monitor of another scale).
#include <string_view>

namespace pellomi {

// Shows the window and returns once it is closed.
void ShowUsageWindow(std::wstring_view caption, std::wstring_view text, std::wstring_view okText);

}  // namespace pellomi
