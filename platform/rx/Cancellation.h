// Cancellation: a source that asks for cancellation once and the tokens that long-running work
// (tasks, waits, loaders) polls or registers with.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/rx/Disposable.h"

namespace rx {

class OperationCanceledError : public std::runtime_error {
 public:
  OperationCanceledError() : std::runtime_error("The operation was canceled.") {}
};

namespace detail {
struct CancellationState {
  bool canceled = false;
  int64_t nextId = 0;
  std::vector<std::pair<int64_t, std::function<void()>>> callbacks;
};
}  // namespace detail

class CancellationToken {
 public:
  // The token that is never canceled (CancellationToken.None).
  CancellationToken() = default;
  static CancellationToken None() { return {}; }

  bool IsCancellationRequested() const { return state_ && state_->canceled; }
  bool CanBeCanceled() const { return state_ != nullptr; }
  void ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledError();
  }
  // Runs fn when cancellation is requested (at once when it already was). Disposing the handle
  // unregisters fn.
  DisposablePtr Register(std::function<void()> fn) const;

  bool operator==(const CancellationToken& o) const { return state_ == o.state_; }

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<detail::CancellationState> s) : state_(std::move(s)) {}
  std::shared_ptr<detail::CancellationState> state_;
};

// Copies share one cancellation: cancelling any copy cancels them all.
class CancellationTokenSource {
 public:
  CancellationTokenSource();
  // A source canceled when any of the given tokens is.
  static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);

  CancellationToken Token() const { return CancellationToken(state_); }
  bool IsCancellationRequested() const { return state_->canceled; }
  // Runs the registered callbacks once, in registration order; later calls do nothing.
  void Cancel();
  // Drops the links to other tokens; the source itself keeps its state.
  void Dispose();

 private:
  std::shared_ptr<detail::CancellationState> state_;
  std::shared_ptr<std::vector<DisposablePtr>> links_;
};

}  // namespace rx
