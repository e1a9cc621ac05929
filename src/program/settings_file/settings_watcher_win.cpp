#include "settings_file/settings_watcher_win.h"

#include <windows.h>

#include <atomic>
#include <utility>

#include "settings_file/settings_gbk_win.h"
#include "settings_file/settings_rewrite.h"

namespace pellomi {

struct SettingsWatch {
  using Bytes = std::vector<std::byte>;

  const std::wstring path;
  const std::wstring folder;
  const SettingsFileWatcher::Reader reader;
  const platform::UniqueKernelObject stop{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  const platform::UniqueKernelObject wake{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
  // The watcher and the worker; the last to let go frees the whole.
  std::atomic<int> holders{2};

  // Shared, under `lock`, which is never held across file I/O.
  SRWLOCK lock = SRWLOCK_INIT;
  std::vector<std::pair<std::u16string, std::u16string>> requests{};
  std::optional<Bytes> published{};

  // The worker's own: the content last read or written.
  std::optional<Bytes> seen{};
};

namespace {

using Bytes = SettingsWatch::Bytes;

constexpr DWORD kPollMs = 1000;
// Editors write a file in several steps; the worker reads it once they have been quiet this long.
constexpr DWORD kSettleMs = 150;
constexpr int kMaxSettleRounds = 8;
constexpr DWORD kStopWaitMs = 2000;
constexpr DWORD kCancelAfterMs = 1000;
constexpr DWORD kCancelEveryMs = 100;

class ExclusiveLock {
 public:
  explicit ExclusiveLock(SRWLOCK& lock) : lock_(lock) { AcquireSRWLockExclusive(&lock_); }
  ExclusiveLock(const ExclusiveLock&) = delete;
  ExclusiveLock& operator=(const ExclusiveLock&) = delete;
  ~ExclusiveLock() { ReleaseSRWLockExclusive(&lock_); }

 private:
  SRWLOCK& lock_;
};

void LetGo(SettingsWatch* watch) {
  if (watch->holders.fetch_sub(1) == 1) delete watch;
}

std::wstring FolderOf(const std::wstring& path) {
  const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  std::wstring full(needed, L'\0');
  wchar_t* name = nullptr;
  const DWORD length = GetFullPathNameW(path.c_str(), needed, full.data(), &name);
  if (length == 0 || length >= needed || name == nullptr) return L".";
  return full.substr(0, static_cast<std::size_t>(name - full.data()));
}

void Publish(SettingsWatch& watch, const Bytes& bytes) {
  ExclusiveLock held(watch.lock);
  watch.published = bytes;
}

// Reads the file and hands it over when it differs from what was seen; a failed read changes
// nothing (a save in progress can hold the file for a moment).
std::optional<Bytes> ReadAndPublish(SettingsWatch& watch) {
  std::optional<Bytes> bytes = watch.reader(watch.path);
  if (bytes && bytes != watch.seen) {
    watch.seen = bytes;
    Publish(watch, *bytes);
  }
  return bytes;
}

void WriteRequests(SettingsWatch& watch) {
  std::vector<std::pair<std::u16string, std::u16string>> requests;
  {
    ExclusiveLock held(watch.lock);
    requests.swap(watch.requests);
  }
  if (requests.empty()) return;
  const std::optional<Bytes> current = ReadAndPublish(watch);
  if (!current) return;
  Bytes bytes = *current;
  for (const auto& [key, value] : requests) {
    if (std::optional<Bytes> changed = RewriteSetting(bytes, key, value, TextOfGbk, GbkOfText)) {
      bytes = std::move(*changed);
    }
  }
  if (bytes != *current && ReplaceFileWhole(watch.path, bytes) == WriteOutcome::kWritten) {
    watch.seen = std::move(bytes);
    // Content not yet taken is older than the file now: hand over the file as written instead.
    ExclusiveLock held(watch.lock);
    if (watch.published) watch.published = watch.seen;
  }
}

// Waits until the folder has been quiet a moment; false when asked to stop meanwhile.
bool Settle(SettingsWatch& watch, HANDLE changes) {
  const HANDLE handles[] = {watch.stop.Get(), changes};
  for (int round = 0; round < kMaxSettleRounds; ++round) {
    const DWORD woke = WaitForMultipleObjects(2, handles, FALSE, kSettleMs);
    if (woke == WAIT_TIMEOUT) break;
    if (woke != WAIT_OBJECT_0 + 1 || !FindNextChangeNotification(changes)) return false;
  }
  return true;
}

// Follows the file until asked to stop; settings asked for before then are still written.
void Watch(SettingsWatch& watch) {
  SweepPendingWrite(watch.path);
  ReadAndPublish(watch);
  platform::UniqueChangeNotification changes(FindFirstChangeNotificationW(
      watch.folder.c_str(), FALSE,
      FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE));
  while (true) {
    const HANDLE handles[] = {watch.stop.Get(), watch.wake.Get(), changes.Get()};
    const DWORD count = changes ? 3 : 2;
    const DWORD woke = WaitForMultipleObjects(count, handles, FALSE, changes ? INFINITE : kPollMs);
    if (woke == WAIT_OBJECT_0 + 2) {
      // A notification that cannot be renewed leaves polling.
      if (!FindNextChangeNotification(changes.Get())) {
        changes.Reset();
      } else if (!Settle(watch, changes.Get())) {
        break;
      }
    } else if (woke != WAIT_TIMEOUT) {
      WriteRequests(watch);
      if (woke == WAIT_OBJECT_0 + 1) continue;
      return;  // stopped, or the wait itself failed
    }
    ReadAndPublish(watch);
  }
  WriteRequests(watch);
}

DWORD WINAPI RunWatch(void* parameter) {
  auto* watch = static_cast<SettingsWatch*>(parameter);
  Watch(*watch);
  LetGo(watch);
  return 0;
}

}  // namespace

SettingsFileWatcher::SettingsFileWatcher(std::wstring path, std::optional<Bytes> known,
                                         Reader reader)
    : watch_(
          new SettingsWatch{.path = path, .folder = FolderOf(path), .reader = std::move(reader)}) {
  watch_->seen = std::move(known);
  worker_.Reset(CreateThread(nullptr, 0, RunWatch, watch_, 0, nullptr));
  if (!worker_) LetGo(watch_);  // the worker's hold
}

SettingsFileWatcher::~SettingsFileWatcher() {
  SetEvent(watch_->stop.Get());
  if (worker_) {
    // A last write gets its time; then I/O hung on a share is asked to give up, and a worker
    // that still does not end is left behind.
    for (DWORD waited = 0; waited < kStopWaitMs; waited += kCancelEveryMs) {
      if (WaitForSingleObject(worker_.Get(), kCancelEveryMs) != WAIT_TIMEOUT) break;
      if (waited >= kCancelAfterMs) CancelSynchronousIo(worker_.Get());
    }
  }
  LetGo(watch_);
}

std::optional<Bytes> SettingsFileWatcher::TakeChangedContent() {
  if (!TryAcquireSRWLockExclusive(&watch_->lock)) return std::nullopt;
  std::optional<Bytes> taken = std::exchange(watch_->published, std::nullopt);
  ReleaseSRWLockExclusive(&watch_->lock);
  return taken;
}

void SettingsFileWatcher::RequestSetting(std::u16string key, std::u16string value) {
  {
    // Only ever held for a swap or a move, so this does not wait on file I/O.
    ExclusiveLock held(watch_->lock);
    watch_->requests.emplace_back(std::move(key), std::move(value));
  }
  SetEvent(watch_->wake.Get());
}

}  // namespace pellomi
