// UniButton through real pointer events: the click sound on every press, clicks that need the press
// to stay on the button, press motions at chosen times, and the motion swap at start.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/system/Screen.h"
#include "platform/engine/ui/UI.h"
#include "widgets/UniButton.h"

using namespace Skyloom::UniUI;
using engine::Input;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kFrame = 1 / 60.f;
// The button spans 400 to 600 on both axes, so kOff lies well outside it but still on the 1080 x
// 1920 screen.
const Vector2 kOn{500, 500};
const Vector2 kOff{900, 1500};

// Each test makes a button, moves or presses the mouse through the input source and reads the
// result from the button's scale, its press flags, the click counter and the list of sounds.
// Press, MoveTo and Release each end with one frame, so the input has been handled when they
// return and a motion may already have made its first step.
class UniButtonTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  int clicks = 0;

  void SetUp() override {
    engine::Screen::SetSize(1080, 1920);
    // The list is static and outlives a test, so entries from an earlier test would otherwise be
    // counted in this one.
    PressSounds().clear();
    // The hook belongs to the class, not to one button, so it serves every button a test makes
    // until TearDown takes it away. The lambda captures nothing and reaches the list through the
    // static function.
    UniButton::SetPressSound([](bool isStartGame) { PressSounds().push_back(isStartGame ? "start" : "click"); });
  }

  // A button of 200 x 200 centred on kOn; configure runs before its first frame (before Start).
  template <class F>
  UniButton* Make(F configure) {
    // Every button gets a canvas of its own, so destroying the button's parent removes all that
    // Make created.
    SceneObject* canvas = SceneObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    SceneObject* o = SceneObject::CreateUI("Button", canvas);
    engine::RectTransform* rt = o->rectTransform();
    // With both anchors in the same corner, the position counts from that corner and sizeDelta is
    // the full size.
    rt->anchorMin(Vector2(0, 0));
    rt->anchorMax(Vector2(0, 0));
    rt->anchoredPosition(kOn);
    rt->sizeDelta(Vector2(200, 200));
    auto* image = o->AddComponent<engine::Image>();
    auto* button = o->AddComponent<UniButton>();
    button->targetGraphic = image;
    // Clicks of all buttons made in one test add up in the same counter.
    button->onClick.AddListener([this] { ++clicks; });
    configure(*button);
    runtime.Frame(kFrame);
    return button;
  }
  void Press(Vector2 p) {
    Input::source().MouseMove(p);
    Input::source().MouseButton(0, true, p);
    runtime.Frame(kFrame);
  }
  void MoveTo(Vector2 p) {
    Input::source().MouseMove(p);
    runtime.Frame(kFrame);
  }
  void Release(Vector2 p) {
    Input::source().MouseMove(p);
    Input::source().MouseButton(0, false, p);
    runtime.Frame(kFrame);
  }
  static std::vector<std::string>& PressSounds() {
    static std::vector<std::string> sounds;
    return sounds;
  }
  static std::vector<std::string> Played() { return PressSounds(); }
  void TearDown() override { UniButton::SetPressSound(nullptr); }
  static float ScaleX(UniButton* b) { return b->AffectObject()->localScale().x; }
};

TEST_F(UniButtonTest, PressAndLiftOnTheButtonClicksWithTheSound) {
  UniButton* b = Make([](UniButton&) {});
  Press(kOn);
  EXPECT_FALSE(b->IsRelease());
  Release(kOn);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(b->IsRelease());
  EXPECT_FALSE(b->IsPrevent());
  EXPECT_EQ(Played(), (std::vector<std::string>{"click"}));
}

// Leaving the button ends the press for good: the prevent flag set at that moment still blocks the
// click when the pointer returns and lifts on the button. The sound belongs to the press, so it is
// heard once, as "start" because isStartGame is set.
TEST_F(UniButtonTest, SlidingOffReleasesAtOnceAndNeverClicksEvenWhenComingBack) {
  UniButton* b = Make([](UniButton& u) {
    u.isMotion = true;
    u.isStartGame = true;
  });
  Press(kOn);
  EXPECT_FLOAT_EQ(ScaleX(b), 0.95f);
  MoveTo(kOff);
  EXPECT_TRUE(b->IsPrevent());
  EXPECT_TRUE(b->IsRelease());
  EXPECT_FLOAT_EQ(ScaleX(b), 1.0f);  // the release motion ran when the pointer left
  MoveTo(kOn);
  Release(kOn);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(Played(), (std::vector<std::string>{"start"}));
}

