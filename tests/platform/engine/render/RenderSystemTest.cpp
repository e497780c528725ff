// Offscreen rendering: cameras draw world meshes where their conversions say, overlay canvases draw
// on top in sorting order, and frames read back byte for byte.
#include <gtest/gtest.h>

#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/Engine.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/system/Screen.h"

using namespace engine;

namespace {

// A unit square in world space around the object, in one colour.
struct Square : Renderer {
  Color c = Color::red();
  void BuildMesh(std::vector<Mesh2D>& out) const override {
    Mesh2D m;
    Vector3 p = transform()->position();
    Color32 k(c);
    m.AddQuad({Vector2(p.x - 0.5f, p.y - 0.5f), k}, {Vector2(p.x - 0.5f, p.y + 0.5f), k},
              {Vector2(p.x + 0.5f, p.y + 0.5f), k}, {Vector2(p.x + 0.5f, p.y - 0.5f), k});
    out.push_back(std::move(m));
  }
};

class RenderSystemTest : public ::testing::Test {
 protected:
  Runtime runtime;
  std::unique_ptr<SdlRenderer> renderer = SdlRenderer::CreateOffscreen(100, 200);
  Camera* camera = nullptr;
  void SetUp() override {
    ASSERT_NE(renderer, nullptr);
    SceneObject* cam = SceneObject::Create("Main Camera");
    cam->tag("MainCamera");
    camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 5;  // 10 units tall, 5 wide at 1:2
    camera->backgroundColor = Color::black();
  }
  Color32 At(const Texture& t, int x, int y) { return t.GetPixel(x, y); }
};

TEST_F(RenderSystemTest, CameraConversionsRoundTrip) {
  EXPECT_EQ(Camera::main(), camera);
  Vector3 s = camera->WorldToScreenPoint(Vector3(1.25f, -2.5f, 0));
  EXPECT_NEAR(s.x, 75.0f, 1e-3);
  EXPECT_NEAR(s.y, 50.0f, 1e-3);
  Vector3 w = camera->ScreenToWorldPoint(s);
  EXPECT_NEAR(w.x, 1.25f, 1e-4);
  EXPECT_NEAR(w.y, -2.5f, 1e-4);
  EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
}

TEST_F(RenderSystemTest, WorldSpritesDrawWhereTheCameraSaysAndSortByOrder) {
  auto* back = SceneObject::Create("back")->AddComponent<Square>();
  auto* front = SceneObject::Create("front")->AddComponent<Square>();
  front->c = Color::green();
  front->sortingOrder = 1;
  back->sortingOrder = 0;
  renderer->Render();
  Texture frame;
  ASSERT_TRUE(renderer->ReadPixels(frame));
  Color32 centre = At(frame, 50, 100);
  EXPECT_EQ(centre.g, 255);
  EXPECT_EQ(centre.r, 0);
  Color32 outside = At(frame, 5, 5);
  EXPECT_EQ(outside.r, 0);
  EXPECT_EQ(outside.g, 0);
  // Disabled renderers are not drawn.
  front->enabled(false);
  renderer->Render();
  renderer->ReadPixels(frame);
  EXPECT_EQ(At(frame, 50, 100).r, 255);
}

TEST_F(RenderSystemTest, OverlayCanvasesDrawOnTopInSortingOrder) {
  SceneObject::Create("square")->AddComponent<Square>();
  auto makeCanvas = [](const char* name, int order, Color c) {
    SceneObject* root = SceneObject::CreateUI(name);
    root->AddComponent<Canvas>()->sortingOrder = order;
    SceneObject* panel = SceneObject::CreateUI("panel", root);
    auto* g = panel->AddComponent<Graphic>();
    g->color = c;
    panel->rectTransform()->anchorMin(Vector2(0, 0));
    panel->rectTransform()->anchorMax(Vector2(1, 0.5f));  // bottom half of the screen
    panel->rectTransform()->sizeDelta(Vector2(0, 0));
    return g;
  };
  makeCanvas("top", 5, Color::blue());
  makeCanvas("below", 1, Color::white());
  renderer->Render();
  Texture frame;
  renderer->ReadPixels(frame);
  EXPECT_EQ(At(frame, 50, 150).b, 255);  // bottom half: the higher canvas wins
  EXPECT_EQ(At(frame, 50, 150).r, 0);
  EXPECT_EQ(At(frame, 50, 20).b, 0);     // top half: nothing of the canvases
}

TEST_F(RenderSystemTest, FramesAreByteStableAndPreviewsReadBack) {
  SceneObject::Create("square")->AddComponent<Square>();
  Texture a, b;
  renderer->Render();
  renderer->ReadPixels(a);
  renderer->Render();
  renderer->ReadPixels(b);
  EXPECT_EQ(a.pixels(), b.pixels());
  Texture preview(20, 20);
  ASSERT_TRUE(renderer->RenderCameraTo(*camera, preview));
  EXPECT_EQ(preview.GetPixel(10, 10).r, 255);  // a 1:1 view of a 10-unit-tall world: the square's middle
  EXPECT_EQ(preview.GetPixel(0, 0).r, 0);
}

}  // namespace
