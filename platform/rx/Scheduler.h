// Clocks for the time-based stream operators (Throttle, Sample, Interval, Timer): an interface the
// engine implements on its scaled and unscaled clocks, and a virtual-time scheduler that tests drive.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/rx/Disposable.h"

namespace rx {

class IScheduler {
 public:
  virtual ~IScheduler() = default;
  // The clock's current time in seconds.
  virtual double Now() const = 0;
  // Runs action once the clock has advanced by dueTime seconds (0 or less: at the clock's next
  // advance, never inside this call). Disposing the handle cancels it.
  virtual DisposablePtr Schedule(double dueTime, std::function<void()> action) = 0;
};

// A clock that only moves when told to. Actions run in due-time order, ties in scheduling order;
// an action scheduled while advancing runs in the same advance when it falls due by its end.
// The engine can drive one of these per clock by calling AdvanceTo(clock time) once per frame.
class VirtualTimeScheduler final : public IScheduler {
 public:
  explicit VirtualTimeScheduler(double start = 0.0) : now_(start) {}
  ~VirtualTimeScheduler() override;

  double Now() const override { return now_; }
  DisposablePtr Schedule(double dueTime, std::function<void()> action) override;

  // Moves the clock to time (never backwards), running every action due by then.
  void AdvanceTo(double time);
  void AdvanceBy(double seconds) { AdvanceTo(now_ + seconds); }
  // Scheduled actions not yet run or canceled.
  int32_t Pending() const;
  // Drops every pending action and sets the clock.
  void Reset(double start = 0.0);

  struct Item;

 private:
  double now_;
  int64_t nextSeq_ = 0;
  std::vector<std::shared_ptr<Item>> queue_;  // kept as a heap, earliest first
  bool advancing_ = false;
};

// The clocks used when an operator is given no scheduler: the engine installs its scaled clock
// (MainThread) and unscaled clock (MainThreadIgnoreTimeScale). Until then both are virtual clocks
// of their own that only tests advance.
class Schedulers {
 public:
  static IScheduler& MainThread();
  static IScheduler& MainThreadIgnoreTimeScale();
  static void SetMainThread(IScheduler* scheduler);
  static void SetMainThreadIgnoreTimeScale(IScheduler* scheduler);
  // Back to the built-in virtual clocks, reset to 0 with nothing pending.
  static void Reset();
};

}  // namespace rx