TEST_F(UniButtonTest, NonInteractableButtonSoundsAndPicksItsMotionByTheDisableSwitch) {
  struct Case {
    bool allowMotionDisable;
    float pressedX;
  };
  // The disabled motion is an Immediate one set up with another factor.
  for (const Case& k : {Case{false, 0.95f}, Case{true, 0.5f}}) {
    PressSounds().clear();
    UniButton* b = Make([&k](UniButton& u) {
      u.isMotion = true;
      u.allowMotionDisable = k.allowMotionDisable;
      auto disabled = std::make_unique<MotionImmediate>();
      // The factor differs from the 0.95 of the normal motion, so the pressed scale alone tells
      // which of the two ran.
      disabled->percentScaleDown = {0.5f, 0.5f, 1.0f};
      u._motionDisable = std::move(disabled);
      u.interactable(false);
    });
    Press(kOn);
    EXPECT_FLOAT_EQ(ScaleX(b), k.pressedX) << k.allowMotionDisable;
    Release(kOn);
    EXPECT_EQ(Played(), (std::vector<std::string>{"click"}));
    EXPECT_EQ(clicks, 0);
    // All buttons sit at kOn, so the old one has to go, and the frame lets the destruction take
    // effect, before the next case presses there.
    engine::Destroy(b->transform()->parent()->gameObject());
    runtime.Frame(kFrame);
  }
}

// The pop has two stages of 0.1 s, up to 1.15 and back to 1, and both run from the press without
// waiting for the lift.
TEST_F(UniButtonTest, UniformPopGrowsAndReturnsWhileHeldAndLiftDoesNothing) {
  UniButton* b = Make([](UniButton& u) {
    u.isMotion = true;
    u.motionType = EUIMotionType::UniformEase;
  });
  Press(kOn);
  float peak = ScaleX(b);
  for (int i = 0; i < 2; ++i) runtime.Frame(kFrame);  // about 0.05 s into the first stage
  EXPECT_GT(ScaleX(b), 1.0f);
  EXPECT_LT(ScaleX(b), 1.15f);
  // Twenty frames are about 0.33 s, enough for the rest of both stages. The scale is back at 1 by
  // then, so the peak has to be sampled on every frame.
  for (int i = 0; i < 20; ++i) {
    runtime.Frame(kFrame);
    peak = std::max(peak, ScaleX(b));
  }
  EXPECT_NEAR(peak, 1.15f, 1e-4f);
  EXPECT_FLOAT_EQ(ScaleX(b), 1.0f);  // back after 0.1 s up, still held
  EXPECT_FLOAT_EQ(b->AffectObject()->localScale().z, 1.0f);
  Release(kOn);
  // A second pop started by the lift would show as a scale above 1 within these frames.
  for (int i = 0; i < 3; ++i) runtime.Frame(kFrame);
  EXPECT_FLOAT_EQ(ScaleX(b), 1.0f);
}

TEST_F(UniButtonTest, LatePopWaitsForTheLiftAndCurveMotionsReachTheTargetAtOnce) {
  UniButton* late = Make([](UniButton& u) {
    u.isMotion = true;
    u.motionType = EUIMotionType::LateEase;
  });
  Press(kOn);
  // Three more frames with the button held would be enough to show a pop that had started on the
  // press.
  for (int i = 0; i < 3; ++i) runtime.Frame(kFrame);
  EXPECT_FLOAT_EQ(ScaleX(late), 1.0f);
  Release(kOn);
  float peak = 0;
  for (int i = 0; i < 20; ++i) {
    runtime.Frame(kFrame);
    peak = std::max(peak, ScaleX(late));
  }
  EXPECT_NEAR(peak, 1.15f, 1e-4f);
  EXPECT_FLOAT_EQ(ScaleX(late), 1.0f);
  engine::Destroy(late->transform()->parent()->gameObject());
  runtime.Frame(kFrame);

  // The default constant curve gives full progress at every time: the first step lands on target.
  UniButton* curve = Make([](UniButton& u) {
    u.isMotion = true;
    u.motionType = EUIMotionType::NormalCurve;
  });
  Press(kOn);
  runtime.Frame(kFrame);
  EXPECT_FLOAT_EQ(ScaleX(curve), 0.92f);
  EXPECT_FLOAT_EQ(curve->AffectObject()->localScale().z, 0.0f);  // the pressed z of the normal motions
}

