#pragma once
// Changing one setting in the file's own bytes, so that a person's comments, order, spacing,
// encoding and line ends stay exactly as they were.
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "options/countdown_options.h"
#include "settings_file/settings_text.h"

namespace pellomi {

// The file with `key`'s value (its last line, the one that counts; keys in any ASCII case) set to
// `value`, every other byte as it was. A quoted value stays quoted; a new value is quoted when it
// would otherwise read back differently (blanks at either end, quotes at both ends). A key not in
// the file gets a line `key = value` at the end, in the file's line end (CRLF in a file without
// one), after a line end if the file lacks one at its end; an empty file becomes UTF-8 with a
// byte-order mark, which every Notepad reads. None when nothing would change, or when the file
// cannot be decoded, `value` cannot be held in its encoding or on one line, or `key` is no key.
std::optional<std::vector<std::byte>> RewriteSetting(std::span<const std::byte> file,
                                                     std::u16string_view key,
                                                     std::u16string_view value, GbkDecoder fromGbk,
                                                     GbkEncoder toGbk);

}  // namespace pellomi
