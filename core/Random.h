// The common library's fast seedable generator (xorshift128) and Rand, which hands every thread its
// own instance. Same sequence for the same seed, on every platform.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/RandomCore.h"

namespace Orvek::Common {

class Random {
 public:
  static constexpr double REAL_UNIT_INT = detail::XorShift128::REAL_UNIT_INT;
  static constexpr double REAL_UNIT_UINT = detail::XorShift128::REAL_UNIT_UINT;
  static constexpr uint32_t Y = detail::XorShift128::Y;
  static constexpr uint32_t Z = detail::XorShift128::Z;
  static constexpr uint32_t W = detail::XorShift128::W;

  // Seeded from the platform's millisecond tick counter.
  Random();
  explicit Random(int32_t seed) { core_.Reinitialise(seed); }

  // Restarts the state words; booleans left in the buffer are still served first.
  void Reinitialise(int32_t seed) { core_.Reinitialise(seed); }

  // [0, 2147483646]: never int.MaxValue.
  int32_t Next() { return core_.Next(); }
  // [0, upperBound); a negative bound throws ArgumentOutOfRangeException without drawing.
  int32_t Next(int32_t upperBound) { return core_.Next(upperBound); }
  // [lowerBound, upperBound); lowerBound > upperBound throws without drawing.
  int32_t Next(int32_t lowerBound, int32_t upperBound) { return core_.Next(lowerBound, upperBound); }
  // [0, 1) in steps of 2^-31.
  double NextDouble() { return core_.NextDouble(); }
  void NextBytes(std::span<uint8_t> buffer) { core_.NextBytes(buffer); }
  void NextBytes(std::vector<uint8_t>& buffer) { core_.NextBytes(buffer); }
  uint32_t NextUInt() { return core_.NextUInt(); }
  // [0, 2147483647]: may be int.MaxValue, unlike Next().
  int32_t NextInt() { return core_.NextInt(); }
  bool NextBool() { return core_.NextBool(); }

 private:
  detail::XorShift128 core_;
};

// One Random per thread, made on the thread's first call and kept while the thread lives.
class Rand {
 public:
  Rand() = delete;
  static Random& ThreadSafe();
};

// The range draws on a Random, as extensions of the common utilities.
namespace Util {
// (upperBound - lowerBound) * u + lowerBound in double, u one NextDouble draw.
inline double Next(Random& rand, double lowerBound, double upperBound) {
  return (upperBound - lowerBound) * rand.NextDouble() + lowerBound;
}
// The span in float, the blend in double, rounded to float at the end.
inline float Next(Random& rand, float lowerBound, float upperBound) {
  const float d = upperBound - lowerBound;
  const double u = rand.NextDouble();
  return static_cast<float>(u * static_cast<double>(d) + static_cast<double>(lowerBound));
}
}  // namespace Util

}  // namespace Orvek::Common