// At start a motion is judged by its class against motionType: a matching one is kept with its
// settings, another one gives way to a new motion with default values.
TEST_F(UniButtonTest, StartKeepsAMotionOfTheRightClassAndReplacesOthers) {
  UniButton* kept = Make([](UniButton& u) {
    u.isMotion = true;
    u.motionType = EUIMotionType::NormalEase;
    auto m = std::make_unique<MotionEase>();
    // Unlike the default of 0.1, so finding 0.5 afterwards proves that the object was kept and not
    // made again.
    m->durationDown = 0.5f;
    u._motion = std::move(m);
  });
  auto* ease = dynamic_cast<MotionEase*>(kept->Motion());
  ASSERT_NE(ease, nullptr);
  EXPECT_FLOAT_EQ(ease->durationDown, 0.5f);

  UniButton* replaced = Make([](UniButton& u) {
    u.isMotion = true;
    u.motionType = EUIMotionType::NormalEase;
    // A curve motion does not fit NormalEase, so start puts a MotionEase in its place.
    u._motion = std::make_unique<MotionCurve>();
  });
  auto* fresh = dynamic_cast<MotionEase*>(replaced->Motion());
  ASSERT_NE(fresh, nullptr);
  EXPECT_FLOAT_EQ(fresh->durationDown, 0.1f);
  EXPECT_FLOAT_EQ(fresh->percentScaleDown.x, 0.92f);
  EXPECT_EQ(fresh->easeDown, Skyloom::UniTween::Easing::Type::OutQuad);
  EXPECT_EQ(replaced->MotionDisable(), nullptr);  // not allowed, so not made

  // With isMotion not switched on, start makes no motion and the default scale stays at zero.
  UniButton* still = Make([](UniButton&) {});
  EXPECT_EQ(still->Motion(), nullptr);
  EXPECT_EQ(still->DefaultScale(), Vector3::zero());
}

}  // namespace

namespace {

// A mouse passes over the button without pressing it (hovering, or with the button held down since
// it went down elsewhere): no release motion runs and the press state is untouched.
class UniButtonPassOverTest : public UniButtonTest {};

TEST_F(UniButtonPassOverTest, APointerThatNeverPressedTheButtonPlaysNoReleaseMotion) {
  struct Case {
    const char* name;
    EUIMotionType motion;
    bool heldFromElsewhere;
  };
  const std::vector<Case> cases = {
      {"hover, immediate", EUIMotionType::Immediate, false},
      {"hover, eased", EUIMotionType::NormalEase, false},
      {"hover, late pop", EUIMotionType::LateEase, false},
      {"held from elsewhere, late pop", EUIMotionType::LateEase, true},
      {"held from elsewhere, eased", EUIMotionType::NormalEase, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UniButton* b = Make([&c](UniButton& u) {
      u.isMotion = true;
      u.motionType = c.motion;
    });
    // The mouse goes down outside the button and stays down, so the button sees it enter and leave
    // while held, without a press of its own.
    if (c.heldFromElsewhere) Press(kOff);
    // A wrongly played motion could shrink or grow the button and be back at 1 by the end, so both
    // extremes are kept over all frames.
    float lowest = ScaleX(b), highest = ScaleX(b);
    for (int pass = 0; pass < 2; ++pass) {
      MoveTo(kOn);
      MoveTo(kOff);
      // Long enough for a whole pop of 0.2 s to show before the next pass.
      for (int i = 0; i < 20; ++i) {
        runtime.Frame(kFrame);
        lowest = std::min(lowest, ScaleX(b));
        highest = std::max(highest, ScaleX(b));
      }
    }
    // The lift happens outside as well, so the real press below begins with the mouse button up.
    if (c.heldFromElsewhere) Release(kOff);
    EXPECT_FLOAT_EQ(lowest, 1.0f);
    EXPECT_FLOAT_EQ(highest, 1.0f);
    EXPECT_FALSE(b->IsPrevent());
    EXPECT_FALSE(b->IsRelease());
    // A real press afterwards behaves as always.
    Press(kOn);
    Release(kOn);
    EXPECT_EQ(clicks, 1);
    // The counter lives as long as the test, so each case has to start again from zero.
    clicks = 0;
    engine::Destroy(b->transform()->parent()->gameObject());
    runtime.Frame(kFrame);
  }
}

}  // namespace
