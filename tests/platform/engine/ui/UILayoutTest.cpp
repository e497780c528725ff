// UI placement: anchors and pivots against a parent rect, the layout groups, the size fitter and the
// canvas scaler.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/system/Screen.h"
#include "platform/engine/ui/UI.h"

using namespace engine;

namespace {

// Every test starts from a 1080 x 1920 screen and a parent rect centred on the origin, so world
// corners can be read directly as coordinates in the parent's space. Anchored rects are read back
// without any update step, while the layout groups take effect through an explicit rebuild and the
// canvas scaler through a forced canvas update. No test steps a frame. Fill shares are measured
// from the triangles of the generated mesh.
class UILayoutTest : public ::testing::Test {
 protected:
  Runtime runtime;
  SceneObject* parent = nullptr;
  void SetUp() override {
    Screen::SetSize(1080, 1920);
    parent = SceneObject::CreateUI("Parent");
    parent->rectTransform()->sizeDelta(Vector2(400, 200));  // rect (-200, -100) .. (200, 100)
  }
  // Falls back to the fixture's parent when none is given. Creation order matters, because the
  // layout tests find the children again by index.
  RectTransform* Child(const char* name, SceneObject* p = nullptr) {
    return SceneObject::CreateUI(name, p ? p : parent)->rectTransform();
  }
};

TEST_F(UILayoutTest, AnchorsAndPivotPlaceTheRect) {
  struct Case {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect rect;          // local, pivot at the origin
    Vector2 worldMin;   // bottom-left corner in the parent's space
  };
  // The size is the parent's size times the anchor span, plus sizeDelta. For the top strip that is
  // 400 - 20 = 380 wide and 0 + 40 high. Its anchor point is (0, 100) and the offset puts the
  // pivot at (0, 90); with the pivot at the middle of the top edge, the bottom-left corner lands
  // at (-190, 50).
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}, {-50, -25}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {0, 0, 100, 50}, {-190, -80}},
      {"top-right, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {-100, -50, 100, 50}, {90, 40}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {-180, -90, 360, 180}, {-180, -90}},
      {"stretched wide, pivot left", {0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {5, 0}, {0, 30}, {0, -15, 400, 30}, {-195, -15}},
      {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-20, 40}, {-190, -40, 380, 40}, {-190, 50}},
  };
  for (const Case& c : cases) {
    RectTransform* rt = Child(c.what);
    rt->anchorMin(c.anchorMin);
    rt->anchorMax(c.anchorMax);
    rt->pivot(c.pivot);
    rt->anchoredPosition(c.anchoredPosition);
    rt->sizeDelta(c.sizeDelta);
    const Rect r = rt->rect();
    EXPECT_NEAR(r.x(), c.rect.x(), 1e-3) << c.what;
    EXPECT_NEAR(r.y(), c.rect.y(), 1e-3) << c.what;
    EXPECT_NEAR(r.width(), c.rect.width(), 1e-3) << c.what;
    EXPECT_NEAR(r.height(), c.rect.height(), 1e-3) << c.what;
    // Corners run clockwise from the bottom-left: index 1 is the top-left and 2 the top-right, as
    // the tests below rely on.
    const Vector3 bl = rt->GetWorldCorners()[0];
    EXPECT_NEAR(bl.x, c.worldMin.x, 1e-3) << c.what;
    EXPECT_NEAR(bl.y, c.worldMin.y, 1e-3) << c.what;
  }
  // A stretched child follows its parent's size.
  RectTransform* stretched = Child("follows");
  stretched->anchorMin(Vector2(0, 0));
  stretched->anchorMax(Vector2(1, 1));
  // With no sizeDelta the rect equals the anchor span, so it must match the parent's new size
  // without a rebuild.
  stretched->sizeDelta(Vector2(0, 0));
  parent->rectTransform()->sizeDelta(Vector2(600, 300));
  EXPECT_FLOAT_EQ(stretched->rect().width(), 600);
  EXPECT_FLOAT_EQ(stretched->rect().height(), 300);
}

