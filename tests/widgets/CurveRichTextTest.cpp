// CurveRichText: characters raised by the curve at their place along the text, flat keys leaving
// them unturned, and an empty label left alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/render/Mesh2D.h"
#include "platform/engine/ui/Label.h"
#include "widgets/CurveRichText.h"

using Bramble::UI::CurveRichText;
using engine::CharQuad;

namespace {

class CurveRichTextTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;

  engine::Label* MakeLabel(const std::string& text) {
    engine::SceneObject* o = engine::SceneObject::CreateUI("Label");
    o->rectTransform()->sizeDelta(engine::Vector2(800, 100));
    auto* label = o->AddComponent<engine::Label>();
    label->fontSize = 20;
    label->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    label->text(text);
    return label;
  }
  static std::vector<CharQuad> Drawn(engine::Label* label) {
    std::vector<CharQuad> quads = label->layout().quads;
    if (label->meshHook) label->meshHook(quads);
    return quads;
  }
  static float MidX(const CharQuad& q) { return (q.corners[0].x + q.corners[2].x) / 2; }
  // What the label draws, as the renderer reads it.
  static engine::Mesh2D Mesh(engine::Label* label) {
    engine::Mesh2D m;
    label->PopulateMesh(m);
    return m;
  }
  // The largest distance between the same vertex of two meshes (infinite when they differ in size).
  static float Farthest(const engine::Mesh2D& a, const engine::Mesh2D& b) {
    if (a.vertices.size() != b.vertices.size()) return 1e9f;
    float most = 0;
    for (std::size_t i = 0; i < a.vertices.size(); ++i) {
      const engine::Vector2 d = a.vertices[i].position - b.vertices[i].position;
      most = std::max(most, std::sqrt(d.x * d.x + d.y * d.y));
    }
    return most;
  }
};

TEST_F(CurveRichTextTest, EachCharacterIsRaisedByTheCurveAndTurnedToItsSlope) {
  struct Case {
    const char* name;
    engine::AnimationCurve curve;
    float scale;
  };
  // A flat curve only raises; a straight rising one also turns every character by its slope.
  const std::vector<Case> cases = {
      {"flat", engine::AnimationCurve{engine::Keyframe(0, 3, 0, 0), engine::Keyframe(1, 3, 0, 0)}, 1.0f},
      {"rising", engine::AnimationCurve::Linear(0, 0, 1, 20), 2.0f},
  };
  for (const Case& k : cases) {
    // Spaces make no quads, so they are never bent.
    engine::Label* label = MakeLabel("i w i");
    const std::vector<CharQuad> flat = label->layout().quads;
    ASSERT_EQ(flat.size(), 3u);
    const float baseline = label->layout().lines[0].baseline;
    float minX = 1e9f, maxX = -1e9f;
    for (const CharQuad& q : flat)
      for (auto c : q.corners) minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
    const float width = maxX - minX;

    engine::SceneObject* o = label->gameObject();
    o->SetActive(false);
    auto* curve = o->AddComponent<CurveRichText>();
    curve->vertexCurve = k.curve;
    curve->curveScale = k.scale;
    o->SetActive(true);
    const std::vector<CharQuad> bent = Drawn(label);
    ASSERT_EQ(bent.size(), 3u);

    for (size_t i = 0; i < flat.size(); ++i) {
      const float mx = MidX(flat[i]);
      const float y0 = k.curve.Evaluate((mx - minX) / width) * k.scale;
      const float slope = (k.curve.Evaluate(1) - k.curve.Evaluate(0)) * k.scale / width;
      const float angle = std::atan(slope);
      for (int c = 0; c < 4; ++c) {
        const float px = flat[i].corners[c].x - mx, py = flat[i].corners[c].y - baseline;
        EXPECT_NEAR(bent[i].corners[c].x, std::cos(angle) * px - std::sin(angle) * py + mx, 0.02f) << k.name << i;
        EXPECT_NEAR(bent[i].corners[c].y, std::sin(angle) * px + std::cos(angle) * py + baseline + y0, 0.02f)
            << k.name << i;
      }
    }
    engine::Destroy(o);
    runtime.Frame(1 / 60.f);
  }
}

