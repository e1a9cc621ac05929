/*
 * Builds the identity text that decides whether a second start means a running countdown, hashes
 * it into a per-session object name, and packs the second start's placement options with that
 * identity into a little-endian record. RequestFromOptions gathers the request, EncodeSecondStart
 * writes it and DecodeSecondStart reads it back. The decoder accepts only the exact form the
 * encoder writes: known flags, zero padding, zero for each absent value, every present value in
 * range and no trailing bytes.
 */
#include "options/second_start.h"

#include <cstring>

namespace pellomi {
namespace {

// The record: magic, version, a bit per named option, the values, then the identity's bytes.
constexpr std::uint32_t kMagic = 0x494D4C50;  // "PLMI"
constexpr std::uint16_t kVersion = 1;
// Offsets: magic 0, version 4, flags 6, position 8, fullscreen 9, padding 10, screen 12, size 16,
// identity length 20; the identity's bytes start at 24.
constexpr std::size_t kHeaderBytes = 24;
// One bit per optional value; a value whose bit is clear is written as zero.
enum Flag : std::uint16_t {
  kHasPosition = 1,
  kHasScreen = 2,
  kHasSize = 4,
  kHasFullscreen = 8,
};
constexpr std::uint16_t kKnownFlags = kHasPosition | kHasScreen | kHasSize | kHasFullscreen;

// Appends the low `bytes` bytes of value, least significant first: Put(out, 0x0102, 2) appends
// 0x02, then 0x01.
void Put(std::vector<std::byte>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::byte>(value >> (8 * i)));
}

// The inverse of Put; the caller must already have checked that at + bytes lies within `in`.
std::uint32_t Get(std::span<const std::byte> in, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) {
    value |= static_cast<std::uint32_t>(in[at + static_cast<std::size_t>(i)]) << (8 * i);
  }
  return value;
}

}  // namespace

namespace {

std::string DateIdentity(const TargetDate& target) {
  if (const auto* once = std::get_if<OnceDate>(&target)) {
    // A local midnight is a whole day number.
    return "once " + std::to_string(static_cast<long long>(once->day));
  }
  // The prefixes keep a yearly 3/5 apart from a lunar 3/5.
  if (const auto* yearly = std::get_if<YearlyDate>(&target)) {
    return "yearly " + std::to_string(yearly->month) + "/" + std::to_string(yearly->day);
  }
  const auto& lunar = std::get<YearlyLunarDate>(target);
  return "lunar " + std::to_string(lunar.month) + "/" + std::to_string(lunar.day);
}

}  // namespace

std::string WidgetIdentity(const CountdownOptions& options) {
  // With no target this starts as "default"; a once date of day 19000 titled A gives "once
  // 19000\ntitle A".
  std::string text = options.target ? DateIdentity(*options.target) : "default";
  // Each title whole, on a line of its own: it may hold any character but a control.
  if (options.title) text += "\ntitle " + *options.title;
  // The other dates as they show, in number order: the numbers left out do not count.
  for (int number = 2; number <= kMaxDates; ++number) {
    // A title is added only after its own date, so a title whose date is absent leaves the
    // identity unchanged.
    const std::optional<TargetDate>& target = TargetOf(options, number);
    if (!target) continue;
    text += "\nthen " + DateIdentity(*target);
    if (const auto& title = TitleOf(options, number)) text += "\ntitle " + *title;
  }
  return text;
}

std::wstring InstanceObjectName(const std::string& identity) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  // Iterating as unsigned char hashes each byte as 0 to 255, so a byte above 127 is not
  // sign-extended into the XOR.
  for (unsigned char c : identity) {
    hash = (hash ^ c) * 1099511628211ull;
  }
  std::wstring name = L"Local\\Pellomi-";
  // Sixteen hex digits, most significant nibble first, so the name has the same length whatever
  // the identity holds.
  for (int shift = 60; shift >= 0; shift -= 4) name += L"0123456789abcdef"[(hash >> shift) & 15];
  return name;
}

SecondStartRequest RequestFromOptions(const CountdownOptions& options) {
  return {WidgetIdentity(options), options.position, options.screen, options.sizePercent,
          options.fullscreen};
}

