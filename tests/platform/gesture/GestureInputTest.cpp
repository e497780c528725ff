// Finger gestures from injected input: taps against the drag threshold, swipe directions, the touch
// and mouse switches, selection by the collider under the finger with a mask, and the drag mover.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/render/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/system/Input.h"
#include "platform/engine/object/LayerMask.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/gesture/GestureInput.h"

using namespace engine;
using namespace gesture;

namespace {

// Touches and mouse buttons are injected into the shared input source, and frames are stepped so
// that the gesture code turns them into finger events. Each event goes into two parallel lists,
// its name into one and its data into the other, which the tests search afterwards. World points
// are converted to screen pixels through the scene's camera, so that a stroke can be aimed at a
// collider. Settings such as the switches and the selection mask are changed through static calls
// on GestureInput.
class GestureInputTest : public ::testing::Test {
 protected:
  Runtime runtime;
  Camera* camera = nullptr;
  std::vector<std::string> log;
  // Entry i belongs to entry i of log. Clear both together before calling Last again, or names get
  // paired with older events.
  std::vector<FingerEvent> events;

  void SetUp() override {
    SceneObject* cam = SceneObject::Create("Main Camera");
    cam->tag("MainCamera");
    cam->transform()->position(Vector3(0, 0, -10));
    camera = cam->AddComponent<Camera>();
    Record(GestureInput::OnFingerDown(), "down");
    Record(GestureInput::OnFingerUp(), "up");
    Record(GestureInput::OnFingerTap(), "tap");
    Record(GestureInput::OnFingerSwipe(), "swipe");
    Record(GestureInput::OnFingerDragBegin(), "dragBegin");
    Record(GestureInput::OnFingerDragMove(), "dragMove");
    Record(GestureInput::OnFingerDragEnd(), "dragEnd");
  }
  void Record(FingerHandler& h, std::string name) {
    // The name is captured by value because the parameter is gone when the handler runs, and the
    // event is copied because it only arrives by reference.
    h += [this, name](const FingerEvent& e) {
      log.push_back(name);
      events.push_back(e);
    };
  }
  bool Saw(const std::string& name) const { return std::find(log.begin(), log.end(), name) != log.end(); }
  const FingerEvent& Last(const std::string& name) const {
    // The test comes before the decrement, so the body sees size - 1 down to 0 and the unsigned
    // index is never used after wrapping. Searching from the end finds the newest event.
    for (std::size_t i = log.size(); i-- > 0;)
      if (log[i] == name) return events[i];
    // There is no event to refer to, so a missing one fails the test here with its name.
    throw std::logic_error("no " + name);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) runtime.Frame(1.0f / 60.0f);
  }
  Vector2 Screen(Vector2 world) const {
    Vector3 s = camera->WorldToScreenPoint(Vector3(world.x, world.y, 0));
    return Vector2(s.x, s.y);
  }
  // A finger that goes down at from, moves in equal steps (one a frame) to to, and lifts there.
  void Stroke(Vector2 from, Vector2 to, int moveFrames, int64_t id = 1) {
    // The touch gets a frame of its own before it moves, so the finger is down at its start point
    // first.
    Input::source().TouchDown(id, from);
    Step();
    for (int i = 1; i <= moveFrames; ++i) {
      // With 4 frames the finger stands at 0.25, 0.5, 0.75 and 1 of the way, so the lift adds no
      // movement. With 0 frames the loop and its division are skipped, which makes the stroke a
      // plain press and lift.
      Input::source().TouchMove(id, Vector2::Lerp(from, to, static_cast<float>(i) / moveFrames));
      Step();
    }
    Input::source().TouchUp(id, to);
    Step();
  }
  // Gives back the collider, not the object. A null parent makes a root object, and the layer
  // decides which masks can see the box.
  template <class C = BoxCollider2D>
  C* Box(const std::string& name, Vector2 at, int layer = 0, SceneObject* parent = nullptr) {
    SceneObject* o = SceneObject::Create(name, parent);
    o->transform()->position(at);
    o->layer(layer);
    return o->AddComponent<C>();
  }
};