TEST_F(UILayoutTest, VerticalGroupStacksFromTheTopAndTheFitterSizesTheContent) {
  auto* group = parent->AddComponent<VerticalLayoutGroup>();
  // The first two values are the horizontal padding, which takes 20 off the row width of 400; the
  // third is the top and the fourth the bottom.
  group->padding = {10, 10, 20, 0};
  group->spacing = 5;
  group->childForceExpandHeight = false;
  auto* fitter = parent->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  for (float h : {30.0f, 50.0f, 40.0f}) {
    RectTransform* row = Child("row");
    row->gameObject()->AddComponent<LayoutElement>()->preferredHeight(h);
  }
  RectTransform* ignored = Child("ignored");
  // Keeps this child out of the sum as well as the placement: counted, it would add at least one
  // more gap of 5 to the 150.
  ignored->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
  LayoutRebuilder::Rebuild(parent);
  // 20 + 30 + 5 + 50 + 5 + 40 + 0 = 150 tall.
  EXPECT_FLOAT_EQ(parent->rectTransform()->rect().height(), 150);
  // Distances down from the parent's top: the padding of 20, then 20 + 30 + 5 = 55, then 55 + 50 +
  // 5 = 110.
  const float expectedTop[] = {20, 55, 110};
  for (int i = 0; i < 3; ++i) {
    RectTransform* row = parent->GetChild(i)->rectTransform();
    // Rows span the width less the padding; their top edges sit where the group put them.
    EXPECT_FLOAT_EQ(row->rect().width(), 380) << i;
    // World y grows upwards, so the row's top is subtracted from the parent's top to get a
    // distance downwards.
    const Vector3 tl = row->GetWorldCorners()[1];
    const float parentTop = parent->rectTransform()->GetWorldCorners()[1].y;
    EXPECT_NEAR(parentTop - tl.y, expectedTop[i], 1e-3) << i;
  }
  EXPECT_FLOAT_EQ(ignored->sizeDelta().y, 100);  // left alone
}

TEST_F(UILayoutTest, HorizontalGroupSharesSpareWidthByFlexibility) {
  auto* group = parent->AddComponent<HorizontalLayoutGroup>();
  // Spare width then goes by the flexible values alone, and the fixed child, which has none, stays
  // at its preferred width.
  group->childForceExpandWidth = false;
  RectTransform* fixed = Child("fixed");
  fixed->gameObject()->AddComponent<LayoutElement>()->preferredWidth(100);
  RectTransform* flex1 = Child("flex1");
  flex1->gameObject()->AddComponent<LayoutElement>()->flexibleWidth(1);
  RectTransform* flex3 = Child("flex3");
  flex3->gameObject()->AddComponent<LayoutElement>()->flexibleWidth(3);
  // The fixed child leaves 400 - 100 = 300 spare, shared 1 to 3 as 75 and 225.
  LayoutRebuilder::Rebuild(parent);
  EXPECT_FLOAT_EQ(fixed->rect().width(), 100);
  EXPECT_FLOAT_EQ(flex1->rect().width(), 75);
  EXPECT_FLOAT_EQ(flex3->rect().width(), 225);
  EXPECT_FLOAT_EQ(flex3->GetWorldCorners()[2].x, 200);  // flush with the right edge
}

TEST_F(UILayoutTest, GridFillsRowsFromTheStartCorner) {
  auto* grid = parent->AddComponent<GridLayoutGroup>();
  grid->cellSize = Vector2(100, 50);
  grid->spacing = Vector2(10, 10);
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  for (int i = 0; i < 5; ++i) Child("cell");
  LayoutRebuilder::Rebuild(parent);
  // Columns are 100 + 10 = 110 apart, so the third starts at -200 + 220 = 20. Rows are 50 + 10 =
  // 60 apart, so the second has its top at 100 - 60 = 40.
  auto topLeft = [&](int i) { return parent->GetChild(i)->rectTransform()->GetWorldCorners()[1]; };
  EXPECT_FLOAT_EQ(topLeft(0).x, -200);
  EXPECT_FLOAT_EQ(topLeft(0).y, 100);
  EXPECT_FLOAT_EQ(topLeft(2).x, 20);
  EXPECT_FLOAT_EQ(topLeft(3).x, -200);
  EXPECT_FLOAT_EQ(topLeft(3).y, 40);
  // Only the filling order is mirrored. The block of three columns, 320 wide, stays at the
  // parent's left edge, so the first cell now starts at 20 and not flush with the right edge at
  // 100.
  grid->startCorner = GridLayoutGroup::Corner::UpperRight;
  LayoutRebuilder::Rebuild(parent);
  EXPECT_FLOAT_EQ(topLeft(0).x, 20);
  EXPECT_FLOAT_EQ(topLeft(3).x, 20);  // second row has two cells, also from the right
}

