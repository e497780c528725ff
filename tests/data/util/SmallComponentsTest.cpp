// The designer components: the canvas match switch at aspect 0.6, and the scale pulse's peak, stop
// and rest scale.
#include "data/util/SmallComponents.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

using namespace Pellar_Tavlin::Common;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(SmallComponentsTest, CanvasMatchFollowsTheCameraAspect) {
  engine::Runtime runtime;
  engine::SceneObject* root = engine::SceneObject::Create("canvas");
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  auto* camera = engine::SceneObject::Create("camera")->AddComponent<engine::Camera>();
  auto* resize = root->AddComponent<ReszieUI>();
  resize->canvasScaler = scaler;
  resize->cam = camera;
  // The switch lies at 0.6, which itself still counts as narrow and gives 0, while 0.61 gives 1.
  // The last case goes back below it, so a component that switched once and stayed there would
  // fail.
  const std::pair<float, float> cases[] = {{0.5625f, 0.0f}, {0.6f, 0.0f}, {0.61f, 1.0f}, {0.75f, 1.0f}, {0.5f, 0.0f}};
  for (const auto& [aspect, match] : cases) {
    camera->aspect(aspect);
    runtime.Frame(kFrame);
    EXPECT_EQ(scaler->matchWidthOrHeight, match) << aspect;
  }
}

TEST(SmallComponentsTest, ScalePulsesAndStopsAtItsRestScale) {
  engine::Runtime runtime;
  engine::SceneObject* obj = engine::SceneObject::Create("card");
  // Set before the component is added, because Scale takes its rest scale from the object at that
  // moment.
  obj->transform()->localScale(engine::Vector3(2, 2, 2));
  auto* pulse = obj->AddComponent<Scale>();
  EXPECT_EQ(pulse->scaleDefaut, engine::Vector3(2, 2, 2));
  float peak = 0.0f;
  // Sixty frames make one second, enough for the pulse to rise to its peak and come back.
  for (int i = 0; i < 60; ++i) {
    runtime.Frame(kFrame);
    peak = std::max(peak, obj->transform()->localScale().x);
  }
  EXPECT_NEAR(peak, 2.3f, 0.02f);
  EXPECT_LT(obj->transform()->localScale().x, 2.05f);  // back near the rest scale after a full period
  // Stopping restores the rest scale at once, without a frame. The frame after it shows that the
  // pulse no longer writes to the object.
  pulse->PlayScale(false);
  EXPECT_EQ(obj->transform()->localScale(), engine::Vector3(2, 2, 2));
  runtime.Frame(kFrame);
  EXPECT_EQ(obj->transform()->localScale(), engine::Vector3(2, 2, 2));
}

}  // namespace
