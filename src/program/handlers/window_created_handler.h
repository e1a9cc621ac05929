#pragma once
// Handlers that fill the countdown window and keep its count true while it runs.
#include <cstdint>

namespace pellomi {

void OnWindowCreated(int argCount, const std::int32_t* args);

// The system clock or time zone was set, or the computer resumed: the count is computed again.
void OnClockChanged(int argCount, const std::int32_t* args);

// The timer tick's share: a new count when the time has passed into another day.
void RecountOnNewDay();

// The date or title changed: the first line written, the count started afresh for the date.
void ShowTitleAndCount();

}  // namespace pellomi
