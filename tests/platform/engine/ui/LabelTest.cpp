// Labels on screen: an offscreen render shows text pixels inside the label's rect and nowhere else, in
// the label's and the tags' colours, the same bytes every frame; labels and world text load from templates.
#include <gtest/gtest.h>

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/render/TextMesh.h"

using namespace engine;

namespace {

class LabelTest : public ::testing::Test {
 protected:
  Runtime runtime;
  std::unique_ptr<SdlRenderer> renderer = SdlRenderer::CreateOffscreen(200, 100);

  // A label in an overlay canvas, its rect given in screen pixels from the bottom-left corner.
  Label* MakeLabel(const std::string& text, Rect screenRect) {
    SceneObject* root = SceneObject::CreateUI("canvas");
    root->AddComponent<Canvas>();
    SceneObject* o = SceneObject::CreateUI("label", root);
    RectTransform* rt = o->rectTransform();
    rt->anchorMin(Vector2(0, 0));
    rt->anchorMax(Vector2(0, 0));
    rt->pivot(Vector2(0, 0));
    rt->anchoredPosition(Vector2(screenRect.x(), screenRect.y()));
    rt->sizeDelta(Vector2(screenRect.width(), screenRect.height()));
    auto* label = o->AddComponent<Label>();
    label->fontSize = 24;
    label->text(text);
    return label;
  }

  // Counts pixels matching pred inside (or outside) a rect given bottom-up, as the canvas is.
  template <class Pred>
  static int Count(const Texture& t, Rect r, bool inside, Pred pred) {
    int n = 0;
    for (int y = 0; y < t.height(); ++y)
      for (int x = 0; x < t.width(); ++x) {
        const bool in = r.Contains(Vector2(x + 0.5f, t.height() - y - 0.5f));
        if (in == inside && pred(t.GetPixel(x, y))) ++n;
      }
    return n;
  }
};

TEST_F(LabelTest, DrawsTextPixelsWhereTheLabelIs) {
  ASSERT_NE(renderer, nullptr);
  const Rect where(10, 40, 120, 40);
  Label* label = MakeLabel("Nest <color=#FF0000>42</color>", where);
  label->alignment = TextAnchor::MiddleLeft;
  renderer->Render();
  Texture frame;
  ASSERT_TRUE(renderer->ReadPixels(frame));
  auto white = [](Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; };
  auto red = [](Color32 c) { return c.r > 200 && c.g < 60 && c.b < 60; };
  auto lit = [](Color32 c) { return c.r + c.g + c.b > 0; };
  EXPECT_GT(Count(frame, where, true, white), 20);
  EXPECT_GT(Count(frame, where, true, red), 10);
  EXPECT_EQ(Count(frame, where, false, lit), 0);

  // Same bytes on the next frame; other text on the next one after.
  Texture again;
  renderer->Render();
  renderer->ReadPixels(again);
  EXPECT_EQ(frame.pixels(), again.pixels());
  label->text("Nest");
  renderer->Render();
  renderer->ReadPixels(again);
  EXPECT_EQ(Count(again, where, true, red), 0);
  EXPECT_GT(Count(again, where, true, white), 20);
}

TEST_F(LabelTest, TextMeshDrawsInTheWorldAroundItsAnchor) {
  ASSERT_NE(renderer, nullptr);
  SceneObject* cam = SceneObject::Create("Main Camera");
  cam->tag("MainCamera");
  Camera* camera = cam->AddComponent<Camera>();
  camera->orthographicSize = 5;  // 10 units tall, 20 wide at 2:1
  camera->backgroundColor = Color::black();
  auto* text = SceneObject::Create("score")->AddComponent<TextMesh>();
  text->text("+50");
  text->fontSize = 40;
  text->characterSize = 0.5f;  // 40 px * 0.5 / 10 = 2 units of font size
  text->anchor = TextAnchor::MiddleCenter;
  Bounds b = text->bounds();
  EXPECT_NEAR(b.center().x, 0, 0.3f);
  EXPECT_NEAR(b.center().y, 0, 0.6f);
  EXPECT_GT(b.size().y, 1.0f);
  EXPECT_LT(b.size().y, 2.5f);
  renderer->Render();
  Texture frame;
  renderer->ReadPixels(frame);
  auto lit = [](Color32 c) { return c.r > 128; };
  // 10 pixels per unit: the text covers about the middle of the frame only.
  const Rect box(100 + b.min().x * 10 - 1, 50 + b.min().y * 10 - 1, b.size().x * 10 + 2, b.size().y * 10 + 2);
  EXPECT_GT(Count(frame, box, true, lit), 20);
  EXPECT_EQ(Count(frame, box, false, lit), 0);
}

TEST_F(LabelTest, LoadsFromTemplatesWithEnumNames) {
  ComponentRegistry registry;
  RegisterTextComponents(registry);
  TemplateSource source;
  source.registry = &registry;
  auto t = Template::Parse(R"({"name": "Title", "rect": {"sizeDelta": [300, 80]}, "components": [
      {"type": "Label", "text": "<b>Hi</b>", "fontSize": 36, "alignment": "MiddleCenter",
       "horizontalOverflow": "Overflow", "verticalOverflow": "Overflow", "fontStyle": "Italic",
       "resizeTextForBestFit": true, "resizeTextMinSize": 12, "resizeTextMaxSize": 48,
       "outlineColor": "#000000", "outlineWidth": 1.5, "color": "#FFCC00"},
      {"type": "TextMesh", "text": "x", "anchor": "LowerRight", "alignment": "Center", "fontSize": 20}]})",
                           "inline", source);
  ASSERT_TRUE(t) << t.error;
  SceneObject* o = t.value->Instantiate();
  auto* label = o->GetComponent<Label>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "<b>Hi</b>");
  EXPECT_EQ(label->alignment, TextAnchor::MiddleCenter);
  EXPECT_EQ(label->horizontalOverflow, HorizontalWrapMode::Overflow);
  EXPECT_EQ(label->fontStyle, FontStyle::Italic);
  EXPECT_FLOAT_EQ(label->resizeTextMaxSize, 48);
  EXPECT_FLOAT_EQ(label->outlineWidth, 1.5f);
  auto* mesh = o->GetComponent<TextMesh>();
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->anchor, TextAnchor::LowerRight);
  EXPECT_EQ(mesh->alignment, TextAlignment::Center);
}

}  // namespace
