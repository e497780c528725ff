// ReaderWriterLockSlimEx: a copyable handle on one non-recursive reader-writer lock, as the library's
// guarded containers keep it. A handle not made by Create() holds no lock and cannot be used.
#pragma once

#include <memory>

#include "core/threading/ReaderWriterLockSlim.h"
#include "platform/engine/object/Object.h"

namespace Orvek::Common {

class ReaderWriterLockSlimEx {
 public:
  ReaderWriterLockSlimEx() = default;
  static ReaderWriterLockSlimEx Create() {
    ReaderWriterLockSlimEx ex;
    ex._slimLock = std::make_shared<ReaderWriterLockSlim>();
    return ex;
  }

  void EnterReadLock() const { Lock().EnterReadLock(); }
  void ExitReadLock() const { Lock().ExitReadLock(); }
  void EnterUpgradableReadLock() const { Lock().EnterUpgradableReadLock(); }
  void ExitUpgradableReadLock() const { Lock().ExitUpgradableReadLock(); }
  void EnterWriteLock() const { Lock().EnterWriteLock(); }
  void ExitWriteLock() const { Lock().ExitWriteLock(); }

 private:
  ReaderWriterLockSlim& Lock() const {
    if (!_slimLock) throw engine::NullReferenceError();
    return *_slimLock;
  }
  std::shared_ptr<ReaderWriterLockSlim> _slimLock;
};

}  // namespace Orvek::Common
