// For tests on the device clock: the wall clock stopped at a local time of a pinned zone.
#pragma once

#include <cstdint>

#include "platform/engine/system/DateTime.h"
#include "platform/engine/system/WallClock.h"

namespace testsupport {

// The device clock reads `local` in a zone `zone` ahead of UTC (the zone itself is pinned by the
// caller with WallClock::SetTimeZoneOffset).
inline void ClockAtLocal(const engine::DateTime& local, engine::TimeSpan zone) {
  const int64_t utc = local.Ticks() - zone.Ticks();
  engine::WallClock::SetUtcNowSource([utc] { return utc; });
}

}  // namespace testsupport