TEST_F(UILayoutTest, CanvasScalerMatchesWidthOrHeight) {
  struct Case {
    int w, h;
    float match;
    float scale;
  };
  // Match 0 scales by width and 1 by height. In between the two ratios blend as powers, not as an
  // average: 0.5 wide and 1.0 high at match 0.5 give the square root of 0.5, about 0.707, where an
  // average would give 0.75.
  const Case cases[] = {
      {1080, 1920, 0, 1.0f}, {540, 960, 0, 0.5f}, {540, 1920, 0, 0.5f},
      {540, 1920, 1, 1.0f},  {540, 1920, 0.5f, 0.70710678f},
  };
  SceneObject* root = SceneObject::CreateUI("Root");
  auto* canvas = root->AddComponent<Canvas>();
  auto* scaler = root->AddComponent<CanvasScaler>();
  for (const Case& c : cases) {
    Screen::SetSize(c.w, c.h);
    scaler->matchWidthOrHeight = c.match;
    // Applies the new screen size and match value at once, as no frame runs here.
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4) << c.w << "x" << c.h << " match " << c.match;
    // The canvas covers the screen in reference units.
    EXPECT_NEAR(root->rectTransform()->rect().width() * c.scale, static_cast<float>(c.w), 1e-2);
  }
}

TEST_F(UILayoutTest, FilledImagesCoverTheirShare) {
  struct Case {
    Image::FillMethod method;
    int origin;
    float amount;
    float area;  // share of the rect covered
  };
  // The radial cases stop at multiples of 45 degrees, where the angle swept and the area of a
  // square covered are the same share. An eighth of a turn is a triangle of 50 x 50 / 2 = 1250 out
  // of 10000. At other angles the two differ, so a new radial case needs its area worked out.
  const Case cases[] = {
      {Image::FillMethod::Horizontal, 0, 0.25f, 0.25f}, {Image::FillMethod::Vertical, 1, 0.6f, 0.6f},
      {Image::FillMethod::Radial360, 0, 0.5f, 0.5f},    {Image::FillMethod::Radial360, 2, 0.125f, 0.125f},
      {Image::FillMethod::Radial90, 0, 0.5f, 0.5f},     {Image::FillMethod::Radial180, 1, 1.0f, 1.0f},
      {Image::FillMethod::Radial360, 0, 0.0f, 0.0f},
  };
  auto* image = parent->AddComponent<Image>();
  image->type = Image::Type::Filled;
  parent->rectTransform()->sizeDelta(Vector2(100, 100));
  for (const Case& c : cases) {
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillAmount = c.amount;
    Mesh2D mesh;
    image->PopulateMesh(mesh);
    float area = 0;
    // Writing the bound as i + 2 avoids subtracting from an unsigned size, so an empty mesh, as a
    // fill of 0 may give, skips the loop and leaves the area at 0.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      const Vector2 a = mesh.vertices[static_cast<std::size_t>(mesh.indices[i])].position;
      const Vector2 b = mesh.vertices[static_cast<std::size_t>(mesh.indices[i + 1])].position;
      const Vector2 d = mesh.vertices[static_cast<std::size_t>(mesh.indices[i + 2])].position;
      // Half the cross product is the triangle's area. The absolute value makes the winding
      // irrelevant, and overlapping triangles count twice, so an overlap would show up as too
      // large a share.
      area += std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    EXPECT_NEAR(area / 10000.0f, c.area, 1e-3) << static_cast<int>(c.method) << " " << c.amount;
  }
}

}  // namespace