TEST_F(GestureInputTest, TapOnlyWithinTheDragThresholdAndShortHold) {
  // Read from the gesture code so that the cases keep straddling the limit if its value changes.
  const float t = GestureInput::dragThreshold();
  struct Case {
    float moved;
    int holdFrames;
    bool tap, drag;
  };
  const Case cases[] = {
      {0, 1, true, false},
      {t - 1, 1, true, false},
      {t, 1, true, false},  // the threshold itself is not past it
      {t + 1, 1, false, true},
      {0, 60, false, false},  // held a second: too long for a tap
  };
  const Vector2 at(500, 900);
  for (const auto& c : cases) {
    log.clear();
    events.clear();
    Input::source().TouchDown(1, at);
    Step();
    Input::source().TouchMove(1, at + Vector2(c.moved, 0));
    // The hold comes after the move, and 60 frames of 1/60 s make one second.
    Step(c.holdFrames);
    Input::source().TouchUp(1, at + Vector2(c.moved, 0));
    Step();
    EXPECT_EQ(Saw("tap"), c.tap) << c.moved << " px, " << c.holdFrames << " frames";
    EXPECT_EQ(Saw("dragBegin"), c.drag) << c.moved;
    EXPECT_EQ(Saw("dragEnd"), c.drag) << c.moved;
    EXPECT_TRUE(Saw("down") && Saw("up"));
    // No finger may be left over, since the next case uses id 1 again.
    EXPECT_EQ(GestureInput::fingerCount(), 0);
  }
}

TEST_F(GestureInputTest, DragDeltasAddUpInScreenAndWorld) {
  const Vector2 from = Screen({0, 0}), to = Screen({2, 1});
  Stroke(from, to, 4);
  // The begin event carries movement too, so it has to be part of the sum: with the move events
  // alone the total would fall short of the stroke.
  Vector2 screen;
  Vector3 world;
  for (std::size_t i = 0; i < log.size(); ++i)
    if (log[i] == "dragBegin" || log[i] == "dragMove") {
      screen += events[i].delta;
      world += events[i].worldDelta;
    }
  EXPECT_NEAR(screen.x, (to - from).x, 0.01f);
  EXPECT_NEAR(screen.y, (to - from).y, 0.01f);
  EXPECT_NEAR(world.x, 2.0f, 1e-3f);
  EXPECT_NEAR(world.y, 1.0f, 1e-3f);
  EXPECT_NEAR(Last("dragEnd").worldPosition.x, 2.0f, 1e-3f);
  // The start stays where the finger went down, not where the drag was recognised.
  EXPECT_EQ(Last("dragBegin").startPosition, from);
}

TEST_F(GestureInputTest, SwipesTakeTheLargerAxisWhenFastAndFarEnough) {
  struct Case {
    Vector2 moved;
    int frames;
    SwipeDirection expected;
  };
  // The larger axis decides and its sign gives the direction, with y growing upwards: (-100, 400)
  // is Up. At 60 frames a second, 400 px in 120 frames is only 200 px a second, against about 4800
  // in 5 frames.
  const Case cases[] = {
      {{400, 100}, 5, SwipeDirection::Right},  {{-400, 150}, 5, SwipeDirection::Left},
      {{-100, 400}, 5, SwipeDirection::Up},    {{50, -400}, 5, SwipeDirection::Down},
      {{400, 0}, 120, SwipeDirection::None},   // two seconds: too slow
      {{30, 0}, 1, SwipeDirection::None},      // too short
  };
  const Vector2 at(540, 960);
  for (const auto& c : cases) {
    log.clear();
    events.clear();
    Stroke(at, at + c.moved, c.frames);
    if (c.expected == SwipeDirection::None) {
      // A failed swipe raises no event at all, rather than one with the direction None.
      EXPECT_FALSE(Saw("swipe")) << c.moved;
      continue;
    }
    ASSERT_TRUE(Saw("swipe")) << c.moved;
    EXPECT_EQ(Last("swipe").direction, c.expected) << c.moved;
    EXPECT_GE(Last("swipe").velocity, GestureInput::swipeMinVelocity());
  }
}

TEST_F(GestureInputTest, SwitchesIgnoreTheirFingersAndEndThoseUnderWay) {
  GestureInput::mouseEnabled(false);
  Input::source().MouseButton(0, true, Vector2(100, 100));
  Step();
  Input::source().MouseButton(0, false, Vector2(100, 100));
  Step();
  EXPECT_TRUE(log.empty());

  Input::source().TouchDown(1, Vector2(100, 100));
  Step();
  Input::source().TouchMove(1, Vector2(300, 100));
  Step();
  ASSERT_TRUE(Saw("dragBegin"));
  // No frame is stepped before the checks: the switch itself ends the drag and reports the finger
  // as up, marked as canceled.
  GestureInput::touchEnabled(false);
  EXPECT_TRUE(Saw("dragEnd"));
  EXPECT_TRUE(Last("up").canceled);
  log.clear();
  // The real lift comes after the finger was already ended, so it must not be reported a second
  // time.
  Input::source().TouchUp(1, Vector2(300, 100));
  Step();
  EXPECT_TRUE(log.empty());
}

