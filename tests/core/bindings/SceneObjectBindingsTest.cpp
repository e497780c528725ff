// Scene object, transform and UI control bindings: the position followed each frame, the layer carried
// as a raw mask value, the object's own active switch, the one-way fill amount, deferred deletion of
// children, and one child per element of a collection, by position.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/bindings/ControlBindings.h"
#include "core/bindings/SceneObjectBindings.h"
#include "platform/engine/Engine.h"

using namespace engine;
using ExtraReactive::BindingTypes;
using ExtraReactive::Bindings::CanvasElementExtensions;
using ExtraReactive::Bindings::ImageExtensions;
using ExtraReactive::Bindings::SceneObjectExtensions;
using ExtraReactive::Bindings::ScrollBarExtensions;
using ExtraReactive::Bindings::ScrollRectExtensions;
using ExtraReactive::Bindings::SliderExtensions;
using ExtraReactive::Bindings::ToggleExtensions;
using ExtraReactive::Bindings::TransformExtensions;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// GoogleTest builds a new fixture for each test, so no test shares its Runtime with another.
class SceneObjectBindingsTest : public ::testing::Test {
 protected:
  Runtime runtime;
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) runtime.Frame(kFrame);
  }
  // Gives the names in child order, which lets the template tests check position and identity in
  // one comparison.
  static std::vector<std::string> Names(const SceneObject* o) {
    std::vector<std::string> out;
    for (const auto& c : o->children()) out.push_back(c->name());
    return out;
  }
};

}  // namespace

TEST_F(SceneObjectBindingsTest, PositionFollowsAMovingObject) {
  SceneObject* o = SceneObject::Create("mover");
  rx::ReactiveProperty<Vector3> position(Vector3(1, 2, 0));
  auto binding = TransformExtensions::BindPositionTo(o->transform(), position);
  // The property wins at the start: the object is moved to (1, 2, 0) before any frame has run.
  EXPECT_EQ(o->transform()->position(), Vector3(1, 2, 0));
  // x goes to 10, 20 and 30 with one frame between moves, so the property must catch up within a
  // single frame each time and not just at the end.
  for (int i = 1; i <= 3; ++i) {
    o->transform()->position(Vector3(static_cast<float>(i * 10), 0, 0));
    Step();
    EXPECT_EQ(position.Value(), Vector3(static_cast<float>(i * 10), 0, 0));
  }
  binding->Dispose();
}

TEST_F(SceneObjectBindingsTest, LayerMaskCarriesTheRawValue) {
  SceneObject* o = SceneObject::Create("o");
  rx::ReactiveProperty<LayerMask> mask(LayerMask(8));
  auto binding = SceneObjectExtensions::BindLayerTo(o, mask);
  // Read as a bit mask, 8 would mean layer 3, since 1 << 3 is 8. The binding copies the number
  // itself, and on the way back layer 5 arrives as 5, not as 32.
  EXPECT_EQ(o->layer(), 8) << "no bit shift";
  o->layer(5);
  Step();
  EXPECT_EQ(mask.Value().value(), 5);
  binding->Dispose();
}

TEST_F(SceneObjectBindingsTest, ActiveIsTheObjectsOwnSwitch) {
  SceneObject* parent = SceneObject::Create("parent");
  SceneObject* child = SceneObject::Create("child", parent);
  parent->SetActive(false);
  // The property starts false, so binding switches the child itself off. The next check reads the
  // child's own switch, which the inactive parent does not explain.
  rx::ReactiveProperty<bool> active(false);
  auto binding = SceneObjectExtensions::BindActiveTo(child, active);
  EXPECT_FALSE(child->activeSelf());
  child->SetActive(true);
  Step();
  EXPECT_TRUE(active.Value()) << "the parent is still inactive";
  // The child is on but its parent is off. Had the binding read this state in place of the own
  // switch, the property would have stayed false.
  EXPECT_FALSE(child->activeInHierarchy());
  binding->Dispose();
}

