/*
 * Converts text between UTF-16LE, GBK and UTF-8 for the host tests, with one iconv call per
 * conversion. UTF-16 strings are handed over as their raw char16_t bytes, and IconvFromGbk
 * reassembles the byte result into 16-bit units.
 */
#include "host/support/gbk_text.h"

#include <iconv.h>

namespace pellomi {
namespace {

std::string_view Bytes(std::u16string_view text) {
  return {reinterpret_cast<const char*>(text.data()), text.size() * 2};
}

}  // namespace

std::optional<std::string> ConvertText(const char* to, const char* from, std::string_view text) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  // Four output bytes per input byte, plus four, give the single iconv call its room.
  std::string in(text), out(text.size() * 4 + 4, '\0');
  char* inPtr = in.data();
  char* outPtr = out.data();
  std::size_t inLeft = in.size(), outLeft = out.size();
  const std::size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  // Input that iconv could not convert, or left unread, makes the whole result none.
  if (done == static_cast<std::size_t>(-1) || inLeft != 0) return std::nullopt;
  // Trims the buffer to the bytes actually written.
  out.resize(out.size() - outLeft);
  return out;
}

std::optional<std::string> IconvGbk(std::u16string_view text) {
  return ConvertText("GBK", "UTF-16LE", Bytes(text));
}

std::optional<std::u16string> IconvFromGbk(std::string_view gbk) {
  const std::optional<std::string> bytes = ConvertText("UTF-16LE", "GBK", gbk);
  if (!bytes) return std::nullopt;
  std::u16string text(bytes->size() / 2, u'\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Each pair of bytes is one unit, low byte first, as UTF-16LE orders them.
    text[i] = static_cast<char16_t>(static_cast<unsigned char>((*bytes)[2 * i]) |
                                    static_cast<unsigned char>((*bytes)[2 * i + 1]) << 8);
  }
  return text;
}

std::string Utf8Of(std::u16string_view text) {
  return ConvertText("UTF-8", "UTF-16LE", Bytes(text)).value_or("?");
}

}  // namespace pellomi
