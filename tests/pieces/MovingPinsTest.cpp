// The pins moved in other ways, on the game's own templates: the dragged pin follows its curve at
// most speed per second, jumps to a finger close to it and stops at the curve's ends; the lift
// crosses its rail in the rail's width over speed and ignores touches on the way; the spin pin turns
// on its own and a press reverses it once. None of them raises the pull-out pins' events or reports
// to the season pass. A curve that is not 3n + 1 points fails loudly.
#include <cmath>
#include <string>

#include "PiecesTestSupport.h"
#include "pieces/PinDrag.h"
#include "pieces/PinMove.h"
#include "pieces/SpinPin.h"

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using Pellar_Tavlin::Data::GameData;

namespace {

class MovingPinsTest : public piecestest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    ASSERT_NE(Place("fx_manager", Vector3()), nullptr);
  }
  // One frame of a press held at a world point on the selected pin: the dispatcher's Move when the
  // finger is over the pin, then Sellect.
  void Press(Pin* pin, Vector3 at, bool overPin = true) {
    if (overPin) pin->Move(at);
    pin->Sellect(at);
    runtime.Frame(piecestest::kFrame);
  }
  void Release(Pin* pin) {
    pin->UnSellect();
    runtime.Frame(piecestest::kFrame);
  }
};

float DistanceToCurve(const PinDrag* pin) {
  const Vector2 at = pin->Rig()->position();
  const Vector3 onCurve = pin->pathCreator.path.GetClosestPointOnPath(Vector3(at.x, at.y, 0.0f));
  return (Vector2(onCurve.x, onCurve.y) - at).magnitude();
}

TEST_F(MovingPinsTest, ADraggedPinFollowsItsCurveAtSpeedAndStopsAtTheEnds) {
  auto* pin = Place("pin_drag", Vector3(0.0f, -1.0f, 0.0f))->GetComponent<PinDrag>();
  ASSERT_NE(pin, nullptr);
  Frames(1);
  const tweens::BezierPath& path = pin->pathCreator.path;
  ASSERT_GT(path.length(), 4.0f);
  EXPECT_EQ(pin->listPos.size(), path.points().size());
  EXPECT_NEAR(pin->DistanceOnCurve(), 0.0f, 1e-3f) << "starts at the first point";
  EXPECT_EQ(pin->line->positionCount(), static_cast<int>(path.points().size())) << "the line draws the curve";

  // A finger far along the curve: the pin advances speed / 60 along it each frame, on the curve.
  const Vector3 farPoint = path.GetPointAtDistance(path.length() * 0.8f, tweens::EndOfPathInstruction::Stop);
  float before = pin->DistanceOnCurve();
  for (int i = 0; i < 10; ++i) {
    Press(pin, farPoint, i == 0);
    const float now = pin->DistanceOnCurve();
    EXPECT_NEAR(now - before, pin->speed / 60.0f, 0.02f) << "frame " << i;
    EXPECT_LT(DistanceToCurve(pin), 0.02f);
    before = now;
  }
  EXPECT_TRUE(pin->IsMove());
  EXPECT_TRUE(pin->isSellected);
  // Its rotation follows the curve's direction there.
  const float expected = path.GetRotationAtDistance(pin->DistanceOnCurve(), tweens::EndOfPathInstruction::Stop).eulerAngles().z;
  EXPECT_NEAR(std::fabs(engine::Mathf::DeltaAngle(pin->Rig()->rotation(), expected)), 0.0f, 3.0f);

  // A finger within 0.1 of its place: it goes there at once.
  const float near = pin->DistanceOnCurve() + 0.08f;
  Press(pin, path.GetPointAtDistance(near, tweens::EndOfPathInstruction::Stop), false);
  Frames(1);
  EXPECT_NEAR(pin->DistanceOnCurve(), near, 0.01f);

  // A finger beyond the last point: the pin ends at the last point and stays there.
  const Vector3 beyond = path.points().back() + Vector3(3.0f, 0.0f, 0.0f);
  ASSERT_TRUE(StepUntil([&] {
    Press(pin, beyond, false);
    return std::fabs(pin->DistanceOnCurve() - path.length()) < 1e-3f;
  }, 120));
  Press(pin, beyond, false);
  Frames(2);
  const Vector2 end(path.points().back().x, path.points().back().y);
  EXPECT_NEAR((pin->Rig()->position() - end).magnitude(), 0.0f, 1e-3f);

  // And before the first point: back to the first point.
  const Vector3 before0 = path.points().front() - Vector3(3.0f, 0.0f, 0.0f);
  ASSERT_TRUE(StepUntil([&] {
    Press(pin, before0, false);
    return pin->DistanceOnCurve() < 1e-3f;
  }, 120));

  Release(pin);
  EXPECT_FALSE(pin->IsMove());
  EXPECT_FALSE(pin->isSellected);
  EXPECT_EQ(PullReports(), 0);
}

TEST_F(MovingPinsTest, ACurveThatIsNotThreePointsPerSegmentFailsLoudly) {
  std::string logged;
  engine::Log::SetSink([&](engine::LogLevel level, const std::string& line) {
    if (level == engine::LogLevel::Error) logged += line;
  });
  auto* pin = Fixture("drag_three_points")->Instantiate()->GetComponent<PinDrag>();
  engine::Log::SetSink({});
  EXPECT_NE(logged.find("BrokenDrag"), std::string::npos) << logged;
  EXPECT_NE(logged.find("controlPoints"), std::string::npos) << logged;
  EXPECT_FALSE(pin->pathCreator.IsValid());
  // Touches on it do nothing harmful.
  Press(pin, Vector3(1.0f, 1.0f, 0.0f));
  Release(pin);
  engine::Log::Reset();
}

