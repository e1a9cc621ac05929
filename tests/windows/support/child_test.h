#pragma once
// Runs one disabled case of a test program as a process of its own, for cases that must end a
// process or start in another folder.
#include <windows.h>

#include <string>
#include <string_view>

namespace pellomi {

inline constexpr DWORD kChildDidNotRun = 0xFFFFFFFFu;

// `program` run on the case `test` (Suite.DISABLED_Name) with `folder` as current directory (null:
// this process's); its exit code, after at most a minute.
DWORD RunChildTest(const std::wstring& program, std::wstring_view test, const wchar_t* folder);

}  // namespace pellomi
