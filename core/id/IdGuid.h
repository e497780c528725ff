// A GUID as its four fields (32-bit, 16-bit, 16-bit, 8 bytes), written 8-4-4-4-12 in lower-case hex:
// Data1, Data2, Data3, then Data4 bytes 0-1 and 2-7.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/object/Time.h"

namespace Orvek::Common {

struct IdGuid {
  uint32_t Data1 = 0;
  uint16_t Data2 = 0;
  uint16_t Data3 = 0;
  std::array<uint8_t, 8> Data4{};

  std::string ToString() const;
  // The same 128 bits as the engine's GUID value (its text form is the same).
  engine::Guid ToGuid() const;
  friend bool operator==(const IdGuid&, const IdGuid&) = default;
};

}  // namespace Orvek::Common
