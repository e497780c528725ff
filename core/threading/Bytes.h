// Fixed-size blocks of raw bytes, 1 to 8192 bytes exactly, each made of two halves of the next size
// down; used to reserve inline storage of a known size.
#pragma once

#include <cstdint>

namespace Orvek::Common {

// The sizes up to 8 wrap one integer each, so they also take that integer's alignment. Made
// without an argument, they are zero.
struct Byte1 {
  uint8_t _a;
  explicit Byte1(uint8_t a = 0) : _a(a) {}
};
struct Byte2 {
  int16_t _a;
  explicit Byte2(int16_t a = 0) : _a(a) {}
};
struct Byte4 {
  int32_t _a1;
  explicit Byte4(int32_t a1 = 0) : _a1(a1) {}
};
struct Byte8 {
  int64_t _a1;
  explicit Byte8(int64_t a1 = 0) : _a1(a1) {}
};

// The defaulted constructor builds both halves, which recurses down to Byte8 and its zero default.
// A default-made Byte8192 is therefore 1024 zeroed Byte8 values.
#define NESTWICK_BYTE_PAIR(Name, Half)                           \
  struct Name {                                                  \
    Half _a1;                                                    \
    Half _a2;                                                    \
    Name() = default;                                            \
    Name(const Half& a1, const Half& a2) : _a1(a1), _a2(a2) {}   \
  };

// Smallest first, because a struct can hold only members whose type is already complete.
NESTWICK_BYTE_PAIR(Byte16, Byte8)
NESTWICK_BYTE_PAIR(Byte32, Byte16)
NESTWICK_BYTE_PAIR(Byte64, Byte32)
NESTWICK_BYTE_PAIR(Byte128, Byte64)
NESTWICK_BYTE_PAIR(Byte256, Byte128)
NESTWICK_BYTE_PAIR(Byte512, Byte256)
NESTWICK_BYTE_PAIR(Byte1024, Byte512)
NESTWICK_BYTE_PAIR(Byte2048, Byte1024)
NESTWICK_BYTE_PAIR(Byte4096, Byte2048)
NESTWICK_BYTE_PAIR(Byte8192, Byte4096)

#undef NESTWICK_BYTE_PAIR

static_assert(sizeof(Byte1) == 1 && sizeof(Byte2) == 2 && sizeof(Byte4) == 4 && sizeof(Byte8) == 8);
// The sizes hold only without padding: each half's size is a multiple of its alignment, so the
// second half follows directly, as in 8 + 8 = 16.
static_assert(sizeof(Byte16) == 16 && sizeof(Byte32) == 32 && sizeof(Byte64) == 64 && sizeof(Byte128) == 128);
static_assert(sizeof(Byte256) == 256 && sizeof(Byte512) == 512 && sizeof(Byte1024) == 1024);
static_assert(sizeof(Byte2048) == 2048 && sizeof(Byte4096) == 4096 && sizeof(Byte8192) == 8192);

}  // namespace Orvek::Common
