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

const OptionName* OptionOnCommandLine(std::u16string_view name) {
  for (const OptionName& option : kOptionNames) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

const OptionName* OptionOfKey(std::u16string_view key) {
  for (const OptionName& option : kOptionNames) {
    if (option.isKey && EqualIgnoringAsciiCase(option.name, key)) return &option;
  }
  return nullptr;
}

const OptionName& OptionEntry(OptionId id) {
  return kOptionNames[static_cast<std::size_t>(id)];
}

bool TakesSeparateValue(std::u16string_view arg) {
  if (!arg.starts_with(u"--")) return false;
  const OptionName* option = OptionOnCommandLine(arg.substr(2));
  return option != nullptr && option->form == OptionForm::kValue;
}

std::optional<bool> ParseTruth(std::u16string_view text) {
  static constexpr std::u16string_view kYes[] = {u"yes", u"on", u"true", u"1", u"\u662F"};
  static constexpr std::u16string_view kNo[] = {u"no", u"off", u"false", u"0", u"\u5426"};
  for (std::u16string_view word : kYes) {
    if (EqualIgnoringAsciiCase(word, text)) return true;
  }
  for (std::u16string_view word : kNo) {
    if (EqualIgnoringAsciiCase(word, text)) return false;
  }
  return std::nullopt;
}

}  // namespace pellomi
