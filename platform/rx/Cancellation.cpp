/*
 * Delivers a cancellation request from a source to the callbacks registered on its tokens, through
 * one state block they share. Register adds a numbered callback, and Cancel takes the list out and
 * runs it. A linked source hooks its own Cancel onto the parent tokens. Nothing locks, so a source
 * and its tokens belong to one thread.
 */
#include "platform/rx/Cancellation.h"

#include <algorithm>

namespace rx {

DisposablePtr CancellationToken::Register(std::function<void()> fn) const {
  if (!fn || !state_) return Disposable::Empty();
  if (state_->canceled) {
    fn();
    return Disposable::Empty();
  }
  int64_t id = state_->nextId++;
  state_->callbacks.emplace_back(id, std::move(fn));
  std::weak_ptr<detail::CancellationState> weak = state_;
  return Disposable::Create([weak, id]() {
    auto s = weak.lock();
    if (!s) return;
    auto& cbs = s->callbacks;
    cbs.erase(std::remove_if(cbs.begin(), cbs.end(), [id](const auto& c) { return c.first == id; }),
              cbs.end());
  });
}

CancellationTokenSource::CancellationTokenSource()
    : state_(std::make_shared<detail::CancellationState>()),
      links_(std::make_shared<std::vector<DisposablePtr>>()) {}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    const std::vector<CancellationToken>& tokens) {
  CancellationTokenSource linked;
  // Weak, so a long-lived parent token does not keep the linked state alive through its callback
  // list.
  std::weak_ptr<detail::CancellationState> weak = linked.state_;
  for (const auto& t : tokens) {
    if (linked.IsCancellationRequested()) break;
    linked.links_->push_back(t.Register([weak]() {
      if (auto s = weak.lock()) {
        CancellationTokenSource view;
        view.state_ = s;
        view.Cancel();
      }
    }));
  }
  return linked;
}

void CancellationTokenSource::Cancel() {
  if (state_->canceled) return;
  // Set before the callbacks run: a nested Cancel returns at once, and a nested Register runs its
  // function directly.
  state_->canceled = true;
  auto callbacks = std::move(state_->callbacks);
  state_->callbacks.clear();
  for (auto& c : callbacks) c.second();
}

void CancellationTokenSource::Dispose() {
  auto links = std::move(*links_);
  links_->clear();
  for (auto& d : links) DisposeIfSet(d);
}

}  // namespace rx
