/*
 * Turns a colour option's text into a COLORREF. A seven-character #RRGGBB is read as hex, and any
 * other text is matched against the sixteen HTML names. Either result is then reordered from
 * HTML's red-first layout into the system's blue-high one.
 */
#include "options/colour_value.h"

#include "options/option_table.h"

namespace pellomi {
namespace {

struct NamedColour {
  std::u16string_view name;
  std::uint32_t rgb;  // 0xRRGGBB as HTML writes it
};

constexpr NamedColour kNamedColours[] = {
    {u"black", 0x000000},  {u"silver", 0xC0C0C0}, {u"gray", 0x808080},   {u"white", 0xFFFFFF},
    {u"maroon", 0x800000}, {u"red", 0xFF0000},    {u"purple", 0x800080}, {u"fuchsia", 0xFF00FF},
    {u"green", 0x008000},  {u"lime", 0x00FF00},   {u"olive", 0x808000},  {u"yellow", 0xFFFF00},
    {u"navy", 0x000080},   {u"blue", 0x0000FF},   {u"teal", 0x008080},   {u"aqua", 0x00FFFF},
};

std::optional<std::uint32_t> HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return std::nullopt;
}

// Each digit shifts the total four bits left. For the six digits ParseColour passes, the result
// stays within 24 bits, so "C08040" gives 0xC08040. Any character that is not a hex digit refuses
// the whole text.
std::optional<std::uint32_t> ParseHex(std::u16string_view digits) {
  std::uint32_t rgb = 0;
  for (char16_t c : digits) {
    const std::optional<std::uint32_t> digit = HexDigit(c);
    if (!digit) return std::nullopt;
    rgb = rgb << 4 | *digit;
  }
  return rgb;
}

// HTML's 0xRRGGBB as the system's 0x00BBGGRR.
std::uint32_t ColourRef(std::uint32_t rgb) {
  // Swaps the outer bytes and keeps green in place, so 0xC08040 becomes 0x4080C0.
  return (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
}

}  // namespace

std::optional<std::uint32_t> ParseColour(std::u16string_view text) {
  if (text.size() == 7 && text[0] == u'#') {
    const std::optional<std::uint32_t> rgb = ParseHex(text.substr(1));
    if (rgb) return ColourRef(*rgb);
    return std::nullopt;
  }
  for (const NamedColour& colour : kNamedColours) {
    if (EqualIgnoringAsciiCase(colour.name, text)) return ColourRef(colour.rgb);
  }
  return std::nullopt;
}

}  // namespace pellomi
