// A second start: which starts mean the same widget, and the record it sends, read as untrusted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/support/gbk_text.h"
#include "options/second_start.h"

namespace pellomi {
namespace {

// std::get throws if parsing returned its other alternative, so an argument list that fails to
// parse fails the test instead of yielding defaults.
CountdownOptions Parsed(const std::vector<std::u16string>& args) {
  return std::get<CountdownOptions>(ParseCountdownOptions(args, IconvGbk));
}

// Position and size leave the identity alone; only target dates and titles as parsed count, so
// different spellings that parse to the same date or title still match.
TEST(SecondStartTest, SameWidgetExactlyWhenDateAndTitleParseTheSame) {
  struct Case {
    std::vector<std::u16string> first;
    std::vector<std::u16string> second;
    bool same;
  } cases[] = {
      {{}, {}, true},
      {{}, {u"--position", u"bottom-left", u"--size", u"200"}, true},
      {{u"--target", u"2027/6/7"}, {u"--target=2027-06-07"}, true},
      {{u"--target", u"2027/6/7"}, {u"--target", u"2027/06/07 18:30"}, true},
      {{u"--target", u"2027/6/7"}, {u"--target", u"2027/6/8"}, false},
      {{u"--target", u"6/7"}, {u"--target", u"2027/6/7"}, false},      // yearly is not once
      {{u"--target", u"6/7"}, {u"--target", u"农历六月初七"}, false},  // nor lunar
      {{u"--target", u"春节"}, {u"--target", u"农历正月初一"}, true},  // the same lunar day
      {{}, {u"--target", u"2027/6/7"}, false},
      {{u"--title", u"期末"}, {u"--title=期末"}, true},
      {{u"--title", u"期末"}, {u"--title", u"期末 "}, false},
      {{}, {u"--title", u"Pellomi"}, false},  // an own title, even the product's name
      {{u"--title", u"a"}, {u"--title", u"A"}, false},
      // several dates: the whole set in number order, as parsed
      {{u"--target", u"2027/6/7", u"--target2", u"6/1", u"--title2", u"b"},
       {u"--target=2027-06-07", u"--title4=b", u"--target4=06-01"},
       true},
      {{u"--target", u"2027/6/7", u"--target2", u"6/1"}, {u"--target", u"2027/6/7"}, false},
      {{u"--target", u"2027/6/7", u"--target2", u"6/1"},
       {u"--target", u"6/1", u"--target2", u"2027/6/7"},
       false},
      {{u"--target", u"6/1", u"--title", u"a", u"--target2", u"6/2"},
       {u"--target", u"6/1", u"--target2", u"6/2", u"--title2", u"a"},
       false},
  };
  // Both the identity string and the object name built from it must agree on sameness, so that
  // name separates widgets exactly as the identity does.
  for (const Case& c : cases) {
    const std::string first = WidgetIdentity(Parsed(c.first));
    const std::string second = WidgetIdentity(Parsed(c.second));
    EXPECT_EQ(first == second, c.same) << first << " | " << second;
    EXPECT_EQ(InstanceObjectName(first) == InstanceObjectName(second), c.same) << first;
  }
  // rfind at position 0 is a prefix test: every object name starts with the local namespace prefix
  // shown.
  EXPECT_EQ(InstanceObjectName("default").rfind(L"Local\\Pellomi-", 0), 0u);
}

std::vector<std::byte> Bytes(std::initializer_list<int> values) {
  std::vector<std::byte> out;
  for (int v : values) out.push_back(static_cast<std::byte>(v));
  return out;
}

TEST(SecondStartTest, RecordRoundTripsAndAnythingElseIsRefused) {
  // full takes the top of each range probed by the refused changes below (screen 16, size 400),
  // and low the bottom (screen 1, size 50); none leaves every option empty.
  SecondStartRequest full{"once 46545\ntitle x", PlacementPreset::kBottomRight, 16, 400,
                          FullscreenMode::kShow};
  SecondStartRequest none{"default", {}, {}, {}, {}};
  SecondStartRequest low{"", PlacementPreset::kTopLeft, 1, 50, FullscreenMode::kHide};
  for (const SecondStartRequest& r : {full, none, low}) {
    EXPECT_EQ(DecodeSecondStart(EncodeSecondStart(r)), r) << r.identity;
  }
  const std::vector<std::byte> good = EncodeSecondStart(full);
  // Each change of one byte (offset, value) that must make the record unreadable.
  struct Change {
    std::size_t at;
    int value;
    const char* why;
  } changes[] = {
      {0, 0x51, "magic"},           {4, 2, "version"},        {6, 0x1F, "unknown flag"},
      {8, 6, "position 7th"},       {9, 2, "fullscreen 3rd"}, {10, 1, "reserved"},
      {12, 17, "screen 17"},        {12, 0, "screen 0"},      {15, 0x80, "screen negative"},
      {18, 1, "size huge"},         {17, 2, "size 401+"},     {20, 19, "identity longer"},
      {20, 17, "identity shorter"}, {22, 1, "identity huge"},
  };
  // Each change is applied alone to a fresh copy. The identity is 18 bytes, so its length at
  // offset 20 is 18, and both 17 and 19 break the match with the bytes that follow. Screen 17 and
  // 0 fall outside 1 to 16, and 0x80 at offset 15 sets the sign of a four-byte value at 12.
  for (const Change& change : changes) {
    std::vector<std::byte> bytes = good;
    bytes[change.at] = static_cast<std::byte>(change.value);
    EXPECT_FALSE(DecodeSecondStart(bytes)) << change.why;
  }
  // Values left over for options not named are refused too: one form per record.
  std::vector<std::byte> stray = EncodeSecondStart(none);
  // none has no screen, so any nonzero screen value is a field with no option behind it.
  stray[12] = std::byte{1};
  EXPECT_FALSE(DecodeSecondStart(stray));
  EXPECT_FALSE(DecodeSecondStart({}));
  // Twenty-three bytes end inside the identity length field, before the identity itself.
  EXPECT_FALSE(DecodeSecondStart(std::span(good).first(23)));
  std::vector<std::byte> longer = good;
  // One trailing byte past the identity is refused, just as a short record is.
  longer.push_back(std::byte{0});
  EXPECT_FALSE(DecodeSecondStart(longer));
  // Eight bytes, far shorter than any encoded record, are refused.
  EXPECT_FALSE(DecodeSecondStart(Bytes({0x50, 0x4C, 0x4D, 0x49, 1, 0, 0, 0})));
}

}  // namespace
}  // namespace pellomi
