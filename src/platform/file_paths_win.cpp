/*
 * Gets the running program's path, doubling the buffer until the name fits, and derives its folder
 * from it; also tests for an existing file that is not a folder, and makes paths absolute, giving
 * back the input when the system cannot.
 */
#include "file_paths_win.h"

#include <windows.h>

namespace pellomi::platform {

std::wstring ModulePath() {
  std::wstring path(MAX_PATH, L'\0');
  while (true) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    // A result as long as the buffer means the name was cut short, so only a shorter one is
    // complete.
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);  // cut short: try a larger buffer
  }
}

std::wstring ModuleFolder() {
  const std::wstring path = ModulePath();
  // Without a backslash, npos + 1 wraps to 0 and the folder comes out empty.
  return path.substr(0, path.find_last_of(L'\\') + 1);
}

bool FileExists(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::wstring FullPath(const std::wstring& path) {
  const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return path;
  std::wstring full(needed, L'\0');
  const DWORD length = GetFullPathNameW(path.c_str(), needed, full.data(), nullptr);
  if (length == 0 || length >= needed) return path;
  full.resize(length);
  return full;
}

}  // namespace pellomi::platform
