/*
 * Creates a per-process folder under the user's temporary folder and empties and removes it when
 * the object goes. It also adds small helpers that turn text into bytes, overwrite a file, and
 * test whether a path exists.
 */
#include "windows/support/scratch_folder.h"

#include <windows.h>

namespace pellomi {

ScratchFolder::ScratchFolder(std::wstring_view name) {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  // GetTempPathW ends in a backslash, so a name of "cfg" in process 1234 gives the temporary
  // folder plus "cfg1234". The process id keeps parallel test runs apart.
  folder_ = std::wstring(temp) + std::wstring(name) + std::to_wstring(GetCurrentProcessId());
  // The result is ignored: a folder left by an earlier run with the same id is reused as it is.
  CreateDirectoryW(folder_.c_str(), nullptr);
}

ScratchFolder::~ScratchFolder() {
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW(File(L"*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring path = File(found.cFileName);
      // Clearing the attributes first lets read-only files be deleted. The "." and ".." entries
      // also pass through here, and their deletion simply fails.
      SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      DeleteFileW(path.c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  RemoveDirectoryW(folder_.c_str());
}

std::vector<std::byte> BytesOf(std::string_view text) {
  const auto* data = reinterpret_cast<const std::byte*>(text.data());
  return {data, data + text.size()};
}

bool WriteFileInPlace(const std::wstring& path, const std::vector<std::byte>& bytes) {
  // CREATE_ALWAYS truncates an existing file rather than replacing it, and FILE_SHARE_READ lets
  // the program under test keep reading it meanwhile.
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                  CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok =
      WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
      written == bytes.size();
  CloseHandle(file);
  return ok;
}

bool FileExists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace pellomi
