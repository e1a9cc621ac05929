// The settings file's worker: a save is seen within two seconds, a setting changes one value on
// disk, and a read that hangs holds up neither the window's thread nor the exit.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "settings_file/settings_gbk_win.h"
#include "settings_file/settings_watcher_win.h"
#include "windows/support/scratch_folder.h"

namespace pellomi {
namespace {

using Bytes = std::vector<std::byte>;

double Seconds(ULONGLONG since) {
  return (GetTickCount64() - since) / 1000.0;
}

// Polls `take` every 50 ms for up to `seconds`.
template <typename Take>
auto PollFor(double seconds, Take take) -> decltype(take()) {
  const ULONGLONG start = GetTickCount64();
  while (true) {
    if (auto got = take()) return got;
    if (Seconds(start) > seconds) return {};
    Sleep(50);
  }
}

TEST(SettingsWatcher, SeesASaveAndWritesOneSetting) {
  ScratchFolder folder(L"pellomi_watch_");
  const std::wstring path = folder.File(L"Pellomi.ini");
  // GBK, as Notepad saves "ANSI" on Chinese Windows: "; 注释", "title = 旧".
  const Bytes first =
      BytesOf("[Pellomi]\r\n; \xD7\xA2\xCA\xCD\r\ntitle = \xBE\xC9\r\nsize = 100\r\n");
  ASSERT_TRUE(WriteFileInPlace(path, first));
  SettingsFileWatcher watcher(path, first);
  Sleep(300);  // the worker's first read finds what the caller knew: nothing to hand over
  EXPECT_FALSE(watcher.TakeChangedContent());

  // Saved as Notepad saves: seen within two seconds, handed over once.
  const Bytes saved =
      BytesOf("[Pellomi]\r\n; \xD7\xA2\xCA\xCD\r\ntitle = \xBE\xC9\r\nsize = 150\r\n");
  ASSERT_TRUE(WriteFileInPlace(path, saved));
  const ULONGLONG start = GetTickCount64();
  EXPECT_EQ(PollFor(2.0, [&] { return watcher.TakeChangedContent(); }), saved);
  EXPECT_LT(Seconds(start), 2.0);
  EXPECT_FALSE(watcher.TakeChangedContent());

  // One value changes on disk, in the system's GBK ("新"), nothing else; the program's own write
  // is not handed back.
  watcher.RequestSetting(u"TITLE", u"新");
  const Bytes written =
      BytesOf("[Pellomi]\r\n; \xD7\xA2\xCA\xCD\r\ntitle = \xD0\xC2\r\nsize = 150\r\n");
  EXPECT_EQ(PollFor(3.0,
                    [&] {
                      auto now = ReadWholeFile(path);
                      return now != saved ? now : std::nullopt;
                    }),
            written);
  Sleep(1000);
  EXPECT_FALSE(watcher.TakeChangedContent());

  // A setting asked for while a save is not yet taken: written on top of that save, which is
  // kept, and the file as written is what the window's thread then takes.
  const Bytes edited =
      BytesOf("[Pellomi]\r\n; \xD7\xA2\xCA\xCD\r\ntitle = \xD0\xC2\r\nsize = 200\r\n");
  ASSERT_TRUE(WriteFileInPlace(path, edited));
  watcher.RequestSetting(u"position", u"右下角");
  const Bytes both = BytesOf(
      "[Pellomi]\r\n; \xD7\xA2\xCA\xCD\r\ntitle = \xD0\xC2\r\nsize = 200\r\n"
      "position = \xD3\xD2\xCF\xC2\xBD\xC7\r\n");
  EXPECT_EQ(PollFor(3.0,
                    [&] {
                      auto now = ReadWholeFile(path);
                      return now != edited ? now : std::nullopt;
                    }),
            both);
  Sleep(500);
  EXPECT_EQ(watcher.TakeChangedContent(), both);
  EXPECT_FALSE(FileExists(PendingWritePath(path)));
  // Bytes that are not GBK are not read as GBK.
  EXPECT_FALSE(TextOfGbk("size = \x81\x20"));
}

// A folder that cannot be watched (here: one that is not there yet) is polled every second.
TEST(SettingsWatcher, PollsWhereTheFolderGivesNoNotification) {
  ScratchFolder folder(L"pellomi_poll_");
  const std::wstring later = folder.File(L"later");
  const std::wstring path = later + L"\\Pellomi.ini";
  const Bytes content = BytesOf("size = 150\r\n");
  {
    SettingsFileWatcher watcher(path, std::nullopt);
    Sleep(300);
    ASSERT_TRUE(CreateDirectoryW(later.c_str(), nullptr));
    ASSERT_TRUE(WriteFileInPlace(path, content));
    EXPECT_EQ(PollFor(2.0, [&] { return watcher.TakeChangedContent(); }), content);
  }
  DeleteFileW(path.c_str());
  RemoveDirectoryW(later.c_str());
}

LRESULT CALLBACK Answer(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return message == WM_APP ? 42 : DefWindowProcW(window, message, wParam, lParam);
}

// Sends the window a message every 100 ms for two seconds from another thread; counts answers.
struct Sender {
  HWND window;
  std::atomic<int> answered{0};
  static DWORD WINAPI Run(void* parameter) {
    auto* sender = static_cast<Sender*>(parameter);
    for (int i = 0; i < 20; ++i) {
      DWORD_PTR result = 0;
      if (SendMessageTimeoutW(sender->window, WM_APP, 0, 0, SMTO_NORMAL, 2000, &result) &&
          result == 42) {
        ++sender->answered;
      }
      Sleep(100);
    }
    return 0;
  }
};

TEST(SettingsWatcher, AHungReadHoldsUpNeitherTheWindowNorTheExit) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = Answer;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"PellomiSettingsWatcherTest";
  RegisterClassW(&windowClass);
  const HWND window = CreateWindowW(windowClass.lpszClassName, L"", 0, 0, 0, 10, 10, HWND_MESSAGE,
                                    nullptr, windowClass.hInstance, nullptr);
  ASSERT_NE(window, nullptr);

