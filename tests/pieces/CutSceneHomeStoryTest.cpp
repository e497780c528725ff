// The home-story cut scenes tell their story in order: the key is in the lock when it clicks and the
// door opens after it; the mother has reached her crying daughter when she kneels to her; the two
// thieves come out of the house, laugh, and run out of the frame; each figure plays its part when
// its moment comes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/pieces/CutSceneSupport.h"

namespace piecestest {
namespace {

// Plays three home scenes through their Action state and checks where figures and props are as the
// clip moves on. Play must come first, since it sets the scene, the timeline and the clock that
// the other helpers use. The table of beats works with fixed seconds, while the key, mother and
// thief tests take their main moments from the clip's own events and step to times relative to
// them. Positions are judged against the edges of the view.
constexpr float kHalfWidth = 5.4f;  // half the visible width of the portrait view

class CutSceneHomeStoryTest : public CutSceneTest {
 protected:
  engine::SceneObject* scene = nullptr;
  engine::Animator* timeline = nullptr;
  float clock = 0.0f;

  // Starts the clock again with the clip. It does not remove a scene played before; a test that
  // plays several destroys the old one first.
  void Play(const char* templateName) {
    scene = PlaceScene(templateName);
    ASSERT_NE(scene, nullptr) << templateName;
    timeline = Show(scene, "Action");
    ASSERT_NE(timeline, nullptr);
    clock = 0.0f;
  }
  // Steps game time up to `at` seconds into the clip.
  void At(float at) {
    // A moment already reached steps nothing, so two beats at 1.0 s read the same frame and the
    // clock never runs back.
    if (at > clock) Seconds(at - clock);
    clock = std::max(clock, at);
  }
  // When the clip fires the named handler (-1 when it does not).
  float EventTime(const char* function) const {
    auto clip = timeline->FindClip("Action");
    if (!clip) return -1.0f;
    // The first event with the name wins. The -1 for a missing one fails the tests' checks that a
    // moment lies after 0.
    for (const engine::AnimationEvent& e : clip->events())
      if (e.functionName == function) return e.time;
    return -1.0f;
  }
  engine::SceneObject* Child(const char* path) const {
    engine::SceneObject* o = scene->Find(path);
    // Records a failure that names the path but still returns null, so the callers below guard
    // against it and the test goes on.
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  engine::Vector3 Where(const char* path) const {
    engine::SceneObject* o = Child(path);
    // The origin is a mere stand-by for a missing object, as Child has already failed the test.
    return o ? o->transform()->position() : engine::Vector3();
  }
  bool Shown(const char* path) const {
    engine::SceneObject* o = Child(path);
    return o && o->activeInHierarchy();
  }
};

// ---- Who plays what, and when ----------------------------------------------------------------------

struct Beat {
  // Rows of one scene must stand together, with times that do not fall: a change of name starts
  // the next scene from 0.
  const char* scene;
  float at;  // seconds into the clip
  const char* figure;
  const char* animation;
};

// In clip order per scene.
const Beat kBeats[] = {
    {"cut_scene_1", 1.0f, "Mother", "csa_home_arrive"},
    {"cut_scene_2", 1.0f, "Daughter", "csa_cry"},  {"cut_scene_2", 1.0f, "Mother", "csa_walk"},
    {"cut_scene_2", 4.3f, "Mother", "Cut_Sence"},  {"cut_scene_2", 4.3f, "Daughter", "csa_cry"},
    {"cut_scene_2", 7.3f, "Daughter", "Win4"},     {"cut_scene_2", 7.3f, "Mother", "Cut_Sence"},
    {"cut_scene_3", 4.0f, "Fat", "csa_sneak_laugh"}, {"cut_scene_3", 4.0f, "Thin", "csa_sneak_laugh"},
    {"cut_scene_3", 6.0f, "Fat", "Sence2"},        {"cut_scene_3", 6.0f, "Thin", "Sence2"},
};

TEST_F(CutSceneHomeStoryTest, EachFigurePlaysItsAnimationOnCue) {
  std::string current;
  for (const Beat& b : kBeats) {
    SCOPED_TRACE(std::string(b.scene) + " at " + std::to_string(b.at) + " s: " + b.figure);
    // The scene is played once for all its rows. At the first row of the next one the old scene is
    // destroyed, so that two never run side by side.
    if (current != b.scene) {
      if (scene) engine::DestroyImmediate(scene);
      current = b.scene;
      Play(b.scene);
    }
    At(b.at);
    EXPECT_EQ(Track0(Child(b.figure)), b.animation);
  }
  EXPECT_EQ(engine::Log::WarningCount(), 0);
}

// ---- The key -----------------------------------------------------------------------------------------

TEST_F(CutSceneHomeStoryTest, TheKeyClicksInTheLockAndThenTheDoorOpens) {
  Play("cut_scene_1");
  const float click = EventTime("PlaySoundKeyUnlock");
  ASSERT_GT(click, 0.0f);
  At(0.5f);
  // The camera sits at height 0 and sees 9.6 units upwards, so a larger y is out of view.
  EXPECT_GT(Where("Key").y, 9.6f) << "the key comes in from above the view";
  EXPECT_FALSE(Shown("Doorway"));
  EXPECT_FALSE(Shown("CaptionCanvas/Caption"));

  At(click);
  const engine::Vector3 key = Where("Key");
  const engine::Vector3 lock = Where("DoorClosed/Keyhole");
  // Key and keyhole are compared on each axis apart, at the very moment the click sounds.
  EXPECT_LT(std::abs(key.x - lock.x), 0.15f);
  EXPECT_LT(std::abs(key.y - lock.y), 0.15f);
  EXPECT_TRUE(Shown("DoorClosed")) << "the door is still shut when the key turns";
  EXPECT_LT(Where("Mother").x, lock.x - 1.5f) << "the mother waits beside the door";
  Shot("csa_key_in_lock");

  // One second after the click the closed door must have given way to the open one, with the
  // doorway, lights and caption showing.
  At(click + 1.0f);
  EXPECT_FALSE(Shown("DoorClosed"));
  EXPECT_TRUE(Shown("DoorOpen"));
  EXPECT_TRUE(Shown("Doorway"));
  EXPECT_TRUE(Shown("LitL"));
  EXPECT_TRUE(Shown("LitR"));
  EXPECT_TRUE(Shown("CaptionCanvas/Caption")) << "the caption tells what the open door means";
  Shot("csa_key_door_open");
}

// ---- The mother and her daughter ----------------------------------------------------------------------

TEST_F(CutSceneHomeStoryTest, TheMotherReachesHerDaughterBeforeSheKneelsToHer) {
  Play("cut_scene_2");
  const float help = EventTime("MotherHelp");
  const float happy = EventTime("DaughterHappy");
  ASSERT_GT(help, 0.0f);
  ASSERT_GT(happy, help) << "the daughter cheers up after her mother comforts her";
  // The meeting sound may come together with the kneeling but not after it; the small margin
  // allows for equal times.
  EXPECT_LT(EventTime("PlaySoundMotherMeetDaughter"), help + 0.01f);

  At(0.3f);
  // Left of -5.4 is outside the view, so the mother has not come in yet.
  EXPECT_LT(Where("Mother").x, -kHalfWidth) << "the daughter is alone at first";
  const float daughterX = Where("Daughter").x;

  At(help);
  const engine::Vector3 arrived = Where("Mother");
  // With the next check this puts her between 1 and 2 units to the left of her daughter.
  EXPECT_LT(daughterX - arrived.x, 2.0f) << "within reach";
  EXPECT_GT(daughterX - arrived.x, 1.0f) << "beside her, not on her";
  At(help + 1.0f);
  Shot("csa_mother_wipes_tears");
  At(help + 2.0f);
  // Compared with her place when she knelt, two seconds earlier, so any drift during the
  // comforting shows up.
  EXPECT_FLOAT_EQ(Where("Mother").x, arrived.x) << "she stays while she comforts her";
  Shot("csa_mother_hugs");
  auto* mother = Child("Mother")->GetComponent<skeleton::SkeletonAnimation>();
  ASSERT_TRUE(mother && mother->IsValid());
  const skeleton::Skin* worn = mother->Skeleton()->Skin();
  EXPECT_TRUE(worn && worn->Name() == "skin-current") << "the mother wears the player's outfit";
}

// ---- The thieves -----------------------------------------------------------------------------------------

TEST_F(CutSceneHomeStoryTest, TheThievesComeOutOfTheHouseLaughAndRunOutOfTheFrame) {
  Play("cut_scene_3");
  const float laugh = EventTime("PlaySoundTheifLaugh");
  const float run = EventTime("ThiefRun");
  ASSERT_GT(laugh, 0.0f);
  ASSERT_GT(run, laugh);
  // Read before the first step, as the fixed point from which the thieves' way out is measured.
  const float door = Where("Doorway").x;

  At(0.1f);
  // The view ends at -9.6 below, so -20 means that the thieves are kept well out of sight until
  // their entry.
  EXPECT_LT(Where("Thin").y, -20.0f) << "nobody outside before the door opens";
  EXPECT_LT(Where("Fat").y, -20.0f);
  At(1.0f);
  EXPECT_TRUE(Shown("DoorOpen"));
  EXPECT_LT(std::abs(Where("Fat").x - door), 0.3f) << "the fat one steps out of the door";

  At(laugh + 0.4f);
  Shot("csa_thieves_laugh");
  for (const char* thief : {"Fat", "Thin"}) {
    SCOPED_TRACE(thief);
    const engine::Vector3 p = Where(thief);
    EXPECT_GT(p.x, door) << "out in the street";
    // Leaves a unit to the edge: 5.4 - 1 = 4.4 on either side of the middle.
    EXPECT_LT(std::abs(p.x), kHalfWidth - 1.0f) << "in plain view while they laugh";
  }
  // Steps to the clip's last moment, when both must be past 6.4, a unit beyond the right edge.
  At(timeline->FindClip("Action")->length());
  for (const char* thief : {"Fat", "Thin"}) EXPECT_GT(Where(thief).x, kHalfWidth + 1.0f) << thief << " got away";
}

}  // namespace
}  // namespace piecestest
