// WeakReference<T>: a typed weak handle on a shared object; it does not keep the object alive.
#pragma once

#include <memory>

namespace Orvek::Common {

template <class T>
class WeakReference {
 public:
  WeakReference() = default;
  explicit WeakReference(const std::shared_ptr<T>& target) : _target(target) {}

  // The object, or null once it is gone.
  std::shared_ptr<T> Target() const { return _target.lock(); }
  void Target(const std::shared_ptr<T>& target) { _target = target; }
  bool IsAlive() const { return !_target.expired(); }
  bool IsValid() const { return Target() != nullptr; }

 private:
  std::weak_ptr<T> _target;
};

}  // namespace Orvek::Common
