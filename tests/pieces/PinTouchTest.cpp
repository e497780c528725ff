// Pins under a real finger: the touch dispatcher finds the pin from its grip or its bar (both on the
// layer "Pin") and a held finger pulls a pull-out pin once wherever it moves; a spin pin pressed
// and held reverses once and shows its marker until the finger lifts.
#include "PiecesTestSupport.h"
#include "pieces/PinNormal.h"
#include "pieces/SpinPin.h"
#include "platform/engine/system/Input.h"
#include "platform/engine/system/Screen.h"

using engine::Input;
using engine::Vector2;
using engine::Vector3;

namespace {

class PinTouchTest : public piecestest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::Screen::SetSize(1080, 1920);
    ASSERT_NE(Place("fx_manager", Vector3()), nullptr);
    ASSERT_NE(Fixture("touch_level")->Instantiate(), nullptr);
  }
  void TearDown() override {
    Input::source().Clear();
    SceneTest::TearDown();
  }
  // The camera sees 5 units above and below its centre: 192 screen pixels a unit.
  static Vector2 Screen(Vector2 world) { return {540.0f + 192.0f * world.x, 960.0f + 192.0f * world.y}; }
  void Down(Vector2 world) {
    Input::source().MouseMove(Screen(world));
    Input::source().MouseButton(0, true, Screen(world));
    Frames(1);
  }
  void MoveTo(Vector2 world) {
    Input::source().MouseMove(Screen(world));
    Frames(1);
  }
  void Up(Vector2 world) {
    Input::source().MouseButton(0, false, Screen(world));
    Frames(1);
  }
};

struct GrabCase {
  const char* name;
  Vector2 at;  // where the finger goes down, relative to the pin
};

class PinGrabTest : public PinTouchTest, public ::testing::WithParamInterface<GrabCase> {};

TEST_P(PinGrabTest, AHeldFingerPullsThePinOnceWhereverItGoes) {
  auto* pin = Place("pin_normal", Vector3(0.0f, 1.0f, 0.0f))->GetComponent<PinNormal>();
  Frames(1);
  int clicks = 0, completed = 0;
  pin->ActionClick += [&](PinNormal*) { ++clicks; };
  pin->ActionMoveCompleted += [&](PinNormal*) { ++completed; };
  const Vector2 down = GetParam().at + Vector2(0.0f, 1.0f);
  Down(down);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(pin->isSellected);
  // The finger follows the leaving grip for a while, then wanders off.
  for (int i = 0; i < 90; ++i) MoveTo(down + Vector2(-0.05f * static_cast<float>(i), 0.0f));
  Up(Vector2(-5.0f, 1.0f));
  EXPECT_FALSE(pin->isSellected);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(pin->IsMoved());
  EXPECT_EQ(PullReports(), 1);
}

INSTANTIATE_TEST_SUITE_P(Grab, PinGrabTest,
                         ::testing::Values(GrabCase{"OnTheGripRing", Vector2(-1.78f, 0.3f)},
                                           GrabCase{"OnTheBar", Vector2(0.8f, 0.0f)}),
                         [](const ::testing::TestParamInfo<GrabCase>& info) { return std::string(info.param.name); });

TEST_F(PinTouchTest, ASpinPinPressedAndHeldReversesOnce) {
  auto* pin = Place("pin_spin", Vector3(0.0f, -2.0f, 0.0f))->GetComponent<SpinPin>();
  int reversals = 0;
  pin->ActionChangeRotation += [&](SpinPin*) { ++reversals; };
  Frames(1);
  Down(Vector2(0.0f, -2.0f));  // on the hub
  for (int i = 0; i < 60; ++i) Frames(1);
  EXPECT_EQ(reversals, 1);
  EXPECT_TRUE(pin->tap->activeSelf());
  Up(Vector2(0.0f, -2.0f));
  EXPECT_FALSE(pin->tap->activeSelf());
  EXPECT_FALSE(pin->IsMove());
}

}  // namespace
