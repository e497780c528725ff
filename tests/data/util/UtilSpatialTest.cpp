// Spatial helpers: rectangle tests and clamps, chained transform setters, moving a pivot in place,
// canvas and world positions through the main camera of a fixture scene, tags and placeholders.
#include "data/util/UtilSpatial.h"

#include <gtest/gtest.h>

#include <string>

#include "app/Components.h"
#include "platform/engine/render/Camera.h"
#include "tests/support/TemplateScene.h"

namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

// Checks the Util helpers against fixed expected values, from plain rectangle arithmetic up to
// conversions that need a live camera. The rectangle test creates no scene objects. The others
// share a fixture that runs app::Components() before each test body and gives them scene loading
// and frame stepping. Only the pivot and canvas test loads a scene, from the folder named here;
// the rest build their objects in code.
const std::string kFixtures = std::string(NESTWICK_TEST_DIR) + "/util/fixtures";

TEST(UtilRectTest, ClampsGrowWhileContainsShrinks) {
  const Rect r(0, 0, 10, 4);
  // The margin moves every side outward, so the size grows by twice the margin: x runs from -1 to
  // 11, a width of 12. Clamp2 uses the same grown range, which brings x 12 back to 11 and y -3 up
  // to -1. Clamp3 leaves z as it was.
  EXPECT_EQ(Util::Extend(r, 1), Rect(-1, -1, 12, 6));
  EXPECT_EQ(Util::Clamp2(r, Vector2(12, -3), 1), Vector2(11, -1));
  EXPECT_EQ(Util::Clamp3(r, Vector3(-5, 2, 7), 0), Vector3(0, 2, 7));
  struct Case {
    Vector2 p;
    float extend;
    bool inside;
  };
  // For Contains a positive margin pulls the sides in: with 1 the accepted x range is 1 to 9, so
  // 0.5 is out and 1.5 is in, while -1 widens it enough to take -0.5. A point lying on an edge
  // counts as outside.
  const Case cases[] = {{{5, 2}, 0, true},     {{0, 2}, 0, false},   {{10, 2}, 0, false},   {{5, 4}, 0, false},
                        {{0.5f, 2}, 1, false}, {{1.5f, 2}, 1, true}, {{-0.5f, 2}, -1, true}};
  for (const Case& c : cases) EXPECT_EQ(Util::Contains(r, c.p, c.extend), c.inside) << c.p.x << "," << c.extend;
  // The order is part of the contract: the corners go round the rectangle from its minimum corner,
  // along x first.
  EXPECT_EQ(Util::GetCornerPoints(Rect(0, 0, 2, 1)),
            (std::vector<Vector2>{Vector2(0, 0), Vector2(2, 0), Vector2(2, 1), Vector2(0, 1)}));
}

class UtilSpatialTest : public ::testing::Test, protected gametest::TemplateScene {
 protected:
  void SetUp() override { app::Components(); }
};

TEST_F(UtilSpatialTest, SettersReplaceOnlyTheGivenComponentsAndChain) {
  engine::SceneObject* parent = engine::SceneObject::Create("parent");
  parent->transform()->localScale(Vector3(2, 4, 1));
  engine::SceneObject* o = engine::SceneObject::Create("o", parent);
  o->transform()->localPosition(Vector3(1, 2, 3));
  // An empty optional or a left out argument keeps the current value, so x stays 1 and z stays 3.
  engine::Transform* t = Util::SetLocalPosition(o->transform(), std::nullopt, 9.0f);
  EXPECT_EQ(t, o->transform());
  EXPECT_EQ(o->transform()->localPosition(), Vector3(1, 9, 3));
  // The inner call runs first and hands its transform on, so its local x of 3 is overwritten. A
  // world scale of 1 under a parent scaled (2, 4, 1) needs a local scale of 1/2 and 1/4; z is not
  // given and stays 1.
  Util::SetLossyScale(Util::SetLocalScale(t, 3.0f), 1.0f, 1.0f);
  EXPECT_EQ(o->transform()->lossyScale(), Vector3(1, 1, 1));
  EXPECT_EQ(o->transform()->localScale(), Vector3(0.5f, 0.25f, 1));
  Util::SetPosition(t, {}, {}, -5.0f);
  EXPECT_FLOAT_EQ(o->transform()->position().z, -5.0f);
  Util::SetLocalEulerAngles(t, {}, {}, 90.0f);
  EXPECT_NEAR(o->transform()->localEulerAngles().z, 90.0f, 1e-3f);
  Util::SetEulerAngles(t, {}, {}, 45.0f);
  EXPECT_NEAR(o->transform()->eulerAngles().z, 45.0f, 1e-3f);
}

