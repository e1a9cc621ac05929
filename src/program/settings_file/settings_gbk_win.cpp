#include "settings_file/settings_gbk_win.h"

#include "gbk_win.h"

namespace pellomi {

// UTF-16 either way: wchar_t and char16_t share their representation on Windows.
std::optional<std::u16string> TextOfGbk(std::string_view gbk) {
  const std::optional<std::wstring> wide = platform::ExactWideFromGbk(gbk);
  if (!wide) return std::nullopt;
  return std::u16string(reinterpret_cast<const char16_t*>(wide->data()), wide->size());
}

std::optional<std::string> GbkOfText(std::u16string_view text) {
  return platform::ExactGbkFromWide({reinterpret_cast<const wchar_t*>(text.data()), text.size()});
}

}  // namespace pellomi
