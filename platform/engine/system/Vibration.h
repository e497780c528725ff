// The device's vibrator. This machine has none, so every request is only recorded (the latest ones
// are kept for tests and diagnostics); callers check the player's vibration switch themselves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct VibrationRequest {
  enum class Kind { Pop, OneShot, Default };
  Kind kind = Kind::Default;
  int64_t milliseconds = 0;  // 0 for the device's default vibration
};

class Vibration {
 public:
  Vibration() = delete;

  static constexpr int64_t PopMilliseconds = 50;
  // At most this many requests are kept; older ones are dropped first.
  static constexpr std::size_t MaxRecorded = 256;

  // Once at start-up; later calls do nothing.
  static void Init();
  static bool Initialized();
  // A short pop: one shot of 50 ms.
  static void VibratePop();
  // One shot of the given length; zero or negative lengths are ignored.
  static void Vibrate(int64_t milliseconds);
  // The device's default vibration.
  static void Vibrate();

  static const std::vector<VibrationRequest>& Requests();
  static void ClearRequests();
  // Back to not initialised with nothing recorded (a new runtime starts so).
  static void ResetShared();
};

}  // namespace engine
