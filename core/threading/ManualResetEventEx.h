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

  // Blocks until the event is set.
  void Wait();
  // Blocks until the event is set or ms milliseconds have passed; -1 waits without limit, below -1
  // throws ArgumentOutOfRangeException.
  void Wait(int ms);
  void Set();
  void Reset();
  // Ends the event's use: it is not set by this, and Wait, Set and Reset throw
  // ObjectDisposedException from then on. Disposing twice does nothing more.
  void Dispose();
  bool IsSet() const;

 private:
  void ThrowIfDisposed() const;

  mutable std::mutex _mutex;
  std::condition_variable _changed;
  bool _manualReset = false;  // the signalled state
  bool disposed_ = false;
};

}  // namespace Orvek::Common
