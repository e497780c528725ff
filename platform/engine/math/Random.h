// The engine's global random generator: one process-wide xorshift128 stream, seedable and saveable, so
// a seeded run (levels, autoplay, tests) draws the same numbers every time.
#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

class Random {
 public:
  // The whole generator state; copy it out and back to replay a sequence.
  struct State {
    uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    friend bool operator==(const State&, const State&) = default;
  };

  // Seeds the stream. Until the first call the stream is as after InitState(0); the application
  // seeds it from the start-up tick counter.
  static void InitState(int32_t seed);
  static State state();
  static void state(State value);

  // Uniform in [0, 1], both ends included.
  static float value();
  // Uniform in [min, max], both ends included; swapped bounds give [max, min].
  static float Range(float minInclusive, float maxInclusive);
  // Uniform in [min, max) for min < max; min when they are equal; in (max, min] when max < min.
  static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
  // Other argument types: the int form when both are integers, the float form as soon as one is not
  // (Range(0, 2.5f) is a float range).
  template <class A, class B>
  requires(std::is_arithmetic_v<A>&& std::is_arithmetic_v<B>) static auto Range(A minimum, B maximum)
      -> std::conditional_t<std::is_integral_v<A> && std::is_integral_v<B>, int32_t, float> {
    if constexpr (std::is_integral_v<A> && std::is_integral_v<B>)
      return Range(static_cast<int32_t>(minimum), static_cast<int32_t>(maximum));
    else
      return Range(static_cast<float>(minimum), static_cast<float>(maximum));
  }

  // Uniform inside the unit circle / sphere (length <= 1), and on the unit sphere.
  static Vector2 insideUnitCircle();
  static Vector3 insideUnitSphere();
  static Vector3 onUnitSphere();
  // Uniformly distributed rotation.
  static Quaternion rotation();
  static Quaternion rotationUniform() { return rotation(); }

  // Random colour from HSV ranges (each lerped by its own draw), alpha 1 unless given.
  static Color ColorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f,
                        float saturationMax = 1.0f, float valueMin = 0.0f, float valueMax = 1.0f, float alphaMin = 1.0f,
                        float alphaMax = 1.0f);

 private:
  static uint32_t NextUInt();
};

}  // namespace engine