std::vector<std::byte> EncodeSecondStart(const SecondStartRequest& request) {
  std::vector<std::byte> out;
  std::uint16_t flags = 0;
  if (request.position) flags |= kHasPosition;
  if (request.screen) flags |= kHasScreen;
  if (request.sizePercent) flags |= kHasSize;
  if (request.fullscreen) flags |= kHasFullscreen;
  Put(out, kMagic, 4);
  Put(out, kVersion, 2);
  Put(out, flags, 2);
  // Absent values go out as zero, which is the only form DecodeSecondStart accepts when the
  // value's flag is clear.
  Put(out, request.position ? static_cast<std::uint32_t>(*request.position) : 0, 1);
  Put(out, request.fullscreen ? static_cast<std::uint32_t>(*request.fullscreen) : 0, 1);
  // Two zero bytes that bring screen to offset 12; the decoder refuses any other value here.
  Put(out, 0, 2);
  Put(out, static_cast<std::uint32_t>(request.screen.value_or(0)), 4);
  Put(out, static_cast<std::uint32_t>(request.sizePercent.value_or(0)), 4);
  // DecodeSecondStart refuses a record whose length here exceeds kMaxIdentityBytes.
  Put(out, static_cast<std::uint32_t>(request.identity.size()), 4);
  for (char c : request.identity) out.push_back(static_cast<std::byte>(c));
  return out;
}

std::optional<SecondStartRequest> DecodeSecondStart(std::span<const std::byte> bytes) {
  // Any Get below reads at most up to offset 24, so the header's size is checked first.
  if (bytes.size() < kHeaderBytes) return std::nullopt;
  // The size must equal the header plus this length exactly, so a record with missing or trailing
  // bytes is refused.
  const std::uint32_t identityBytes = Get(bytes, 20, 4);
  if (Get(bytes, 0, 4) != kMagic || Get(bytes, 4, 2) != kVersion ||
      identityBytes > kMaxIdentityBytes || bytes.size() != kHeaderBytes + identityBytes) {
    return std::nullopt;
  }
  const std::uint32_t flags = Get(bytes, 6, 2);
  const std::uint32_t position = Get(bytes, 8, 1);
  const std::uint32_t fullscreen = Get(bytes, 9, 1);
  // Read unsigned and then cast, so a negative screen or size fails the range checks below.
  const auto screen = static_cast<std::int32_t>(Get(bytes, 12, 4));
  const auto size = static_cast<std::int32_t>(Get(bytes, 16, 4));
  // Every unused field is zero, so that a record has one form only.
  if ((flags & ~kKnownFlags) != 0 || Get(bytes, 10, 2) != 0) return std::nullopt;
  // A set flag needs a value in range and a clear flag needs zero: position must be at most
  // kBottomRight, and fullscreen must be 0 or 1.
  if ((flags & kHasPosition) ? position > static_cast<std::uint32_t>(PlacementPreset::kBottomRight)
                             : position != 0) {
    return std::nullopt;
  }
  if ((flags & kHasFullscreen) ? fullscreen > 1 : fullscreen != 0) return std::nullopt;
  // Screen numbers count from 1 up to kMaxScreenNumber.
  if ((flags & kHasScreen) ? (screen < 1 || screen > kMaxScreenNumber) : screen != 0) {
    return std::nullopt;
  }
  if ((flags & kHasSize) ? (size < kMinSizePercent || size > kMaxSizePercent) : size != 0) {
    return std::nullopt;
  }
  SecondStartRequest request;
  request.identity.resize(identityBytes);
  // The size check above guarantees that these bytes lie within the span; an empty identity skips
  // the copy.
  if (identityBytes != 0) std::memcpy(request.identity.data(), &bytes[kHeaderBytes], identityBytes);
  if (flags & kHasPosition) request.position = static_cast<PlacementPreset>(position);
  if (flags & kHasFullscreen) request.fullscreen = static_cast<FullscreenMode>(fullscreen);
  if (flags & kHasScreen) request.screen = screen;
  if (flags & kHasSize) request.sizePercent = size;
  return request;
}

}  // namespace pellomi
