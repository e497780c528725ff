// The scene-object utilities on a real runtime: destroy returning null, copies keeping their local
// pose, blank buttons, enclosing boxes with disabled renderers, layout presets, pivots that keep the
// element in place, transform setters and the clipboard.
#include "core/utility/SceneUtil.h"

#include <gtest/gtest.h>

#include "core/Exceptions.h"
#include "platform/engine/object/Runtime.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Texture.h"
#include "platform/engine/ui/Clipboard.h"

namespace U = Orvek::Common::Util;
using engine::Bounds;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// A renderer answering a fixed box.
class BoxRenderer : public engine::Renderer {
 public:
  Bounds box;
  Bounds bounds() const override { return box; }
};

class SceneUtilTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
};

TEST_F(SceneUtilTest, DestroyReturnsNullAndIgnoresDeadObjects) {
  SceneObject* object = SceneObject::Create("victim");
  engine::Ref<SceneObject> ref(object);
  EXPECT_EQ(U::Destroy(object), nullptr);
  EXPECT_TRUE(object->IsDestroyPending());
  EXPECT_EQ(U::Destroy(object), nullptr);  // pending: nothing more
  runtime.Frame(0.016f);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(U::Destroy(ref));  // already destroyed: nothing happens
  EXPECT_EQ(U::Destroy(static_cast<SceneObject*>(nullptr)), nullptr);
}

TEST_F(SceneUtilTest, InstantiateKeepsTheLocalPoseUnderTheNewParent) {
  SceneObject* oldParent = SceneObject::Create("old");
  oldParent->transform()->localScale({3, 3, 3});
  oldParent->transform()->position({10, 0, 0});
  SceneObject* original = SceneObject::Create("original", oldParent);
  original->transform()->localPosition({1, 2, 0});
  original->transform()->localScale({0.5f, 2, 1});
  original->transform()->localEulerAngles({0, 0, 30});
  SceneObject* newParent = SceneObject::Create("new");
  newParent->transform()->position({-4, 5, 0});
  newParent->transform()->localScale({2, 2, 2});

  SceneObject* copy = U::Instantiate(original, newParent->transform(), true);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform()->parent(), newParent->transform());
  EXPECT_EQ(copy->transform()->localPosition(), Vector3(1, 2, 0));
  EXPECT_EQ(copy->transform()->localScale(), Vector3(0.5f, 2, 1));
  EXPECT_NEAR(copy->transform()->localEulerAngles().z, 30, 1e-3);
  EXPECT_EQ(copy->transform()->position(), Vector3(-2, 9, 0));
  EXPECT_EQ(U::Instantiate(nullptr, newParent->transform(), false), nullptr);
}

TEST_F(SceneUtilTest, BlankButtonHasNoTransition) {
  SceneObject* object = SceneObject::CreateUI("button");
  engine::Button* button = U::AddBlankButtonComponent(object);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->transition, engine::Button::Transition::None);
  EXPECT_EQ(object->GetComponent<engine::Button>(), button);
}

TEST_F(SceneUtilTest, GetBoundsSkipsDisabledRenderersUnlessAskedAndReplacesZeroBoxes) {
  SceneObject* root = SceneObject::Create("root");
  auto* only = SceneObject::Create("a", root)->AddComponent<BoxRenderer>();
  only->box = Bounds(Vector3(1, 1, 0), Vector3(2, 2, 0));
  only->enabled(false);
  EXPECT_EQ(U::GetRendererBounds(root, false), Bounds());
  EXPECT_EQ(U::GetRendererBounds(root, true), only->box);

  only->enabled(true);
  only->box = Bounds(Vector3(5, 5, 5), Vector3(0, 0, 0));  // zero size: replaced by the next box
  auto* second = SceneObject::Create("b", root)->AddComponent<BoxRenderer>();
  second->box = Bounds(Vector3(0, 0, 0), Vector3(2, 2, 2));
  auto* third = SceneObject::Create("c", root)->AddComponent<BoxRenderer>();
  third->box = Bounds(Vector3(3, 0, 0), Vector3(2, 2, 2));
  const Bounds all = U::GetRendererBounds(root, false);
  EXPECT_EQ(all.min(), Vector3(-1, -1, -1));
  EXPECT_EQ(all.max(), Vector3(4, 1, 1));

  const auto custom = U::GetBounds<BoxRenderer>(root, false, [](const BoxRenderer*) {
    return Bounds(Vector3(0, 0, 0), Vector3(1, 1, 1));
  });
  EXPECT_EQ(custom, Bounds(Vector3(0, 0, 0), Vector3(1, 1, 1)));
}

