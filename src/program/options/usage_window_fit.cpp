/*
 * Sizes the --help window from measured metrics and centres it in the given work area.
 */
#include "options/usage_window_fit.h"

#include <algorithm>

namespace pellomi {

ScreenRect FitUsageWindow(const UsageWindowMetrics& metrics, const ScreenRect& workArea) {
  const std::int32_t lines = std::min(metrics.lineCount, kUsageVisibleLines);
  const std::int32_t wantedWidth =
      metrics.frameWidth + 2 * metrics.margin + metrics.boxExtraWidth + metrics.textWidth;
  const std::int32_t wantedHeight = metrics.frameHeight + 3 * metrics.margin +
                                    metrics.buttonHeight + metrics.boxExtraHeight +
                                    lines * metrics.lineHeight;
  // Capped at nine tenths and truncated: a work area 728 pixels high allows 655, and the window is
  // centred 36 pixels below the area's top.
  const std::int32_t width = std::min(wantedWidth, workArea.width * 9 / 10);
  const std::int32_t height = std::min(wantedHeight, workArea.height * 9 / 10);
  return {workArea.left + (workArea.width - width) / 2,
          workArea.top + (workArea.height - height) / 2, width, height};
}

}  // namespace pellomi
