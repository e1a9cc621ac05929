#include "tray/set_tray_icon_win.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "tray/icon_file_win.h"
#include "tray/icon_source.h"
#include "values/memory_service.h"

namespace pellomi {

void SetTrayIcon(TrayIcon& tray, HWND window, const TypedValue& source, const TypedValue* tooltip) {
  const char* tip = nullptr;
  if (tooltip != nullptr && tooltip->Is(ValueKind::kText)) tip = tooltip->AsText();
  std::vector<std::uint8_t> ico;
  if (source.Is(ValueKind::kText)) {
    ico = ReadIconFile(source.AsText());
  } else {
    const ByteSpan bytes = ByteArrayContents(source);
    // A constant of the program stays where it is; any other value is copied, as the tray fits
    // the icon again later, when the value may be gone.
    if (bytes.size != 0 && IsConstantBlock(bytes.data) &&
        IsConstantBlock(bytes.data + bytes.size - 1)) {
      tray.UpdateFromLastingIco(window, {bytes.data, bytes.size}, tip);
      return;
    }
    if (bytes.size != 0) ico.assign(bytes.data, bytes.data + bytes.size);
  }
  tray.UpdateFromIco(window, std::move(ico), tip);
}

}  // namespace pellomi
