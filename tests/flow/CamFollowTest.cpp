// The camera rig: the room shot's blends reach the target, the ball follow rests 3 units below the
// starting height and never moves sideways, and Defaut puts everything back.
#include "flow/CamFollow.h"

#include "FlowTestSupport.h"

using engine::SceneObject;
using engine::Vector3;

namespace {

// Steps a camera rig frame by frame and checks where each kind of move brings it to rest.
// CamFollow captures the rig's position and the camera's size as it is added, so SetUp places the
// rig and sets the size first; Defaut later returns to those values. The tests cover the room
// shot, the ball follow and the single moves that end with an action. Blends are awaited with
// StepUntil, which has a step limit, so a move that never arrives fails the test. The rig keeps
// its depth of -10 whatever z a target or point has.
class CamFollowTest : public flowtest::SceneTest {
 protected:
  SceneObject* rig = nullptr;
  engine::Camera* cam = nullptr;
  CamFollow* follow = nullptr;

  void SetUp() override {
    SceneTest::SetUp();
    rig = SceneObject::Create("Camera");
    rig->transform()->position(Vector3(0.5f, 1.0f, -10.0f));
    cam = rig->AddComponent<engine::Camera>();
    cam->orthographicSize = 9.6f;
    follow = rig->AddComponent<CamFollow>();
  }
  Vector3 Pos() const { return rig->transform()->position(); }
  SceneObject* Target(Vector3 at) {
    SceneObject* t = SceneObject::Create("Target");
    t->transform()->position(at);
    return t;
  }
};

TEST_F(CamFollowTest, TheStartIsCapturedWhenTheRigIsCreated) {
  EXPECT_EQ(follow->camPositionDefaut, Vector3(0.5f, 1.0f, -10.0f));
  EXPECT_FLOAT_EQ(follow->camSizeDefaut, 9.6f);
  EXPECT_FLOAT_EQ(follow->camSizeCache, follow->camSize);
}

TEST_F(CamFollowTest, TheRoomShotReachesItsTargetSizeAndFullPopupScale) {
  SceneObject* target = Target(Vector3(2.0f, 4.0f, 3.0f));
  SceneObject* popup = SceneObject::Create("Popup");
  popup->transform()->localScale(Vector3(0.2f, 0.2f, 0.7f));
  // The popup's z scale differs from x and y so that the checks below can tell it is left alone
  // while the other two grow.
  follow->StartRoom(target, popup);
  // The popup blends three times faster than the zoom: it is nearer full scale at every step.
  Frames(10);
  // Both values are what is left to go. The popup covers only 0.2 to 1, so its remainder is
  // divided by 0.8 to compare with the zoom's share: at a scale of 0.6 it has 0.4 left, which is
  // half its way.
  const float popupLeft = 1.0f - popup->transform()->localScale().x;
  const float zoomLeft = (cam->orthographicSize - follow->camSizeCache) / (9.6f - follow->camSizeCache);
  EXPECT_LT(popupLeft / 0.8f, zoomLeft);
  const bool reached = StepUntil(
      [&] {
        // All the blends must be within tolerance in the same step, so the camera has to stay on
        // the target while the slower ones finish.
        return std::abs(Pos().x - 2.0f) < 1e-3f && std::abs(Pos().y - 4.0f) < 1e-3f &&
               std::abs(cam->orthographicSize - follow->camSizeCache) < 1e-3f &&
               std::abs(popup->transform()->localScale().x - 1.0f) < 1e-3f;
      },
      1200);
  EXPECT_TRUE(reached);
  EXPECT_FLOAT_EQ(Pos().z, -10.0f);
  EXPECT_FLOAT_EQ(popup->transform()->localScale().y, popup->transform()->localScale().x);
  EXPECT_FLOAT_EQ(popup->transform()->localScale().z, 0.7f);

  // A target that goes away leaves the camera where it is.
  engine::DestroyImmediate(target);
  // DestroyImmediate takes effect at once, so the very next frames already run without a target.
  const Vector3 before = Pos();
  Frames(5);
  EXPECT_EQ(Pos(), before);

  follow->Defaut();
  EXPECT_EQ(Pos(), Vector3(0.5f, 1.0f, -10.0f));
  EXPECT_FLOAT_EQ(cam->orthographicSize, 9.6f);
  // Defaut also gives the popup back the scale it had before the shot and then lets go of it, and
  // no follow is left running.
  EXPECT_EQ(popup->transform()->localScale(), Vector3(0.2f, 0.2f, 0.7f));
  EXPECT_EQ(follow->Popup(), nullptr);
  EXPECT_FALSE(follow->BeginFollow());
}

TEST_F(CamFollowTest, TheBallFollowRestsThreeUnitsBelowTheStartAndNeverMovesSideways) {
  struct Case {
    const char* what;
    Vector3 ball;
    bool release;
    float restY;
  };
  // The start height is 1, so the rest is 1 - 3 = -2. A ball at 6 puts the camera at 6 - 3 = 3; a
  // ball at -7 would ask for -10, but the camera does not go below its rest.
  const Case cases[] = {
      {"a ball above the start is tracked 3 units below it", {4.0f, 6.0f, 0.0f}, false, 3.0f},
      {"a ball below the start leaves the camera at its rest", {-4.0f, -7.0f, 0.0f}, false, -2.0f},
      {"a released follow returns to the rest", {4.0f, 6.0f, 0.0f}, true, -2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Brings the rig back to the start, so no row depends on where the one before it ended.
    follow->Defaut();
    follow->Follow(Target(c.ball));
    if (c.release) follow->UnFollow();
    EXPECT_TRUE(StepUntil([&] { return std::abs(Pos().y - c.restY) < 1e-3f; }, 600));
    // The balls lie 4 units to either side, yet x stays at the start value.
    EXPECT_FLOAT_EQ(Pos().x, 0.5f);
    EXPECT_FLOAT_EQ(Pos().z, -10.0f);
  }
}

TEST_F(CamFollowTest, TheRoomShotWinsOverTheBallFollow) {
  follow->Follow(Target(Vector3(0.0f, 20.0f, 0.0f)));
  follow->StartRoom(Target(Vector3(-1.0f, 0.0f, 0.0f)), nullptr);
  // The ball alone would draw the camera up to 17 and leave x at 0.5, so reaching (-1, 0) shows
  // that only the room shot is in charge. It also works without a popup.
  EXPECT_TRUE(StepUntil([&] { return std::abs(Pos().x + 1.0f) < 1e-3f && std::abs(Pos().y) < 1e-3f; }, 1200));
}

TEST_F(CamFollowTest, MovesEndWithTheirActions) {
  int done = 0;
  follow->Motion(Vector3(1, 1, 0), Vector3(1, 1, 0), 0.5f, [&] { ++done; });
  // The action has already run when Motion returns, and the camera is not put on the given point
  // either.
  EXPECT_EQ(done, 1);  // equal points: at once, no move
  EXPECT_EQ(Pos(), Vector3(0.5f, 1.0f, -10.0f));

  follow->Motion(Vector3(-2, 0, 5), Vector3(3, 2, 5), 0.5f, [&] { ++done; });
  // The camera jumps to the first point inside the call, before any frame has run.
  EXPECT_EQ(Pos(), Vector3(-2.0f, 0.0f, -10.0f));
  EXPECT_TRUE(StepUntil([&] { return done == 2; }, 120));
  EXPECT_EQ(Pos(), Vector3(3.0f, 2.0f, -10.0f));

  follow->SetPosition(Vector3(0, -4, 0), true, 9.0f, [&] { ++done; });
  EXPECT_TRUE(StepUntil([&] { return done == 3; }, 120));
  EXPECT_EQ(Pos(), Vector3(0.0f, -4.0f, -10.0f));

  follow->CameraRoom(4.0f, true);
  EXPECT_TRUE(StepUntil([&] { return std::abs(cam->orthographicSize - 4.0f) < 1e-4f; }, 60));
  follow->CameraRoom(6.0f, true);
  // Called while the zoom to 6 is pending. If that zoom were still alive, the 30 frames below
  // would pull the size away from 9.6.
  follow->Defaut();  // stops the zoom
  Frames(30);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 9.6f);
}

}  // namespace
