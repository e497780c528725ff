// The small start-up parts on bare objects: the backdrop draw (the last of two or more sprites is
// never drawn), and the loading cover (its model copies the covered image, its icon keeps turning).
#include <gtest/gtest.h>

#include <set>

#include "flow/BGController.h"
#include "flow/FadeLoading.h"
#include "platform/engine/Engine.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/object/RectTransform.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/ui/Image.h"

using namespace Pellar_Tavlin::Control;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

engine::SpriteRef MakeSprite() { return std::make_shared<engine::Sprite>(); }

class StartUpPartsTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
};

TEST_F(StartUpPartsTest, TheBackdropNeverDrawsTheLastOfTwoOrMoreSprites) {
  struct Case {
    int sprites;
    std::set<int> drawn;  // indices ever shown; empty: the image is left alone
  };
  const Case cases[] = {{0, {}}, {1, {0}}, {2, {0}}, {3, {0, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprites);
    auto* obj = engine::SceneObject::Create("BG");
    auto* image = obj->AddComponent<engine::Image>();
    const engine::SpriteRef untouched = MakeSprite();
    image->sprite = untouched;
    auto* bg = obj->AddComponent<BGController>();
    for (int i = 0; i < c.sprites; ++i) bg->imgBgs.push_back(MakeSprite());
    std::set<int> seen;
    engine::Random::InitState(7);
    for (int draw = 0; draw < 200; ++draw) {
      bg->UpdateBG();
      for (int i = 0; i < c.sprites; ++i)
        if (image->sprite == bg->imgBgs[static_cast<size_t>(i)]) seen.insert(i);
    }
    EXPECT_EQ(seen, c.drawn);
    if (c.sprites == 0) {
      EXPECT_EQ(image->sprite, untouched);
    }
    engine::DestroyImmediate(obj);
  }
}

TEST_F(StartUpPartsTest, TheLoadingCoverCopiesItsTargetAndKeepsTurning) {
  auto* parent = engine::SceneObject::CreateUI("Card");
  auto* target = parent->AddComponent<engine::Image>();
  target->sprite = MakeSprite();
  dynamic_cast<engine::RectTransform*>(parent->transform())->sizeDelta({300, 200});
  auto* cover = engine::SceneObject::CreateUI("Cover", parent);
  auto* model = engine::SceneObject::CreateUI("Model", cover);
  auto* icon = engine::SceneObject::CreateUI("Icon", cover);
  auto* fade = cover->AddComponent<FadeLoading>();
  fade->model = model->AddComponent<engine::Image>();
  fade->icon = icon->transform();

  runtime.Frame(kFrame);
  EXPECT_EQ(fade->imgTarget.get(), target) << "with no target set, the first image up the tree is covered";
  EXPECT_EQ(fade->model->sprite, target->sprite);
  const auto size = dynamic_cast<engine::RectTransform*>(model->transform())->sizeDelta();
  EXPECT_FLOAT_EQ(size.x, 300.0f);
  EXPECT_FLOAT_EQ(size.y, 200.0f);

  // A quarter turn after a quarter second, and still turning after several turns.
  for (int i = 0; i < 15; ++i) runtime.Frame(kFrame);
  const float quarter = icon->transform()->localEulerAngles().z;
  EXPECT_NEAR(quarter, 90.0f, 8.0f);
  for (int i = 0; i < 150; ++i) runtime.Frame(kFrame);
  EXPECT_NE(icon->transform()->localEulerAngles().z, quarter);
}

}  // namespace
