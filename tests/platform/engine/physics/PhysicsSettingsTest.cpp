// The physics settings asset: the layers it separates never touch, and broken files fail naming the
// file and the key.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/object/LayerMask.h"
#include "platform/engine/physics/Physics2D.h"

using namespace engine;

namespace {

// Each test loads a settings folder below this path and reads the layer matrix back through
// Physics2D. One test then drops a body through real frames, so the loaded matrix is shown to
// steer contacts as well as lookups. The parameterised test runs one broken folder through both
// the check and the load and expects the same message from each. Layer names are set before either
// call, because the settings refer to layers by name.
const std::string kFixtures = std::string(NESTWICK_TEST_DIR) + "/physics/fixtures/settings/";

class PhysicsSettingsTest : public ::testing::Test {
 protected:
  Runtime runtime;
  void SetUp() override {
    Layers::SetName(8, "Ball");
    Layers::SetName(9, "Pin");
    Layers::SetName(10, "Liquid");
  }
  // The box is 1 by 0.5, so its top and bottom lie 0.25 from the centre. The landing height in the
  // shelf test depends on this.
  SceneObject* Body(const char* name, int layer, Vector2 at, RigidbodyType2D type) {
    SceneObject* o = SceneObject::Create(name);
    o->layer(layer);
    o->transform()->position(at);
    o->AddComponent<BoxCollider2D>()->size = Vector2(1, 0.5f);
    o->AddComponent<Rigidbody2D>()->bodyType = type;
    return o;
  }
};

TEST_F(PhysicsSettingsTest, LayersTheAssetSeparatesNeverTouch) {
  std::string error;
  ASSERT_TRUE(LoadPhysicsSettings(kFixtures + "separates", error)) << error;
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 10)) << "Ball leaves Liquid out";
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(10, 9)) << "Liquid meets only Default";
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 9));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(9, 9)) << "unlisted layers meet everything";
  // A ball falls through a liquid shelf and lands on a pin shelf below it.
  Body("liquid", 10, {0, 0}, RigidbodyType2D::Static);
  Body("pin", 9, {0, -3}, RigidbodyType2D::Static);
  SceneObject* ball = Body("ball", 8, {0, 2}, RigidbodyType2D::Dynamic);
  auto* collider = ball->GetComponent<Collider2D>();
  bool touchedLiquid = false;
  for (int i = 0; i < 150; ++i) {
    runtime.Frame(1.0f / 60.0f);
    // Tested after each frame and remembered, since a brief touch while passing the shelf would no
    // longer show at the end.
    touchedLiquid = touchedLiquid || collider->IsTouchingLayers(1 << 10);
  }
  EXPECT_FALSE(touchedLiquid);
  EXPECT_TRUE(collider->IsTouchingLayers(1 << 9));
  // The pin shelf's top is at -3 + 0.25 = -2.75, and the ball's centre rests another 0.25 above
  // it, at -2.5.
  EXPECT_NEAR(ball->transform()->position().y, -2.5f, 0.05f);
}

struct BrokenCase {
  const char* folder;
  const char* expected;  // in the message after the file name
};

class BrokenSettingsTest : public PhysicsSettingsTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenSettingsTest, FailsNamingTheFileAndKey) {
  const BrokenCase c = GetParam();
  const std::string dir = kFixtures + c.folder;
  std::string checkError, loadError;
  EXPECT_FALSE(CheckPhysicsSettings(dir, checkError));
  EXPECT_FALSE(LoadPhysicsSettings(dir, loadError));
  EXPECT_EQ(checkError, loadError);
  // With start position 0, rfind can match only at the very beginning, so this is a prefix test.
  EXPECT_EQ(checkError.rfind(dir + "/resources/PhysicsSettings.json: ", 0), 0u) << checkError;
  EXPECT_NE(checkError.find(c.expected), std::string::npos) << checkError;
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 10)) << "nothing of a broken file is applied";
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenSettingsTest,
    ::testing::Values(BrokenCase{"unknown-layer", "collisions.Bal: unknown layer \"Bal\""},
                      BrokenCase{"unknown-met-layer", "collisions.Ball[1]: unknown layer \"Pinn\""},
                      BrokenCase{"bad-gravity", "gravity: expected [x, y] numbers"},
                      BrokenCase{"not-a-list", "collisions.Ball: expected an array of layer names"},
                      BrokenCase{"unknown-key", "gravty: unknown setting"},
                      BrokenCase{"malformed", "malformed JSON"},
                      BrokenCase{"missing", "cannot read the physics settings"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) {
      // GoogleTest does not accept dashes in test names, so "unknown-layer" becomes
      // "unknownlayer".
      std::string name;
      for (const char* p = info.param.folder; *p; ++p)
        if (*p != '-') name += *p;
      return name;
    });

}  // namespace
