// Any settings file and any value: the rewrite gives a file that reads back the new value, differs
// from the old one in that one line (or one line added at the end) and nowhere else, and asks for
// no second write of the same value.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "settings_file/settings_lines.h"
#include "settings_file/settings_rewrite.h"
#include "settings_file/settings_text.h"

#include "fuzz_check.h"

namespace {

using namespace pellomi;

constexpr std::u16string_view kKeys[] = {u"title", u"SIZE", u"position", u"my key", u"; x", u""};

std::vector<std::u16string> LinesOf(std::u16string_view text) {
  std::vector<std::u16string> lines;
  for (const TextLine& at : SplitTextLines(text)) {
    lines.emplace_back(text.substr(at.begin, at.next - at.begin));
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  const std::u16string_view key = provider.PickValueInArray(kKeys);
  std::u16string value;
  for (std::size_t n = provider.ConsumeIntegralInRange<std::size_t>(0, 8); n > 0; --n) {
    // Mostly the characters that matter to the format, sometimes any unit (surrogates too).
    constexpr char16_t kTelling[] = u" \t\"=;#[]\r\nab新";
    value +=
        provider.ConsumeBool()
            ? provider.ConsumeIntegral<char16_t>()
            : kTelling[provider.ConsumeIntegralInRange<std::size_t>(0, std::size(kTelling) - 2)];
  }
  const std::vector<std::uint8_t> raw = provider.ConsumeRemainingBytes<std::uint8_t>();
  const std::span<const std::byte> file(reinterpret_cast<const std::byte*>(raw.data()), raw.size());

  const auto before = DecodeSettingsText(file, nullptr);
  if (before) SplitSettingsEntries(before->text);
  const auto after = RewriteSetting(file, key, value, nullptr, nullptr);
  if (!after) return 0;
  Check(before.has_value(), "only a file that decodes is rewritten");
  const auto reread = DecodeSettingsText(*after, nullptr);
  Check(reread.has_value(), "the rewritten file decodes");
  Check(reread->encoding == before->encoding ||
            (file.empty() && reread->encoding == TextEncoding::kUtf8Bom),
        "the rewrite keeps the encoding");
  const SettingsEntries entries = SplitSettingsEntries(reread->text);
  const SettingsEntry* last = nullptr;
  for (const SettingsEntry& entry : entries.entries) {
    if (SameSettingsKey(entry.key, key)) last = &entry;
  }
  Check(last != nullptr && last->value == value, "the key's last line reads the new value");

  const std::vector<std::u16string> old = LinesOf(before->text);
  const std::vector<std::u16string> fresh = LinesOf(reread->text);
  std::size_t differing = 0;
  for (std::size_t i = 0; i < old.size() && i < fresh.size(); ++i) {
    // The old last line may have gained the line end the added line needed.
    const bool gainedEnd = i + 1 == old.size() && fresh.size() == old.size() + 1 &&
                           fresh[i].starts_with(old[i]) &&
                           fresh[i].find_first_not_of(u"\r\n", old[i].size()) == fresh[i].npos;
    if (old[i] != fresh[i] && !gainedEnd) ++differing;
  }
  Check(fresh.size() == old.size() ? differing == 1
                                   : fresh.size() == old.size() + 1 && differing == 0,
        "one line changes or one is added, nothing else");
  Check(!RewriteSetting(*after, key, value, nullptr, nullptr),
        "the same value again writes nothing");
  return 0;
}
