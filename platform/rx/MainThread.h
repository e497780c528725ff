// The main-thread work queue: other threads post results here and the engine drains it once per frame,
// so everything the game sees happens on the main thread.
#pragma once

#include <cstddef>
#include <functional>

namespace rx {

class MainThread {
 public:
  // Queues fn to run on the main thread at the next drain. Safe from any thread.
  static void Post(std::function<void()> fn);
  // Runs everything queued so far (work posted while draining waits for the next drain).
  // Returns how many items ran. Call only on the main thread.
  static std::size_t Drain();
  // Makes the calling thread the main thread (the engine's Runtime does this on creation).
  static void BindToCurrentThread();
  static bool IsMainThread();
  // Number of queued items not yet run.
  static std::size_t Pending();
  // Drops anything queued (between tests).
  static void Reset();
};

}  // namespace rx
