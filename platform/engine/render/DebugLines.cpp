/*
 * Keeps one process-wide list of lines behind a mutex and ages it against the runtime's clock.
 * Adding stamps a line with the current time and frame. Expiry runs when Lines reads the list, so
 * without such reads it grows until Clear.
 */
#include "platform/engine/render/DebugLines.h"

#include <algorithm>
#include <mutex>

#include "platform/engine/object/Runtime.h"

namespace engine {

namespace {

struct Store {
  std::mutex mutex;
  std::vector<DebugLine> lines;
};

Store& Lines_() {
  static Store store;
  return store;
}

struct Clock {
  double now = 0.0;
  int frame = 0;
};

Clock ReadClock() {
  Runtime* runtime = Runtime::CurrentOrNull();
  if (runtime == nullptr) return {};
  return {runtime->time().time, runtime->time().frameCount};
}

bool Expired(const DebugLine& line, const Clock& clock) {
  // A matching frame with a clock behind addedAt means time restarted, so the line does not count
  // as this frame's.
  if (clock.frame == line.addedFrame && clock.now >= line.addedAt) return false;
  // A zero, negative or NaN duration keeps the line for its own frame only.
  if (!(line.duration > 0.0f)) return true;
  // Added at 10 with duration 2, a line lives until the clock reaches 12 or falls below 10.
  return clock.now >= line.addedAt + static_cast<double>(line.duration) || clock.now < line.addedAt;
}

}  // namespace

void DebugLines::Add(Vector3 start, Vector3 end, Color color, float duration, bool depthTest) {
  const Clock clock = ReadClock();
  Store& store = Lines_();
  std::lock_guard lock(store.mutex);
  store.lines.push_back(DebugLine{start, end, color, duration, depthTest, clock.now, clock.frame});
}

std::vector<DebugLine> DebugLines::Lines() {
  const Clock clock = ReadClock();
  Store& store = Lines_();
  std::lock_guard lock(store.mutex);
  std::erase_if(store.lines, [&](const DebugLine& line) { return Expired(line, clock); });
  return store.lines;
}

void DebugLines::Clear() {
  Store& store = Lines_();
  std::lock_guard lock(store.mutex);
  store.lines.clear();
}

}  // namespace engine
