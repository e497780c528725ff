// The family of the classic levels over the game's own templates: the husband's present sets and his
// one-shot outcomes, the dog that eats and trots off or is knocked out (which wins the level), and the
// daughter in the water who is saved by a life buoy. Each level here is assembled like a template:
// every object in place before anything wakes.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "ContainerTestSupport.h"
#include "data/AudioManager.h"
#include "flow/Gamemanager.h"
#include "flow/SpawnManager.h"
#include "pieces/Bomb.h"
#include "pieces/Container.h"
#include "pieces/DaughterOther.h"
#include "pieces/Dog.h"
#include "pieces/Husband.h"
#include "pieces/Target.h"
#include "platform/engine/physics/Rigidbody2D.h"

using engine::SceneObject;
using engine::Vector3;
using Pellar_Tavlin::Common::EBallType;
using Pellar_Tavlin::Common::EContainerState;
using Pellar_Tavlin::Common::EContainerType;
using Pellar_Tavlin::Common::EPlayerState;
using Pellar_Tavlin::Control::AudioManager;
using Pellar_Tavlin::Control::LevelMap;

namespace {

// Waits are counted in frames, with 60 to the second. A bound such as 3 * kSecond is the most a
// StepUntil may take, not a fixed delay.
constexpr int kSecond = 60;  // frames

// A level goes through three steps: NewLevel opens a lifecycle batch and an empty map, Add places
// templates under the root, and Wake closes the batch so that everything wakes together. Fields
// that the pieces read when waking, such as a container's type or a spawner's count, must be set
// before Wake. What is added after Wake comes alive on its own.
class FamilyTest : public piecestest::LevelSceneTest {
 protected:
  SceneObject* root = nullptr;
  LevelMap* map = nullptr;
  // Optional, so that it can be closed and opened again at will. It holds a value exactly while a
  // level is being assembled.
  std::optional<engine::Runtime::LifecycleBatch> batch;

  void SetUp() override {
    LevelSceneTest::SetUp();
    Pellar_Tavlin::Data::GameData::IsShowLevelTutorial(true);
    // The map reports through the manager; it loads no level itself here.
    SceneObject::Create("Gamemanager")->AddComponent<Pellar_Tavlin::Control::Gamemanager>()->enabled(false);
    // A test with one level can therefore call Add straight away. The table tests call NewLevel
    // again for each row, which drops this empty level first.
    NewLevel();
  }
  // A fresh, empty level in place of the last one.
  void NewLevel() {
    // An open batch is closed before its level is destroyed. On the first call there is neither
    // batch nor root, and both steps do nothing.
    batch.reset();
    if (root) engine::DestroyImmediate(root);
    // Sounds of the level just destroyed must not count for the next one, as the tests compare
    // whole lists of clips.
    engine::Audio::ClearRecorded();
    // Opened before the root exists, so that the map too waits for Wake and finds all the pieces
    // in place.
    batch.emplace();
    root = SceneObject::Create("Family");
    map = root->AddComponent<LevelMap>();
  }
  void TearDown() override {
    // A test that stops on a failed assertion before Wake still has its batch open. It is closed
    // here before the base class takes the scene down.
    batch.reset();
    LevelSceneTest::TearDown();
  }

  // A missing template is reported by name and gives null. Callers use the result directly, so the
  // name must be that of an existing template.
  SceneObject* Add(const std::string& name, Vector3 at) {
    auto t = GameTemplate(name);
    EXPECT_TRUE(t) << name;
    return t ? t->Instantiate(at, engine::Quaternion::identity(), root) : nullptr;
  }
  // Wakes the level: the map sets itself up over what was placed.
  void Wake() {
    // Closing the batch wakes the pieces, and the frame after it lets them run once before the
    // test looks at them.
    batch.reset();
    Frames(1);
  }

