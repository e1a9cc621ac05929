#pragma once
// Where the --help window goes and how big it is: as big as its text asks, but never taller than
// kUsageVisibleLines lines (the rest scrolls), so that it fits a 1366 x 768 screen at 100 %
// however many options there are, and never more than nine tenths of the work area it is
// centred in, at any scale.
#include <cstdint>

namespace pellomi {

inline constexpr std::int32_t kUsageVisibleLines = 30;

// Device pixels at the window's DPI.
struct UsageWindowMetrics {
  std::int32_t textWidth = 0;   // the widest line
  std::int32_t lineHeight = 0;  // one line of the text box
  std::int32_t lineCount = 0;
  std::int32_t boxExtraWidth = 0;   // the text box's border, margins and scroll bar, across
  std::int32_t boxExtraHeight = 0;  // its border and margins, down
  std::int32_t margin = 0;          // around the box and the button, and between them
  std::int32_t buttonHeight = 0;
  std::int32_t frameWidth = 0;  // what the frame and caption add to the client area
  std::int32_t frameHeight = 0;
};

struct ScreenRect {
  std::int32_t left = 0, top = 0, width = 0, height = 0;
  bool operator==(const ScreenRect&) const = default;
};

// The window's rectangle, frame included, centred in `workArea`.
ScreenRect FitUsageWindow(const UsageWindowMetrics& metrics, const ScreenRect& workArea);

}  // namespace pellomi
