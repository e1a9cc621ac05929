#pragma once
// Drawing of a transparent label on WM_PAINT.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "handles_win.h"
#include "label/label_record.h"
#include "label_fit/label_fit_win.h"

namespace pellomi {

// What a label's paints share: its font at its DPI, made once per change of font or DPI, and the
// fit of its line, made once per change of text, font, size or place. The label forgets them when
// one of those changes.
class LabelPaintCache {
 public:
  void ForgetFont() {
    font_ = {};
    fontMade_ = false;
    ForgetFit();
  }
  void ForgetFit() {
    fitFor_.reset();
    fitted_.reset();
  }

 private:
  friend void PaintLabel(HWND, const LabelRecord&, std::uint32_t, LabelPaintCache&);
  platform::UniqueFont font_;  // empty with fontMade_: the stock font
  bool fontMade_ = false;
  std::optional<std::wstring> fitFor_;  // the text the fit was made for
  std::optional<FittedLine> fitted_;    // none: the text fits as it is
};

// Draws the caption over whatever lies beneath the label, in its font scaled to `dpi`; paints no
// background.
void PaintLabel(HWND label, const LabelRecord& record, std::uint32_t dpi, LabelPaintCache& cache);

}  // namespace pellomi