TEST_F(UtilSpatialTest, PivotMovesWhileTheRectangleStaysAndCanvasPositionsFollowTheMainCamera) {
  engine::SceneObject* stage = Load(kFixtures, "canvas_camera")->Instantiate();
  ASSERT_NE(stage, nullptr);
  Frames(1);
  engine::SceneObject* panel = stage->Find("Canvas/Panel");
  ASSERT_NE(panel, nullptr);
  engine::RectTransform* rt = panel->rectTransform();
  const auto before = rt->GetWorldCorners();
  Util::SetPivot(rt, Vector2(0, 0));
  // Moving the pivot alone would shift the panel, so the local position has to change with it. The
  // two corners compared below show that the panel itself did not move.
  EXPECT_EQ(rt->localPosition(), Vector3(-50, -25, 0));
  EXPECT_EQ(rt->GetWorldCorners()[0], before[0]);
  EXPECT_EQ(rt->GetWorldCorners()[2], before[2]);
  Util::SetPivot(nullptr, Vector2(1, 1));  // nothing to move

  const engine::RectTransform* canvas = stage->Find("Canvas")->rectTransform();
  const engine::Camera* cam = engine::Camera::main();
  ASSERT_NE(cam, nullptr);
  const Vector2 centre = Util::ToCanvasPosition(Vector3(0, 0, 0), canvas);
  EXPECT_NEAR(centre.x, 0.0f, 1e-3f);
  EXPECT_NEAR(centre.y, 0.0f, 1e-3f);
  const Vector3 topRight = cam->ViewportToWorldPoint(Vector3(1, 1, 0));
  const Vector2 corner = Util::ToCanvasPosition(topRight, canvas);
  // With the world origin at (0, 0) and the view's top right corner at (540, 960), canvas
  // positions are measured from the centre, not from a corner.
  EXPECT_NEAR(corner.x, 540.0f, 1e-2f);
  EXPECT_NEAR(corner.y, 960.0f, 1e-2f);
  const Vector2 back = Util::ToWorldPosition(Vector3(540, 960, 0), canvas);
  EXPECT_NEAR(back.x, topRight.x, 1e-4f);
  EXPECT_NEAR(back.y, topRight.y, 1e-4f);
  // With the same camera on both sides the conversion must give back the x and y it was given.
  const Vector3 seen = Util::ConvertUIToPosition(Vector3(1, 2, 0), cam, cam);
  EXPECT_NEAR(seen.x, 1.0f, 1e-4f);
  EXPECT_NEAR(seen.y, 2.0f, 1e-4f);

  engine::Destroy(stage->Find("Main Camera"));
  // The frame lets the destruction take effect. From here on cam must not be used, but topRight is
  // a plain value and still serves as input; without a main camera both conversions answer zero.
  Frames(1);
  EXPECT_EQ(Util::ToCanvasPosition(topRight, canvas), Vector2(0, 0));
  EXPECT_EQ(Util::ToWorldPosition(Vector3(540, 960, 0), canvas), Vector2(0, 0));
}

TEST_F(UtilSpatialTest, TagsAndPlaceholders) {
  engine::SceneObject* a = engine::SceneObject::Create("a");
  a->tag("Coin");
  engine::SceneObject* b = engine::SceneObject::Create("b", a);
  b->tag("Coin");
  engine::SceneObject::Create("c")->tag("Coin");
  engine::SceneObject::FindByName("c")->SetActive(false);
  // The inactive object is left out although it has the tag, while a parent and its child are both
  // listed, parent first.
  EXPECT_EQ(Util::GetAllObectsByTag("Coin"), (std::vector<engine::SceneObject*>{a, b}));

  b->transform()->localPosition(Vector3(3, 4, 5));
  engine::SceneObject* avatar = Util::CoppySceneObject(b);
  EXPECT_EQ(avatar->name(), "avatar");
  // The placeholder is a sibling of the object it stands for, so the same local position puts it
  // in the same place.
  EXPECT_EQ(avatar->parent(), a);
  EXPECT_EQ(avatar->transform()->localPosition(), Vector3(3, 4, 5));
  EXPECT_TRUE(avatar->components().empty() || avatar->components().size() == 1);
  EXPECT_EQ(Util::CoppySceneObject(a)->parent(), nullptr);
}

}  // namespace
