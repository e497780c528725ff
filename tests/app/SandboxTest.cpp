// The physics sandbox as data: the template loads, the bar slides out, every ball ends in the cup, and
// two runs give the same state to the bit.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "app/Components.h"
#include "app/Sandbox.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/assets/Template.h"

using namespace engine;

namespace {

struct Outcome {
  int inCup = 0;
  uint64_t hash = 1469598103934665603ull;
};

Outcome RunSandbox() {
  Runtime runtime;
  AssetDatabase db(NESTWICK_ASSETS_DIR, app::Components());
  auto loaded = db.LoadTemplate("sandbox_pins");
  EXPECT_TRUE(loaded.value) << loaded.error;
  Outcome out;
  if (!loaded.value) return out;
  SceneObject* root = loaded.value->Instantiate();
  for (int i = 0; i < 240; ++i) runtime.Frame(1.0f / 60.0f);  // 4 s of game time
  out.inCup = root->GetComponentInChildren<app::SandboxPins>()->BallsInCup();
  for (Rigidbody2D* b : root->GetComponentsInChildren<Rigidbody2D>()) {
    Vector2 p = b->position();
    float r = b->rotation();
    for (float f : {p.x, p.y, r}) {
      uint32_t bits;
      std::memcpy(&bits, &f, sizeof bits);
      out.hash = (out.hash ^ bits) * 1099511628211ull;
    }
  }
  return out;
}

TEST(SandboxTest, AllBallsLandInTheCupAndRunsAreDeterministic) {
  Outcome a = RunSandbox();
  Outcome b = RunSandbox();
  EXPECT_EQ(a.inCup, 3);
  EXPECT_EQ(a.hash, b.hash);
}

}  // namespace