  // Reads what track 0 of the skeleton really plays, not what was asked for. With no animator,
  // skeleton or entry it returns an empty name and leaves loop untouched, so callers start loop at
  // the opposite of what they expect.
  static std::string Current(Pellar_Tavlin::Component::AnimatorComponent* a, bool* loop = nullptr) {
    skeleton::SkeletonAnimation* s = a ? a->skeletonAnimation.get() : nullptr;
    skeleton::AnimationState* st = s ? s->AnimationState() : nullptr;
    skeleton::TrackEntry* e = st ? st->GetCurrent(0) : nullptr;
    if (!e || !e->Animation()) return "";
    if (loop) *loop = e->Loop();
    return e->Animation()->Name();
  }
  // The clips played since the last clear on the sound channel, or on the effects channel.
  static std::vector<std::string> On(bool effects) {
    // Recorded clips are matched to a channel by the instance id of its audio source and keep the
    // order in which they were played. A channel without a source gives an empty list.
    AudioManager* audio = AudioManager::Instance();
    engine::AudioSource* source = effects ? audio->audioSoureFx.get() : audio->audioSoure.get();
    std::vector<std::string> clips;
    for (const auto& r : engine::Audio::Recorded())
      if (source && r.source == source->GetInstanceID()) clips.push_back(r.clip);
    return clips;
  }
};

// ---- The husband ---------------------------------------------------------------------------------------

struct SetCase {
  const char* name;
  // Only a CONTAINER_NORMAL changes the husband's set. The stove row holds a ring box and still
  // expects the plain names.
  EContainerType kind;
  EBallType ball;
  const char* idle;
  const char* lose;
  const char* win1;
  const char* win2;
  const char* idleSound;
  bool followsHand;
};

// Each row sets the container's type and ball before Wake, then checks the names the husband took
// over, the clip he plays, whether the pot follows him and his idle sound.
TEST_F(FamilyTest, TheHusbandsSetFollowsThePresentOfANormalContainer) {
  using B = EBallType;
  using K = EContainerType;
  // The last two rows are the counterexamples: a coin in the right kind of container, and a ring
  // box in the wrong kind. Both must leave "idle", "lose", "win1" and "win2" as they are.
  const SetCase cases[] = {
      {"teddy bear", K::CONTAINER_NORMAL, B::BALL_TEDDY_BEAR, "idle_toy", "lose_toy", "win1_toy", "win2_toy",
       "soundIdleToy", false},
      {"ring box", K::CONTAINER_NORMAL, B::BALL_RING_BOX, "idle_ring", "lose_ring", "win1_ring", "win2_ring",
       "soundIdleRing", true},
      {"rose", K::CONTAINER_NORMAL, B::BALL_ROSE, "idle_flower", "lose_flower", "win1_flower", "win2_flower",
       "soundIdleFlower", true},
      {"another type keeps the asset's set", K::CONTAINER_NORMAL, B::BALL_COIN, "idle", "lose", "win1", "win2",
       "soundIdleContainer", false},
      {"a ring box in another kind of container", K::CONTAINER_STOVE, B::BALL_RING_BOX, "idle", "lose", "win1",
       "win2", "soundIdleContainer", false},
  };
  for (const SetCase& c : cases) {
    SCOPED_TRACE(c.name);
    NewLevel();
    Container* pot = Add("container_normal", Vector3(2.0f, 0.0f, 0.0f))->GetComponent<Container>();
    pot->type = c.kind;
    pot->ballType = c.ball;
    Husband* man = Add("husband", Vector3(-2.0f, -1.0f, 0.0f))->GetComponent<Husband>();
    Wake();
    // The test never links the two; the link is made while the level wakes.
    EXPECT_EQ(man->container.get(), pot);
    EXPECT_EQ(man->idle, c.idle);
    EXPECT_EQ(man->lose, c.lose);
    EXPECT_EQ(man->win1, c.win1);
    EXPECT_EQ(man->win2, c.win2);
    EXPECT_EQ(man->state, EPlayerState::PLAYER_IDLE);
    bool loop = false;
    // The last poll, the one that finds the clip, also fills loop, so the next check reads the
    // flag of that same clip.
    EXPECT_TRUE(StepUntil([&] { return Current(man->animator.get(), &loop) == c.idle; }, 5));
    EXPECT_TRUE(loop);
    // For the ring and the rose the container follows the husband's Pot(); for the other rows it
    // must follow nothing.
    EXPECT_EQ(pot->objFollow.get(), c.followsHand ? man->Pot() : nullptr);
    Frames(2);
    if (c.followsHand) {
      EXPECT_NEAR((pot->model->transform()->position() - man->Pot()->transform()->position()).magnitude(), 0.0f, 1e-4f);
    }
    // Whatever sounded while waking is dropped, so the list below holds only what PlaySoundIdle
    // plays.
    engine::Audio::ClearRecorded();
    man->PlaySoundIdle();
    EXPECT_EQ(On(false), std::vector<std::string>{c.idleSound});
  }
}

// UpdateAnimEditor runs here while the batch is still open, so the set has to be chosen and posed
// before the level wakes. The pose is therefore read from skePlayer.
TEST_F(FamilyTest, TheLevelPreviewPosesTheSetsIdleOnce) {
  Container* pot = Add("container_normal", Vector3(2.0f, 0.0f, 0.0f))->GetComponent<Container>();
  pot->ballType = EBallType::BALL_TEDDY_BEAR;
  Husband* man = Add("husband", Vector3(-2.0f, -1.0f, 0.0f))->GetComponent<Husband>();
  man->UpdateAnimEditor(map);
  EXPECT_EQ(man->idle, "idle_toy");
  ASSERT_TRUE(man->skePlayer);
  skeleton::TrackEntry* e = man->skePlayer->AnimationState()->GetCurrent(0);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Animation()->Name(), "idle_toy");
  // The preview plays the idle once, whereas in play the same clip loops.
  EXPECT_FALSE(e->Loop());
  Wake();
}

