/*
 * Builds the stored byte records of the countdown window's two labels. Each record pairs a
 * LOGFONTA block in the template's typeface with red text, centred both ways without wrapping, and
 * a caption. The font builders are also offered with another face, so the same height and settings
 * stay when a user's typeface replaces the template's.
 */
#include "template/label_records.h"

#include <string>

#include "label/label_record.h"
#include "label_fit/label_font.h"

namespace pellomi {
namespace {

constexpr char kCountdownPlaceholder[] = "\xBB\xB9\xD3\xD0      \xCC\xEC";  // 还有      天

// Negative LOGFONT heights ask for the character height rather than the cell height: 48 and 29
// pixels at 96 DPI.
constexpr std::int32_t kCountdownFontHeight = -48;
constexpr std::int32_t kProductFontHeight = -29;

std::vector<std::uint8_t> LabelFontBytes(std::int32_t fontHeight, const std::string& face) {
  LogFontFields font;
  font.height = fontHeight;
  font.weight = kNormalWeight;
  font.charSet = kGb2312CharSet;
  font.outPrecision = kStrokeOutPrecision;
  font.clipPrecision = kStrokeClipPrecision;
  font.quality = kDraftQuality;
  font.pitchAndFamily = kVariablePitchSwiss;
  font.face = face;
  return EncodeLogFont(font);
}

std::vector<std::uint8_t> TemplateLabelBytes(std::int32_t fontHeight, const char* caption) {
  LabelRecord record;
  record.effect = 0;
  record.colour = kTemplateTextColour;
  record.horizontal = 1;
  record.vertical = 1;
  record.wordWrap = 0;
  record.font = LabelFontBytes(fontHeight, kTemplateFace);
  record.caption = caption;
  return SaveLabelRecord(record);
}

}  // namespace

std::vector<std::uint8_t> CountdownLabelRecordBytes() {
  return TemplateLabelBytes(kCountdownFontHeight, kCountdownPlaceholder);
}

std::vector<std::uint8_t> CountdownLabelFontBytes(const std::string& face) {
  return LabelFontBytes(kCountdownFontHeight, face);
}

std::vector<std::uint8_t> ProductLabelFontBytes(const std::string& face) {
  return LabelFontBytes(kProductFontHeight, face);
}

std::vector<std::uint8_t> ProductLabelRecordBytes() {
  return TemplateLabelBytes(kProductFontHeight, kProductName);
}

}  // namespace pellomi
