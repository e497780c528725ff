// The travel scenes tell their story through their timelines: the plane takes off, climbs above the
// clouds while the daughter waves, and comes down towards the new home; the car drives the country road
// and stops at the garden home.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/media/Audio.h"
#include "tests/pieces/CutSceneSupport.h"

namespace piecestest {
namespace {

// Plays a travel scene on game time and looks at chosen moments: where the parts stand, how far an
// arm has turned, which sounds have been played. The lookups go through the scene member, so a
// test sets it before calling them. Times are given from the showing, and the clock member turns
// them into steps.
class CutSceneTravelStoryTest : public CutSceneTest {
 protected:
  engine::SceneObject* scene = nullptr;
  // Seconds of the story already stepped. It must go back to 0 when the scene is shown again.
  float clock = 0.0f;

  engine::SceneObject* Part(const std::string& path) {
    engine::Transform* t = scene->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  }
  engine::Vector3 Where(const std::string& path) {
    engine::SceneObject* o = Part(path);
    // A missing part is placed far outside the screen, so it does not pass for one in sight.
    return o ? o->transform()->position() : engine::Vector3(1e6f, 1e6f, 0.0f);
  }
  // Steps the story to `at` seconds after it was shown, writing a picture of that moment.
  void At(float at, const char* shot) {
    // Only the difference is stepped: At(3.0) after At(0.8) runs 2.2 s. Times within one showing
    // must therefore not go backwards.
    Seconds(at - clock);
    clock = at;
    Shot(shot);
  }
  static bool Played(const std::string& clip) {
    const auto& all = engine::Audio::Recorded();
    // Looks at plays from any source since the last ClearRecorded, so it tells whether a clip was
    // played, not when or how often.
    return std::any_of(all.begin(), all.end(), [&](const engine::AudioPlayRecord& r) { return r.clip == clip; });
  }
  static skeleton::SkeletonAnimation* Figure(engine::SceneObject* o) {
    return o ? o->GetComponent<skeleton::SkeletonAnimation>() : nullptr;
  }
  // The rotation a figure's bone has this frame, relative to its setup pose.
  static float BoneTurn(engine::SceneObject* o, const char* bone) {
    skeleton::SkeletonAnimation* f = Figure(o);
    skeleton::Bone* b = f && f->IsValid() ? f->Skeleton()->FindBone(bone) : nullptr;
    // The setup rotation is taken off, so 0 means the arm is at rest. A missing figure or bone
    // also gives 0, which fails the checks for a wide turn.
    return b ? b->Rotation() - b->Data().rotation : 0.0f;
  }
  // Tests a single point against a box 10.8 wide and 19.2 high around the world's origin. A part's
  // origin counts, not its outline, and a point right on the edge is outside.
  static bool OnScreen(const engine::Vector3& p) { return std::abs(p.x) < 5.4f && std::abs(p.y) < 9.6f; }
};

// A keyed object that is not in the scene is silently left out of the story.
TEST_F(CutSceneTravelStoryTest, EveryKeyedObjectIsInItsScene) {
  const struct {
    const char* templateName;
    const char* state;
  } kScenes[] = {{"cut_scene_5", "Travel_Plane"}, {"cut_scene_travel_car", "Travel_Car"}};
  for (const auto& c : kScenes) {
    SCOPED_TRACE(c.templateName);
    scene = PlaceScene(c.templateName);
    ASSERT_NE(scene, nullptr);
    engine::Animator* timeline = Show(scene, c.state);
    ASSERT_NE(timeline, nullptr);
    // The clip is looked up by the state's name, so both must be called the same in the timeline.
    const auto clip = timeline->FindClip(c.state);
    ASSERT_NE(clip, nullptr);
    // With no tracks the loop below would check nothing and pass.
    EXPECT_FALSE(clip->tracks().empty());
    for (const engine::AnimationTrack& track : clip->tracks())
      EXPECT_NE(Part(track.path), nullptr) << "keyed object '" << track.path << "' is missing";
    engine::DestroyImmediate(scene);
  }
}

TEST_F(CutSceneTravelStoryTest, ThePlaneTakesOffFliesAboveTheCloudsAndComesDownToTheNewHome) {
  scene = PlaceScene("cut_scene_5");
  ASSERT_NE(scene, nullptr);
  // Cleared before the showing, so the later checks for a sound speak of this trip alone.
  engine::Audio::ClearRecorded();
  ASSERT_NE(Show(scene, "Travel_Plane"), nullptr);
  engine::SceneObject* mother = Part("Plane/Mother");
  engine::SceneObject* daughter = Part("Plane/Daughter");
  ASSERT_NE(Figure(mother), nullptr);
  ASSERT_NE(Figure(daughter), nullptr);

  At(0.8f, "csd_plane_runway");
  // Both sit at the windows in the player's outfits.
  for (engine::SceneObject* f : {mother, daughter}) {
    // The skin can only be read from a valid skeleton, so the test stops here instead of going on
    // to a null one.
    ASSERT_TRUE(Figure(f)->IsValid());
    ASSERT_NE(Figure(f)->Skeleton()->Skin(), nullptr);
    EXPECT_EQ(Figure(f)->Skeleton()->Skin()->Name(), "skin-current");
  }
  // The height on the runway is the baseline for the climb. Later heights are compared with it,
  // not with fixed positions, so the layout may move as a whole.
  const float ground = Where("Plane").y;
  EXPECT_TRUE(Part("Plane/Gear")->activeSelf()) << "the plane stands on its wheels";
  EXPECT_FALSE(Played("csd_plane")) << "the engines roar at take-off, not before";

  At(3.0f, "csd_plane_clouds");
  EXPECT_TRUE(Played("csd_plane"));
  EXPECT_GT(Where("Plane").y, ground + 1.0f) << "the plane has left the runway";

  At(5.7f, "csd_plane_wave");
  EXPECT_FALSE(Part("Plane/Gear")->activeSelf()) << "the wheels are in once airborne";
  EXPECT_FALSE(Part("Airport")->activeSelf()) << "the airport is far below";
  EXPECT_GT(Where("Plane").y, ground + 2.0f);
  EXPECT_TRUE(Played("csd_daughter_happy"));
  // The arms turn in opposite directions, so a raised right arm reads above 100 and a raised left
  // one below -100.
  EXPECT_GT(BoneTurn(daughter, "armR"), 100.0f) << "she waves as she cheers";
  EXPECT_LT(BoneTurn(daughter, "armL"), -100.0f);
  // Out of sight now, so finding the house on screen at 9.0 s shows that it came into view and was
  // not there all along.
  EXPECT_FALSE(OnScreen(Where("NewHome/House")));

  // Only writes a picture, with no check of its own.
  At(7.6f, "csd_plane_descent");
  At(8.2f, "csd_plane_greet");
  EXPECT_GT(BoneTurn(mother, "armR"), 100.0f) << "the mother greets the new home";
  At(9.0f, "csd_plane_home");
  EXPECT_TRUE(OnScreen(Where("NewHome/House"))) << "the new home is in sight at the end";
}

// The plane scene serves more than one move: shown again, its figures act in step with it once more.
TEST_F(CutSceneTravelStoryTest, TheNextTripByPlaneWavesAgain) {
  scene = PlaceScene("cut_scene_5");
  ASSERT_NE(scene, nullptr);
  ASSERT_NE(Show(scene, "Travel_Plane"), nullptr);
  engine::SceneObject* mother = Part("Plane/Mother");
  engine::SceneObject* daughter = Part("Plane/Daughter");
  // Runs the first trip to its end, past the mother's greeting at 8.2 s, so her raised arm is the
  // pose that could be carried over.
  At(9.0f, "csd_plane_first_trip_end");
  scene->SetActive(false);
  Seconds(1.0f);

  ASSERT_NE(Show(scene, "Travel_Plane"), nullptr);
  // The clock still stands at 9.0. Without the reset At(1.0) would ask for a step of -8 s.
  clock = 0.0f;
  At(1.0f, "csd_plane_second_trip_start");
  // Either direction counts. The limit of 30 lies far below the 100 that marks a greeting, which
  // leaves room for small movements while seated.
  EXPECT_LT(std::abs(BoneTurn(mother, "armR")), 30.0f) << "seated again, not still greeting";
  At(5.7f, "csd_plane_second_trip_wave");
  EXPECT_GT(BoneTurn(daughter, "armR"), 100.0f);
  EXPECT_LT(BoneTurn(daughter, "armL"), -100.0f);
}

TEST_F(CutSceneTravelStoryTest, TheCarDrivesTheCountryRoadAndStopsAtTheGardenHome) {
  scene = PlaceScene("cut_scene_travel_car");
  ASSERT_NE(scene, nullptr);
  ASSERT_NE(Show(scene, "Travel_Car"), nullptr);
  auto wheel = [&] { return Part("Car/WheelFront")->transform()->localEulerAngles().z; };
  // Measured from the car, so it does not matter whether the car moves or the road runs past it.
  // The value shrinks as the house comes nearer and is positive while it lies to the right.
  auto house = [&] { return Where("Roadside/House").x - Where("Car").x; };

  At(1.0f, "csd_car_road");
  const float wheel1 = wheel(), house1 = house();
  At(2.0f, "csd_car_sign");
  EXPECT_NE(wheel(), wheel1) << "the wheels turn while the car drives";
  EXPECT_LT(house(), house1) << "the road runs towards the house";
  EXPECT_TRUE(OnScreen(Where("Roadside/Sign"))) << "a sign points the way";

  At(7.2f, "csd_car_arrive");
  // Taken once the car should have stopped. The values 0.6 s later must equal them, so any
  // remaining roll of the wheel or the road fails.
  const float wheelStopped = wheel(), houseStopped = house();
  EXPECT_TRUE(OnScreen(Where("Roadside/House")));
  // The house must end up 2 to 5 units to the right of the car: neither driven into nor passed,
  // and not left far ahead.
  EXPECT_GT(houseStopped, 2.0f) << "the car stops just before the house";
  EXPECT_LT(houseStopped, 5.0f);
  At(7.8f, "csd_car_home");
  EXPECT_FLOAT_EQ(wheel(), wheelStopped) << "the car stands still at the house";
  EXPECT_FLOAT_EQ(house(), houseStopped);
  EXPECT_GT(BoneTurn(Part("Car/Body/Daughter"), "armR"), 100.0f) << "the daughter cheers on arrival";
}

}  // namespace
}  // namespace piecestest