TEST_F(FamilyTest, TheHusbandWinsWithHisSetAndItsSoundAQuarterSecondLater) {
  Container* pot = Add("container_normal", Vector3(2.0f, 0.0f, 0.0f))->GetComponent<Container>();
  pot->ballType = EBallType::BALL_RING_BOX;
  Husband* man = Add("husband", Vector3(-2.0f, -1.0f, 0.0f))->GetComponent<Husband>();
  Wake();
  engine::Audio::ClearRecorded();
  man->Win();
  EXPECT_EQ(man->state, EPlayerState::PLAYER_VICTORY);
  EXPECT_EQ(Current(man->animator.get()), "win1_ring");
  // 60 / 4 - 2 is 13 frames, still silent; the 4 frames after it make 17. The sound must fall
  // between the two, around frame 15.
  Frames(kSecond / 4 - 2);
  EXPECT_TRUE(On(false).empty());
  Frames(4);
  EXPECT_EQ(On(false), std::vector<std::string>{"soundWinRing"});
  bool loop = false;
  // "win1_ring" has to run out before the looping "win2_ring" follows, hence the long bound.
  ASSERT_TRUE(StepUntil([&] { return Current(man->animator.get(), &loop) == "win2_ring"; }, 3 * kSecond));
  EXPECT_TRUE(loop);
  // Won is final: neither idling nor a second win changes anything.
  man->Idle();
  man->Win();
  EXPECT_EQ(Current(man->animator.get()), "win2_ring");
  // A full second is longer than the sound's quarter-second delay, so a second win would have been
  // heard by now.
  Frames(kSecond);
  EXPECT_EQ(On(false), std::vector<std::string>{"soundWinRing"});
}

