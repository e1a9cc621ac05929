/*
 * Looks option names up in the shared table. Command-line names match exactly, while settings-file
 * keys match in any ASCII case and only among entries marked as keys. Each entry with copies also
 * answers to its name followed by one digit. A compile-time check ties each entry's position to
 * its id, which OptionEntry and OptionNameOf rely on. ParseTruth reads the yes-or-no values of
 * switches.
 */
#include "options/option_table.h"

#include <algorithm>
#include <iterator>

namespace pellomi {
namespace {

char16_t AsciiLower(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// OptionEntry looks an option up by its number.
constexpr bool TableFollowsIds() {
  for (std::size_t i = 0; i < std::size(kOptionNames); ++i) {
    if (static_cast<std::size_t>(kOptionNames[i].id) != i) return false;
  }
  return true;
}
static_assert(TableFollowsIds());

}  // namespace

bool EqualIgnoringAsciiCase(std::u16string_view a, std::u16string_view b) {
  return std::ranges::equal(a, b,
                            [](char16_t x, char16_t y) { return AsciiLower(x) == AsciiLower(y); });
}

namespace {

// `name` as the option's plain name or one of its numbered copies (2 and up, one digit).
std::optional<int> CopyNamed(const OptionName& option, std::u16string_view name, bool anyCase) {
  const auto same = [&](std::u16string_view a) {
    return anyCase ? EqualIgnoringAsciiCase(a, option.name) : a == option.name;
  };
  if (same(name)) return 1;
  // A copy name is the plain name plus exactly one character, a digit from 2 to copies: "target3"
  // gives 3, while "target1" and "target10" are refused. A last character that is not a digit
  // yields a number outside that range.
  if (option.copies < 2 || name.size() != option.name.size() + 1) return std::nullopt;
  const int number = name.back() - u'0';
  if (number < 2 || number > option.copies || !same(name.substr(0, option.name.size()))) {
    return std::nullopt;
  }
  return number;
}

std::optional<NamedOption> FindOption(std::u16string_view name, bool keysOnly) {
  for (const OptionName& option : kOptionNames) {
    // The table is searched in order, and the first entry that matches wins.
    if (keysOnly && !option.isKey) continue;
    if (const std::optional<int> number = CopyNamed(option, name, keysOnly)) {
      return NamedOption{&option, *number};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<NamedOption> OptionOnCommandLine(std::u16string_view name) {
  return FindOption(name, false);
}

std::optional<NamedOption> OptionOfKey(std::u16string_view key) {
  return FindOption(key, true);
}

std::u16string OptionNameOf(OptionId id, int number) {
  std::u16string name(OptionEntry(id).name);
  // Number 1 gives the plain name; numbers run only to kMaxDates, which is 9, so one digit is
  // enough.
  if (number > 1) name += static_cast<char16_t>(u'0' + number);
  return name;
}

const OptionName& OptionEntry(OptionId id) {
  return kOptionNames[static_cast<std::size_t>(id)];
}

bool TakesSeparateValue(std::u16string_view arg) {
  if (!arg.starts_with(u"--")) return false;
  const std::optional<NamedOption> named = OptionOnCommandLine(arg.substr(2));
  // An option written with '=' is not found under its full text, so "--target=x" answers false, as
  // do switches and --help.
  return named && named->option->form == OptionForm::kValue;
}

std::optional<bool> ParseTruth(std::u16string_view text) {
  static constexpr std::u16string_view kYes[] = {u"yes", u"on", u"true", u"1", u"\u662F"};
  static constexpr std::u16string_view kNo[] = {u"no", u"off", u"false", u"0", u"\u5426"};
  // Yes words are tried before no words, and matching ignores the case of ASCII letters only.
  for (std::u16string_view word : kYes) {
    if (EqualIgnoringAsciiCase(word, text)) return true;
  }
  for (std::u16string_view word : kNo) {
    if (EqualIgnoringAsciiCase(word, text)) return false;
  }
  return std::nullopt;
}

}  // namespace pellomi
