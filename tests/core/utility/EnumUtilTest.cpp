// Stepping through an enumeration's registered values in unsigned order, with wrap-around.
#include "core/utility/EnumUtil.h"

#include <gtest/gtest.h>

namespace U = Orvek::Common::Util;

namespace {

enum class Phase : int32_t { Low = -1, Zero = 0, Two = 2, Five = 5 };
enum class Unlisted { A, B };

TEST(EnumUtilTest, GetNextEnumFollowsUnsignedOrderAndWraps) {
  engine::ComponentRegistry registry;
  // Declared out of order; read unsigned, -1 is the largest value.
  registry.Enum<Phase>({{"Two", Phase::Two}, {"Low", Phase::Low}, {"Zero", Phase::Zero}, {"Five", Phase::Five}});
  struct Case {
    Phase from, next;
  } cases[] = {{Phase::Zero, Phase::Two}, {Phase::Two, Phase::Five}, {Phase::Five, Phase::Low}, {Phase::Low, Phase::Zero}};
  for (const auto& c : cases) EXPECT_EQ(U::GetNextEnum(c.from, registry), c.next);
  EXPECT_EQ(U::GetNextEnum(static_cast<Phase>(3), registry), static_cast<Phase>(3));
  EXPECT_EQ(U::GetNextEnum(Unlisted::A, registry), Unlisted::A);
  Phase p = Phase::Five;
  U::ShiftEnum(p, registry);
  EXPECT_EQ(p, Phase::Low);
}

}  // namespace