TEST_F(CurveRichTextTest, AnEmptyLabelGetsNoBendAndOnlyEnablingBendsAgain) {
  engine::Label* empty = MakeLabel("");
  empty->gameObject()->AddComponent<CurveRichText>();
  EXPECT_FALSE(static_cast<bool>(empty->meshHook));

  engine::Label* label = MakeLabel("ab");
  auto* curve = label->gameObject()->AddComponent<CurveRichText>();
  const std::vector<CharQuad> first = Drawn(label);
  curve->curveScale = 5;
  curve->UpdateCurve();  // no bend is due
  EXPECT_EQ(Drawn(label)[1].corners[0].y, first[1].corners[0].y);
  curve->enabled(false);
  curve->enabled(true);
  EXPECT_NE(Drawn(label)[1].corners[0].y, first[1].corners[0].y);
  EXPECT_TRUE(curve->ParametersHaveChanged());
  EXPECT_FALSE(curve->ParametersHaveChanged());
}

// What the label draws once bent: its own colours (a tag colour, its colour, a fade) always, and for
// a change after the enable, the bend applied to the new layout of the same text (font size, a rect
// set from outside), no bend for a new text, and the old bend for a changed curve or scale.
TEST_F(CurveRichTextTest, ChangesAfterTheEnable) {
  enum class Expect { BentAnew, Unbent, AsBefore };
  struct Case {
    const char* name;
    std::function<void(engine::Label&)> onLabel;  // applied to both labels
    std::function<void(CurveRichText&)> onCurve;
    Expect expect;
  };
  const std::vector<Case> cases = {
      {"recoloured", [](engine::Label& l) { l.color = engine::Color(0, 0, 1, 1); }, nullptr, Expect::AsBefore},
      {"faded", [](engine::Label& l) { l.color.a = 0.2f; }, nullptr, Expect::AsBefore},
      {"another font size", [](engine::Label& l) { l.fontSize = 30; }, nullptr, Expect::BentAnew},
      {"a rect set from outside",
       [](engine::Label& l) { l.rectTransform()->sizeDelta(engine::Vector2(500, 160)); }, nullptr, Expect::BentAnew},
      {"a new text", [](engine::Label& l) { l.text("w i w"); }, nullptr, Expect::Unbent},
      {"a new scale", nullptr, [](CurveRichText& c) { c.curveScale = 5; }, Expect::AsBefore},
      {"a new curve", nullptr, [](CurveRichText& c) { c.vertexCurve = engine::AnimationCurve::Linear(0, 0, 1, 9); },
       Expect::AsBefore},
  };
  const std::string text = "<color=#00FF00FF>i</color> w i";
  auto make = [&](const Case* before) {
    engine::Label* l = MakeLabel(text);
    l->alignment = engine::TextAnchor::UpperLeft;  // so a resized rect moves the characters
    l->color = engine::Color(1, 0, 0, 0.5f);
    if (before && before->onLabel) before->onLabel(*l);
    return l;
  };
  auto bend = [](engine::Label* l) {
    engine::SceneObject* o = l->gameObject();
    o->SetActive(false);
    auto* c = o->AddComponent<CurveRichText>();
    o->SetActive(true);
    return c;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Label* plain = make(nullptr);
    engine::Label* curved = make(nullptr);
    CurveRichText* curve = bend(curved);
    const engine::Mesh2D before = Mesh(curved);
    if (c.onLabel) {
      c.onLabel(*plain);
      c.onLabel(*curved);
    }
    if (c.onCurve) c.onCurve(*curve);
    const engine::Mesh2D drawn = Mesh(curved);
    const engine::Mesh2D unbent = Mesh(plain);
    ASSERT_EQ(drawn.vertices.size(), unbent.vertices.size());
    ASSERT_FALSE(drawn.vertices.empty());
    for (std::size_t v = 0; v < drawn.vertices.size(); ++v) {
      const engine::Color32 a = drawn.vertices[v].color, b = unbent.vertices[v].color;
      EXPECT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) << "colour of vertex " << v;
    }
    if (c.expect != Expect::Unbent) {
      EXPECT_EQ(drawn.vertices[0].color.g, 255) << "the tag colour stays";
    }
    const engine::Mesh2D* expected = &before;
    engine::Mesh2D fresh;
    if (c.expect == Expect::BentAnew) {
      engine::Label* reference = make(&c);
      bend(reference);
      fresh = Mesh(reference);
      expected = &fresh;
      EXPECT_GT(Farthest(drawn, before), 0.5f) << "the new layout moved the characters";
    } else if (c.expect == Expect::Unbent) {
      expected = &unbent;
    }
    EXPECT_LT(Farthest(drawn, *expected), 0.02f);
    engine::DestroyImmediate(plain->gameObject());
    engine::DestroyImmediate(curved->gameObject());
    runtime.Frame(1 / 60.f);
  }
}

}  // namespace
