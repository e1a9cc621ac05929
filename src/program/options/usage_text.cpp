#include "options/usage_text.h"

#include <iterator>

namespace pellomi {
namespace {

// A new option needs its usage lines, in the table's order.
constexpr bool UsageFollowsTable() {
  if (std::size(texts::kOptionUsage) != std::size(kOptionNames)) return false;
  for (std::size_t i = 0; i < std::size(kOptionNames); ++i) {
    if (texts::kOptionUsage[i].id != kOptionNames[i].id) return false;
  }
  return true;
}
static_assert(UsageFollowsTable());

}  // namespace

std::string UsageText() {
  std::string text = texts::kUsageHead;
  for (const OptionUsage& option : texts::kOptionUsage) text += option.lines;
  return text + texts::kUsageTail;
}

}  // namespace pellomi
