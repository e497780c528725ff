// Game time as the frame loop keeps it (scaled and unscaled deltas, fixed steps, frame count), the
// millisecond tick counter that seeds generators, and random GUIDs. Every source is injectable.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct TimeState {
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float timeScale = 1.0f;
  float fixedDeltaTime = 1.0f / 60.0f;
  float maximumDeltaTime = 0.1f;
  int maxFixedStepsPerFrame = 4;
  double time = 0.0;
  double unscaledTime = 0.0;
  double fixedTime = 0.0;
  double fixedUnscaledTime = 0.0;
  double realtimeSinceStartup = 0.0;
  double fixedAccumulator = 0.0;
  int frameCount = 0;
  bool inFixedTimeStep = false;
  int targetFrameRate = -1;
};

// Static view of the current runtime's clocks, as game code reads them.
class Time {
 public:
  // The scaled frame time; inside FixedUpdate it is the fixed step.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  static float fixedTime();
  static float fixedDeltaTime();
  static void fixedDeltaTime(float value);
  static float fixedUnscaledDeltaTime();
  static float timeScale();
  // Negative values are refused (clamped to 0).
  static void timeScale(float value);
  static float maximumDeltaTime();
  static void maximumDeltaTime(float value);
  static int frameCount();
  static float realtimeSinceStartup();
  static double timeAsDouble();
  static double unscaledTimeAsDouble();
  static bool inFixedTimeStep();
};

// The platform's signed 32-bit millisecond counter since start (wraps like the phone's).
class Environment {
 public:
  static int32_t TickCount();
  static void SetTickSource(std::function<int32_t()> source);  // empty: the real clock
};

// A 128-bit random identifier written as 8-4-4-4-12 lower-case hex digits.
class Guid {
 public:
  Guid() = default;
  static Guid NewGuid();
  static Guid Empty() { return Guid(); }
  // Makes the generator deterministic (tests, --seed); ResetSource returns to real randomness.
  static void Seed(uint64_t seed);
  static void ResetSource();
  static bool TryParse(const std::string& text, Guid& out);

  std::string ToString() const;
  const std::array<uint8_t, 16>& bytes() const { return bytes_; }
  bool operator==(const Guid&) const = default;

 private:
  std::array<uint8_t, 16> bytes_{};
};

}  // namespace engine
