#pragma once
// The system's GBK (code page 936) for the settings file's text, as the host-tested code takes it.
#include <optional>
#include <string>
#include <string_view>

namespace pellomi {

// A GbkDecoder: none when the bytes are not GBK.
std::optional<std::u16string> TextOfGbk(std::string_view gbk);
// A GbkEncoder: none when GBK cannot hold a character exactly.
std::optional<std::string> GbkOfText(std::u16string_view text);

}  // namespace pellomi
