#pragma once
// The settings file on disk: read whole while others may write it, and replaced whole or not at
// all, never half-written and never when it is marked read-only.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pellomi {

// Larger than any settings file a person writes; a bigger file is not read.
inline constexpr std::size_t kMaxSettingsFileBytes = 1 << 20;

// The file's bytes; none when it is absent, unreadable or too large. Opened so that Notepad can
// save it (or delete it) meanwhile.
std::optional<std::vector<std::byte>> ReadWholeFile(const std::wstring& path);

enum class WriteOutcome { kWritten, kReadOnly, kFailed };

// Called once the first half of the new bytes is in the temporary file; tests end the process
// there.
using HalfWritten = void (*)();

// Writes `bytes` to a temporary file beside `path`, flushes it, then renames it over `path` in one
// step (MoveFileExW: on failure the old file stays under its name, where ReplaceFileW without a
// backup can leave no file of that name at all). Hidden and system marks are carried over. A
// read-only file is not touched (kReadOnly), whatever rights the process has; any other failure
// removes the temporary file and leaves the old one (kFailed).
WriteOutcome ReplaceFileWhole(const std::wstring& path, std::span<const std::byte> bytes,
                              HalfWritten halfWritten = nullptr);

// The temporary file of a write to `path`: `path` + ".new~".
std::wstring PendingWritePath(const std::wstring& path);

// Removes the temporary file that a process ended in the middle of a write left behind.
void SweepPendingWrite(const std::wstring& path);

}  // namespace pellomi
