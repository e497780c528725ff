// The reader-writer lock: the upgradable mode beside readers and against a second upgrader, the
// upgrade waiting for readers to leave, and the recursion rules of a non-recursive lock.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "core/Exceptions.h"
#include "core/threading/ManualResetEventEx.h"
#include "core/threading/ReaderWriterLockSlimEx.h"

using namespace Orvek::Common;

namespace {
// Gives the other thread a chance to reach its blocking call; correctness never depends on it.
void Settle() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }
}  // namespace

TEST(ReaderWriterLockSlimTest, ReadersRunBesideTheUpgraderAndTheUpgradeWaitsForThem) {
  auto lock = ReaderWriterLockSlimEx::Create();
  // The two events fix the order: the reader is inside before the upgrade is attempted, and it
  // stays inside until the upgrade is about to start.
  ManualResetEventEx readerIn, upgrading;
  std::atomic<bool> readerLeft{false};

  lock.EnterUpgradableReadLock();
  std::thread reader([&] {
    lock.EnterReadLock();  // must not block on the upgradable holder
    readerIn.Set();
    upgrading.Wait();
    Settle();
    // Set before the lock is released. If the write lock is granted only after the reader has
    // left, the main thread is bound to see true.
    readerLeft = true;
    lock.ExitReadLock();
  });
  readerIn.Wait();
  upgrading.Set();
  // Taken while the upgradable lock is still held; this is the upgrade, and it blocks until the
  // reader exits.
  lock.EnterWriteLock();
  EXPECT_TRUE(readerLeft) << "the write lock was granted while a reader held the lock";
  lock.ExitWriteLock();
  lock.ExitUpgradableReadLock();
  reader.join();
}

TEST(ReaderWriterLockSlimTest, OnlyOneUpgraderAtATime) {
  auto lock = ReaderWriterLockSlimEx::Create();
  ManualResetEventEx trying;
  std::atomic<bool> secondIn{false};

  lock.EnterUpgradableReadLock();
  std::thread second([&] {
    // Signals just before the blocking call, as nothing can be signaled from inside it. If this
    // thread is slow, the check that it is not in yet still holds.
    trying.Set();
    lock.EnterUpgradableReadLock();
    secondIn = true;
    lock.ExitUpgradableReadLock();
  });
  trying.Wait();
  Settle();
  // The second thread must still be waiting here, and gets in only after the release below.
  EXPECT_FALSE(secondIn);
  lock.ExitUpgradableReadLock();
  second.join();
  EXPECT_TRUE(secondIn);
}

TEST(ReaderWriterLockSlimTest, RecursionRulesOnOneThread) {
  using Step = std::function<void(const ReaderWriterLockSlimEx&)>;
  const Step read = [](const auto& l) { l.EnterReadLock(); };
  const Step upgradable = [](const auto& l) { l.EnterUpgradableReadLock(); };
  const Step write = [](const auto& l) { l.EnterWriteLock(); };
  // The held step is taken first on a new lock, then again is tried on the same thread, and
  // allowed tells whether that second step may succeed.
  struct Case {
    const char* name;
    Step held;
    Step again;
    bool allowed;
  };
  const Case cases[] = {
      {"read, read", read, read, false},
      {"read, upgradable", read, upgradable, false},
      {"read, write", read, write, false},
      {"upgradable, read", upgradable, read, false},
      {"upgradable, upgradable", upgradable, upgradable, false},
      {"upgradable, write", upgradable, write, true},
      {"write, read", write, read, false},
      {"write, write", write, write, false},
  };
  for (const Case& c : cases) {
    // The steps never release what they took, so each case needs a lock of its own.
    auto lock = ReaderWriterLockSlimEx::Create();
    c.held(lock);
    // Going from upgradable to write is the one permitted combination. The others must throw at
    // once, where a lock that merely waited would leave the thread blocked on itself.
    if (c.allowed)
      EXPECT_NO_THROW(c.again(lock)) << c.name;
    else
      EXPECT_THROW(c.again(lock), LockRecursionException) << c.name;
  }
}

TEST(ReaderWriterLockSlimTest, ReleasingWhatIsNotHeldAndUsingAnEmptyHandleFail) {
  auto lock = ReaderWriterLockSlimEx::Create();
  EXPECT_THROW(lock.ExitReadLock(), SynchronizationLockException);
  EXPECT_THROW(lock.ExitUpgradableReadLock(), SynchronizationLockException);
  EXPECT_THROW(lock.ExitWriteLock(), SynchronizationLockException);
  // A default-constructed handle has no lock behind it, unlike one from Create, so using it fails
  // like a null reference.
  ReaderWriterLockSlimEx none;
  EXPECT_THROW(none.EnterReadLock(), engine::NullReferenceError);
}
