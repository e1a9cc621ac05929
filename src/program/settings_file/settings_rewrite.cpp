#include "settings_file/settings_rewrite.h"

#include <algorithm>
#include <string>

#include "settings_file/settings_lines.h"

namespace pellomi {
namespace {

bool HasLineBreak(std::u16string_view text) {
  return text.find_first_of(u"\r\n") != text.npos;
}

// How the value must be written to read back as itself.
std::u16string WrittenValue(std::u16string_view value, bool keepQuotes) {
  const bool blankAtEnd =
      !value.empty() && (IsSettingsBlank(value.front()) || IsSettingsBlank(value.back()));
  const bool quotesAtEnds = value.size() >= 2 && value.front() == u'"' && value.back() == u'"';
  if (keepQuotes || blankAtEnd || quotesAtEnds) return u"\"" + std::u16string(value) + u"\"";
  return std::u16string(value);
}

// A key that reads back as itself and is no comment, header or value.
bool IsWritableKey(std::u16string_view key) {
  if (key.empty() || HasLineBreak(key) || key.find(u'=') != key.npos) return false;
  if (IsSettingsBlank(key.front()) || IsSettingsBlank(key.back())) return false;
  return key.front() != u';' && key.front() != u'#' && key.front() != u'[';
}

// The line end the file already uses, CRLF when it has none.
std::u16string_view LineEndOf(std::u16string_view text) {
  const std::size_t at = text.find_first_of(u"\r\n");
  if (at == text.npos) return u"\r\n";
  if (text[at] == u'\n') return u"\n";
  return at + 1 < text.size() && text[at + 1] == u'\n' ? u"\r\n" : u"\r";
}

void Append(std::vector<std::byte>& to, std::span<const std::byte> bytes) {
  to.insert(to.end(), bytes.begin(), bytes.end());
}

}  // namespace

std::optional<std::vector<std::byte>> RewriteSetting(std::span<const std::byte> file,
                                                     std::u16string_view key,
                                                     std::u16string_view value, GbkDecoder fromGbk,
                                                     GbkEncoder toGbk) {
  if (!IsWritableKey(key) || HasLineBreak(value)) return std::nullopt;
  std::optional<SettingsText> decoded = DecodeSettingsText(file, fromGbk);
  if (!decoded) return std::nullopt;
  if (file.empty()) decoded->encoding = TextEncoding::kUtf8Bom;
  const std::u16string_view text = decoded->text;
  const TextEncoding encoding = decoded->encoding;
  const std::span<const std::byte> mark = ByteOrderMark(encoding);
  const std::span<const std::byte> body = file.subspan(std::min(file.size(), mark.size()));

  // The key's last line, the one that counts: its value is replaced where it stands.
  std::optional<LineParts> found;
  std::size_t foundAt = 0;
  for (const TextLine& at : SplitTextLines(text)) {
    const std::u16string_view line = text.substr(at.begin, at.end - at.begin);
    const LineParts parts = TakeLineApart(line);
    if (parts.kind == LineKind::kEntry && SameSettingsKey(parts.Key(line), key)) {
      found = parts;
      foundAt = at.begin;
    }
  }

  std::vector<std::byte> result(mark.begin(), mark.end());
  if (!found) {
    Append(result, body);
    const std::u16string_view lineEnd = LineEndOf(text);
    std::u16string added;
    if (!text.empty() && text.back() != u'\r' && text.back() != u'\n') added = lineEnd;
    added += std::u16string(key) + u" = " + WrittenValue(value, false) + std::u16string(lineEnd);
    const auto encoded = EncodeSettingsText(added, encoding, toGbk);
    if (!encoded) return std::nullopt;
    Append(result, *encoded);
    return result;
  }
  const std::u16string_view line = text.substr(foundAt);
  if (found->Value(line) == value) return std::nullopt;
  // The bytes before and after the old value are kept as they are; that they are the encoding of
  // the text around it (always so but for odd GBK) makes sure the splice falls where it should.
  const auto before =
      EncodeSettingsText(text.substr(0, foundAt + found->valueBegin), encoding, toGbk);
  const auto after = EncodeSettingsText(text.substr(foundAt + found->valueEnd), encoding, toGbk);
  const auto written = EncodeSettingsText(WrittenValue(value, found->quoted), encoding, toGbk);
  if (!before || !after || !written || before->size() + after->size() > body.size() ||
      !std::ranges::equal(*before, body.first(before->size())) ||
      !std::ranges::equal(*after, body.last(after->size()))) {
    return std::nullopt;
  }
  Append(result, body.first(before->size()));
  Append(result, *written);
  Append(result, body.last(after->size()));
  return result;
}

}  // namespace pellomi
