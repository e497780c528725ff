/*
 * Checks the table that gives layers 0 to 31 their names, and the integer masks built from it with
 * one bit per layer. Names are set through Layers and read back through LayerMask in both
 * directions; GetMask turns a list of names into bits. The table is static and shared by all
 * tests, so the fixture resets it before and after each one.
 */
#include "platform/engine/object/LayerMask.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

class LayerMaskTest : public ::testing::Test {
 protected:
  void SetUp() override { Layers::Reset(); }
  void TearDown() override { Layers::Reset(); }
};

TEST_F(LayerMaskTest, OnlyDefaultIsNamedAtStart) {
  EXPECT_EQ(LayerMask::LayerToName(0), "Default");
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  for (int32_t layer = 1; layer < Layers::Count; ++layer) EXPECT_EQ(LayerMask::LayerToName(layer), "") << layer;
  // Unset layers are "", but "" is no layer's name.
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
}

TEST_F(LayerMaskTest, NamesMapBothWays) {
  Layers::SetName(8, "Ball");
  Layers::SetName(31, "Top");
  EXPECT_EQ(LayerMask::NameToLayer("Ball"), 8);
  EXPECT_EQ(LayerMask::NameToLayer("ball"), -1);  // case matters
  EXPECT_EQ(LayerMask::NameToLayer("Pin"), -1);
  EXPECT_EQ(LayerMask::LayerToName(8), "Ball");
  EXPECT_EQ(LayerMask::LayerToName(31), "Top");
  // Reading a layer out of range gives an empty name, while setting one throws.
  EXPECT_EQ(LayerMask::LayerToName(32), "");
  EXPECT_EQ(LayerMask::LayerToName(-1), "");
  EXPECT_THROW(Layers::SetName(32, "Nope"), std::out_of_range);
  EXPECT_THROW(Layers::SetName(-1, "Nope"), std::out_of_range);

  Layers::SetName(8, "Rope");  // renaming frees the old name
  EXPECT_EQ(LayerMask::NameToLayer("Ball"), -1);
  EXPECT_EQ(LayerMask::NameToLayer("Rope"), 8);

  Layers::Reset();
  EXPECT_EQ(LayerMask::NameToLayer("Rope"), -1);
  EXPECT_EQ(LayerMask::LayerToName(0), "Default");
}

TEST_F(LayerMaskTest, GetMaskSkipsUnknownNames) {
  Layers::SetName(8, "Ball");
  Layers::SetName(9, "Pin");
  Layers::SetName(31, "Top");
  // Default is bit 0 and Ball bit 8, so the mask is 1 + 256 = 257; the unknown name adds no bit.
  EXPECT_EQ(LayerMask::GetMask({"Default", "Ball", "Nope"}), (1 << 0) | (1 << 8));
  EXPECT_EQ(LayerMask::GetMask("Ball", "Pin"), (1 << 8) | (1 << 9));
  // Bits are combined with OR, so a repeated name changes nothing.
  EXPECT_EQ(LayerMask::GetMask(std::vector<std::string>{"Pin", "Pin", ""}), 1 << 9);
  EXPECT_EQ(LayerMask::GetMask({"Top"}), INT32_MIN);  // bit 31 is the sign bit
  EXPECT_EQ(LayerMask::GetMask(std::vector<std::string>{}), 0);
}

TEST_F(LayerMaskTest, ConvertsToAndFromInt) {
  LayerMask mask = 5;
  const int32_t asInt = mask;
  EXPECT_EQ(asInt, 5);
  EXPECT_EQ(mask.value(), 5);
  mask.value(1 << 8);
  EXPECT_NE(mask & (1 << 8), 0);
  EXPECT_EQ(mask & (1 << 9), 0);
  // The mask converts to an int for the OR, and the result converts back on assignment.
  mask = mask | (1 << 9);
  EXPECT_EQ(mask.value(), (1 << 8) | (1 << 9));
  EXPECT_EQ(LayerMask().value(), 0);
}

}  // namespace
}  // namespace engine
