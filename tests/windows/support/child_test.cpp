/*
 * Starts this test program again as a child process, running a single named case with the disabled
 * cases allowed, and returns its exit code. It returns kChildDidNotRun when the process cannot be
 * created.
 */
#include "windows/support/child_test.h"

namespace pellomi {

DWORD RunChildTest(const std::wstring& program, std::wstring_view test, const wchar_t* folder) {
  // The program path is quoted so that a path with spaces stays one token. The command stays in a
  // std::wstring because CreateProcessW needs a writable buffer, which data() gives.
  std::wstring command =
      L"\"" + program + L"\" --gtest_also_run_disabled_tests --gtest_filter=" + std::wstring(test);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder,
                      &startup, &process)) {
    return kChildDidNotRun;
  }
  // The wait gives up after 60000 ms. A child still running then reports STILL_ACTIVE as its exit
  // code.
  WaitForSingleObject(process.hProcess, 60000);
  DWORD code = kChildDidNotRun;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return code;
}

}  // namespace pellomi
