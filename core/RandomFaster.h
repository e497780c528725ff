// The game-side twin of the common library's generator (same constants, same arithmetic, same
// sequences) and RandomInstance, which hands every thread its own instance.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/RandomCore.h"

namespace Skyloom::Utility {

class RandomFaster {
 public:
  using Core = Orvek::Common::detail::XorShift128;
  static constexpr double REAL_UNIT_INT = Core::REAL_UNIT_INT;
  static constexpr double REAL_UNIT_UINT = Core::REAL_UNIT_UINT;
  static constexpr uint32_t Y = Core::Y;
  static constexpr uint32_t Z = Core::Z;
  static constexpr uint32_t W = Core::W;

  // Seeded from the platform's millisecond tick counter.
  RandomFaster();
  explicit RandomFaster(int32_t seed) { core_.Reinitialise(seed); }

  void Reinitialise(int32_t seed) { core_.Reinitialise(seed); }
  int32_t Next() { return core_.Next(); }
  int32_t Next(int32_t upperBound) { return core_.Next(upperBound); }
  int32_t Next(int32_t lowerBound, int32_t upperBound) { return core_.Next(lowerBound, upperBound); }
  double NextDouble() { return core_.NextDouble(); }
  void NextBytes(std::span<uint8_t> buffer) { core_.NextBytes(buffer); }
  void NextBytes(std::vector<uint8_t>& buffer) { core_.NextBytes(buffer); }
  uint32_t NextUInt() { return core_.NextUInt(); }
  int32_t NextInt() { return core_.NextInt(); }
  bool NextBool() { return core_.NextBool(); }

 private:
  Core core_;
};

// One RandomFaster per thread, made on the thread's first call and kept while the thread lives.
class RandomInstance {
 public:
  RandomInstance() = delete;
  static RandomFaster& This();
};

}  // namespace Skyloom::Utility
