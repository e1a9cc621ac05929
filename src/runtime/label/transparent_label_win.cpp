/*
 * Implements the transparent label unit. Creation reads its stored record. A property change
 * updates the record and drops the parts of the paint cache that the change makes stale. Window
 * messages send painting to PaintLabel. A move or resize forgets the fit, and a DPI change forgets
 * the font; both then redraw the area beneath, since the label has no background of its own.
 */
#include "label/transparent_label_win.h"

#include <memory>
#include <span>

#include "gbk_win.h"
#include "label/label_paint_win.h"
#include "label/label_properties.h"
#include "label/label_refresh_win.h"

namespace pellomi {
namespace {

// The null brush keeps the label from erasing what lies beneath it.
WindowedUnitClass g_labelClass(L"PellomiTransparentLabel", CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                               true);

}  // namespace

void TransparentLabel::KindPropertyChanged(int index, const PropertyValue& value) {
  LabelPropertyChanged(record_, index, value);
  if (index == static_cast<int>(LabelProperty::kLabelFont)) paintCache_.ForgetFont();
  // The alignment and wrapping change how the line is measured.
  if (index >= static_cast<int>(LabelProperty::kHorizontalAlign)) paintCache_.ForgetFit();
  // The window text mirrors the caption, converted from GBK, as creation also sets it.
  if (index == static_cast<int>(LabelProperty::kCaption)) {
    SetWindowTextW(hwnd_, platform::WideFromGbk(record_.caption).c_str());
  }
  RefreshLabelArea(hwnd_);
}

bool TransparentLabel::GetKindProperty(int index, PropertyValue& out) const {
  return GetLabelProperty(record_, index, out);
}

void TransparentLabel::Rescale(std::uint32_t dpi, const UnitGeometry& geometry) {
  dpi_ = dpi;
  // The DPI is stored before the cache is cleared and the base class moves the window, so any
  // paint those steps trigger already uses the new DPI.
  paintCache_.ForgetFont();
  WindowedUnit::Rescale(dpi, geometry);
  RefreshLabelArea(hwnd_);  // also when the place stayed: the text is drawn anew in any case
}

LRESULT TransparentLabel::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      PaintLabel(hwnd_, record_, dpi_, paintCache_);
      return 0;
    case WM_SIZE:
      paintCache_.ForgetFit();
      return WindowedUnit::Handle(message, wParam, lParam);
    case WM_MOVE: {
      // The part of the label that shows may have changed with its place.
      paintCache_.ForgetFit();
      LRESULT result = DefWindowProcW(hwnd_, message, wParam, lParam);
      RefreshLabelArea(hwnd_);
      return result;
    }
    default:
      return WindowedUnit::Handle(message, wParam, lParam);
  }
}

TransparentLabel* CreateLabel(const std::uint8_t* record, std::size_t length, DWORD style,
                              HWND parent, int childId, int left, int top, int width, int height,
                              WindowId window, UnitId unit, std::uint32_t dpi) {
  LabelRecord contents;
  // A null or empty record keeps the default LabelRecord. A non-empty record that does not parse
  // fails creation before any window exists.
  if (record != nullptr && length >= 1) {
    std::optional<LabelRecord> stored = ReadLabelRecord(std::span(record, length));
    if (!stored) return nullptr;
    contents = std::move(*stored);
  }
  std::unique_ptr<TransparentLabel> label(
      new TransparentLabel(window, unit, std::move(contents), dpi));
  // The text lives until Open returns, because params.title points into its buffer.
  const std::wstring text = platform::WideFromGbk(label->record_.caption);
  WindowedUnitParams params =
      TransparentLabel::ChildSpec(style, parent, childId, left, top, width, height);
  // With WS_EX_TRANSPARENT, siblings beneath the label paint first, so the label draws over what
  // they leave.
  params.exStyle = WS_EX_TRANSPARENT;
  params.title = text.c_str();
  return TransparentLabel::Open(std::move(label), g_labelClass, params);
}

}  // namespace pellomi