struct LoseCase {
  const char* name;
  // Which call ends the husband. Lose and LoseLooping differ only in the flag passed to Lose.
  enum { Lose, LoseLooping, LoseBomb, LoseFire } how;
  const char* anim;
  bool loop;
  // The exact clips expected on the sound channel; an empty list means silence.
  std::vector<std::string> sounds;
};

TEST_F(FamilyTest, TheHusbandLosesOnceAndAWinAfterItDoesNothing) {
  const LoseCase cases[] = {
      {"lost, not looping", LoseCase::Lose, "lose_toy", false, {"soundLoseToy"}},
      {"lost, looping", LoseCase::LoseLooping, "lose_toy", true, {"soundLoseToy"}},
      {"a bomb: the fire look, silent", LoseCase::LoseBomb, "lose_fire", false, {}},
      {"fire: the fire look with his lose sound", LoseCase::LoseFire, "lose_fire", false, {"soundLoseToy"}},
  };
  for (const LoseCase& c : cases) {
    SCOPED_TRACE(c.name);
    NewLevel();
    Container* pot = Add("container_normal", Vector3(2.0f, 0.0f, 0.0f))->GetComponent<Container>();
    pot->ballType = EBallType::BALL_TEDDY_BEAR;
    Husband* man = Add("husband", Vector3(-2.0f, -1.0f, 0.0f))->GetComponent<Husband>();
    Wake();
    engine::Audio::ClearRecorded();
    Bomb* bomb = SceneObject::Create("Bomb", root)->AddComponent<Bomb>();
    switch (c.how) {
      case LoseCase::Lose: man->Lose(nullptr, false); break;
      case LoseCase::LoseLooping: man->Lose(nullptr, true); break;
      // The flag asks for a loop, yet the row expects none: with a bomb the fire look plays once
      // whatever the flag says.
      case LoseCase::LoseBomb: man->Lose(bomb, true); break;
      case LoseCase::LoseFire: man->LoseFire(); break;
    }
    EXPECT_EQ(man->state, EPlayerState::PLAYER_DIE);
    // Starts as the wrong answer, so a read that finds no clip cannot pass.
    bool loop = !c.loop;
    EXPECT_EQ(Current(man->animator.get(), &loop), c.anim);
    EXPECT_EQ(loop, c.loop);
    // Dead is final: another loss, a win or an idle shows and sounds nothing more.
    man->Lose(nullptr, true);
    man->Win();
    man->Idle();
    // Gives delayed sounds time to appear before the list is compared, so it covers the first loss
    // and all the calls after it.
    Frames(kSecond);
    EXPECT_EQ(man->state, EPlayerState::PLAYER_DIE);
    EXPECT_EQ(Current(man->animator.get()), c.anim);
    EXPECT_EQ(On(false), c.sounds);
  }
}

// ---- The dog -------------------------------------------------------------------------------------------

