/*
 * Shrinks a single-line label's font, and if need be cuts the text short with an ellipsis, so that
 * the line fits in the part of the label its parent's client area shows. FitLabelLine first
 * measures the line in the font already selected into the device context. When the line is too
 * wide, it reads that font's LOGFONTW and lets FittingHeight try heights down to the DPI floor,
 * measuring the text in a temporary font for each trial. It then keeps the chosen font selected,
 * measures the line again and, if it still does not fit, asks EllipsisPrefix how many characters
 * fit before an ellipsis.
 */
#include "label_fit/label_fit_win.h"

#include "label_fit/label_fit.h"
#include "windowed/window_tree_win.h"

namespace pellomi {
namespace {

// The part of the label inside its parent's client area, as [left, right) in the label's
// coordinates; the label's width when it is no child window.
std::pair<LONG, LONG> ShownSpan(HWND label, const RECT& area) {
  HWND parent = ParentOfChild(label);
  if (parent == nullptr) return {area.left, area.right};
  RECT inParent = area;
  // MapWindowPoints treats the RECT as two POINTs, so both the top-left and bottom-right corners
  // move into the parent's coordinates.
  MapWindowPoints(label, parent, reinterpret_cast<POINT*>(&inParent), 2);
  RECT parentArea{};
  GetClientRect(parent, &parentArea);
  RECT shown{};
  // When the label does not overlap the parent's client area at all, the shown span is the empty
  // pair {0, 0}.
  if (!IntersectRect(&shown, &inParent, &parentArea)) return {0, 0};
  MapWindowPoints(parent, label, reinterpret_cast<POINT*>(&shown), 2);
  return {shown.left, shown.right};
}

std::int32_t LineWidth(HDC dc, const std::wstring& text, UINT format) {
  RECT bounds{};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bounds, format | DT_CALCRECT);
  return bounds.right - bounds.left;
}

platform::UniqueFont FontOfHeight(LOGFONTW font, std::int32_t height) {
  font.lfHeight = height;
  return platform::UniqueFont(CreateFontIndirectW(&font));
}

std::int32_t LineWidthIn(HDC dc, HFONT font, const std::wstring& text, UINT format) {
  platform::ScopedSelection selection(dc, font);
  return LineWidth(dc, text, format);
}

}  // namespace

std::optional<FittedLine> FitLabelLine(HWND label, HDC dc, const std::wstring& text,
                                       const RECT& area, UINT format, std::int32_t horizontal,
                                       std::uint32_t dpi) {
  const auto [shownLeft, shownRight] = ShownSpan(label, area);
  const std::int32_t available = AvailableLineWidth(area.right - area.left, shownLeft - area.left,
                                                    shownRight - area.left, horizontal);
  if (LineWidth(dc, text, format) <= available) return std::nullopt;

  LOGFONTW current{};
  if (GetObjectW(GetCurrentObject(dc, OBJ_FONT), sizeof current, &current) != sizeof current) {
    return std::nullopt;
  }
  const std::int32_t floor = FitFloorAtDpi(dpi);
  const std::int32_t height =
      FittingHeight(current.lfHeight, floor, available, [&](std::int32_t trial) {
        const platform::UniqueFont font = FontOfHeight(current, trial);
        // A font that cannot be created counts as one pixel wider than available, so that trial
        // height reads as not fitting.
        return font ? LineWidthIn(dc, font.Get(), text, format) : available + 1;
      });

  FittedLine fitted;
  // A height equal to the current one leaves fitted.font empty, so the label keeps the font
  // already selected.
  if (height != current.lfHeight) fitted.font = FontOfHeight(current, height);
  // The selection is held for the rest of this scope, so both the re-measure and every ellipsis
  // trial below measure in the fitted font.
  std::optional<platform::ScopedSelection> selection;
  if (fitted.font) selection.emplace(dc, fitted.font.Get());
  if (LineWidth(dc, text, format) <= available) {
    fitted.text = text;
    return fitted;
  }
  static constexpr wchar_t kEllipsis[] = L"\u2026";
  const std::size_t kept = EllipsisPrefix(text.size(), available, [&](std::size_t count) {
    return LineWidth(dc, text.substr(0, count) + kEllipsis, format);
  });
  fitted.text = text.substr(0, kept) + kEllipsis;
  return fitted;
}

}  // namespace pellomi
