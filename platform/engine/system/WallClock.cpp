/*
 * Answers time and zone-offset queries from replaceable functions held in one mutex-guarded
 * ClockState, or from the system clock and localtime_r while those are empty. Each query copies
 * its function under the lock and calls it after release, so a function that itself uses WallClock
 * does not deadlock on the mutex.
 */
#include "platform/engine/system/WallClock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace engine {

namespace {

struct ClockState {
  std::mutex mutex;
  std::function<int64_t()> now;
  std::function<int64_t(int64_t)> offsetAt;
};

ClockState& State() {
  static ClockState state;
  return state;
}

int64_t SystemUtcNowTicks() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
  auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return WallClock::UnixEpochTicks + std::chrono::duration_cast<Ticks>(sinceEpoch).count();
}

int64_t MachineOffsetTicks(int64_t utcTicks) {
  int64_t seconds = (utcTicks - WallClock::UnixEpochTicks) / TimeSpan::TicksPerSecond;
  // Division truncates towards zero, so instants before 1970 with a fraction need one step down:
  // -15,000,000 ticks gives -1 with a negative remainder, corrected to -2, the second that holds
  // -1.5 s.
  if ((utcTicks - WallClock::UnixEpochTicks) % TimeSpan::TicksPerSecond < 0) --seconds;
  std::time_t time = static_cast<std::time_t>(seconds);
  std::tm local{};
  // An instant that localtime_r cannot convert is treated as UTC.
  if (localtime_r(&time, &local) == nullptr) return 0;
  return static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond;
}

}  // namespace

int64_t WallClock::UtcNowTicks() {
  std::function<int64_t()> source;
  {
    std::lock_guard lock(State().mutex);
    source = State().now;
  }
  return source ? source() : SystemUtcNowTicks();
}

void WallClock::SetUtcNowSource(std::function<int64_t()> source) {
  std::lock_guard lock(State().mutex);
  State().now = std::move(source);
}

int64_t WallClock::UtcOffsetTicks(int64_t utcTicks) {
  std::function<int64_t(int64_t)> offsetAt;
  {
    std::lock_guard lock(State().mutex);
    offsetAt = State().offsetAt;
  }
  return offsetAt ? offsetAt(utcTicks) : MachineOffsetTicks(utcTicks);
}

void WallClock::SetTimeZoneOffset(int64_t offsetTicks) {
  SetTimeZone([offsetTicks](int64_t) { return offsetTicks; });
}

void WallClock::SetTimeZone(std::function<int64_t(int64_t)> offsetAt) {
  std::lock_guard lock(State().mutex);
  State().offsetAt = std::move(offsetAt);
}

void WallClock::Reset() {
  std::lock_guard lock(State().mutex);
  State().now = nullptr;
  State().offsetAt = nullptr;
}

}  // namespace engine