TEST_F(SceneObjectBindingsTest, FillAmountIsOneWay) {
  Image* image = SceneObject::CreateUI("image")->AddComponent<Image>();
  rx::ReactiveProperty<double> fill(0.25);
  auto binding = ImageExtensions::BindFillAmountTo(image, fill);
  // The property is a double and the image takes a float. 0.25 and 0.5 are exact in both types, so
  // no rounding blurs the comparison.
  EXPECT_FLOAT_EQ(image->fillAmount, 0.25f);
  image->fillAmount = 0.5f;
  // Two frames give a poll time to carry 0.5 back, if there were one.
  Step(2);
  EXPECT_DOUBLE_EQ(fill.Value(), 0.25);
  binding->Dispose();
}

TEST_F(SceneObjectBindingsTest, CanvasElementBindsItsTransformAndEndsWithTheElement) {
  SceneObject* o = SceneObject::CreateUI("element");
  Image* image = o->AddComponent<Image>();
  rx::ReactiveProperty<Vector3> scale(Vector3(2, 2, 1));
  auto binding = CanvasElementExtensions::BindScaleTo(image, scale);
  EXPECT_EQ(o->transform()->localScale(), Vector3(2, 2, 1));
  // Only the component is destroyed and nothing calls Dispose, so the lost observer shows that the
  // binding's life hangs on the element and not on the object whose scale it sets.
  Destroy(image);
  Step(2);
  EXPECT_FALSE(scale.HasObservers()) << "the element went, the object stays";
}

TEST_F(SceneObjectBindingsTest, ControlsBothWays) {
  SceneObject* o = SceneObject::CreateUI("controls");
  auto* slider = o->AddComponent<Slider>();
  auto* toggle = SceneObject::CreateUI("toggle")->AddComponent<Toggle>();
  auto* scrollbar = SceneObject::CreateUI("bar")->AddComponent<Scrollbar>();
  auto* scroll = SceneObject::CreateUI("view")->AddComponent<ScrollRect>();
  // The upper end is set to 10 before any value is bound, so that the 4 now and the 7 later both
  // lie inside the range.
  slider->maxValue = 10.0f;
  rx::ReactiveProperty<float> value(4.0f), max(10.0f), elasticity(0.3f), size(0.5f);
  rx::ReactiveProperty<bool> on(true), vertical(false);
  rx::ReactiveProperty<int32_t> steps(3);
  // Seven bindings on four controls live side by side. The value and the upper limit share one
  // slider, so changing the first must not disturb the second.
  std::vector<rx::DisposablePtr> bindings{SliderExtensions::BindValueTo(slider, value),
                                          SliderExtensions::BindMaxValueTo(slider, max),
                                          ToggleExtensions::BindToggleTo(toggle, on),
                                          ScrollBarExtensions::BindSizeTo(scrollbar, size),
                                          ScrollBarExtensions::BindStepsTo(scrollbar, steps),
                                          ScrollRectExtensions::BindElasticityTo(scroll, elasticity),
                                          ScrollRectExtensions::BindVerticalTo(scroll, vertical)};
  EXPECT_FLOAT_EQ(slider->value(), 4.0f);
  EXPECT_TRUE(toggle->isOn());
  EXPECT_FLOAT_EQ(scrollbar->size(), 0.5f);
  EXPECT_EQ(scrollbar->numberOfSteps(), 3);
  EXPECT_FLOAT_EQ(scroll->elasticity, 0.3f);
  EXPECT_FALSE(scroll->vertical);
  // Three controls are changed by hand and one frame follows, which must carry all three changes
  // to their own properties.
  slider->value(7.0f);
  toggle->isOn(false);
  scroll->vertical = true;
  Step();
  EXPECT_FLOAT_EQ(value.Value(), 7.0f);
  EXPECT_FALSE(on.Value());
  EXPECT_TRUE(vertical.Value());
  for (auto& b : bindings) b->Dispose();
}

TEST_F(SceneObjectBindingsTest, DeleteAllChildrenWaitsForTheEndOfTheFrame) {
  SceneObject* parent = SceneObject::Create("parent");
  for (const char* n : {"a", "b", "c"}) SceneObject::Create(n, parent);
  TransformExtensions::DeleteAllChildren(parent->transform());
  // Code that counts or indexes the children right after the call still meets the old ones, so it
  // has to wait for the next frame or allow for them.
  EXPECT_EQ(parent->childCount(), 3) << "still there until the frame ends";
  Step();
  EXPECT_EQ(parent->childCount(), 0);
}