TEST_F(MovingPinsTest, ALiftCrossesItsRailInTheRailsWidthOverSpeedAndIgnoresTouchesOnTheWay) {
  GameData::IsClickPinMove(true);  // no first-time hand here
  auto* pin = Place("pin_move", Vector3(1.0f, 0.0f, 0.0f))->GetComponent<PinMove>();
  ASSERT_NE(pin, nullptr);
  Frames(1);
  const Vector3 top = pin->PointCurrent();
  EXPECT_NEAR(top.y, 1.5f - pin->offsetY, 1e-4f);
  // The rail is 0.5 wide and 3 long: at speed 10 a trip takes 0.05 s, whatever its length.
  pin->Move(Vector3());
  EXPECT_TRUE(pin->isBottom);
  const Vector3 bottom = pin->PointCurrent();
  pin->Move(Vector3());  // travelling: ignored
  EXPECT_TRUE(pin->isBottom);
  int frames = 0;
  ASSERT_TRUE(StepUntil([&] { return (++frames, !pin->IsMove()); }, 60));
  EXPECT_LE(frames, 5);
  Frames(1);
  EXPECT_NEAR((pin->parent->position() - Vector2(bottom.x, bottom.y)).magnitude(), 0.0f, 1e-3f);

  // A held finger sends it back and forth, one trip per completed move.
  int trips = 0;
  bool last = pin->isBottom;
  for (int i = 0; i < 60; ++i) {
    pin->Move(Vector3());
    if (pin->isBottom != last) ++trips, last = pin->isBottom;
    runtime.Frame(piecestest::kFrame);
  }
  EXPECT_GE(trips, 10);
  EXPECT_LE(trips, 30);
  EXPECT_EQ(PullReports(), 0);
}

TEST_F(MovingPinsTest, TheFirstLiftShowsAHandUntilAnyLiftIsTouched) {
  GameData::IsClickPinMove(false);
  auto* pin = Place("pin_move", Vector3())->GetComponent<PinMove>();
  Frames(1);
  ASSERT_TRUE(pin->hand);
  EXPECT_TRUE(pin->hand->activeInHierarchy());
  pin->Move(Vector3());
  EXPECT_TRUE(GameData::IsClickPinMove());
  EXPECT_FALSE(pin->hand->activeSelf());
  // A later lift shows none.
  auto* second = Place("pin_move", Vector3(3.0f, 0.0f, 0.0f))->GetComponent<PinMove>();
  Frames(1);
  EXPECT_FALSE(second->hand);
}

TEST_F(MovingPinsTest, ASpinPinTurnsOnItsOwnAndAPressReversesItOnce) {
  auto* pin = Place("pin_spin", Vector3())->GetComponent<SpinPin>();
  ASSERT_NE(pin, nullptr);
  int reversals = 0;
  pin->ActionChangeRotation += [&](SpinPin* p) {
    ++reversals;
    EXPECT_EQ(p, pin);
  };
  Frames(2);
  EXPECT_FALSE(pin->tap->activeSelf());
  const float a0 = pin->angle;
  Frames(30);
  EXPECT_NEAR(pin->angle - a0, pin->speed * 0.5f, 0.01f) << "speed is degrees per second";
  Frames(1);
  EXPECT_NEAR(std::fabs(engine::Mathf::DeltaAngle(pin->Rig()->rotation(), pin->angle)), 0.0f, pin->speed / 60.0f + 0.01f);

  // Held for a second: reversed once, the marker showing.
  for (int i = 0; i < 60; ++i) Press(pin, Vector3());
  EXPECT_EQ(reversals, 1);
  EXPECT_FALSE(pin->isRight);
  EXPECT_EQ(pin->diretion, -1);
  EXPECT_TRUE(pin->tap->activeSelf());
  const float a1 = pin->angle;
  Frames(30);
  EXPECT_LT(pin->angle, a1);
  Release(pin);
  EXPECT_FALSE(pin->tap->activeSelf());

  // A second press reverses it back.
  Press(pin, Vector3());
  Release(pin);
  EXPECT_EQ(reversals, 2);
  EXPECT_TRUE(pin->isRight);
  EXPECT_EQ(pin->diretion, 1);
  EXPECT_EQ(PullReports(), 0);
}

}  // namespace

namespace {

TEST_F(MovingPinsTest, EachKindCarriesItsTagAndALevelMayOverrideIt) {
  EXPECT_EQ(Place("pin_normal", Vector3())->GetComponent<Pin>()->Tpye(), EPinTpye::PIN_NORMAL);
  EXPECT_EQ(Place("pin_move", Vector3())->GetComponent<Pin>()->Tpye(), EPinTpye::PIN_MOVE);
  EXPECT_EQ(Place("pin_drag", Vector3())->GetComponent<Pin>()->Tpye(), EPinTpye::PIN_DRAG);
  EXPECT_EQ(Fixture("drag_small")->Instantiate()->GetComponent<Pin>()->Tpye(), EPinTpye::PIN_DRAG);
  // The tag's field shares its name with a component's type key: an override sets it.
  EXPECT_EQ(Fixture("drag_retagged")->Instantiate()->GetComponent<Pin>()->Tpye(), EPinTpye::PIN_NORMAL);
}

}  // namespace