TEST_F(GestureInputTest, SelectsTheSelectableUnderTheFingerThroughTheMask) {
  // The layer needs its name before GetMask looks it up further down.
  Layers::SetName(8, "Pins");
  // A selectable whose collider sits on a child, overlapped by a default-layer selectable.
  SceneObject* pin = SceneObject::Create("pin");
  // The parent has no collider, so a hit on the child has to be traced up to it. The finger event
  // still names the object that was hit, pinShape, while the selectable that reacts is pin.
  pin->AddComponent<GestureSelectable>();
  Box("pinShape", {0, 0}, 8, pin);
  Box("cover", {0, 0}, 0)->gameObject()->AddComponent<GestureSelectable>();
  SceneObject* other = Box("other", {3, 0}, 8)->gameObject();
  other->AddComponent<GestureSelectable>();
  // Leaves only layer 8 visible to the finger, so cover is passed over although it lies at the
  // same spot.
  GestureInput::selectionMask(LayerMask::GetMask("Pins"));

  std::vector<std::string> calls;
  for (auto* s : FindObjectsOfType<GestureSelectable>()) {
    std::string n = s->gameObject()->name();
    s->Selected += [&calls, n](const FingerEvent&) { calls.push_back(n + " selected"); };
    s->Deselected += [&calls, n](const FingerEvent&) { calls.push_back(n + " deselected"); };
    s->SelectedFingerUp += [&calls, n](const FingerEvent&) { calls.push_back(n + " up"); };
  }
  // A selection outlives the lift. The pin is deselected only when the next finger goes down, just
  // before other is selected, and the third stroke hits nothing and merely clears the selection.
  Stroke(Screen({0.2f, 0.1f}), Screen({0.2f, 0.1f}), 0);
  EXPECT_EQ(Last("tap").selection->name(), "pinShape");
  Stroke(Screen({3, 0}), Screen({3, 0}), 0);
  Stroke(Screen({-3, 0}), Screen({-3, 0}), 0);  // nothing there
  EXPECT_EQ(calls, (std::vector<std::string>{"pin selected", "pin up", "pin deselected", "other selected",
                                             "other up", "other deselected"}));
  EXPECT_EQ(GestureSelectable::Current(), nullptr);

  // A raycaster in the scene picks through its own mask.
  SceneObject::Create("raycaster")->AddComponent<ScreenRaycaster>()->layerMask = LayerMask::GetMask("Default");
  calls.clear();
  // The same spot now gives cover, because the raycaster's mask is used in place of the selection
  // mask, which still names Pins.
  Stroke(Screen({0, 0}), Screen({0, 0}), 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"cover selected", "cover up"}));
}

TEST_F(GestureInputTest, ASelectableThatLetsGoOnUpIsDeselectedRightAfterItsFingerUp) {
  auto* card = Box("card", {0, 0})->gameObject()->AddComponent<GestureSelectable>();
  card->deselectOnUp = true;
  std::vector<std::string> calls;
  card->Selected += [&](const FingerEvent&) { calls.push_back("selected"); };
  card->SelectedFingerUp += [&](const FingerEvent&) { calls.push_back("up"); };
  card->Deselected += [&](const FingerEvent&) { calls.push_back("deselected"); };
  Stroke(Screen({0, 0}), Screen({0, 0}), 0);
  // The deselection follows the finger-up event within the same stroke, so an up listener runs
  // before the card is let go.
  EXPECT_EQ(calls, (std::vector<std::string>{"selected", "up", "deselected"}));
  EXPECT_EQ(GestureSelectable::Current(), nullptr);
  // A finger going down elsewhere then has nothing to deselect.
  calls.clear();
  Stroke(Screen({3, 3}), Screen({3, 3}), 0);
  EXPECT_TRUE(calls.empty());
}

