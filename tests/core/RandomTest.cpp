// The twin xorshift generators: fixed sequences from a seed, the bounded paths, failures that leave
// the state alone, the boolean buffer, byte filling and the per-thread accessors.
#include "core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <thread>
#include <vector>

#include "core/RandomFaster.h"
#include "platform/engine/object/Runtime.h"
#include "platform/engine/object/Time.h"

using Orvek::Common::Rand;
using Orvek::Common::Random;
using Skyloom::Utility::RandomFaster;
using Skyloom::Utility::RandomInstance;

namespace {

// The first raw draws of a seed-0 generator, worked out by hand from the xorshift steps.
constexpr uint32_t kSeed0Draws[] = {0x104AA3A4u, 0x9E8D5FDDu, 0xB7C097D4u};

// The fixture class is empty; it exists so that each test body below runs once for Random and once
// for RandomFaster. Both must match the same kSeed0Draws, so a change to one generator's steps has
// to be made in the other too.
template <class G>
class RandomTwinTest : public ::testing::Test {};
using Twins = ::testing::Types<Random, RandomFaster>;
TYPED_TEST_SUITE(RandomTwinTest, Twins);

TYPED_TEST(RandomTwinTest, SeedZeroGivesTheFixedSequence) {
  TypeParam g(0);
  // The first draw, 0x104AA3A4, is 273327012. Scaled over 2^32 it would give 0.64 and truncate to
  // 0; the expected 1 fits a 31-bit scale, 273327012 / 2^31 * 10 = 1.27.
  EXPECT_EQ(g.Next(10), 1);
  TypeParam raw(0);
  for (uint32_t expected : kSeed0Draws) EXPECT_EQ(raw.NextUInt(), expected);
  TypeParam a(12345), b(12345);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(a.Next(), b.Next());
}

TYPED_TEST(RandomTwinTest, DegenerateBoundsStillDrawOnce) {
  TypeParam g(7), reference(7);
  // Only one result is possible for these bounds, yet each call must still consume a draw. An
  // early return would leave g behind the reference, which skips two draws by hand before the
  // third is compared.
  EXPECT_EQ(g.Next(0), 0);
  EXPECT_EQ(g.Next(5, 5), 5);
  reference.NextUInt();
  reference.NextUInt();
  EXPECT_EQ(g.NextUInt(), reference.NextUInt());
}

TYPED_TEST(RandomTwinTest, FullIntRangeUsesAllThirtyTwoBits) {
  TypeParam g(99), reference(99);
  for (int i = 0; i < 200; ++i) {
    const int32_t v = g.Next(INT_MIN, INT_MAX);
    const uint32_t w = reference.NextUInt();
    // The range is 4294967295 wide, more than an int32_t holds, so the offset is computed in 64
    // bits and added to INT_MIN as unsigned, where wrapping is defined. A draw of 0 gives INT_MIN
    // and 0xFFFFFFFF gives offset 4294967294, which is INT_MAX - 1.
    const auto offset = static_cast<int64_t>(static_cast<double>(w) * (1.0 / 4294967296.0) * 4294967295.0);
    EXPECT_EQ(v, static_cast<int32_t>(static_cast<uint32_t>(INT_MIN) + static_cast<uint32_t>(offset)));
    EXPECT_NE(v, INT_MAX);
  }
}

TYPED_TEST(RandomTwinTest, BadBoundsThrowWithoutDrawing) {
  struct Case {
    int32_t lower, upper;
    bool twoBounds;
    const char* message;
  };
  const Case cases[] = {{0, -1, false, "upperBound must be >=0"}, {3, 2, true, "upperBound must be >=lowerBound"}};
  for (const Case& c : cases) {
    TypeParam g(5), reference(5);
    try {
      c.twoBounds ? g.Next(c.lower, c.upper) : g.Next(c.upper);
      ADD_FAILURE() << c.message;
    } catch (const ArgumentOutOfRangeException& e) {
      EXPECT_STREQ(e.what(), c.message);
      EXPECT_EQ(e.ParamName(), "upperBound");
    }
    // Equal next draws prove that the bounds were checked before the state moved.
    EXPECT_EQ(g.NextUInt(), reference.NextUInt());
  }
}

TYPED_TEST(RandomTwinTest, BooleansReadOneDrawFromTheTopBitDown) {
  TypeParam g(3), reference(3);
  const uint32_t first = reference.NextUInt();
  // A clear bit reads as true. A draw of 0x104AA3A4, whose top four bits are 0001, would give
  // true, true, true, false.
  for (int bit = 31; bit >= 0; --bit) EXPECT_EQ(g.NextBool(), ((first >> bit) & 1u) == 0) << bit;
  const uint32_t second = reference.NextUInt();
  EXPECT_EQ(g.NextBool(), (second & 0x80000000u) == 0);
  // Both made exactly two draws.
  EXPECT_EQ(g.NextUInt(), reference.NextUInt());
}

TYPED_TEST(RandomTwinTest, ReinitialiseKeepsTheBooleanBuffer) {
  TypeParam g(11), reference(11);
  const uint32_t buffered = reference.NextUInt();
  // Five booleans use up bits 31 to 27 of the buffered draw, so 27 answers, bits 26 to 0, must
  // survive the reseed.
  for (int i = 0; i < 5; ++i) g.NextBool();
  g.Reinitialise(0);
  for (int bit = 26; bit >= 0; --bit) EXPECT_EQ(g.NextBool(), ((buffered >> bit) & 1u) == 0) << bit;
  // The 33rd boolean comes from the reseeded state.
  EXPECT_EQ(g.NextBool(), (kSeed0Draws[0] & 0x80000000u) == 0);
}

TYPED_TEST(RandomTwinTest, BytesTakeOneDrawPerStartedGroupOfFour) {
  struct Case {
    size_t length;
    int draws;
  };
  for (const Case c : {Case{0, 0}, Case{3, 1}, Case{4, 1}, Case{5, 2}, Case{8, 2}}) {
    TypeParam g(0), reference(0);
    std::vector<uint8_t> bytes(c.length);
    // Bytes leave a draw lowest first: 0x104AA3A4 becomes A4 A3 4A 10. With length 5 the fifth
    // byte is DD from the second draw, whose other three bytes are dropped, so the next NextUInt
    // is the third draw.
    g.NextBytes(bytes);
    for (size_t i = 0; i < c.length; ++i)
      EXPECT_EQ(bytes[i], static_cast<uint8_t>(kSeed0Draws[i / 4] >> (8 * (i % 4)))) << c.length << ":" << i;
    for (int d = 0; d < c.draws; ++d) reference.NextUInt();
    EXPECT_EQ(g.NextUInt(), reference.NextUInt()) << c.length;
  }
}

TYPED_TEST(RandomTwinTest, UnitDrawsStayBelowOne) {
  TypeParam g(1);
  for (int i = 0; i < 1000; ++i) {
    const double d = g.NextDouble();
    EXPECT_GE(d, 0.0);
    EXPECT_LT(d, 1.0);
    const int32_t v = g.Next(-3, 4);
    EXPECT_GE(v, -3);
    EXPECT_LT(v, 4);
  }
}

TEST(RandomPerThreadTest, OneInstancePerThreadAndSameTickStillDiffers) {
  engine::Runtime runtime;
  // The tick count is frozen so that generators seeded from the clock alone would come out equal
  // on both threads.
  engine::Environment::SetTickSource([] { return 1000; });
  Random* mine = &Rand::ThreadSafe();
  EXPECT_EQ(&Rand::ThreadSafe(), mine);
  EXPECT_EQ(&RandomInstance::This(), &RandomInstance::This());

  Random* theirs = nullptr;
  uint32_t a = 0, b = 0;
  std::thread t1([&] {
    theirs = &Rand::ThreadSafe();
    a = RandomInstance::This().NextUInt();
  });
  // Joining before the second thread starts orders the writes to theirs and a before the reads
  // below. The pointer is only compared afterwards, never followed, since its thread has ended.
  t1.join();
  std::thread t2([&] { b = RandomInstance::This().NextUInt(); });
  t2.join();
  EXPECT_NE(theirs, mine);
  EXPECT_NE(a, b);
}

TEST(RandomRangeTest, RangeDrawsBlendOneUnitDraw) {
  Random g(0), reference(0);
  const double u = reference.NextDouble();
  // One unit draw u is stretched by the width and moved to the lower bound: 0.5 would give 4 here
  // and 0 in the float form below.
  EXPECT_DOUBLE_EQ(Orvek::Common::Util::Next(g, 2.0, 6.0), 4.0 * u + 2.0);
  const double u2 = reference.NextDouble();
  EXPECT_FLOAT_EQ(Orvek::Common::Util::Next(g, -1.0f, 1.0f), static_cast<float>(u2 * 2.0 - 1.0));
}

}  // namespace
