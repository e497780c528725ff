// A non-recursive reader-writer lock with shared, upgradable and exclusive modes: any number of
// readers, one upgradable reader beside them that may take the write lock, or one writer.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace Orvek::Common {

// Not recursive: re-entering from a thread that holds any mode throws LockRecursionException; the
// single exception is the upgradable holder taking the write lock. Leaving a mode that the thread does not
// hold gives SynchronizationLockException. Waiting writers hold back new readers, so an upgrade is not
// starved by a stream of readers.
class ReaderWriterLockSlim {
 public:
  ReaderWriterLockSlim() = default;
  ReaderWriterLockSlim(const ReaderWriterLockSlim&) = delete;
  ReaderWriterLockSlim& operator=(const ReaderWriterLockSlim&) = delete;

  void EnterReadLock();
  void ExitReadLock();
  void EnterUpgradableReadLock();
  void ExitUpgradableReadLock();
  void EnterWriteLock();
  void ExitWriteLock();

  bool IsReadLockHeld() const;
  bool IsUpgradableReadLockHeld() const;
  bool IsWriteLockHeld() const;

 private:
  bool IsReaderLocked(std::thread::id self) const;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::thread::id> readers_;
  std::thread::id upgrader_;
  std::thread::id writer_;
  int waitingWriters_ = 0;
};

}  // namespace Orvek::Common
