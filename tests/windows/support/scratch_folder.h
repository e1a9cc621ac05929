#pragma once
// A fresh folder of the test's own under the temporary folder, and plain file access for tests
// that check what the program wrote.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pellomi {

class ScratchFolder {
 public:
  explicit ScratchFolder(std::wstring_view name);  // name + this process's id
  ~ScratchFolder();                                // removes the folder and every file in it
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::wstring File(std::wstring_view name) const { return folder_ + L"\\" + std::wstring(name); }

 private:
  std::wstring folder_;
};

std::vector<std::byte> BytesOf(std::string_view text);
// Writes the file in place, as Notepad saves: truncated, then the new bytes.
bool WriteFileInPlace(const std::wstring& path, const std::vector<std::byte>& bytes);
bool FileExists(const std::wstring& path);

}  // namespace pellomi
