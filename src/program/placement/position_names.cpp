#include "placement/position_names.h"

#include <algorithm>
#include <array>
#include <utility>

#include "template/countdown_template.h"

namespace pellomi {
namespace {

// In the order of PlacementPreset.
constexpr std::array<std::pair<PlacementPreset, std::u16string_view>, 6> kEnglishNames = {{
    {PlacementPreset::kTopLeft, u"top-left"},
    {PlacementPreset::kTopCenter, u"top-center"},
    {PlacementPreset::kTopRight, u"top-right"},
    {PlacementPreset::kBottomLeft, u"bottom-left"},
    {PlacementPreset::kBottomCenter, u"bottom-center"},
    {PlacementPreset::kBottomRight, u"bottom-right"},
}};

// The English names are ASCII, so their GBK form is the same code units.
bool SameAscii(std::string_view gbk, std::u16string_view ascii) {
  return std::equal(gbk.begin(), gbk.end(), ascii.begin(), ascii.end(),
                    [](char a, char16_t b) { return static_cast<unsigned char>(a) == b; });
}

}  // namespace

std::optional<PlacementPreset> PresetNamed(std::string_view name) {
  for (const auto& [preset, english] : kEnglishNames) {
    // The menu item's caption itself, so the two can never disagree.
    if (SameAscii(name, english) || name == MenuCaption(PositionItemOf(preset))) return preset;
  }
  return std::nullopt;
}

std::u16string_view EnglishPresetName(PlacementPreset preset) {
  return kEnglishNames[static_cast<std::size_t>(preset)].second;
}

}  // namespace pellomi
