// The xorshift128 arithmetic shared by the two twin generators (Random and RandomFaster): state words,
// seeding and every draw path, so the twins cannot drift apart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/Exceptions.h"

namespace Orvek::Common::detail {

struct XorShift128 {
  static constexpr double REAL_UNIT_INT = 1.0 / 2147483648.0;   // 2^-31
  static constexpr double REAL_UNIT_UINT = 1.0 / 4294967296.0;  // 2^-32
  static constexpr uint32_t Y = 842502087u;
  static constexpr uint32_t Z = 3579807591u;
  static constexpr uint32_t W = 273326509u;

  uint32_t _x = 0, _y = Y, _z = Z, _w = W;
  uint32_t _bitBuffer = 0;
  uint32_t _bitMask = 1;  // 1: the boolean buffer is spent

  void Reinitialise(int32_t seed) {
    _x = static_cast<uint32_t>(seed);
    _y = Y;
    _z = Z;
    _w = W;
  }

  // One step of the generator; returns the new w.
  uint32_t Draw() {
    const uint32_t t = _x ^ (_x << 11);
    _x = _y;
    _y = _z;
    _z = _w;
    _w = _w ^ (_w >> 19) ^ t ^ (t >> 8);
    return _w;
  }

  int32_t Next() {
    uint32_t low;
    do {
      low = Draw() & 0x7FFFFFFFu;
    } while (low == 0x7FFFFFFFu);
    return static_cast<int32_t>(low);
  }

  int32_t Next(int32_t upperBound) {
    if (upperBound < 0) throw ArgumentOutOfRangeException("upperBound must be >=0", "upperBound");
    const double u = static_cast<double>(Draw() & 0x7FFFFFFFu) * REAL_UNIT_INT;
    return static_cast<int32_t>(u * static_cast<double>(upperBound));
  }

  int32_t Next(int32_t lowerBound, int32_t upperBound) {
    if (lowerBound > upperBound)
      throw ArgumentOutOfRangeException("upperBound must be >=lowerBound", "upperBound");
    const uint32_t w = Draw();
    const int32_t range =
        static_cast<int32_t>(static_cast<uint32_t>(upperBound) - static_cast<uint32_t>(lowerBound));
    if (range >= 0) {
      const double u = static_cast<double>(w & 0x7FFFFFFFu) * REAL_UNIT_INT;
      return lowerBound + static_cast<int32_t>(u * static_cast<double>(range));
    }
    // The true span exceeds 2^31 - 1: scale all 32 bits over the 64-bit span.
    const int64_t span = static_cast<int64_t>(upperBound) - static_cast<int64_t>(lowerBound);
    const auto offset = static_cast<int64_t>(static_cast<double>(w) * REAL_UNIT_UINT * static_cast<double>(span));
    return static_cast<int32_t>(static_cast<uint32_t>(lowerBound) + static_cast<uint32_t>(offset));
  }

  double NextDouble() { return static_cast<double>(Draw() & 0x7FFFFFFFu) * REAL_UNIT_INT; }

  // Four bytes per draw, lowest byte first; a started group of four costs one more draw.
  void NextBytes(std::span<uint8_t> buffer) {
    XorShift128 local = *this;
    const std::size_t length = buffer.size();
    std::size_t i = 0;
    while (i + 3 < length) {
      const uint32_t w = local.Draw();
      buffer[i] = static_cast<uint8_t>(w);
      buffer[i + 1] = static_cast<uint8_t>(w >> 8);
      buffer[i + 2] = static_cast<uint8_t>(w >> 16);
      buffer[i + 3] = static_cast<uint8_t>(w >> 24);
      i += 4;
    }
    if (i < length) {
      uint32_t w = local.Draw();
      for (; i < length; ++i, w >>= 8) buffer[i] = static_cast<uint8_t>(w);
    }
    _x = local._x;
    _y = local._y;
    _z = local._z;
    _w = local._w;
  }

  uint32_t NextUInt() { return Draw(); }
  int32_t NextInt() { return static_cast<int32_t>(Draw() & 0x7FFFFFFFu); }

  // One draw feeds 32 results, highest bit first; a 1 bit reads as false.
  bool NextBool() {
    if (_bitMask == 1) {
      _bitBuffer = Draw();
      _bitMask = 0x80000000u;
      return (_bitBuffer & _bitMask) == 0;
    }
    _bitMask >>= 1;
    return (_bitBuffer & _bitMask) == 0;
  }
};

// The small integer id the runtime gives the calling thread (1 for the first thread that asks).
int32_t CurrentThreadId();
// Seed of a per-thread generator: tick counter * 31 + thread id, in wrapping 32-bit arithmetic.
int32_t PerThreadSeed();

}  // namespace Orvek::Common::detail
