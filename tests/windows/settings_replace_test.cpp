// The settings file is replaced whole or not at all: a read-only file, a missing folder, a file
// another program holds, and a process ended in the middle of writing all leave the old file.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "settings_file/settings_file_win.h"
#include "windows/support/child_test.h"
#include "windows/support/scratch_folder.h"

namespace pellomi {
namespace {

constexpr wchar_t kPathVariable[] = L"PELLOMI_SETTINGS_TEST_PATH";
constexpr DWORD kEndedHalfway = 77;

DWORD RunChild(const wchar_t* testName) {
  wchar_t program[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, program, MAX_PATH);
  return RunChildTest({program, length}, std::wstring(L"SettingsReplace.") + testName, nullptr);
}

TEST(SettingsReplace, ReplacesWholeOrLeavesTheOldFile) {
  ScratchFolder folder(L"pellomi_replace_");
  const std::wstring path = folder.File(L"Pellomi.ini");
  EXPECT_FALSE(ReadWholeFile(path));
  const auto old = BytesOf("; old\r\ntitle = a\r\n");
  ASSERT_TRUE(WriteFileInPlace(path, old));
  const auto fresh = BytesOf("; old\r\ntitle = b\r\n");
  EXPECT_EQ(ReplaceFileWhole(path, fresh), WriteOutcome::kWritten);
  EXPECT_EQ(ReadWholeFile(path), fresh);
  EXPECT_FALSE(FileExists(PendingWritePath(path)));

  // Read-only: not touched, whatever rights the process has.
  ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(ReplaceFileWhole(path, old), WriteOutcome::kReadOnly);
  EXPECT_EQ(ReadWholeFile(path), fresh);
  EXPECT_FALSE(FileExists(PendingWritePath(path)));
  ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL));

  // A folder that is not there.
  const std::wstring nowhere = folder.File(L"missing\\Pellomi.ini");
  EXPECT_EQ(ReplaceFileWhole(nowhere, old), WriteOutcome::kFailed);
  EXPECT_FALSE(FileExists(nowhere));

  // Another program holds the file open, as an editor saving it does: it can still be read.
  const HANDLE held = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(ReadWholeFile(path), fresh);
  EXPECT_EQ(ReplaceFileWhole(path, old), WriteOutcome::kFailed);
  CloseHandle(held);
  EXPECT_EQ(ReadWholeFile(path), fresh);
  EXPECT_FALSE(FileExists(PendingWritePath(path)));
}

TEST(SettingsReplace, AProcessEndedMidWriteLeavesTheOldFileWhole) {
  ScratchFolder folder(L"pellomi_ended_");
  const std::wstring path = folder.File(L"Pellomi.ini");
  const std::vector<std::byte> old(100000, std::byte{'a'});
  ASSERT_TRUE(WriteFileInPlace(path, old));
  ASSERT_TRUE(SetEnvironmentVariableW(kPathVariable, path.c_str()));
  ASSERT_EQ(RunChild(L"DISABLED_EndsHalfway"), kEndedHalfway);
  EXPECT_EQ(ReadWholeFile(path), old);
  // The child did end in the middle: half its bytes sit in the temporary file.
  const auto left = ReadWholeFile(PendingWritePath(path));
  ASSERT_TRUE(left);
  EXPECT_EQ(left->size(), 60000u);
  SweepPendingWrite(path);
  EXPECT_FALSE(FileExists(PendingWritePath(path)));
  EXPECT_EQ(ReadWholeFile(path), old);
}

// The child of the test above: a write of 120,000 bytes that ends the process halfway.
TEST(SettingsReplace, DISABLED_EndsHalfway) {
  wchar_t path[MAX_PATH];
  ASSERT_NE(GetEnvironmentVariableW(kPathVariable, path, MAX_PATH), 0u);
  const std::vector<std::byte> fresh(120000, std::byte{'b'});
  ReplaceFileWhole(path, fresh, [] { TerminateProcess(GetCurrentProcess(), kEndedHalfway); });
  ADD_FAILURE() << "the process went on after the first half";
}

}  // namespace
}  // namespace pellomi