TEST_F(SceneUtilTest, LayoutPresetsAndPivot) {
  SceneObject* canvas = SceneObject::CreateUI("canvas");
  SceneObject* element = SceneObject::CreateUI("element", canvas);
  auto* rect = dynamic_cast<engine::RectTransform*>(element->transform());
  ASSERT_NE(rect, nullptr);
  rect->sizeDelta({100, 50});
  rect->pivot({0, 0});
  rect->localPosition({10, 20, 3});
  U::SetPivot(rect, {0.5f, 0.5f});
  EXPECT_EQ(rect->pivot(), Vector2(0.5f, 0.5f));
  EXPECT_EQ(rect->localPosition(), Vector3(60, 45, 3));
  U::SetPivot(nullptr, {0, 0});

  rect->localScale({2, 2, 2});
  U::FullScreen(rect, true);
  EXPECT_EQ(rect->localScale(), Vector3(1, 1, 1));
  EXPECT_EQ(rect->anchorMin(), Vector2(0, 0));
  EXPECT_EQ(rect->anchorMax(), Vector2(1, 1));
  EXPECT_EQ(rect->sizeDelta(), Vector2(0, 0));
  EXPECT_EQ(rect->anchoredPosition3D(), Vector3(0, 0, 0));

  SceneObject* other = SceneObject::CreateUI("other", canvas);
  auto* from = dynamic_cast<engine::RectTransform*>(other->transform());
  from->anchorMin({0.1f, 0.2f});
  from->sizeDelta({7, 8});
  U::Copy(rect, from);
  EXPECT_EQ(rect->anchorMin(), Vector2(0.1f, 0.2f));
  EXPECT_EQ(rect->sizeDelta(), Vector2(7, 8));
  U::Center(rect, false);
  EXPECT_EQ(rect->anchorMin(), Vector2(0.5f, 0.5f));
  EXPECT_EQ(rect->sizeDelta(), Vector2(0, 0));

  rect->sizeDelta({10, 20});
  rect->anchoredPosition3D({0, 0, 0});
  const auto corners = U::GetCorners(*rect);
  ASSERT_EQ(corners.size(), 4u);
  EXPECT_FLOAT_EQ(U::MinCornerX(*rect), corners[0].x);
  EXPECT_FLOAT_EQ(U::MaxCornerY(*rect), corners[1].y);
  EXPECT_FLOAT_EQ(U::MaxCornerX(*rect) - U::MinCornerX(*rect), 10);
  EXPECT_FLOAT_EQ(U::MaxCornerY(*rect) - U::MinCornerY(*rect), 20);
}

TEST_F(SceneUtilTest, TransformSettersReplaceOnlyTheGivenComponents) {
  SceneObject* parent = SceneObject::Create("parent");
  parent->transform()->localScale({2, 2, 2});
  SceneObject* child = SceneObject::Create("child", parent);
  engine::Transform& t = *child->transform();
  t.localScale({3, 4, 5});
  EXPECT_EQ(&U::SetLocalScale(t, std::nullopt, 9.0f), &t);
  EXPECT_EQ(t.localScale(), Vector3(3, 9, 5));
  U::SetLocalPosition(U::SetLocalPosition(t, 1.0f), std::nullopt, std::nullopt, 7.0f);
  EXPECT_EQ(t.localPosition(), Vector3(1, 0, 7));
  U::SetPosition(t, std::nullopt, 4.0f);
  EXPECT_EQ(t.position(), Vector3(2, 4, 14));
  U::SetLossyScale(t, 1.0f);
  EXPECT_FLOAT_EQ(t.localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(t.localScale().y, 9.0f);
  U::SetLocalEulerAngles(t, std::nullopt, std::nullopt, 45.0f);
  EXPECT_NEAR(t.localEulerAngles().z, 45, 1e-3);
}

TEST_F(SceneUtilTest, SpriteMeasuresAndClipboard) {
  engine::Sprite sprite;
  sprite.texture = std::make_shared<engine::Texture>(200, 100);
  sprite.rect = engine::Rect(50, 25, 100, 50);
  sprite.pixelsPerUnit = 50;
  EXPECT_EQ(U::LocalTextureRect(sprite), engine::Rect(0.25f, 0.25f, 0.5f, 0.5f));
  EXPECT_EQ(U::ObjectSize(sprite), Vector2(2, 1));
  sprite.texture.reset();
  EXPECT_THROW(U::LocalTextureRect(sprite), ArgumentNullException);

  U::CopyToClipboard("copied text");
  EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), "copied text");
}

}  // namespace
