// DataParam: tunables shared by every coin reward. coinX2Value multiplies level and reward coins
// (1 unless an event or a test changes it); each reward applies it exactly once.
#pragma once

#include <cstdint>

namespace Pellar_Tavlin::Data {

struct DataParam {
  static inline int32_t coinX2Value = 1;
};

}  // namespace Pellar_Tavlin::Data
