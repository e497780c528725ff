/*
 * Guards one flag with a mutex and a condition variable: Set raises it and wakes the waiters,
 * Reset lowers it, and both waits test it under the lock.
 */
#include "core/threading/ManualResetEventEx.h"

#include <chrono>

#include "core/Exceptions.h"

namespace Orvek::Common {

void ManualResetEventEx::ThrowIfDisposed() const {
  if (disposed_) throw ObjectDisposedException();
}

void ManualResetEventEx::Wait() {
  std::unique_lock lock(_mutex);
  ThrowIfDisposed();
  _changed.wait(lock, [this] { return _manualReset; });
}

void ManualResetEventEx::Wait(int ms) {
  if (ms < -1)
    throw ArgumentOutOfRangeException("The timeout must be -1 (no limit) or at least 0 milliseconds.", "ms");
  if (ms == -1) {
    // Called before locking, since Wait() takes the same non-recursive mutex.
    Wait();
    return;
  }
  std::unique_lock lock(_mutex);
  ThrowIfDisposed();
  // Returns alike on signal and timeout; callers can't tell which from the call.
  _changed.wait_for(lock, std::chrono::milliseconds(ms), [this] { return _manualReset; });
}

void ManualResetEventEx::Set() {
  std::lock_guard lock(_mutex);
  ThrowIfDisposed();
  _manualReset = true;
  _changed.notify_all();
}

void ManualResetEventEx::Reset() {
  std::lock_guard lock(_mutex);
  ThrowIfDisposed();
  _manualReset = false;
}

void ManualResetEventEx::Dispose() {
  std::lock_guard lock(_mutex);
  disposed_ = true;
}

bool ManualResetEventEx::IsSet() const {
  std::lock_guard lock(_mutex);
  return _manualReset;
}

}  // namespace Orvek::Common
