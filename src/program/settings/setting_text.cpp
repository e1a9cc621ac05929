/*
 * Turns one option's current value back into the words a settings file line holds, so that a tray
 * choice written into the file is read back as the same setting.
 */
#include "settings/setting_text.h"

#include "placement/position_names.h"

namespace pellomi {

std::optional<std::u16string> SettingText(const CountdownOptions& options, OptionId option) {
  switch (option) {
    case OptionId::kPosition:
      if (!options.position) return std::nullopt;
      return std::u16string(EnglishPresetName(*options.position));
    case OptionId::kTransparency:
      if (!options.alpha) return std::nullopt;
      {
        std::u16string text;
        // std::to_string gives only ASCII digits, so widening each char to char16_t is exact: an
        // alpha of 150 becomes u"150%".
        for (char c : std::to_string(*options.alpha)) text += static_cast<char16_t>(c);
        return text + u"%";
      }
    case OptionId::kTopmost:
      if (!options.topmost) return std::nullopt;
      return std::u16string(*options.topmost ? u"yes" : u"no");
    // Every other option gives none, so nothing is written for it.
    default:
      return std::nullopt;
  }
}

}  // namespace pellomi
