#pragma once
// The settings file's lines: `key = value`, comments (`;` or `#` first), blank lines and a
// `[Pellomi]` header that means nothing. Blanks are spaces and tabs; a value in double quotes keeps
// its blanks (the quotes go, nothing inside them is unescaped). Lines end in CRLF, LF or a lone CR.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pellomi {

struct SettingsEntry {
  int line = 0;         // 1-based
  std::u16string text;  // the whole line as written, without its line end
  std::u16string key;   // as written
  std::u16string value;
};

// A line that is neither an entry, a comment, blank nor the header: no `=`, an empty key, another
// [section].
struct MalformedLine {
  int line = 0;
  std::u16string text;
};

struct SettingsEntries {
  std::vector<SettingsEntry> entries;  // in file order; a key's later line wins
  std::vector<MalformedLine> malformed;
};

SettingsEntries SplitSettingsEntries(std::u16string_view text);

// Where one line lies in the text: [begin, end) without its line end, `next` after it.
struct TextLine {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::size_t next = 0;
};
std::vector<TextLine> SplitTextLines(std::u16string_view text);

enum class LineKind { kIgnored, kEntry, kMalformed };

// One line taken apart; positions within the line. The value's span [valueBegin, valueEnd) holds
// its quotes when `quoted`.
struct LineParts {
  LineKind kind = LineKind::kIgnored;
  std::size_t keyBegin = 0, keyEnd = 0;
  std::size_t valueBegin = 0, valueEnd = 0;
  bool quoted = false;
  std::u16string_view Key(std::u16string_view line) const {
    return line.substr(keyBegin, keyEnd - keyBegin);
  }
  std::u16string_view Value(std::u16string_view line) const {
    return quoted ? line.substr(valueBegin + 1, valueEnd - valueBegin - 2)
                  : line.substr(valueBegin, valueEnd - valueBegin);
  }
};
LineParts TakeLineApart(std::u16string_view line);

// Spaces and tabs, which surround keys, `=` and values.
bool IsSettingsBlank(char16_t c);

// Keys compare with ASCII letters in any case.
bool SameSettingsKey(std::u16string_view a, std::u16string_view b);

}  // namespace pellomi
