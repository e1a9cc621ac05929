#pragma once
// The colours --color and --background take: #RRGGBB (hex digits in either case) or one of the
// sixteen basic colour names of HTML.
#include <cstdint>
#include <optional>
#include <string_view>

namespace pellomi {

// A COLORREF (0x00BBGGRR); none for anything else. Names in any case of their letters.
std::optional<std::uint32_t> ParseColour(std::u16string_view text);

}  // namespace pellomi
