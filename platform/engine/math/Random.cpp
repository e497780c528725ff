/*
 * Draws numbers from one xorshift128 state shared by the whole process and shapes them into
 * ranges, points, rotations and colours. Each raw 32-bit draw comes from NextUInt, which holds the
 * mutex for a single step; value() scales a draw to [0, 1], and the float-based forms build on it.
 * A result that takes several draws locks several times, so threads drawing together interleave,
 * and replaying a seed needs the same calls in the same order.
 */
#include "platform/engine/math/Random.h"

#include <cmath>
#include <mutex>

#include "platform/engine/math/Mathf.h"

namespace engine {

namespace {

// The Mersenne Twister's seeding recurrence spreads one int over the four state words.
Random::State Seeded(int32_t seed) {
  Random::State s;
  s.s0 = static_cast<uint32_t>(seed);
  // The + 1 keeps seed 0 from giving four zero words, a state xorshift can never leave: seed 0
  // yields s0 = 0, s1 = 1.
  s.s1 = s.s0 * 1812433253u + 1u;
  s.s2 = s.s1 * 1812433253u + 1u;
  s.s3 = s.s2 * 1812433253u + 1u;
  return s;
}

struct Generator {
  std::mutex mutex;
  Random::State state = Seeded(0);
};

Generator& TheGenerator() {
  // Built on first use, so code running during static initialisation can already draw.
  static Generator generator;
  return generator;
}

constexpr float kTwoPi = 6.28318530717958647692f;

}  // namespace

void Random::InitState(int32_t seed) {
  auto& g = TheGenerator();
  std::lock_guard lock(g.mutex);
  g.state = Seeded(seed);
}

Random::State Random::state() {
  auto& g = TheGenerator();
  std::lock_guard lock(g.mutex);
  return g.state;
}

void Random::state(State value) {
  auto& g = TheGenerator();
  std::lock_guard lock(g.mutex);
  g.state = value;
}

uint32_t Random::NextUInt() {
  auto& g = TheGenerator();
  std::lock_guard lock(g.mutex);
  State& s = g.state;
  // xorshift128
  const uint32_t t = s.s0 ^ (s.s0 << 11);
  s.s0 = s.s1;
  s.s1 = s.s2;
  s.s2 = s.s3;
  s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
  return s.s3;
}

float Random::value() {
  // 23 bits over 2^23 - 1, so both 0 and 1 are reachable.
  return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
  const float t = value();
  // This form lands exactly on each bound at t = 0 and t = 1.
  return (1.0f - t) * minInclusive + t * maxInclusive;
}

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
  // Differences in unsigned arithmetic: the full int range does not overflow.
  if (minInclusive < maxExclusive) {
    // Range(-2, 3): the span wraps to 5, and the sum below wraps back to -2..2.
    const uint32_t span = static_cast<uint32_t>(maxExclusive) - static_cast<uint32_t>(minInclusive);
    return static_cast<int32_t>(static_cast<uint32_t>(minInclusive) + NextUInt() % span);
  }
  if (minInclusive > maxExclusive) {
    const uint32_t span = static_cast<uint32_t>(minInclusive) - static_cast<uint32_t>(maxExclusive);
    return static_cast<int32_t>(static_cast<uint32_t>(minInclusive) - NextUInt() % span);
  }
  // Equal bounds take no draw, which leaves the stream where it was and avoids a modulo by zero.
  return minInclusive;
}

Vector2 Random::insideUnitCircle() {
  // sqrt of the radius draw keeps the density even over the disc.
  const float angle = value() * kTwoPi;
  const float radius = std::sqrt(value());
  return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Vector3 Random::onUnitSphere() {
  // Equal slices of height cut equal areas from a sphere, so a uniform z gives even density.
  const float z = Range(-1.0f, 1.0f);
  const float angle = value() * kTwoPi;
  const float r = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 Random::insideUnitSphere() {
  const Vector3 direction = onUnitSphere();
  // Volume grows with the cube of the radius: a draw of 0.125 gives radius 0.5.
  const float radius = std::cbrt(value());
  return direction * Mathf::Min(radius, 1.0f);
}

Quaternion Random::rotation() {
  // Three uniform draws mapped onto the unit 4-sphere.
  const float u1 = value();
  const float u2 = value() * kTwoPi;
  const float u3 = value() * kTwoPi;
  const float a = std::sqrt(1.0f - u1);
  const float b = std::sqrt(u1);
  return Quaternion::Normalize({a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)});
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax, float alphaMin, float alphaMax) {
  // Separate statements fix the draw order; the alpha draw is taken even when its bounds are
  // equal.
  const float h = Mathf::Lerp(hueMin, hueMax, value());
  const float s = Mathf::Lerp(saturationMin, saturationMax, value());
  const float v = Mathf::Lerp(valueMin, valueMax, value());
  Color c = Color::HSVToRGB(h, s, v, true);
  c.a = Mathf::Lerp(alphaMin, alphaMax, value());
  return c;
}

}  // namespace engine
