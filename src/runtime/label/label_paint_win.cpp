/*
 * Paints a transparent label. Inside a paint scope it selects the cached font, or the stock GUI
 * font when none could be made, fits a single line to the width that shows, and then draws the
 * caption once or twice with no background. The cache is filled on the first paint after a
 * ForgetFont or ForgetFit, so repeated paints skip creating the font and measuring the line.
 */
#include "label/label_paint_win.h"

#include <cwchar>
#include <string>

#include "gbk_win.h"
#include "handles_win.h"
#include "label/label_format.h"
#include "label_fit/label_font.h"

namespace pellomi {
namespace {

// A new font from the stored LOGFONTA block at `dpi`; empty when the block is not one or creation
// fails.
platform::UniqueFont MakeLabelFont(const std::vector<std::uint8_t>& block, std::uint32_t dpi) {
  std::optional<LogFontFields> stored = DecodeLogFont(block);
  if (!stored) return {};
  LogFontFields f = FontForDpi(FontForDrawing(*stored), dpi);
  LOGFONTW font{};
  font.lfHeight = f.height;
  font.lfWidth = f.width;
  font.lfEscapement = f.escapement;
  font.lfOrientation = f.orientation;
  font.lfWeight = f.weight;
  font.lfItalic = f.italic;
  font.lfUnderline = f.underline;
  font.lfStrikeOut = f.strikeOut;
  font.lfCharSet = f.charSet;
  font.lfOutPrecision = f.outPrecision;
  font.lfClipPrecision = f.clipPrecision;
  font.lfQuality = f.quality;
  font.lfPitchAndFamily = f.pitchAndFamily;
  std::wstring face = platform::WideFromGbk(f.face);
  // At most 31 wide characters are copied, and the zeroed last slot stays as the terminator; a
  // longer face is cut.
  std::wcsncpy(font.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  return platform::UniqueFont(CreateFontIndirectW(&font));
}

void DrawPass(HDC dc, const std::wstring& text, RECT area, const TextPass& pass, UINT format) {
  OffsetRect(&area, pass.dx, pass.dy);
  SetTextColor(dc, pass.colour);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, format);
}

}  // namespace

void PaintLabel(HWND label, const LabelRecord& record, std::uint32_t dpi, LabelPaintCache& cache) {
  platform::PaintScope paint(label);
  HDC dc = paint.Dc();
  if (dc == nullptr || record.caption.empty()) return;
  RECT area{};
  GetClientRect(label, &area);

  // fontMade_ marks an attempt, not a success: a failed creation leaves font_ empty, and the stock
  // font is used without a retry until ForgetFont.
  if (!cache.fontMade_) {
    cache.font_ = MakeLabelFont(record.font, dpi);
    cache.fontMade_ = true;
  }
  HGDIOBJ chosen =
      cache.font_ ? static_cast<HGDIOBJ>(cache.font_.Get()) : GetStockObject(DEFAULT_GUI_FONT);
  platform::ScopedSelection selection(dc, chosen);

  const UINT format = LabelDrawFormat(record);
  std::wstring text = platform::WideFromGbk(record.caption);
  // A single line too wide for the shown part of the label is drawn smaller, or cut short.
  if ((format & kDtSingleLine) != 0 && cache.fitFor_ != text) {
    cache.fitted_ = FitLabelLine(label, dc, text, area, format, record.horizontal, dpi);
    cache.fitFor_ = text;
  }
  std::optional<platform::ScopedSelection> fittedSelection;
  if ((format & kDtSingleLine) != 0 && cache.fitted_) {
    if (cache.fitted_->font) fittedSelection.emplace(dc, cache.fitted_->font.Get());
    text = cache.fitted_->text;
  }
  SetBkMode(dc, TRANSPARENT);
  EffectPlan plan = PlanTextEffect(record.effect, record.colour);
  // An effect with a second pass draws its offset copy first, so the main text lands on top of it.
  if (plan.copy) DrawPass(dc, text, area, *plan.copy, format);
  DrawPass(dc, text, area, plan.text, format);
}

}  // namespace pellomi
