// Disposables: handles that end a subscription, a scheduled action or a frame routine, and the
// containers (single-assignment, serial, composite) that game code keeps them in.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace rx {

class IDisposable {
 public:
  virtual ~IDisposable() = default;
  // Ends what the handle stands for. Safe to call more than once. Dropping the handle does not end
  // anything: only Dispose does (as with a garbage-collected handle).
  virtual void Dispose() = 0;
};

using DisposablePtr = std::shared_ptr<IDisposable>;

class Disposable {
 public:
  // Runs action on the first Dispose only.
  static DisposablePtr Create(std::function<void()> action);
  // A handle that does nothing.
  static DisposablePtr Empty();
};

// Disposes d when it is set; convenience for optional handles.
inline void DisposeIfSet(const DisposablePtr& d) {
  if (d) d->Dispose();
}

class BooleanDisposable final : public IDisposable {
 public:
  void Dispose() override { disposed_ = true; }
  bool IsDisposed() const { return disposed_; }

 private:
  bool disposed_ = false;
};

// Holds one handle set once; disposing before it is set disposes it as soon as it arrives.
class SingleAssignmentDisposable final : public IDisposable {
 public:
  // Throws std::logic_error when a handle was already set.
  void Disposable(DisposablePtr d);
  DisposablePtr Disposable() const { return current_; }
  void Dispose() override;
  bool IsDisposed() const { return disposed_; }

 private:
  DisposablePtr current_;
  bool assigned_ = false;
  bool disposed_ = false;
};

// Holds one handle at a time: setting a new one disposes the previous one.
class SerialDisposable final : public IDisposable {
 public:
  void Disposable(DisposablePtr d);
  DisposablePtr Disposable() const { return current_; }
  void Dispose() override;
  bool IsDisposed() const { return disposed_; }

 private:
  DisposablePtr current_;
  bool disposed_ = false;
};

// A bag of handles disposed together. Adding to a disposed composite disposes the new handle at once.
class CompositeDisposable final : public IDisposable {
 public:
  CompositeDisposable() = default;
  CompositeDisposable(std::initializer_list<DisposablePtr> items);

  void Add(DisposablePtr d);
  // Removes d and disposes it; false when it was not held.
  bool Remove(const DisposablePtr& d);
  // Disposes and drops every handle held, but stays usable.
  void Clear();
  void Dispose() override;
  bool IsDisposed() const { return disposed_; }
  int32_t Count() const { return static_cast<int32_t>(items_.size()); }

 private:
  std::vector<DisposablePtr> items_;
  bool disposed_ = false;
};

// Keeps d in bag (disposed with it) and hands d back, so it can end a chain.
inline DisposablePtr AddTo(DisposablePtr d, CompositeDisposable& bag) {
  bag.Add(d);
  return d;
}
inline DisposablePtr AddTo(DisposablePtr d, const std::shared_ptr<CompositeDisposable>& bag) {
  if (bag) bag->Add(d);
  return d;
}

}  // namespace rx