TEST_F(FamilyTest, TheDogEatsThenTrotsTenUnitsOffInTenOverItsSpeedSeconds) {
  // The distance is fixed at 10 units, so the speed sets the time: 10 / 5 * 60 is 120 frames, and
  // 10 / 10 * 60 is 60.
  for (const float speed : {5.0f, 10.0f}) {
    SCOPED_TRACE(speed);
    NewLevel();
    Dog* dog = Add("dog", Vector3(1.0f, -2.0f, 0.0f))->GetComponent<Dog>();
    dog->speed = speed;
    Wake();
    EXPECT_EQ(Current(dog->animator.get()), "idle");
    const Vector3 from = dog->transform()->position();
    int picked = 0;
    int took = 0;
    // The callback marks the end of the meal; the trot is timed from there.
    dog->Win([&] { ++picked; });
    EXPECT_EQ(Current(dog->animator.get()), "win1");
    // It eats on the spot.
    ASSERT_TRUE(StepUntil([&] { return picked > 0; }, 3 * kSecond));
    EXPECT_EQ(picked, 1);
    // A negative x scale mirrors the dog for its walk towards positive x.
    EXPECT_LT(dog->transform()->localScale().x, 0.0f);
    bool loop = false;
    EXPECT_EQ(Current(dog->animator.get(), &loop), "walk");
    EXPECT_TRUE(loop);
    EXPECT_LT(std::abs(dog->transform()->position().x - from.x), 0.5f);
    const int expected = static_cast<int>(10.0f / speed * kSecond);
    // Stops a thousandth short of 10 units to allow for rounding. The cap of twice the expected
    // frames keeps a dog that never arrives from hanging the test.
    while (dog->transform()->position().x - from.x < 10.0f - 1e-3f && took < 2 * expected) {
      Frames(1);
      ++took;
    }
    // Counted from the frame it finished eating: a frame or two either way.
    EXPECT_NEAR(took, expected, 3);
    // Ten more frames show that it stops at 10 units and does not run on.
    Frames(10);
    EXPECT_NEAR(dog->transform()->position().x - from.x, 10.0f, 1e-3f);
    EXPECT_NEAR(dog->transform()->position().y, from.y, 1e-4f);
    EXPECT_FALSE(dog->isDie);
  }
}

struct DogHitCase {
  const char* name;
  const char* dropped;   // template dropped onto the dog
  // Null keeps the template's own layer.
  const char* layer;     // its layer, when changed
  bool knockedOut;
};

// The food lies at x 20, far from the bowl at x -2.5, so it cannot account for the win. The coin
// row shows that being hit is not enough in itself.
TEST_F(FamilyTest, ARockOrAStoneKnocksTheDogOutOnceAndThatWinsTheLevel) {
  const DogHitCase cases[] = {
      {"a rock ball", "ball_rock", nullptr, true},
      {"a lump on the stone layer", "ball_coal", "Stone", true},
      {"a coin", "ball_coin", nullptr, false},
  };
  for (const DogHitCase& c : cases) {
    SCOPED_TRACE(c.name);
    NewLevel();
    Container* bowl = Add("ge_container_bowl", Vector3(-2.5f, -3.0f, 0.0f))->GetComponent<Container>();
    SceneObject* food = SceneObject::Create("Food", root);
    auto* spawn = food->AddComponent<SpawnManager>();
    spawn->type = EBallType::BALL_FOOD;
    spawn->count = 1;
    GameTemplate("ge_dog_food")->Instantiate(Vector3(20.0f, 0.0f, 0.0f), engine::Quaternion::identity(), food);
    Dog* dog = Add("dog", Vector3(0.5f, -3.0f, 0.0f))->GetComponent<Dog>();
    int deaths = 0;
    dog->ActionDie += [&] { ++deaths; };
    Wake();
    // Two of them, one after the other, onto its back.
    for (int i = 0; i < 2; ++i) {
      // The level is already awake, so each piece is live at once. They start at heights -0.8 and
      // 0.1, both above the dog at -3.
      SceneObject* hit = Add(c.dropped, Vector3(0.4f, -0.8f + 0.9f * i, 0.0f));
      if (c.layer) hit->layer(engine::LayerMask::NameToLayer(c.layer));
      // Ends early on a knockout. For the coin both waits run their full second, which gives a
      // wrong knockout time to show.
      StepUntil([&] { return deaths > 0; }, kSecond);
    }
    EXPECT_EQ(deaths, c.knockedOut ? 1 : 0);
    EXPECT_EQ(dog->isDie, c.knockedOut);
    // The knockout must reach both the map and the bowl, although no food ever got there.
    EXPECT_EQ(map->isCheckWin, c.knockedOut);
    EXPECT_EQ(bowl->state == EContainerState::CONTAINER_CORRECT, c.knockedOut);
    if (c.knockedOut) {
      EXPECT_EQ(Current(dog->animator.get()), "lose");
    }
  }
}