TEST_F(GestureInputTest, AMousePressAfterAHoverInOneFrameStartsWhereTheButtonWentDown) {
  auto* target = Box("target", {2, 2})->gameObject()->AddComponent<GestureSelectable>();
  Box("other", {-2, -2});
  int ups = 0;
  target->SelectedFingerUp += [&](const FingerEvent&) { ++ups; };
  // Leaves the pointer resting over the other box for one frame, so there is an old position the
  // press could wrongly start from.
  Input::source().MouseMove(Screen({-2, -2}));
  Step();
  // The pointer travels to the target and presses there within one frame.
  Input::source().MouseMove(Screen({2, 2}));
  // Move and press reach the same frame. Were the old position taken as the start, target would
  // not be selected and the jump would count as a drag, so the tap checked at the end would be
  // missing.
  Input::source().MouseButton(0, true, Screen({2, 2}));
  Step();
  EXPECT_NEAR(Last("down").position.x, Screen({2, 2}).x, 0.5f);
  EXPECT_NEAR(Last("down").startPosition.x, Screen({2, 2}).x, 0.5f);
  EXPECT_EQ(GestureSelectable::Current(), target);
  Input::source().MouseButton(0, false, Screen({2, 2}));
  Step();
  EXPECT_EQ(ups, 1);
  EXPECT_TRUE(Saw("tap"));
}

TEST_F(GestureInputTest, DragMoverFollowsItsFingerOncePastItsThreshold) {
  auto* mover = Box("crate", {0, 0})->gameObject()->AddComponent<DragMover>();
  mover->dragThreshold = 40;
  int begins = 0, ends = 0;
  mover->DragBegin += [&] { ++begins; };
  mover->DragEnd += [&] { ++ends; };
  Transform* crate = mover->transform();

  // A finger down elsewhere moves nothing.
  Stroke(Screen({3, 3}), Screen({4, 4}), 3);
  EXPECT_EQ(crate->position(), Vector3(0, 0, 0));

  // Grabs the crate off its centre, so that a crate snapping its centre to the finger would show.
  const Vector2 grab = Screen({0.2f, 0.1f});
  Input::source().TouchDown(2, grab);
  Step();
  Input::source().TouchMove(2, grab + Vector2(30, 0));  // within 40 px
  Step();
  EXPECT_EQ(crate->position(), Vector3(0, 0, 0));
  EXPECT_FALSE(mover->dragging());
  // The finger is now (1, 0.5) from the grab point and the crate moves by exactly that. The 30 px
  // covered below the threshold are included, so the crate does not lag behind the finger.
  Input::source().TouchMove(2, Screen({1.2f, 0.6f}));
  Step();
  EXPECT_TRUE(mover->dragging());
  EXPECT_NEAR(crate->position().x, 1.0f, 1e-3f);  // the grabbed point stays under the finger
  EXPECT_NEAR(crate->position().y, 0.5f, 1e-3f);
  Input::source().TouchUp(2, Screen({1.2f, 0.6f}));
  Step();
  // The crate now sits near (1, 0.5), so this finger goes down beside it. It must neither move the
  // crate nor raise the counts, although the crate was dragged a moment ago.
  Input::source().TouchDown(3, Screen({-2, 0}));
  Step();
  Input::source().TouchMove(3, Screen({-3, 0}));
  Step();
  EXPECT_NEAR(crate->position().x, 1.0f, 1e-3f);
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(ends, 1);
}

TEST_F(GestureInputTest, DragMoverCallsItsDragCallbackOnlyOnFramesThatMoveFarEnough) {
  auto* mover = Box("crate", {0, 0})->gameObject()->AddComponent<DragMover>();
  mover->dragThreshold = 5;
  int drags = 0;
  mover->Drag += [&] { ++drags; };
  const Vector2 grab = Screen({0, 0});
  Input::source().TouchDown(1, grab);
  Step();
  Input::source().TouchMove(1, Screen({0.5f, 0}));  // the drag begins and moves 0.5
  Step();
  // The frame that starts the drag already counts as a drag step.
  EXPECT_EQ(drags, 1);
  Input::source().TouchMove(1, Screen({0.51f, 0}));  // 0.01: too little to count
  Step();
  EXPECT_EQ(drags, 1);
  // About 0.1 from the last counted position, enough to raise the callback again.
  Input::source().TouchMove(1, Screen({0.6f, 0}));
  Step();
  Step();  // a frame without movement
  EXPECT_EQ(drags, 2);
  // Lifting at the same place ends the drag without another drag call.
  Input::source().TouchUp(1, Screen({0.6f, 0}));
  Step();
  EXPECT_EQ(drags, 2);
}

}  // namespace
