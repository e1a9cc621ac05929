#pragma once
// What a running widget does with a second start's request: the options it names become the
// widget's own (screen, size, full-screen choice, then the position), then the widget is shown as
// the menu's 显示主界面 shows it.
#include <cstdint>

namespace pellomi {

// kEventDataReceived of the countdown window: a record from a second start, validated in full;
// accepted only when it names this widget's date and title.
void OnSecondStart(int argCount, const std::int32_t* args);

}  // namespace pellomi
