/*
 * Computes where a placement preset puts a window within an area and maps each preset to its menu
 * item. Both PresetPosition overloads end in PresetWithin, which works relative to the area's
 * top-left corner. The overload taking a screen size treats the screen as an area at the origin.
 */
#include "placement/placement.h"

#include "commands/date_time.h"

namespace pellomi {
namespace {

// Relative to the area's top-left corner, so that the truncation does not depend on where the
// area lies on the virtual screen.
ScreenPoint PresetWithin(PlacementPreset preset, std::int32_t screenWidth,
                         std::int32_t screenHeight, std::int32_t width, std::int32_t height,
                         std::uint32_t dpi) {
  const std::int32_t margin = ScaleToDpi(kScreenMargin, dpi);
  const double sw = screenWidth;
  const double sh = screenHeight;
  const double w = width;
  const double h = height;
  const std::int32_t left = margin;
  // With a margin of 10, a 1366-wide area and a 301-wide window, center is 1065 / 2 = 532.5,
  // truncated to 532, and right is 1366 - 301 - 10 = 1055.
  const std::int32_t center = TruncateToInt((sw - w) / 2.0);
  const std::int32_t right = TruncateToInt(sw - w - margin);
  const std::int32_t top = margin;
  const std::int32_t bottom = TruncateToInt(sh - h - margin);
  switch (preset) {
    case PlacementPreset::kTopLeft:
      return {left, top};
    case PlacementPreset::kTopCenter:
      return {center, top};
    case PlacementPreset::kTopRight:
      return {right, top};
    case PlacementPreset::kBottomLeft:
      return {left, bottom};
    case PlacementPreset::kBottomCenter:
      return {center, bottom};
    case PlacementPreset::kBottomRight:
      return {right, bottom};
  }
  // Reached only for a value outside the six enumerators, which falls back to the top-left place.
  return {left, top};
}

}  // namespace

ScreenPoint PresetPosition(PlacementPreset preset, std::int32_t screenWidth,
                           std::int32_t screenHeight, std::int32_t width, std::int32_t height,
                           std::uint32_t dpi) {
  return PresetPosition(preset, ScreenArea{0, 0, screenWidth, screenHeight}, width, height, dpi);
}

ScreenPoint PresetPosition(PlacementPreset preset, const ScreenArea& area, std::int32_t width,
                           std::int32_t height, std::uint32_t dpi) {
  const ScreenPoint within =
      PresetWithin(preset, area.right - area.left, area.bottom - area.top, width, height, dpi);
  // For an area starting at x = -1366, the centre is -1366 + 532 = -834, where truncating the
  // absolute -833.5 would give -833.
  return {area.left + within.x, area.top + within.y};
}

UnitId PositionItemOf(PlacementPreset preset) {
  switch (preset) {
    case PlacementPreset::kTopLeft:
      return kItemTopLeft;
    case PlacementPreset::kTopCenter:
      return kItemTopCenter;
    case PlacementPreset::kTopRight:
      return kItemTopRight;
    case PlacementPreset::kBottomLeft:
      return kItemBottomLeft;
    case PlacementPreset::kBottomCenter:
      return kItemBottomCenter;
    case PlacementPreset::kBottomRight:
      return kItemBottomRight;
  }
  // A value outside the enumerators likewise maps to the top-center item.
  return kItemTopCenter;
}

}  // namespace pellomi
