/*
 * Implements handles whose work runs once, even when that work reaches back to the same handle.
 * Dispose marks the object ended or moves its contents to a local before it calls out. A container
 * that is already disposed ends a late arrival instead of storing it. There is no locking.
 */
#include "platform/rx/Disposable.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace rx {
namespace {

class ActionDisposable final : public IDisposable {
 public:
  explicit ActionDisposable(std::function<void()> a) : action_(std::move(a)) {}
  void Dispose() override {
    // The action runs from a local and no member is touched afterwards, so it may release the last
    // reference to this handle.
    auto a = std::move(action_);
    action_ = nullptr;
    if (a) a();
  }

 private:
  std::function<void()> action_;
};

class EmptyDisposable final : public IDisposable {
 public:
  void Dispose() override {}
};

}  // namespace

DisposablePtr Disposable::Create(std::function<void()> action) {
  return std::make_shared<ActionDisposable>(std::move(action));
}

DisposablePtr Disposable::Empty() {
  static const DisposablePtr empty = std::make_shared<EmptyDisposable>();
  return empty;
}

void SingleAssignmentDisposable::Disposable(DisposablePtr d) {
  if (assigned_) throw std::logic_error("SingleAssignmentDisposable already has a handle");
  assigned_ = true;
  if (disposed_) {
    DisposeIfSet(d);
    return;
  }
  current_ = std::move(d);
}

void SingleAssignmentDisposable::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  auto d = std::move(current_);
  current_.reset();
  DisposeIfSet(d);
}

void SerialDisposable::Disposable(DisposablePtr d) {
  if (disposed_) {
    DisposeIfSet(d);
    return;
  }
  auto old = std::move(current_);
  current_ = std::move(d);
  // Comes last, when current_ already holds the new handle, so a nested call made by the old one
  // sees the final state.
  DisposeIfSet(old);
}

void SerialDisposable::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  auto d = std::move(current_);
  current_.reset();
  DisposeIfSet(d);
}

CompositeDisposable::CompositeDisposable(std::initializer_list<DisposablePtr> items) {
  for (const auto& d : items) Add(d);
}

void CompositeDisposable::Add(DisposablePtr d) {
  if (!d) return;
  if (disposed_) {
    d->Dispose();
    return;
  }
  items_.push_back(std::move(d));
}

bool CompositeDisposable::Remove(const DisposablePtr& d) {
  auto it = std::find(items_.begin(), items_.end(), d);
  if (it == items_.end()) return false;
  items_.erase(it);
  d->Dispose();
  return true;
}

void CompositeDisposable::Clear() {
  // Emptied before the loop: a handle that calls Remove on this bag while being disposed finds
  // nothing there.
  auto items = std::move(items_);
  items_.clear();
  for (auto& d : items) d->Dispose();
}

void CompositeDisposable::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  Clear();
}

}  // namespace rx
