// UniTap: what an on/off change shows (lists, sprite, layout weight, resting scale), following the
// toggle only while enabled, and a press that slid off not switching.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/system/Screen.h"
#include "platform/engine/ui/UI.h"
#include "widgets/UniTap.h"

using namespace Skyloom::UniUI;
using engine::Input;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kFrame = 1 / 60.f;

class UniTapTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  SceneObject* canvas = nullptr;

  void SetUp() override {
    // The fixed screen size gives the mouse positions below a known place: (500, 500) lies on the
    // tab and (900, 1500) well off it.
    engine::Screen::SetSize(1080, 1920);
    canvas = SceneObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }
  // The configure callback runs before the first frame, so the fields a test sets are in place
  // when that frame runs. Both anchors sit in the lower left corner, so the anchored position is
  // measured from there.
  template <class F>
  UniTap* Make(F configure) {
    SceneObject* o = SceneObject::CreateUI("Tab", canvas);
    engine::RectTransform* rt = o->rectTransform();
    rt->anchorMin(Vector2(0, 0));
    rt->anchorMax(Vector2(0, 0));
    rt->anchoredPosition(Vector2(500, 500));
    rt->sizeDelta(Vector2(200, 200));
    auto* image = o->AddComponent<engine::Image>();
    auto* tab = o->AddComponent<UniTap>();
    tab->targetGraphic = image;
    tab->isOn(false);
    configure(*tab);
    runtime.Frame(kFrame);
    return tab;
  }
  engine::RectTransform* Child(const char* name) { return SceneObject::CreateUI(name, canvas)->rectTransform(); }
};

TEST_F(UniTapTest, SwitchingShowsTheListsAndChangesWeightAndScale) {
  engine::RectTransform* on = Child("On");
  engine::RectTransform* off = Child("Off");
  SceneObject* other = SceneObject::CreateUI("Other", canvas);
  auto* otherImage = other->AddComponent<engine::Image>();
  // Set before Make, as the tab takes the scale it finds on its affected object as the unselected
  // scale, 0.8 here.
  other->rectTransform()->localScale(Vector3(0.8f, 0.8f, 1));
  auto* layout = canvas->AddComponent<engine::LayoutElement>();
  // A flexible width of 2 is not negative, so the width takes part: on sets it to 1 and off to -1.
  // The height was left unset, at -1, and stays out.
  layout->flexibleWidth(2);
  UniTap* tab = Make([&](UniTap& t) {
    t.activeObjects = {on};
    t.deactiveObjects = {off};
    t.isExpan = true;
    t.isExpanLayout = true;
    t.layoutElement = layout;
    t.isAffectToSelf = false;
    t.affectObject = otherImage;
    t.selectedScale = Vector3(1.2f, 1.2f, 1);
  });
  EXPECT_EQ(tab->UnSelectedScale(), Vector3(0.8f, 0.8f, 1));

  tab->isOn(true);
  EXPECT_TRUE(on->gameObject()->activeSelf());
  EXPECT_FALSE(off->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(layout->flexibleWidth(), 1.0f);
  EXPECT_FLOAT_EQ(layout->flexibleHeight(), -1.0f);  // it took no part, so it is left alone
  EXPECT_EQ(other->transform()->localScale(), Vector3(1.2f, 1.2f, 1));
  EXPECT_EQ(tab->DefaultScale(), Vector3(1.2f, 1.2f, 1));

  tab->isOn(false);
  EXPECT_FALSE(on->gameObject()->activeSelf());
  EXPECT_TRUE(off->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(layout->flexibleWidth(), -1.0f);
  EXPECT_EQ(other->transform()->localScale(), Vector3(0.8f, 0.8f, 1));
  tab->isOn(true);
  EXPECT_FLOAT_EQ(layout->flexibleWidth(), -1.0f);  // now negative: no longer takes part
}

TEST_F(UniTapTest, AChangeWhileDisabledShowsNothingUntilTheNextChange) {
  engine::RectTransform* on = Child("On");
  // Hidden by hand, so that a later show has to come from the tab.
  on->gameObject()->SetActive(false);
  UniTap* tab = Make([&](UniTap& t) { t.activeObjects = {on}; });
  tab->enabled(false);
  tab->isOn(true);
  EXPECT_FALSE(on->gameObject()->activeSelf());
  tab->enabled(true);
  EXPECT_FALSE(on->gameObject()->activeSelf());
  // The toggle already holds true from the time it was disabled, and enabling did not replay that.
  // It has to go off first, so that going on is a change again.
  tab->isOn(false);
  tab->isOn(true);
  EXPECT_TRUE(on->gameObject()->activeSelf());
}

TEST_F(UniTapTest, PressThatSlidOffDoesNotSwitchButATapDoes) {
  UniTap* tab = Make([](UniTap& t) { t.isMotion = true; });
  Input::source().MouseMove({500, 500});
  Input::source().MouseButton(0, true, {500, 500});
  runtime.Frame(kFrame);
  EXPECT_FLOAT_EQ(tab->AffectObject()->localScale().x, 0.95f);
  // This frame has the button held with the mouse off the tab, which is what marks the press as
  // prevented. Coming back before the release does not clear the mark.
  Input::source().MouseMove({900, 1500});
  runtime.Frame(kFrame);
  Input::source().MouseMove({500, 500});
  Input::source().MouseButton(0, false, {500, 500});
  runtime.Frame(kFrame);
  EXPECT_FALSE(tab->isOn());
  EXPECT_TRUE(tab->IsPrevent());

  // The mark left by the last press must not carry over: a plain press and release at the same
  // place switches the tab and leaves the scale at 1 again.
  Input::source().MouseButton(0, true, {500, 500});
  runtime.Frame(kFrame);
  Input::source().MouseButton(0, false, {500, 500});
  runtime.Frame(kFrame);
  EXPECT_TRUE(tab->isOn());
  EXPECT_FLOAT_EQ(tab->AffectObject()->localScale().x, 1.0f);
}

}  // namespace

namespace {

// A mouse that only passes over a tab plays no release motion and leaves the press state alone.
TEST_F(UniTapTest, AMouseThatOnlyPassesOverPlaysNoReleaseMotion) {
  UniTap* tab = Make([](UniTap& t) {
    t.isMotion = true;
    t.motionType = EUIMotionType::LateEase;
  });
  float highest = 0;
  for (int pass = 0; pass < 2; ++pass) {
    Input::source().MouseMove({500, 500});
    runtime.Frame(kFrame);
    Input::source().MouseMove({900, 1500});
    // 20 frames, a third of a second, give a release motion time to show as a scale above 1, and
    // the second pass catches state left behind by the first.
    for (int i = 0; i < 20; ++i) {
      runtime.Frame(kFrame);
      highest = std::max(highest, tab->AffectObject()->localScale().x);
    }
  }
  EXPECT_FLOAT_EQ(highest, 1.0f);
  EXPECT_FALSE(tab->IsPrevent());
  EXPECT_FALSE(tab->IsRelease());
  // The passes must not have spoilt the tab: a normal tap still switches it on.
  Input::source().MouseMove({500, 500});
  Input::source().MouseButton(0, true, {500, 500});
  runtime.Frame(kFrame);
  Input::source().MouseButton(0, false, {500, 500});
  runtime.Frame(kFrame);
  EXPECT_TRUE(tab->isOn());
}

}  // namespace
