/*
 * Implements the scalar helpers that are too long for the header. The angle functions reduce their
 * input with DeltaAngle, which rests on Repeat, and then hand over to the plain versions where one
 * exists. Smoothing keeps its velocity in the caller's variable, so nothing carries over between
 * calls here except the noise permutation table, which is built on first use and then only read.
 */
#include "platform/engine/math/Mathf.h"

#include <array>
#include <stdexcept>

namespace engine {

int32_t Mathf::Abs(int32_t value) {
  // Negating the minimum would overflow a signed int, which is undefined behaviour, so it is
  // rejected first.
  if (value == std::numeric_limits<int32_t>::min())
    throw std::overflow_error("Negating the minimum value of a twos complement number is invalid.");
  return value < 0 ? -value : value;
}

float Mathf::Min(std::initializer_list<float> values) {
  // An empty list has no first element to start from.
  if (values.size() == 0) return 0.0f;
  float m = *values.begin();
  for (float v : values) m = v < m ? v : m;
  return m;
}

int32_t Mathf::Min(std::initializer_list<int32_t> values) {
  if (values.size() == 0) return 0;
  int32_t m = *values.begin();
  for (int32_t v : values) m = v < m ? v : m;
  return m;
}

float Mathf::Max(std::initializer_list<float> values) {
  if (values.size() == 0) return 0.0f;
  // Starting from the first element rather than 0 keeps all-negative lists right: {-3, -1} gives
  // -1.
  float m = *values.begin();
  for (float v : values) m = v > m ? v : m;
  return m;
}

int32_t Mathf::Max(std::initializer_list<int32_t> values) {
  if (values.size() == 0) return 0;
  int32_t m = *values.begin();
  for (int32_t v : values) m = v > m ? v : m;
  return m;
}

// floor rounds downward, so negatives wrap from the top: Repeat(-30, 360) gives 330. Float
// rounding can still make the result equal length, and callers must cope with that, as HSVToRGB
// does.
float Mathf::Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float Mathf::PingPong(float t, float length) {
  // Wrapping over twice the length leaves a rising and a falling half. With length 3, t = 4 lies
  // on the falling half and gives 3 - |4 - 3| = 2.
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  // From 10 to 350 the wrapped difference is 340, so the shorter way is -20. Exactly 180 stays
  // positive.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  // Returning target itself makes the last step land exactly, without rounding error.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  // Within reach, the caller's own target value comes back, even if it is a full turn away from
  // current.
  if (-maxDelta < delta && delta < maxDelta) return target;
  // current + delta is the target's equivalent on the shorter side. From 350 towards 10 with a
  // step of 5 this gives 355.
  return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  // 3t^2 - 2t^3 has zero slope at both ends. At t = 0.25 the weight is 0.15625.
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
  // Critically damped spring, integrated with a rational approximation of exp(-omega * dt).
  smoothTime = Max(0.0001f, smoothTime);
  // The lower bound on smoothTime keeps this division finite.
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  // Kept because target is moved below, while the overshoot test needs the real one.
  const float originalTarget = target;
  const float maxChange = maxSpeed * smoothTime;
  // Limiting the distance limits the speed. An infinite maxSpeed makes the bounds infinite, so
  // nothing is cut.
  const float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;

  // Must be computed from the old velocity, before the next line replaces it; the position update
  // uses it as well.
  const float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;

  // Never pass the original target.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    // output already equals the target, so the velocity drops to 0. The deltaTime test avoids 0 /
    // 0, which would leave NaN in the caller's variable.
    currentVelocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : 0.0f;
  }
  return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
  // Moves the target to within half a turn of current, so the spring takes the shorter way. The
  // result may leave 0..360.
  target = current + DeltaAngle(current, target);
  return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

bool Mathf::Approximately(float a, float b) {
  // The tolerance grows with the operands. The Epsilon term keeps it above zero, without which 0
  // and 0 would fail the strict comparison.
  return std::fabs(b - a) < Max(0.000001f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::Round(float f) {
  // For an infinity, f - floor(f) would be NaN.
  if (!std::isfinite(f)) return f;
  // f - floor(f) is exact for floats, so the halfway test is exact too.
  const float lower = std::floor(f);
  const float fraction = f - lower;
  if (fraction < 0.5f) return lower;
  if (fraction > 0.5f) return lower + 1.0f;
  // Comparing with 0 also works for negative odd values, where fmod gives -1: -2.5 has lower = -3
  // and rounds to -2.
  return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

int32_t Mathf::NextPowerOfTwo(int32_t value) {
  if (value <= 0 || value > (1 << 30)) return 0;
  // Subtracting 1 first keeps exact powers unchanged. The shifts then fill every bit below the
  // highest: 9 becomes 8, then 15, and the final + 1 gives 16.
  uint32_t v = static_cast<uint32_t>(value) - 1u;
  v |= v >> 1;
  v |= v >> 2;
  v |= v >> 4;
  v |= v >> 8;
  v |= v >> 16;
  return static_cast<int32_t>(v + 1u);
}

int32_t Mathf::ClosestPowerOfTwo(int32_t value) {
  if (value <= 0) return 0;
  // NextPowerOfTwo returns 0 above 2^30, so the top range must be settled before calling it.
  if (value >= (1 << 30)) return 1 << 30;
  const int32_t next = NextPowerOfTwo(value);
  const int32_t previous = next >> 1;
  // 11 is 3 from 8 and 5 from 16, giving 8; 12 is 4 from both and goes up to 16.
  return value - previous < next - value ? previous : next;
}

namespace {

// A fixed permutation of 0..255 (doubled to skip a wrap), shuffled once with a small LCG so the noise
// field is the same on every run and every machine.
const std::array<uint8_t, 512>& NoisePermutation() {
  static const std::array<uint8_t, 512> table = [] {
    std::array<uint8_t, 256> p{};
    for (int i = 0; i < 256; ++i) p[i] = static_cast<uint8_t>(i);
    // Changing this seed or the constants below reorders the table and so alters the noise
    // pattern.
    uint32_t state = 0x2545F491u;
    for (int i = 255; i > 0; --i) {
      state = state * 1664525u + 1013904223u;
      // Swapping keeps each value present exactly once. The low bits of such a generator repeat
      // quickly, so they are shifted out before the modulo.
      const int j = static_cast<int>((state >> 8) % static_cast<uint32_t>(i + 1));
      std::swap(p[i], p[j]);
    }
    std::array<uint8_t, 512> doubled{};
    for (int i = 0; i < 512; ++i) doubled[i] = p[i & 255];
    return doubled;
  }();
  return table;
}

// First and second derivatives are zero at 0 and 1, so neighbouring cells join without visible
// creases.
double Fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }

// Dot product of one of eight unit-ish gradients with the offset (x, y).
double Gradient(int hash, double x, double y) {
  switch (hash & 7) {
    case 0:
      return x + y;
    case 1:
      return -x + y;
    case 2:
      return x - y;
    case 3:
      return -x - y;
    case 4:
      return x;
    case 5:
      return -x;
    case 6:
      return y;
    default:
      return -y;
  }
}

}  // namespace

float Mathf::PerlinNoise(float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
  const auto& p = NoisePermutation();
  const double fx = std::floor(static_cast<double>(x));
  const double fy = std::floor(static_cast<double>(y));
  // Lattice coordinates wrap every 256 cells; fmod keeps huge inputs in range without overflow.
  const int xi = static_cast<int>(std::fmod(fx, 256.0) + 256.0) & 255;
  // fmod keeps the sign, so 256 is added before masking: -1 becomes 255, and 0 becomes 256, which
  // masks back to 0.
  const int yi = static_cast<int>(std::fmod(fy, 256.0) + 256.0) & 255;
  const double dx = static_cast<double>(x) - fx;
  const double dy = static_cast<double>(y) - fy;
  const double u = Fade(dx);
  const double v = Fade(dy);

  // Hashes the four cell corners. The largest index is 255 + 255 + 1 = 511, the last slot of the
  // doubled table.
  const int aa = p[p[xi] + yi];
  const int ab = p[p[xi] + yi + 1];
  const int ba = p[p[xi + 1] + yi];
  const int bb = p[p[xi + 1] + yi + 1];

  // Each corner's gradient is taken with the offset from that corner, then blended along x and
  // finally along y. At a lattice point the offset and both weights are 0, giving 0.5.
  const double x1 = Gradient(aa, dx, dy) + u * (Gradient(ba, dx - 1.0, dy) - Gradient(aa, dx, dy));
  const double x2 = Gradient(ab, dx, dy - 1.0) + u * (Gradient(bb, dx - 1.0, dy - 1.0) - Gradient(ab, dx, dy - 1.0));
  const double n = x1 + v * (x2 - x1);  // within [-1, 1]
  return static_cast<float>(Clamp01(static_cast<float>(0.5 + 0.5 * n)));
}

}  // namespace engine
