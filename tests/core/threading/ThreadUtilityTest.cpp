// Spin-wait yielding, raising callback lists, weak references and the byte blocks' layout.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/threading/Bytes.h"
#include "core/threading/SafeEvent.h"
#include "core/threading/ThreadUtility.h"
#include "core/threading/TypeCache.h"
#include "core/threading/WeakReference.h"

using namespace Orvek::Common;

TEST(ThreadUtilityTest, WaitYieldsOnTheFirstAndEveryFrequencyThCall) {
  int32_t counter = 0;
  std::vector<int> yieldedOn;
  for (int call = 1; call <= 9; ++call)
    if (ThreadUtility::Wait(counter, 4)) yieldedOn.push_back(call);
  EXPECT_EQ(yieldedOn, (std::vector<int>{1, 5, 9}));
  EXPECT_EQ(counter, 9);
}

TEST(ThreadUtilityTest, VolatileAccessReadsWhatWasWritten) {
  int64_t big = 0;
  ThreadUtility::VolatileWrite(big, int64_t{1} << 40);
  EXPECT_EQ(ThreadUtility::VolatileRead(big), int64_t{1} << 40);
  bool flag = false;
  ThreadUtility::VolatileWrite(flag, true);
  EXPECT_TRUE(ThreadUtility::VolatileRead(flag));
}

TEST(SafeEventTest, RaisesInOrderAndStopsAtAThrowingHandler) {
  std::vector<std::string> ran;
  engine::Action<> empty;
  EXPECT_NO_THROW(SafeEvent::SafeRaise(empty));

  engine::Action<int> onEvent;
  onEvent += [&](int v) { ran.push_back("first " + std::to_string(v)); };
  onEvent += [&](int) { throw std::runtime_error("second fails"); };
  onEvent += [&](int) { ran.push_back("third"); };
  EXPECT_THROW(SafeEvent::SafeRaise(onEvent, 7), std::runtime_error);
  EXPECT_EQ(ran, (std::vector<std::string>{"first 7"}));
}

TEST(WeakReferenceTest, BecomesInvalidOnceTheTargetIsGone) {
  auto target = std::make_shared<std::string>("egg");
  WeakReference<std::string> weak(target);
  EXPECT_TRUE(weak.IsValid());
  EXPECT_EQ(*weak.Target(), "egg");
  target.reset();
  EXPECT_FALSE(weak.IsValid());
  EXPECT_EQ(weak.Target(), nullptr);
}

TEST(BytesTest, HalvesLieInOrder) {
  Byte16 block(Byte8(0x1111111111111111), Byte8(0x2222222222222222));
  unsigned char raw[16];
  std::memcpy(raw, &block, sizeof raw);
  int64_t first = 0, second = 0;
  std::memcpy(&first, raw, 8);
  std::memcpy(&second, raw + 8, 8);
  EXPECT_EQ(first, 0x1111111111111111);
  EXPECT_EQ(second, 0x2222222222222222);
  EXPECT_NE(TypeCache<Byte16>::Type, TypeCache<Byte32>::Type);
}
