#pragma once
// The words of the count line: a text of the user's in which {d} stands for the days and {h},
// {m}, {s} for the hours, minutes and seconds of the time left; {{ and }} stand for the braces.
// Read once from the option (UTF-16), kept as GBK pieces, filled in at every count.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pellomi {

// The exact GBK form of a text; none when GBK cannot hold one of its characters.
using GbkEncoder = std::optional<std::string> (*)(std::u16string_view text);

// C0 and C1 controls, DEL among them: a title or a wording is one line of visible text.
bool HasControlCharacter(std::u16string_view text);

struct WordPiece {
  char field = 0;    // 'd', 'h', 'm' or 's'; 0 for the text
  std::string text;  // GBK, when no field
  friend bool operator==(const WordPiece&, const WordPiece&) = default;
};

struct Wording {
  std::vector<WordPiece> pieces;
  friend bool operator==(const Wording&, const Wording&) = default;
};

enum class WordingProblem { kControlCharacter, kUnrepresentable, kBadBrace };

// A text with a control character, a character GBK cannot hold, an unknown {x}, or a lone { or
// } is refused.
std::variant<Wording, WordingProblem> ParseWording(std::u16string_view text, GbkEncoder toGbk);

// Whether the text holds {h}, {m} or {s}: then it counts the time left and changes every second.
bool ShowsClock(const Wording& wording);

// The numbers a wording is filled with; hours 0..23, minutes and seconds 0..59.
struct CountFields {
  std::int64_t days = 0;
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
};

// A span of seconds (not negative) as whole days and the clock of the rest.
CountFields FieldsOfSeconds(std::int64_t seconds);

// The text with its placeholders filled in: days as a plain number, the others as two digits.
std::string FillWording(const Wording& wording, const CountFields& fields);

// The words before, on and after the day, and whether the days before count today.
struct CountWords {
  Wording before;  // 还有{d}天
  Wording today;   // 就是今天
  Wording after;   // 已过{d}天
  bool countToday = false;
  CountWords();
  friend bool operator==(const CountWords&, const CountWords&) = default;
};

}  // namespace pellomi
