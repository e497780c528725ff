#include "core/threading/ManualResetEventEx.h"

#include <chrono>

namespace Orvek::Common {

void ManualResetEventEx::Wait() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] { return _manualReset; });
}

void ManualResetEventEx::Wait(int ms) {
  std::unique_lock lock(_mutex);
  _changed.wait_for(lock, std::chrono::milliseconds(ms < 0 ? 0 : ms), [this] { return _manualReset; });
}

void ManualResetEventEx::Set() {
  std::lock_guard lock(_mutex);
  _manualReset = true;
  _changed.notify_all();
}

void ManualResetEventEx::Reset() {
  std::lock_guard lock(_mutex);
  _manualReset = false;
}

void ManualResetEventEx::Dispose() { Set(); }

bool ManualResetEventEx::IsSet() const {
  std::lock_guard lock(_mutex);
  return _manualReset;
}

}  // namespace Orvek::Common
