/*
 * Runs delayed actions against a clock that moves only on request, and chooses the default clocks.
 * Schedule puts an item in a heap ordered by due time; AdvanceTo pops the items that are due,
 * setting the clock for each before running it. Cancelling only marks an item, which leaves the
 * heap once it reaches the front.
 */
#include "platform/rx/Scheduler.h"

#include <algorithm>
#include <utility>

namespace rx {

struct VirtualTimeScheduler::Item {
  double due = 0.0;
  int64_t seq = 0;
  std::function<void()> action;
  bool canceled = false;
};

namespace {

// Heap order: the earliest (due, seq) at the front.
bool Later(const std::shared_ptr<VirtualTimeScheduler::Item>& a,
           const std::shared_ptr<VirtualTimeScheduler::Item>& b) {
  // The standard heap algorithms keep the greatest element in front, so ordering by "later" brings
  // the earliest there.
  if (a->due != b->due) return a->due > b->due;
  return a->seq > b->seq;
}

}  // namespace

VirtualTimeScheduler::~VirtualTimeScheduler() { Reset(now_); }

DisposablePtr VirtualTimeScheduler::Schedule(double dueTime, std::function<void()> action) {
  auto item = std::make_shared<Item>();
  item->due = now_ + std::max(0.0, dueTime);
  item->seq = nextSeq_++;
  item->action = std::move(action);
  queue_.push_back(item);
  std::push_heap(queue_.begin(), queue_.end(), Later);
  // The handle holds the item weakly: what the action captures must not keep itself alive.
  std::weak_ptr<Item> weak = item;
  return Disposable::Create([weak]() {
    if (auto i = weak.lock()) {
      // The item stays in the heap with its due time unchanged, so the order holds; clearing the
      // action frees its captures now.
      i->canceled = true;
      i->action = nullptr;
    }
  });
}

void VirtualTimeScheduler::AdvanceTo(double time) {
  if (advancing_) {
    // An action moving the clock further: just raise the target of the running advance.
    now_ = std::max(now_, time);
    return;
  }
  advancing_ = true;
  double target = std::max(now_, time);
  while (!queue_.empty()) {
    const auto& front = queue_.front();
    // A canceled item in front is popped even when due after the target.
    if (front->due > target && !front->canceled) break;
    std::pop_heap(queue_.begin(), queue_.end(), Later);
    auto item = std::move(queue_.back());
    queue_.pop_back();
    if (item->canceled) continue;
    // An action sees its own due time as now: during AdvanceTo(3), one due at 1 that schedules 1
    // second ahead gets 2, still within this advance.
    now_ = std::max(now_, item->due);
    // Moved to a local so that an action disposing its own handle does not destroy itself while
    // running.
    auto action = std::move(item->action);
    item->action = nullptr;
    item->canceled = true;
    if (action) action();
    target = std::max(target, now_);
  }
  now_ = target;
  advancing_ = false;
}

int32_t VirtualTimeScheduler::Pending() const {
  int32_t n = 0;
  for (const auto& i : queue_)
    if (!i->canceled) ++n;
  return n;
}

void VirtualTimeScheduler::Reset(double start) {
  // Moved aside first, since freeing captures may call back into the scheduler and alter queue_
  // during the loop.
  auto dropped = std::move(queue_);
  queue_.clear();
  for (auto& i : dropped) {
    i->canceled = true;
    i->action = nullptr;
  }
  now_ = start;
}

namespace {

struct DefaultClocks {
  VirtualTimeScheduler scaled;
  VirtualTimeScheduler unscaled;
  IScheduler* mainThread = nullptr;
  IScheduler* ignoreTimeScale = nullptr;
};

DefaultClocks& Clocks() {
  static DefaultClocks c;
  return c;
}

}  // namespace

IScheduler& Schedulers::MainThread() {
  auto& c = Clocks();
  return c.mainThread ? *c.mainThread : c.scaled;
}

IScheduler& Schedulers::MainThreadIgnoreTimeScale() {
  auto& c = Clocks();
  return c.ignoreTimeScale ? *c.ignoreTimeScale : c.unscaled;
}

void Schedulers::SetMainThread(IScheduler* scheduler) { Clocks().mainThread = scheduler; }
void Schedulers::SetMainThreadIgnoreTimeScale(IScheduler* scheduler) {
  Clocks().ignoreTimeScale = scheduler;
}

void Schedulers::Reset() {
  auto& c = Clocks();
  c.mainThread = nullptr;
  c.ignoreTimeScale = nullptr;
  c.scaled.Reset();
  c.unscaled.Reset();
}

}  // namespace rx
