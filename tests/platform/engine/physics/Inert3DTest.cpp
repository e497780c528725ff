// The inert 3D body and box collider: their settings come from templates (and broken values fail
// naming the key), clones copy them, a box answers the bounds of its transformed corners, and
// nothing simulates them.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/physics/Physics3D.h"

using namespace engine;

namespace {

// A crate described as JSON is parsed through a component registry, instantiated and then checked
// field by field, after some frames and again on a clone. Most values differ from what a fresh
// component would hold, so a key that was not read shows up in the checks. The other tests build a
// rotated box directly in code and feed the parser a value it must refuse.
const char* kCrate = R"({
  "name": "Crate",
  "transform": {"position": [1, 2, 3], "scale": [2, 1, 1]},
  "components": [
    {"type": "Rigidbody", "mass": 4, "drag": 0.5, "constraints": "FreezeRotation", "freezeRotation": true,
     "useGravity": false, "isKinematic": true, "collisionDetectionMode": "ContinuousDynamic"},
    {"type": "BoxCollider", "center": [0.5, 0, 0], "size": [1, 2, 4], "isTrigger": true}
  ]
})";

class Inert3DTest : public ::testing::Test {
 protected:
  Runtime runtime;
  ComponentRegistry registry;
  TemplateSource source;
  void SetUp() override {
    // Parsing looks component types up by name, so the registry has to be filled before a test
    // calls Template::Parse. The source keeps only a pointer to it, so both live in the fixture.
    RegisterEngineComponents(registry);
    source.registry = &registry;
  }
};

TEST_F(Inert3DTest, SettingsLoadCloneAndStayPut) {
  auto loaded = Template::Parse(kCrate, "crate.json", source);
  // A failed parse leaves value empty and puts the reason into error, which is printed here. The
  // assertion stops the test before the empty value is dereferenced.
  ASSERT_TRUE(loaded.value) << loaded.error;
  SceneObject* crate = loaded.value->Instantiate();
  auto* body = crate->GetComponent<Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->mass, 4.0f);
  EXPECT_EQ(body->drag, 0.5f);
  EXPECT_EQ(body->angularDrag, 0.05f);  // default kept
  EXPECT_EQ(body->constraints, RigidbodyConstraints::FreezeRotation);
  EXPECT_TRUE(body->freezeRotation);
  EXPECT_FALSE(body->useGravity);
  EXPECT_TRUE(body->isKinematic);
  EXPECT_EQ(body->collisionDetectionMode, CollisionDetectionMode::ContinuousDynamic);
  auto* box = crate->GetComponent<BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isTrigger);
  // Scaled by (2, 1, 1) about (1, 2, 3): the centre moves to x = 2, the box is 2 x 2 x 4.
  EXPECT_EQ(box->bounds().center(), Vector3(2, 2, 3));
  EXPECT_EQ(box->bounds().size(), Vector3(2, 2, 4));

  // Half a second of frames. The position is then compared exactly, so that even a tiny write to
  // the transform would show.
  for (int i = 0; i < 30; ++i) runtime.Frame(1.0f / 60.0f);
  EXPECT_EQ(crate->transform()->position(), Vector3(1, 2, 3));  // nothing falls

  SceneObject* copy = Clone(crate, nullptr, registry);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetComponent<Rigidbody>()->mass, 4.0f);
  // size is the collider's own unscaled setting, so the clone must hold (1, 2, 4) and not the
  // scaled extent (2, 2, 4) that bounds() reports.
  EXPECT_EQ(copy->GetComponent<BoxCollider>()->size, Vector3(1, 2, 4));
}

TEST_F(Inert3DTest, ARotatedBoxAnswersTheBoxAroundItsCorners) {
  SceneObject* o = SceneObject::Create("turned");
  o->transform()->eulerAngles(Vector3(0, 0, 45));
  auto* box = o->AddComponent<BoxCollider>();
  const Bounds b = box->bounds();
  // Turned by 45 degrees about z, a half side of 0.5 reaches 0.5 * cos 45 + 0.5 * sin 45 = 0.7071
  // along x and y. The z extent is untouched by the turn.
  EXPECT_NEAR(b.extents().x, 0.70710678f, 1e-5f);
  EXPECT_NEAR(b.extents().y, 0.70710678f, 1e-5f);
  EXPECT_NEAR(b.extents().z, 0.5f, 1e-5f);
  // The base collider has no shape, so it answers bounds of zero size.
  EXPECT_EQ(o->AddComponent<Collider>()->bounds(), Bounds(Vector3(0, 0, 0), Vector3(0, 0, 0)));
}

TEST_F(Inert3DTest, BrokenSettingsFailNamingTheKey) {
  // The component type is a known one and only the constraint's value is not, so the failure can
  // come from nothing else.
  const char* bad = R"({"name": "Crate", "components": [{"type": "Rigidbody", "constraints": "FreezeSideways"}]})";
  auto loaded = Template::Parse(bad, "bad_crate.json", source);
  EXPECT_FALSE(loaded.value);
  // The message must name both the file and the key, so that a broken template can be found from
  // the error alone.
  EXPECT_NE(loaded.error.find("bad_crate.json"), std::string::npos) << loaded.error;
  EXPECT_NE(loaded.error.find("constraints"), std::string::npos) << loaded.error;
}

}  // namespace
