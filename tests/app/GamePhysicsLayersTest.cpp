// The game's physics settings asset with the game's layer table: what is moved to the layer "Nothing"
// (a coin flying to whoever took it) meets no layer at all, and the level's outer box meets only
// balls.
#include <gtest/gtest.h>

#include <string>

#include "data/Constant.h"
#include "platform/engine/Engine.h"
#include "platform/engine/object/LayerMask.h"
#include "platform/engine/physics/Physics2D.h"

namespace {

TEST(GamePhysicsLayersTest, NothingMeetsNoLayerAndTheOuterBoxOnlyBalls) {
  Pellar_Tavlin::Common::Constant::UseLayerTable();
  std::string error;
  ASSERT_TRUE(engine::LoadPhysicsSettings(NESTWICK_ASSETS_DIR, error)) << error;
  const int nothing = engine::LayerMask::NameToLayer("Nothing");
  const int outside = engine::LayerMask::NameToLayer("OutSide");
  ASSERT_GE(nothing, 0);
  ASSERT_GE(outside, 0);
  for (int other = 0; other < 32; ++other)
    EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(nothing, other)) << "layer " << other;
  EXPECT_FALSE(engine::Physics2D::GetIgnoreLayerCollision(outside, engine::LayerMask::NameToLayer("Ball")));
  EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(outside, engine::LayerMask::NameToLayer("Ground")));
  engine::ResetPhysicsSettings();
}

}  // namespace