  // A share that answers in ten seconds. The reader owns its event: the worker it is left to
  // may call it again after the test.
  const auto reading =
      std::make_shared<platform::UniqueKernelObject>(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  const auto hungReader = [reading](const std::wstring&) -> std::optional<Bytes> {
    SetEvent(reading->Get());
    Sleep(10000);
    return std::nullopt;
  };
  ULONGLONG slowest = 0;
  auto watcher =
      std::make_unique<SettingsFileWatcher>(L"Z:\\nowhere\\Pellomi.ini", std::nullopt, hungReader);
  ASSERT_EQ(WaitForSingleObject(reading->Get(), 5000), WAIT_OBJECT_0);

  Sender sender{window};
  const HANDLE thread = CreateThread(nullptr, 0, Sender::Run, &sender, 0, nullptr);
  ASSERT_NE(thread, nullptr);
  // The window's thread goes on as the timer handler would: pumps, takes, asks.
  while (MsgWaitForMultipleObjects(1, &thread, FALSE, 50, QS_ALLINPUT) != WAIT_OBJECT_0) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    const ULONGLONG before = GetTickCount64();
    EXPECT_FALSE(watcher->TakeChangedContent());
    watcher->RequestSetting(u"size", u"200");
    slowest = std::max(slowest, GetTickCount64() - before);
  }
  CloseHandle(thread);
  EXPECT_EQ(sender.answered, 20);
  EXPECT_LT(slowest, 1000u);  // a call that waited on the read would take ten seconds

  const ULONGLONG stopping = GetTickCount64();
  watcher.reset();
  EXPECT_LT(Seconds(stopping), 5.0);  // about two, not the read's ten
  DestroyWindow(window);
}

}  // namespace
}  // namespace pellomi
