/*
 * Checks for an installed font family by enumerating the screen DC's fonts of that face in any
 * character set, stopping at the first match.
 */
#include "label_fit/font_faces_win.h"

#include <windows.h>

#include <cwchar>

#include "handles_win.h"

namespace pellomi {
namespace {

int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;  // one is enough
}

}  // namespace

bool FontFaceInstalled(std::wstring_view face) {
  // A face of 32 or more characters leaves no room in lfFaceName for the terminator, so it counts
  // as not installed.
  if (face.empty() || face.size() >= LF_FACESIZE) return false;
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  std::wmemcpy(wanted.lfFaceName, face.data(), face.size());
  const platform::WindowDc screen(nullptr);
  if (screen.Dc() == nullptr) return false;
  bool found = false;
  EnumFontFamiliesExW(screen.Dc(), &wanted, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

}  // namespace pellomi