TEST_F(FamilyTest, DogFoodInTheBowlFeedsTheDogAndWinsOnceItHasEaten) {
  Container* bowl = Add("ge_container_bowl", Vector3(-2.0f, -3.0f, 0.0f))->GetComponent<Container>();
  SceneObject* group = SceneObject::Create("Food", root);
  auto* spawn = group->AddComponent<SpawnManager>();
  spawn->type = EBallType::BALL_FOOD;
  spawn->count = 1;
  // The bone starts two units straight above the bowl and falls in once the level wakes.
  SceneObject* bone =
      GameTemplate("ge_dog_food")->Instantiate(Vector3(-2.0f, -1.0f, 0.0f), engine::Quaternion::identity(), group);
  Dog* dog = Add("dog", Vector3(0.5f, -3.0f, 0.0f))->GetComponent<Dog>();
  Wake();
  // The dog starts eating while the level is still open; the win comes only after the meal, when
  // it is already walking.
  ASSERT_TRUE(StepUntil([&] { return Current(dog->animator.get()) == "win1"; }, 3 * kSecond));
  EXPECT_FALSE(map->isCheckWin);
  ASSERT_TRUE(StepUntil([&] { return map->isCheckWin; }, 3 * kSecond));
  EXPECT_FALSE(bone->activeSelf());
  EXPECT_EQ(bowl->state, EContainerState::CONTAINER_CORRECT);
  EXPECT_EQ(Current(dog->animator.get()), "walk");
  EXPECT_FALSE(dog->isDie);
}

// ---- The daughter in the water ---------------------------------------------------------------------------

TEST_F(FamilyTest, TheDaughterIsUnderWaterUntilTheLifeBuoyReachesHer) {
  Add("ge_container_pool", Vector3(0.0f, -3.0f, 0.0f));
  DaughterOther* girl = Add("daughter_other", Vector3(0.0f, -3.8f, 0.0f))->GetComponent<DaughterOther>();
  SceneObject* buoy = Add("ge_life_buoy", Vector3(-0.8f, 0.5f, 0.0f));
  buoy->GetComponent<engine::Rigidbody2D>()->simulated = false;  // held until the test lets it fall
  Wake();
  bool loop = false;
  EXPECT_EQ(Current(girl->animator.get(), &loop), "under_water");
  EXPECT_TRUE(loop);
  EXPECT_EQ(Current(girl->waveAnimator.get()), "under_water");
  EXPECT_FALSE(girl->phao->activeSelf());
  EXPECT_TRUE(girl->fx->activeSelf());
  // The whole list can be compared because NewLevel cleared the records before the level was
  // built.
  EXPECT_EQ(On(false), std::vector<std::string>{"daughterUnderWater"});
  // With the buoy held, a full second passes without a win, so the later win is owed to the buoy.
  Frames(kSecond);
  EXPECT_FALSE(map->isCheckWin);

  engine::Audio::ClearRecorded();
  buoy->GetComponent<engine::Rigidbody2D>()->simulated = true;
  ASSERT_TRUE(StepUntil([&] { return map->isCheckWin; }, 5 * kSecond));
  // The falling buoy is put away and the girl's own phao is switched on instead, while her fx goes
  // off.
  EXPECT_FALSE(buoy->activeSelf());
  EXPECT_TRUE(girl->phao->activeSelf());
  EXPECT_FALSE(girl->fx->activeSelf());
  EXPECT_EQ(Current(girl->animator.get(), &loop), "win_water");
  EXPECT_TRUE(loop);
  EXPECT_EQ(Current(girl->waveAnimator.get()), "win_water");
  // Her cheer is an effect (the container's win sound follows it there); nothing on the sound channel.
  ASSERT_FALSE(On(true).empty());
  // Only the first effect is checked, because the container's win sound comes after it on the same
  // channel.
  EXPECT_EQ(On(true).front(), "daughterSaved");
  EXPECT_TRUE(On(false).empty());
}

}  // namespace
