#pragma once
// Test builds only (PELLOMI_HANDLE_CENSUS, set on the tests' own copy of the layers): per kind of
// owning wrapper, what the wrappers hold, so that tests can show that nothing leaks and can look
// at the last handle taken. The program is built without it.
#include <atomic>

namespace pellomi::platform {

// Atomic: the settings file's worker thread opens files and kernel objects too.
template <typename Traits>
struct HandleCensus {
  static inline std::atomic<long> live = 0;      // held by wrappers right now
  static inline std::atomic<long> acquired = 0;  // ever taken into a wrapper
  static inline std::atomic<typename Traits::Handle> last{};

  static void Acquired(typename Traits::Handle handle) {
    ++live;
    ++acquired;
    last = handle;
  }
  static void GivenUp() { --live; }
};

// The census of one wrapper type: CensusOf<UniqueRegion>::live.
template <typename Unique>
using CensusOf = HandleCensus<typename Unique::Traits>;

}  // namespace pellomi::platform
