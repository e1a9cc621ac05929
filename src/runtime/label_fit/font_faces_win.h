#pragma once
// Which typefaces the system has, for a choice of face that may come from another computer.
#include <string_view>

namespace pellomi {

// Whether a font family of this name is installed (in any character set).
bool FontFaceInstalled(std::wstring_view face);

}  // namespace pellomi
