/*
 * Turns a UTF-16 wording into pieces and fills them in at each count. ParseWording checks the
 * whole text first, then splits it into GBK literal runs and single-letter fields. FieldsOfSeconds
 * turns a span into days and a clock. FillWording walks the pieces in order, appending each
 * literal or the matching number. ShowsClock looks for any h, m or s piece, and the CountWords
 * constructor builds the three default wordings from fixed GBK words and the caption prefix and
 * suffix.
 */
#include "dates/count_wording.h"

#include <algorithm>

#include "dates/countdown_caption.h"

namespace pellomi {
namespace {

constexpr char kTodayWords[] = "\xBE\xCD\xCA\xC7\xBD\xF1\xCC\xEC";  // 就是今天
constexpr char kAfterStart[] = "\xD2\xD1\xB9\xFD";                  // 已过

bool IsField(char16_t c) {
  return c == u'd' || c == u'h' || c == u'm' || c == u's';
}

// Keeps only the last two digits, so 7 gives "07" and 123 gives "23"; hours, minutes and seconds
// stay within 0..59.
std::string TwoDigits(int value) {
  return {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

}  // namespace

bool HasControlCharacter(std::u16string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); });
}

std::variant<Wording, WordingProblem> ParseWording(std::u16string_view text, GbkEncoder toGbk) {
  if (HasControlCharacter(text)) return WordingProblem::kControlCharacter;
  // The whole text is encoded up front, so the literal runs below, made of its own characters, can
  // be dereferenced without a further check.
  if (!toGbk(text)) return WordingProblem::kUnrepresentable;
  // The braces are found in UTF-16: in GBK a { or } byte may be the second half of a character.
  Wording wording;
  std::u16string literal;
  // Flushes the collected characters as one text piece; an empty run adds nothing, so adjacent
  // fields leave no empty pieces between them.
  const auto endLiteral = [&] {
    if (literal.empty()) return;
    wording.pieces.push_back({0, *toGbk(literal)});
    literal.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    const char16_t next = i + 1 < text.size() ? text[i + 1] : u'\0';
    // A doubled brace is tested before a field, so "{{d}}" yields the literal "{d}" rather than a
    // field.
    if ((c == u'{' || c == u'}') && next == c) {
      literal += c;
      ++i;
    } else if (c == u'{' && IsField(next) && i + 2 < text.size() && text[i + 2] == u'}') {
      endLiteral();
      wording.pieces.push_back({static_cast<char>(next), {}});
      i += 2;
    } else if (c == u'{' || c == u'}') {
      return WordingProblem::kBadBrace;
    } else {
      literal += c;
    }
  }
  endLiteral();
  return wording;
}

bool ShowsClock(const Wording& wording) {
  return std::any_of(wording.pieces.begin(), wording.pieces.end(), [](const WordPiece& piece) {
    return piece.field == 'h' || piece.field == 'm' || piece.field == 's';
  });
}

CountFields FieldsOfSeconds(std::int64_t seconds) {
  CountFields fields;
  // For example, 90061 seconds gives 1 day and a rest of 3661, which becomes 01:01:01.
  fields.days = seconds / 86400;
  const int rest = static_cast<int>(seconds % 86400);
  fields.hours = rest / 3600;
  fields.minutes = rest / 60 % 60;
  fields.seconds = rest % 60;
  return fields;
}

std::string FillWording(const Wording& wording, const CountFields& fields) {
  std::string line;
  for (const WordPiece& piece : wording.pieces) {
    switch (piece.field) {
      case 'd':
        // Days are written in full with no padding, while the clock fields are padded.
        line += std::to_string(fields.days);
        break;
      case 'h':
        line += TwoDigits(fields.hours);
        break;
      case 'm':
        line += TwoDigits(fields.minutes);
        break;
      case 's':
        line += TwoDigits(fields.seconds);
        break;
      default:
        line += piece.text;
        break;
    }
  }
  return line;
}

// countToday keeps its default of false, so the default days before do not count today.
CountWords::CountWords()
    : before{{{0, kCaptionPrefix}, {'d', {}}, {0, kCaptionSuffix}}},
      today{{{0, kTodayWords}}},
      after{{{0, kAfterStart}, {'d', {}}, {0, kCaptionSuffix}}} {}

}  // namespace pellomi