TEST_F(SceneObjectBindingsTest, ChildTemplatesByPosition) {
  SceneObject* templateObject = SceneObject::Create("template");
  SceneObject* parent = SceneObject::Create("parent");
  // These two children belong to no element. They disappear without a removal callback, as the log
  // checked after binding holds only creations.
  SceneObject::Create("old1", parent);
  SceneObject::Create("old2", parent);
  rx::ReactiveCollection<std::string> list(std::vector<std::string>{"x", "y", "z"});
  std::vector<std::string> log;
  auto binding = SceneObjectExtensions::BindChildTemplatesTo<std::string>(
      parent, list, templateObject,
      [&](const std::string& e, SceneObject* child) {
        log.push_back("created " + e);
        // Naming each child after its element makes the child order directly comparable with the
        // collection.
        child->name(e);
      },
      [&](const std::string& e, SceneObject* child) { log.push_back("removing " + e + " from " + child->name()); });
  // The callbacks run inside Bind, in collection order.
  EXPECT_EQ(log, (std::vector<std::string>{"created x", "created y", "created z"}));
  // The old children go only at the end of a frame, so the names are compared after it.
  Step();
  EXPECT_EQ(Names(parent), (std::vector<std::string>{"x", "y", "z"})) << "the old children went";

  log.clear();
  list.Insert(1, "w");
  // The new child is in place at index 1 without a frame, and y and z move up by one.
  EXPECT_EQ(Names(parent), (std::vector<std::string>{"x", "w", "y", "z"}));
  // Replacing an element makes no new child: the creation callback runs again on the child that
  // was x and renames it. No removal is reported for x.
  list.Set(0, "v");
  EXPECT_EQ(Names(parent), (std::vector<std::string>{"v", "w", "y", "z"})) << "the first child was reused";
  list.RemoveAt(2);
  // The callback gets the element together with its child, and the matching names prove that index
  // 2 led to the right one. The child itself stays until the frame ends.
  EXPECT_EQ(log, (std::vector<std::string>{"created w", "created v", "removing y from y"}));
  Step();
  EXPECT_EQ(Names(parent), (std::vector<std::string>{"v", "w", "z"}));

  // A child destroyed behind the binding's back: its notifications find no child and do nothing.
  DestroyImmediate(parent->GetChild(2));
  log.clear();
  list.Set(2, "q");
  // This takes the third element out, which brings the collection back to two elements for two
  // children.
  list.RemoveAt(2);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Names(parent), (std::vector<std::string>{"v", "w"}));
  binding->Dispose();
}

TEST_F(SceneObjectBindingsTest, ChildTemplatesOutOfRange) {
  SceneObject* templateObject = SceneObject::Create("template");
  SceneObject* parent = SceneObject::Create("parent");
  rx::ReactiveCollection<int> list(std::vector<int>{1, 2, 3});
  // An instantiator that makes nothing for the second element leaves the children one short.
  int made = 0;
  std::vector<int> removing;
  auto binding = SceneObjectExtensions::BindChildTemplatesTo<int>(
      parent, list, templateObject,
      [&](SceneObject* t, Transform* under) { return made++ == 1 ? nullptr : Instantiate(t, under->gameObject()); },
      nullptr, [&](const int& e, SceneObject*) { removing.push_back(e); });
  // A fatal check, since the index cases below mean nothing unless exactly one child is missing.
  ASSERT_EQ(parent->childCount(), 2);
  list.Set(2, 9);    // no child 2: logged and skipped
  list.RemoveAt(2);  // likewise
  EXPECT_TRUE(removing.empty());
  EXPECT_EQ(parent->childCount(), 2);
  // Index 2 equals the number of children, so it counts as appending and is allowed. The counter
  // is past 1 by now and the instantiator makes a child again.
  list.Add(4);  // at index 2, the end of the children: made
  EXPECT_EQ(parent->childCount(), 3);
  binding->Dispose();
  // Index 0 does have a child, so only the disposal explains why no callback runs and the count
  // stays at 3.
  list.RemoveAt(0);
  Step();
  EXPECT_EQ(parent->childCount(), 3) << "disposed: nothing follows";
  EXPECT_TRUE(removing.empty());
}
