#pragma once
// The settings file's bytes as text, in the encodings Notepad saves: UTF-8 with or without a
// byte-order mark, UTF-16 LE with its mark, and GBK (Chinese Windows' "ANSI"). A file that is valid
// in none of them is refused whole rather than read with replacement characters, so that nothing
// is ever written back over characters the program could not read.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "options/countdown_options.h"

namespace pellomi {

enum class TextEncoding { kUtf8, kUtf8Bom, kUtf16Le, kGbk };

// The text of GBK bytes; none when the bytes are not GBK.
using GbkDecoder = std::optional<std::u16string> (*)(std::string_view gbk);

struct SettingsText {
  TextEncoding encoding = TextEncoding::kUtf8;
  std::u16string text;  // without the byte-order mark
};

// A byte-order mark picks its encoding; otherwise valid UTF-8 is UTF-8 (pure ASCII included), and
// anything else GBK. None for a file valid in none of them: UTF-16 of odd length or with a lone
// surrogate, a UTF-8 mark before bytes that are not UTF-8, a UTF-16 BE mark, bytes that are neither
// UTF-8 nor GBK (or GBK with no decoder).
std::optional<SettingsText> DecodeSettingsText(std::span<const std::byte> bytes,
                                               GbkDecoder fromGbk);

// The bytes of `encoding`'s byte-order mark; empty for kUtf8 and kGbk.
std::span<const std::byte> ByteOrderMark(TextEncoding encoding);

// A text in `encoding`, without a byte-order mark; none when the encoding cannot hold it (a lone
// surrogate, a character GBK lacks, GBK with no encoder).
std::optional<std::vector<std::byte>> EncodeSettingsText(std::u16string_view text,
                                                         TextEncoding encoding, GbkEncoder toGbk);

}  // namespace pellomi
