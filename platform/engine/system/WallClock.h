// The wall clock and the local time zone behind DateTime::Now/UtcNow. Both read the machine unless a
// test pins them; Reset() goes back to the machine.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/system/TimeSpan.h"

namespace engine {

class WallClock {
 public:
  // Ticks of 1970-01-01 00:00:00 UTC counted from 0001-01-01.
  static constexpr int64_t UnixEpochTicks = 621355968000000000;

  // Now in ticks (100 ns units since 0001-01-01 00:00:00 UTC).
  static int64_t UtcNowTicks();
  // An empty function restores the system clock.
  static void SetUtcNowSource(std::function<int64_t()> source);

  // The local zone's offset from UTC, in ticks, at the given UTC instant.
  static int64_t UtcOffsetTicks(int64_t utcTicks);
  // A fixed offset for the local zone.
  static void SetTimeZoneOffset(int64_t offsetTicks);
  static void SetTimeZoneOffset(TimeSpan offset) { SetTimeZoneOffset(offset.Ticks()); }
  // An offset rule for the local zone (UTC ticks in, offset ticks out); empty restores the machine's.
  static void SetTimeZone(std::function<int64_t(int64_t utcTicks)> offsetAt);

  // The machine's clock and zone again.
  static void Reset();
};

}  // namespace engine
