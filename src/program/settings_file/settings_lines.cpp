/*
 * Splits settings text into numbered lines and each line into key and value positions. Blank
 * lines, lines starting with ; or #, and the [pellomi] header are skipped. Any other line without
 * a non-empty key before '=' is collected as malformed with its number, and the rest become
 * entries.
 */
#include "settings_file/settings_lines.h"

#include <algorithm>

namespace pellomi {
namespace {

std::size_t SkipBlanks(std::u16string_view line, std::size_t from) {
  while (from < line.size() && IsSettingsBlank(line[from])) ++from;
  return from;
}

std::size_t TrimBlanksBack(std::u16string_view line, std::size_t begin, std::size_t end) {
  while (end > begin && IsSettingsBlank(line[end - 1])) --end;
  return end;
}

char16_t AsciiLower(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

}  // namespace

bool IsSettingsBlank(char16_t c) {
  // Only space and tab count as blanks; any other whitespace stays part of keys and values.
  return c == u' ' || c == u'\t';
}

bool SameSettingsKey(std::u16string_view a, std::u16string_view b) {
  // The lengths must match, and only A to Z are folded, so non-ASCII keys compare exactly.
  return std::ranges::equal(a, b,
                            [](char16_t x, char16_t y) { return AsciiLower(x) == AsciiLower(y); });
}

std::vector<TextLine> SplitTextLines(std::u16string_view text) {
  std::vector<TextLine> lines;
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = begin;
    while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
    std::size_t next = end;
    if (next < text.size() && text[next] == u'\r') ++next;
    if (next < text.size() && text[next] == u'\n' && (next == end || text[end] == u'\r')) ++next;
    lines.push_back({begin, end, next});
    begin = next;
  }
  return lines;
}

LineParts TakeLineApart(std::u16string_view line) {
  LineParts parts;
  const std::size_t first = SkipBlanks(line, 0);
  const std::size_t last = TrimBlanksBack(line, first, line.size());
  const std::u16string_view trimmed = line.substr(first, last - first);
  if (trimmed.empty() || trimmed.front() == u';' || trimmed.front() == u'#' ||
      SameSettingsKey(trimmed, u"[pellomi]")) {
    return parts;
  }
  // Any other bracketed line is malformed even if it holds '='. The first '=' ends the key, so a
  // value may itself contain '='.
  const std::size_t equals = trimmed.front() == u'[' ? line.npos : line.find(u'=', first);
  // An empty key, as in " = 5", makes the line malformed.
  if (equals == line.npos || TrimBlanksBack(line, first, equals) == first) {
    parts.kind = LineKind::kMalformed;
    return parts;
  }
  parts.kind = LineKind::kEntry;
  parts.keyBegin = first;
  parts.keyEnd = TrimBlanksBack(line, first, equals);
  parts.valueBegin = SkipBlanks(line, equals + 1);
  // In "key = " the value would begin past the trimmed end (6 against 5), so max lifts the end to
  // the beginning and the value is empty.
  parts.valueEnd = std::max(parts.valueBegin, last);
  const std::size_t length = parts.valueEnd - parts.valueBegin;
  // A quoted value needs at least two characters, so "\"\"" is quoted but a lone quote is not.
  parts.quoted = length >= 2 && line[parts.valueBegin] == u'"' && line[parts.valueEnd - 1] == u'"';
  return parts;
}

SettingsEntries SplitSettingsEntries(std::u16string_view text) {
  SettingsEntries result;
  int number = 0;
  for (const TextLine& at : SplitTextLines(text)) {
    // Every line is counted from 1, skipped ones included, so the reported numbers match the
    // file's own lines.
    ++number;
    const std::u16string_view line = text.substr(at.begin, at.end - at.begin);
    const LineParts parts = TakeLineApart(line);
    if (parts.kind == LineKind::kEntry) {
      result.entries.push_back({number, std::u16string(line), std::u16string(parts.Key(line)),
                                std::u16string(parts.Value(line))});
    } else if (parts.kind == LineKind::kMalformed) {
      result.malformed.push_back({number, std::u16string(line)});
    }
  }
  return result;
}

}  // namespace pellomi
