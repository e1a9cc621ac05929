#include "settings_file/settings_file_win.h"

#include <windows.h>

#include <algorithm>

#include "handles_win.h"

namespace pellomi {
namespace {

// Attributes the new file takes over from the old one.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

bool WriteAll(HANDLE file, std::span<const std::byte> bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 16));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes = bytes.subspan(written);
  }
  return true;
}

// The new bytes in a fresh temporary file, on disk.
bool WriteTemporary(const std::wstring& temporary, DWORD attributes,
                    std::span<const std::byte> bytes, HalfWritten halfWritten) {
  platform::UniqueFile file(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        attributes, nullptr));
  if (!file) return false;
  const std::size_t half = bytes.size() / 2;
  if (!WriteAll(file.Get(), bytes.first(half))) return false;
  if (halfWritten != nullptr) halfWritten();
  return WriteAll(file.Get(), bytes.subspan(half)) && FlushFileBuffers(file.Get());
}

}  // namespace

std::optional<std::vector<std::byte>> ReadWholeFile(const std::wstring& path) {
  const platform::UniqueFile file(CreateFileW(
      path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!file) return std::nullopt;
  // Read to the end rather than to the size asked first: the file may change meanwhile.
  std::vector<std::byte> bytes;
  std::byte chunk[4096];
  while (true) {
    DWORD read = 0;
    if (!ReadFile(file.Get(), chunk, sizeof chunk, &read, nullptr)) return std::nullopt;
    if (read == 0) return bytes;
    if (bytes.size() + read > kMaxSettingsFileBytes) return std::nullopt;
    bytes.insert(bytes.end(), chunk, chunk + read);
  }
}

std::wstring PendingWritePath(const std::wstring& path) {
  return path + L".new~";
}

void SweepPendingWrite(const std::wstring& path) {
  DeleteFileW(PendingWritePath(path).c_str());
}

WriteOutcome ReplaceFileWhole(const std::wstring& path, std::span<const std::byte> bytes,
                              HalfWritten halfWritten) {
  // Checked here, not left to the rename: a process with backup rights (or root under Wine)
  // would replace a read-only file.
  const DWORD old = GetFileAttributesW(path.c_str());
  if (old != INVALID_FILE_ATTRIBUTES && (old & FILE_ATTRIBUTE_READONLY) != 0) {
    return WriteOutcome::kReadOnly;
  }
  if (old != INVALID_FILE_ATTRIBUTES && (old & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return WriteOutcome::kFailed;
  }
  const DWORD kept = old == INVALID_FILE_ATTRIBUTES ? 0 : old & kKeptAttributes;
  const std::wstring temporary = PendingWritePath(path);
  // A leftover of an ended write, possibly with other attributes than the new one gets.
  DeleteFileW(temporary.c_str());
  if (WriteTemporary(temporary, kept != 0 ? kept : FILE_ATTRIBUTE_NORMAL, bytes, halfWritten) &&
      MoveFileExW(temporary.c_str(), path.c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return WriteOutcome::kWritten;
  }
  DeleteFileW(temporary.c_str());
  return WriteOutcome::kFailed;
}

}  // namespace pellomi
