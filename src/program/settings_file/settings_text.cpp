/*
 * Converts the settings file's bytes to UTF-16 text and back, choosing the encoding from a
 * byte-order mark, then strict UTF-8, then a GBK decoder the caller supplies. DecodeSettingsText
 * records the encoding it found so that EncodeSettingsText can write edited text back in the same
 * one. Encoding never emits a mark: ByteOrderMark gives the bytes the caller must put in front.
 * The UTF-8 and UTF-16 helpers refuse invalid sequences and lone surrogates instead of
 * substituting, so a text is either read exactly or refused.
 */
#include "settings_file/settings_text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace pellomi {
namespace {

constexpr std::array<std::byte, 3> kUtf8Mark = {std::byte{0xEF}, std::byte{0xBB}, std::byte{0xBF}};
constexpr std::array<std::byte, 2> kUtf16LeMark = {std::byte{0xFF}, std::byte{0xFE}};
constexpr std::array<std::byte, 2> kUtf16BeMark = {std::byte{0xFE}, std::byte{0xFF}};

bool StartsWith(std::span<const std::byte> bytes, std::span<const std::byte> prefix) {
  return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

bool IsHighSurrogate(char32_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char32_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

// Splits a code point above 0xFFFF into a surrogate pair. For example, U+1F600 minus 0x10000 is
// 0xF600; its top ten bits, 0x3D, give 0xD83D, and its low ten bits, 0x200, give 0xDE00.
void AppendUtf16(std::u16string& text, char32_t c) {
  if (c < 0x10000) {
    text += static_cast<char16_t>(c);
  } else {
    c -= 0x10000;
    text += static_cast<char16_t>(0xD800 + (c >> 10));
    text += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
  }
}

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
std::optional<std::u16string> FromUtf8(std::span<const std::byte> bytes) {
  std::u16string text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<std::uint8_t>(bytes[i]);
    std::size_t length = 0;
    char32_t c = 0;
    char32_t least = 0;
    if (lead < 0x80) {
      length = 1, c = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, c = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, c = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, c = lead & 0x07, least = 0x10000;
    } else {
      return std::nullopt;
    }
    // A sequence cut off by the end of the data refuses the whole text.
    if (bytes.size() - i < length) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<std::uint8_t>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      c = (c << 6) | (next & 0x3F);
    }
    // `least` catches overlong forms. For example, E0 80 80 decodes to 0, which is below 0x800, so
    // it is refused. Surrogate code points written directly as UTF-8 are refused too.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    AppendUtf16(text, c);
    i += length;
  }
  return text;
}

std::optional<std::u16string> FromUtf16Le(std::span<const std::byte> bytes) {
  // An odd length leaves half a character at the end.
  if (bytes.size() % 2 != 0) return std::nullopt;
  std::u16string text;
  text.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    // Little-endian: the first byte of each pair is the low half.
    text += static_cast<char16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                  (static_cast<std::uint8_t>(bytes[i + 1]) << 8));
  }
  // A lone surrogate is no character: refused, as UTF-8 could not hold it on the way back.
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A high surrogate followed by a low one is a valid pair, and the index skips past both.
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      ++i;
    } else if (IsHighSurrogate(text[i]) || IsLowSurrogate(text[i])) {
      return std::nullopt;
    }
  }
  return text;
}

std::optional<std::vector<std::byte>> ToUtf8(std::u16string_view text) {
  std::vector<std::byte> bytes;
  bytes.reserve(text.size());
  const auto put = [&bytes](unsigned value) { bytes.push_back(static_cast<std::byte>(value)); };
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      // Joins the pair back into one code point, the reverse of AppendUtf16.
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
      return std::nullopt;
    }
    // Byte counts by range: one byte below 0x80, two below 0x800, three below 0x10000, and four
    // otherwise.
    if (c < 0x80) {
      put(c);
    } else if (c < 0x800) {
      put(0xC0 | (c >> 6)), put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      put(0xE0 | (c >> 12)), put(0x80 | ((c >> 6) & 0x3F)), put(0x80 | (c & 0x3F));
    } else {
      put(0xF0 | (c >> 18)), put(0x80 | ((c >> 12) & 0x3F)), put(0x80 | ((c >> 6) & 0x3F));
      put(0x80 | (c & 0x3F));
    }
  }
  return bytes;
}

std::vector<std::byte> ToUtf16Le(std::u16string_view text) {
  std::vector<std::byte> bytes;
  bytes.reserve(text.size() * 2);
  for (const char16_t c : text) {
    bytes.push_back(static_cast<std::byte>(c & 0xFF));
    bytes.push_back(static_cast<std::byte>(c >> 8));
  }
  return bytes;
}

}  // namespace

std::span<const std::byte> ByteOrderMark(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::kUtf8Bom:
      return kUtf8Mark;
    case TextEncoding::kUtf16Le:
      return kUtf16LeMark;
    case TextEncoding::kUtf8:
    case TextEncoding::kGbk:
      break;
  }
  return {};
}

std::optional<SettingsText> DecodeSettingsText(std::span<const std::byte> bytes,
                                               GbkDecoder fromGbk) {
  const auto as = [](TextEncoding encoding, std::optional<std::u16string> text) {
    return text ? std::optional(SettingsText{encoding, std::move(*text)}) : std::nullopt;
  };
  // Marks are checked before plain UTF-8. A UTF-8 mark followed by invalid bytes is refused and
  // never falls through to GBK.
  if (StartsWith(bytes, kUtf8Mark)) {
    return as(TextEncoding::kUtf8Bom, FromUtf8(bytes.subspan(kUtf8Mark.size())));
  }
  if (StartsWith(bytes, kUtf16LeMark)) {
    return as(TextEncoding::kUtf16Le, FromUtf16Le(bytes.subspan(kUtf16LeMark.size())));
  }
  // A UTF-16 BE mark is recognised only in order to refuse the file.
  if (StartsWith(bytes, kUtf16BeMark)) return std::nullopt;
  // Valid UTF-8, including pure ASCII, is taken before GBK is tried, so GBK bytes that also happen
  // to be valid UTF-8 are read as UTF-8 without a mark.
  if (auto text = FromUtf8(bytes)) return SettingsText{TextEncoding::kUtf8, std::move(*text)};
  if (fromGbk == nullptr) return std::nullopt;
  return as(TextEncoding::kGbk,
            fromGbk(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
}

std::optional<std::vector<std::byte>> EncodeSettingsText(std::u16string_view text,
                                                         TextEncoding encoding, GbkEncoder toGbk) {
  switch (encoding) {
    case TextEncoding::kUtf8:
    case TextEncoding::kUtf8Bom:
      return ToUtf8(text);
    case TextEncoding::kUtf16Le:
      if (!ToUtf8(text)) return std::nullopt;  // the same rule for lone surrogates
      return ToUtf16Le(text);
    case TextEncoding::kGbk:
      break;
  }
  // Writing GBK needs the caller's encoder; without one, or when the encoder fails, nothing is
  // returned.
  if (toGbk == nullptr) return std::nullopt;
  const std::optional<std::string> gbk = toGbk(text);
  if (!gbk) return std::nullopt;
  const auto* data = reinterpret_cast<const std::byte*>(gbk->data());
  return std::vector<std::byte>(data, data + gbk->size());
}

}  // namespace pellomi
