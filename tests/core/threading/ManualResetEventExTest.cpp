// The manual-reset event: a wait without limit, a bounded wait, and what Dispose leaves behind.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "core/Exceptions.h"
#include "core/threading/ManualResetEventEx.h"

using namespace Orvek::Common;

namespace {
// Gives the other thread a chance to reach its blocking call; correctness never depends on it.
void Settle() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }
}  // namespace

TEST(ManualResetEventExTest, WaitMinusOneBlocksUntilSet) {
  ManualResetEventEx event;
  std::atomic<bool> released{false};
  std::thread waiter([&] {
    event.Wait(-1);
    released = true;
  });
  Settle();
  EXPECT_FALSE(released) << "a wait of -1 has no limit";
  event.Set();
  waiter.join();
  EXPECT_TRUE(released);
}

TEST(ManualResetEventExTest, BoundedWaitsReturnWithoutTheEvent) {
  ManualResetEventEx event;
  event.Wait(0);
  event.Wait(1);
  EXPECT_FALSE(event.IsSet());
  EXPECT_THROW(event.Wait(-2), ArgumentOutOfRangeException);
  event.Set();
  event.Wait(0);
  event.Wait(-1);  // already set: returns at once
  event.Reset();
  EXPECT_FALSE(event.IsSet());
}

TEST(ManualResetEventExTest, DisposeDoesNotSetTheEvent) {
  ManualResetEventEx event;
  event.Dispose();
  EXPECT_FALSE(event.IsSet());
  EXPECT_THROW(event.Wait(), ObjectDisposedException) << "a wait on a disposed event must not pass as set";
  EXPECT_THROW(event.Wait(10), ObjectDisposedException);
  EXPECT_THROW(event.Set(), ObjectDisposedException);
  EXPECT_THROW(event.Reset(), ObjectDisposedException);
  event.Dispose();

  ManualResetEventEx set;
  set.Set();
  set.Dispose();
  EXPECT_TRUE(set.IsSet());
}
