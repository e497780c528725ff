// CurveRichText: characters raised by the curve at their place along the text, flat keys leaving
// them unturned, and an empty label left alone.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/Engine.h"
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

}  // namespace
