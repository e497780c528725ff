// ManualResetEventEx: an event that stays signalled once set until it is reset; waiters block until
// then. Made unsignalled.
#pragma once

#include <condition_variable>
#include <mutex>

namespace Orvek::Common {

class ManualResetEventEx {
 public:
  ManualResetEventEx() = default;
  ManualResetEventEx(const ManualResetEventEx&) = delete;
  ManualResetEventEx& operator=(const ManualResetEventEx&) = delete;

  void Wait();
  // Blocks at most ms milliseconds.
  void Wait(int ms);
  void Set();
  void Reset();
  // Wakes every waiter; the event counts as set from then on.
  void Dispose();
  bool IsSet() const;

 private:
  mutable std::mutex _mutex;
  std::condition_variable _changed;
  bool _manualReset = false;  // the signalled state
};

}  // namespace Orvek::Common
