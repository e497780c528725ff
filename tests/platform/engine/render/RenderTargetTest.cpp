// Off-screen targets: the renderer code without one of its own draws with, and a camera's background
// keeping its alpha in a target while the screen frame stays opaque.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/RenderSystem.h"

using namespace engine;

namespace {

TEST(RenderTargetTest, TheRendererForTargetsIsTheLastMarkedOneStillAlive) {
  Runtime runtime;
  EXPECT_EQ(SdlRenderer::ForTargets(), nullptr);
  auto first = SdlRenderer::CreateOffscreen(10, 10);
  auto second = SdlRenderer::CreateOffscreen(10, 10);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(SdlRenderer::ForTargets(), nullptr);  // creating one marks nothing
  first->UseForTargets();
  second->UseForTargets();
  EXPECT_EQ(SdlRenderer::ForTargets(), second.get());
  first.reset();
  EXPECT_EQ(SdlRenderer::ForTargets(), second.get());
  second.reset();
  EXPECT_EQ(SdlRenderer::ForTargets(), nullptr);
}

TEST(RenderTargetTest, ATargetKeepsTheBackgroundAlphaAndADisabledCameraSkipsTheScreen) {
  Runtime runtime;
  auto renderer = SdlRenderer::CreateOffscreen(20, 20);
  ASSERT_NE(renderer, nullptr);
  SceneObject* obj = SceneObject::Create("camera");
  obj->transform()->position(Vector3(0, 0, -10));
  auto* cam = obj->AddComponent<Camera>();
  cam->backgroundColor = Color(1, 0, 0, 0);
  cam->enabled(false);
  renderer->Render();
  Texture frame;
  ASSERT_TRUE(renderer->ReadPixels(frame));
  EXPECT_EQ(frame.GetPixel(10, 10), Color32(0, 0, 0, 255));  // not drawn on the screen

  Texture target(8, 4);
  ASSERT_TRUE(renderer->RenderCameraTo(*cam, target));
  EXPECT_EQ(target.width(), 8);
  EXPECT_EQ(target.GetPixel(3, 2).a, 0);
  cam->backgroundColor = Color(0, 0, 1, 1);
  ASSERT_TRUE(renderer->RenderCameraTo(*cam, target));
  EXPECT_EQ(target.GetPixel(3, 2), Color32(0, 0, 255, 255));
}

}  // namespace
