// Physics components as data: bodies, colliders and joints read from a template, and a clone of a
// live subtree whose joint points at the copy of its connected body.
#include <gtest/gtest.h>

#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/Joint2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/assets/Template.h"

using namespace engine;

namespace {

// A rope of two sibling objects is parsed from JSON, instantiated and cloned, and the hinge's
// reference is followed in both trees. In the template the reference is a name plus a component
// type; in the live scene it must be the actual body. The two trees use the same names, so a body
// has to be looked up from its own root.
const char* kRope = R"({
  "name": "Rope",
  "children": [
    {"name": "Anchor", "components": [{"type": "Rigidbody2D", "bodyType": "Static"}]},
    {"name": "Weight", "transform": {"position": [0, -2, 0]}, "components": [
      {"type": "Rigidbody2D", "mass": 2, "constraints": "FreezeRotation"},
      {"type": "CircleCollider2D", "radius": 0.25, "isTrigger": false},
      {"type": "HingeJoint2D", "connectedBody": {"ref": "Anchor", "component": "Rigidbody2D"},
       "useLimits": true, "limits": {"min": -30, "max": 45}}
    ]}
  ]
})";

TEST(PhysicsFieldsTest, TemplateFieldsAndCloneRemapJointConnections) {
  Runtime runtime;
  ComponentRegistry registry;
  RegisterEngineComponents(registry);
  TemplateSource source;
  source.registry = &registry;
  auto loaded = Template::Parse(kRope, "rope.json", source);
  ASSERT_TRUE(loaded.value) << loaded.error;
  SceneObject* rope = loaded.value->Instantiate();
  SceneObject* weight = rope->Find("Weight");
  ASSERT_NE(weight, nullptr);
  auto* body = weight->GetComponent<Rigidbody2D>();
  EXPECT_FLOAT_EQ(body->mass, 2.0f);
  // Enum settings are written by name in the template and arrive as the enum value.
  EXPECT_EQ(body->constraints, RigidbodyConstraints2D::FreezeRotation);
  EXPECT_EQ(rope->Find("Anchor")->GetComponent<Rigidbody2D>()->bodyType, RigidbodyType2D::Static);
  auto* hinge = weight->GetComponent<HingeJoint2D>();
  EXPECT_TRUE(hinge->useLimits);
  EXPECT_FLOAT_EQ(hinge->limits.max, 45.0f);
  // Compares addresses: the reference must lead to the body in this very tree, not to one that
  // merely has equal settings.
  EXPECT_EQ(hinge->connectedBody.get(), rope->Find("Anchor")->GetComponent<Rigidbody2D>());

  SceneObject* copy = Clone(rope, nullptr, registry);
  ASSERT_NE(copy, nullptr);
  auto* copiedHinge = copy->Find("Weight")->GetComponent<HingeJoint2D>();
  // A plain copy of the field would still point at the original's anchor and tie the copied weight
  // to the wrong rope. Cloning has to redirect references that stay inside the subtree.
  EXPECT_EQ(copiedHinge->connectedBody.get(), copy->Find("Anchor")->GetComponent<Rigidbody2D>());
  EXPECT_FLOAT_EQ(copy->Find("Weight")->GetComponent<CircleCollider2D>()->radius, 0.25f);
  runtime.Frame(1.0f / 60);  // both ropes simulate side by side
  EXPECT_LT(copy->Find("Weight")->transform()->position().y, 0.0f);
}

}  // namespace
