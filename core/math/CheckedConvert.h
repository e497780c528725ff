// Checked float-to-integer conversion: truncates toward zero and refuses what a 32-bit integer cannot
// hold (out of range, infinite or NaN) with an OverflowException naming the value.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "core/Exceptions.h"
#include "platform/engine/system/NumberText.h"

namespace Orvek::Common {

inline int32_t ToInt32Checked(double value) {
  const double truncated = std::trunc(value);
  if (!(truncated >= -2147483648.0 && truncated <= 2147483647.0))
    throw OverflowException("Value " + engine::ToString(value) + " does not fit a 32-bit integer.");
  return static_cast<int32_t>(truncated);
}

// Nearest integer, halves to the even neighbour (2.5 gives 2, 3.5 gives 4, -0.5 gives -0).
inline double RoundHalfToEven(double value) {
  const double floor = std::floor(value);
  const double diff = value - floor;
  if (diff < 0.5) return floor;
  if (diff > 0.5) return floor + 1.0;
  return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

}  // namespace Orvek::Common
