// The containers drawn by a skeleton, over the game's own templates: the toilet (its fire once, the
// ship balls it flushes, its one splash), the wooden door (the finished look only after its build,
// the flare of a wrong ball, the snow on losing), the heater's two lose animations and the build
// site's one building. Every animation name the templates give exists in their skeletons.
#include <algorithm>
#include <string>
#include <vector>

#include "ContainerTestSupport.h"
#include "pieces/ContainerBuild.h"
#include "pieces/ContainerDoorWooden.h"
#include "pieces/ContainerHeater2.h"
#include "pieces/ContainerToilet1.h"

using engine::SceneObject;
using engine::Vector3;
using Pellar_Tavlin::Common::EBallType;
using Pellar_Tavlin::Common::EContainerState;
using Pellar_Tavlin::Component::AnimatorComponent;

namespace {

// What breaks a container here: an object offering the mark, as a bomb does.
class Havoc : public engine::Behaviour, public IHavoc {};

// Every animation that starts on an animator's skeleton, in order.
struct StartedAnimations {
  // Filled only from the moment Listen is called, so an animation already playing by then is not
  // in the list.
  std::vector<std::string> names;

  // Subscribes to the Start event of the skeleton's animation state. The assertions here return
  // from this function alone: after a failure the calling test carries on with an empty list, and
  // its counts of 1 fail too.
  void Listen(AnimatorComponent* animator) {
    ASSERT_NE(animator, nullptr);
    skeleton::SkeletonAnimation* sa = animator->skeletonAnimation.get();
    ASSERT_NE(sa, nullptr);
    ASSERT_NE(sa->AnimationState(), nullptr);
    // Keyed by this recorder's address. An entry without an animation is skipped, since there is
    // no name to store.
    sa->AnimationState()->Start += skeleton::TrackEntry::Callback::Keyed(this, [this](skeleton::TrackEntry* e) {
      if (e && e->Animation()) names.push_back(e->Animation()->Name());
    });
  }
  // Compares whole names, case included, and gives 0 for an animation that never started.
  int Count(const std::string& name) const { return static_cast<int>(std::count(names.begin(), names.end(), name)); }
};

// The entry on track 0, or null when the animator, its skeleton, its state or the entry is
// missing. Tests that call Loop() on the result directly need something to be playing.
skeleton::TrackEntry* Current(AnimatorComponent* animator) {
  skeleton::SkeletonAnimation* sa = animator ? animator->skeletonAnimation.get() : nullptr;
  return sa && sa->AnimationState() ? sa->AnimationState()->GetCurrent(0) : nullptr;
}

// An empty string stands for nothing playing, so callers can compare names without checking for
// null first.
std::string CurrentName(AnimatorComponent* animator) {
  skeleton::TrackEntry* e = Current(animator);
  return e && e->Animation() ? e->Animation()->Name() : std::string();
}

// Adds nothing to the base fixture; it gives these tests their suite name and serves as the base
// of the wooden door's fixture.
class ContainerAnimatedTest : public piecestest::ContainerSceneTest {};

// ---- The toilet -------------------------------------------------------------------------------------

TEST_F(ContainerAnimatedTest, AFireBallAndABombInOneFrameBreakTheToiletOnceAndSetItAlightOnce) {
  auto* toilet = PlaceContainer<ContainerToilet1>("container_toilet");
  ASSERT_NE(toilet, nullptr);
  ASSERT_NE(toilet->animator.get(), nullptr) << "found among the model's children";
  EXPECT_EQ(CurrentName(toilet->animator.get()), toilet->water) << "the water ripples from the start";
  EXPECT_TRUE(Current(toilet->animator.get())->Loop());
  StartedAnimations started;
  // Listening begins after the water has started, so the list holds only what the fire and the
  // bomb set off.
  started.Listen(toilet->animator.get());
  Ball* fire = Loose(EBallType::BALL_FIRE);
  SceneObject* bomb = SceneObject::Create("Bomb");
  bomb->AddComponent<Havoc>();
  // No frame runs between these three calls, so the toilet has to remember the first break at
  // once; waiting for the next update would let the bomb and the second touch of fire count as
  // well.
  toilet->OnTriggerEnterBoxEvent(fire->gameObject());
  toilet->OnTriggerEnterBoxEvent(bomb);
  toilet->OnTriggerEnterBoxEvent(fire->gameObject());
  // Half a second at 60 frames a second, which gives a delayed second break or a restarted fire
  // time to show up.
  Frames(30);
  EXPECT_EQ(breaks, 1);
  EXPECT_EQ(toilet->state, EContainerState::CONTAINER_BREAK);
  // Both checks are needed: the count catches a fire that started again, the current name catches
  // a fire that another animation has replaced.
  EXPECT_EQ(started.Count(toilet->fire), 1);
  EXPECT_EQ(CurrentName(toilet->animator.get()), toilet->fire);
  // Once alight, a ball landing makes no splash.
  toilet->OnCollisionEnterBoxEvent(Loose(EBallType::BALL_BURSTING)->gameObject());
  EXPECT_EQ(started.Count(toilet->water1), 0);
}

TEST_F(ContainerAnimatedTest, WhatEntersTheToiletsBody) {
  struct Case {
    const char* name;
    EBallType type;
    // Checked twice per row: against the number of breaks and against the toilet's isAction flag.
    bool broken;
    // Compared with the ball's own active flag. Only the ship ball is switched off; the fire ball
    // stays visible even though it breaks the toilet.
    bool ballShown;
  };
  const Case cases[] = {
      {"a ship ball is flushed away", EBallType::BALL_SHIP, false, false},
      {"a bursting ball is left alone", EBallType::BALL_BURSTING, false, true},
      {"a rock is left alone", EBallType::BALL_ROCK, false, true},
      {"fire breaks it", EBallType::BALL_FIRE, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The counter belongs to the fixture and outlives each pass. Without the reset, a row added
    // after the fire one would start at 1 and fail.
    breaks = 0;
    auto* toilet = PlaceContainer<ContainerToilet1>("container_toilet", Vector3(0.0f, 6.0f, 0.0f));
    ASSERT_NE(toilet, nullptr);
    Ball* ball = Loose(c.type);
    toilet->OnTriggerEnterBoxEvent(ball->gameObject());
    Frames(20);
    EXPECT_EQ(breaks, c.broken ? 1 : 0);
    EXPECT_EQ(ball->gameObject()->activeSelf(), c.ballShown);
    EXPECT_EQ(toilet->isAction, c.broken);
    // Every row uses the same spot, so both objects go before the next pass. A flushed ball is
    // only inactive and still has to be destroyed.
    engine::DestroyImmediate(toilet->gameObject());
    engine::DestroyImmediate(ball->gameObject());
  }
}

TEST_F(ContainerAnimatedTest, TheToiletsWaterBurstsOnceThenSettles) {
  auto* toilet = PlaceContainer<ContainerToilet1>("container_toilet");
  ASSERT_NE(toilet, nullptr);
  toilet->Init(2, false);
  StartedAnimations started;
  started.Listen(toilet->animator.get());
  // A real ball dropped in: pulled to the centre, it falls on the bowl's floor and splashes.
  Ball* first = Loose(EBallType::BALL_BURSTING, "gc_ball_bursting", Vector3(0.0f, 1.6f, 0.0f));
  ASSERT_NE(first, nullptr);
  int completes = 0;
  first->ActionBallCompleted += engine::Action<Ball*>::Keyed(&completes, [&completes](Ball*) { ++completes; });
  // At most 240 frames, or 4 s, for the fall from a height of 1.6 to the splash. The distance to
  // the centre is then measured at the splash, not after the ball has come to rest.
  ASSERT_TRUE(StepUntil([&] { return started.Count(toilet->water1) > 0; }, 240));
  EXPECT_LT((first->transform()->position() - toilet->center->transform()->position()).magnitude(), 1.0f)
      << "the bowl keeps the ball";
  ASSERT_TRUE(StepUntil([&] { return completes > 0; }, 120));
  // A second ball: no second splash, no second sound.
  toilet->OnCollisionEnterBoxEvent(Loose(EBallType::BALL_BURSTING)->gameObject());
  // The contact of the second ball comes before this wait, so the count of water1 below also
  // covers any splash it might have caused on the way to idle.
  ASSERT_TRUE(StepUntil([&] { return CurrentName(toilet->animator.get()) == toilet->idle; }, 240));
  EXPECT_FALSE(Current(toilet->animator.get())->Loop());
  EXPECT_EQ(started.Count(toilet->water1), 1);
  // Kept in a local so that begin and end belong to the same container.
  const auto played = Played();
  EXPECT_EQ(std::count(played.begin(), played.end(), "soundBursting"), 1);
  EXPECT_EQ(toilet->count, 1);
  // After the splash, fire no longer breaks it.
  toilet->OnTriggerEnterBoxEvent(Loose(EBallType::BALL_FIRE)->gameObject());
  EXPECT_EQ(breaks, 0);
}

// ---- The wooden door ----------------------------------------------------------------------------------

class WoodenDoorTest : public ContainerAnimatedTest {
 protected:
  // Points at a component of an object placed in the scene; the fixture does not delete it.
  ContainerDoorWooden* door = nullptr;
  // GoogleTest skips the test body after a fatal failure in SetUp, so the tests use door, its
  // animator and both effects without checking them again. The base set-up goes first because
  // placing a container needs its scene.
  void SetUp() override {
    ContainerAnimatedTest::SetUp();
    door = PlaceContainer<ContainerDoorWooden>("container_doorwooden");
    ASSERT_NE(door, nullptr);
    ASSERT_NE(door->animator.get(), nullptr);
    ASSERT_NE(door->FxSnow.get(), nullptr);
    ASSERT_NE(door->FxFire.get(), nullptr);
    Frames(1);
  }
  // Looks at the object's own flag, not at its parents. A missing object also counts as not shown,
  // which is why SetUp asserts that FxSnow and FxFire exist: a false for them then means hidden.
  bool Shows(const engine::Ref<SceneObject>& o) const { return o && o->activeSelf(); }
};

TEST_F(WoodenDoorTest, TheFinishedDoorWaitsForTheEndOfTheBuild) {
  EXPECT_EQ(CurrentName(door->animator.get()), door->idle);
  EXPECT_TRUE(Current(door->animator.get())->Loop());
  StartedAnimations started;
  started.Listen(door->animator.get());
  int corrects = 0;
  door->ActionCorrect += engine::Action<>::Keyed(&corrects, [&corrects] { ++corrects; });
  door->OnCollisionEnterBoxEvent(Loose(EBallType::BALL_WOOD)->gameObject());
  door->OnCollisionEnterBoxEvent(Loose(EBallType::BALL_WOOD)->gameObject());
  EXPECT_EQ(started.Count(door->build), 1) << "the build starts once";
  Frames(30);  // half a second into the build the level is won
  // Winning in the middle of the build changes the state at once, but the look and ActionCorrect
  // wait for the build to end.
  door->Correct();
  EXPECT_EQ(door->state, EContainerState::CONTAINER_CORRECT);
  Frames(80);  // 1.83 s after the first plank
  EXPECT_TRUE(Shows(door->normal));
  EXPECT_FALSE(Shows(door->correct));
  EXPECT_EQ(corrects, 0);
  // Together with the check before it, this brackets the end of the build: not yet after 30 + 80 =
  // 110 frames (1.83 s), but no later than 140 frames (2.33 s) after the first plank.
  ASSERT_TRUE(StepUntil([&] { return corrects > 0; }, 30));
  EXPECT_TRUE(door->isEndAnimWin);
  EXPECT_TRUE(Shows(door->correct));
  EXPECT_FALSE(Shows(door->normal));
  EXPECT_FALSE(door->animator->gameObject()->activeSelf());
  EXPECT_FALSE(Shows(door->FxSnow));
  // Another second, in which the second plank or the earlier Correct call must not raise
  // ActionCorrect again.
  Frames(60);
  EXPECT_EQ(corrects, 1);
}

TEST_F(WoodenDoorTest, ADoorNoBallReachedKeepsItsWaitingLookOnWinning) {
  int corrects = 0;
  door->ActionCorrect += engine::Action<>::Keyed(&corrects, [&corrects] { ++corrects; });
  door->Correct();
  // 5 s, more than twice the 2.33 s allowed to a door under construction, so a late change of look
  // would be seen.
  Frames(300);
  EXPECT_EQ(door->state, EContainerState::CONTAINER_CORRECT);
  EXPECT_TRUE(Shows(door->normal));
  EXPECT_FALSE(Shows(door->correct));
  EXPECT_TRUE(door->animator->gameObject()->activeSelf());
  EXPECT_EQ(corrects, 0);
}

TEST_F(WoodenDoorTest, AWrongBallFlaresUpForTwoSecondsAndLosingLetsTheSnowIn) {
  door->OnCollisionEnterBoxEvent(Loose(EBallType::BALL_ROCK)->gameObject());
  EXPECT_FALSE(Shows(door->FxFire)) << "only the rejected kind burns";
  door->OnCollisionEnterBoxEvent(Loose(EBallType::BALL_FIRE)->gameObject());
  EXPECT_TRUE(Shows(door->FxFire));
  // A ball of the wrong kind must not start the build.
  EXPECT_FALSE(door->isStartAnimWin);
  Frames(114);  // 1.9 s
  EXPECT_TRUE(Shows(door->FxFire));
  // 114 + 12 = 126 frames, or 2.1 s, so the flare has to end between 1.9 s and 2.1 s after the
  // ball.
  Frames(12);
  EXPECT_FALSE(Shows(door->FxFire));

  int wrongs = 0;
  door->ActionWrong += engine::Action<>::Keyed(&wrongs, [&wrongs] { ++wrongs; });
  // No frame runs before the checks: the event, the swapped look and the snow all have to come
  // from this call itself.
  door->OnBallWrong();
  EXPECT_EQ(wrongs, 1);
  EXPECT_TRUE(Shows(door->wrong));
  EXPECT_FALSE(Shows(door->normal));
  EXPECT_FALSE(door->animator->gameObject()->activeSelf());
  EXPECT_TRUE(Shows(door->FxSnow));
}

TEST_F(WoodenDoorTest, FireInTheDoorwayBreaksItAtOnce) {
  // The way in matters: fire passed to OnCollisionEnterBoxEvent lights FxFire, while fire passed
  // to Scoring counts as a break within the call.
  door->Scoring(Loose(EBallType::BALL_FIRE));
  EXPECT_EQ(breaks, 1);
}

// ---- The heater and the build site --------------------------------------------------------------------

TEST_F(ContainerAnimatedTest, TheHeaterGoesOutOnceThenFreezesOverAndOver) {
  auto* heater = PlaceContainer<ContainerHeater2>("container_heater");
  ASSERT_NE(heater, nullptr);
  ASSERT_NE(heater->animator.get(), nullptr);
  Frames(1);
  StartedAnimations started;
  started.Listen(heater->animator.get());
  heater->OnBallWrong();
  EXPECT_TRUE(heater->wrong->activeSelf());
  EXPECT_EQ(CurrentName(heater->animator.get()), heater->animLose1);
  // The first animation must not loop, because the frozen one follows when it ends.
  EXPECT_FALSE(Current(heater->animator.get())->Loop());
  ASSERT_TRUE(StepUntil([&] { return CurrentName(heater->animator.get()) == heater->animLose2; }, 240));
  EXPECT_TRUE(Current(heater->animator.get())->Loop());
  Frames(400);  // several loops of the frost
  EXPECT_EQ(CurrentName(heater->animator.get()), heater->animLose2);
  EXPECT_EQ(started.Count(heater->animLose1), 1);
  // A looping animation repeats within one track entry and raises Start only once, so a count of 1
  // after 400 frames means the frost was never set anew.
  EXPECT_EQ(started.Count(heater->animLose2), 1);
}

TEST_F(ContainerAnimatedTest, TheBuildSiteBuildsOnceForItsOwnKindOfBall) {
  auto* site = PlaceContainer<ContainerBuild>("container_build");
  ASSERT_NE(site, nullptr);
  ASSERT_NE(site->animator.get(), nullptr);
  EXPECT_EQ(CurrentName(site->animator.get()), site->idle);
  EXPECT_FALSE(Current(site->animator.get())->Loop()) << "the bare plot shows once";
  StartedAnimations started;
  started.Listen(site->animator.get());
  // Coal is not this site's kind and must leave isBuilding false; the first rock then starts the
  // building, and a second one half a second later must not restart it.
  site->OnCollisionEnterBoxEvent(Loose(EBallType::BALL_COAL)->gameObject());
  EXPECT_FALSE(site->isBuilding);
  site->OnCollisionEnterBoxEvent(Loose(EBallType::BALL_ROCK)->gameObject());
  Frames(30);
  site->OnCollisionEnterBoxEvent(Loose(EBallType::BALL_ROCK)->gameObject());
  // 5 s, long enough to notice a return to idle or a second start.
  Frames(300);
  EXPECT_EQ(started.Count(site->animaton), 1);
  EXPECT_EQ(CurrentName(site->animator.get()), site->animaton) << "the house stays built";
}

// ---- The assets ---------------------------------------------------------------------------------------

TEST_F(ContainerAnimatedTest, EveryAnimationTheTemplatesNameIsInTheirSkeletons) {
  struct Case {
    const char* templateName;
    // Reads the names from the placed object, so the values set in the template are what gets
    // checked. The lambdas capture nothing and therefore convert to plain function pointers.
    std::vector<std::string> (*names)(Container*);
  };
  const Case cases[] = {
      {"container_toilet",
       [](Container* c) {
         // The cast is unchecked here and in the rows below, so each row's template must really
         // carry the class it is cast to.
         auto* t = static_cast<ContainerToilet1*>(c);
         return std::vector<std::string>{t->idle, t->fire, t->water, t->water1};
       }},
      {"container_doorwooden",
       [](Container* c) {
         auto* d = static_cast<ContainerDoorWooden*>(c);
         return std::vector<std::string>{d->idle, d->build};
       }},
      {"container_heater",
       [](Container* c) {
         auto* h = static_cast<ContainerHeater2*>(c);
         return std::vector<std::string>{h->animLose1, h->animLose2};
       }},
      {"container_build",
       [](Container* c) {
         auto* b = static_cast<ContainerBuild*>(c);
         return std::vector<std::string>{b->idle, b->animaton};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templateName);
    SceneObject* obj = InLevel(c.templateName, Vector3(0.0f, 0.0f, 0.0f));
    ASSERT_NE(obj, nullptr);
    auto* container = obj->GetComponent<Container>();
    ASSERT_NE(container, nullptr);
    auto* animator = obj->GetComponentInChildren<AnimatorComponent>(true);
    ASSERT_NE(animator, nullptr);
    skeleton::SkeletonAnimation* sa = animator->skeletonAnimation.get();
    ASSERT_NE(sa, nullptr);
    ASSERT_NE(sa->Skeleton(), nullptr);
    // EXPECT rather than ASSERT, so one run reports every missing name of a template, each printed
    // with the failure.
    for (const std::string& name : c.names(container))
      EXPECT_NE(sa->Skeleton()->Data().FindAnimation(name), nullptr) << name;
    engine::DestroyImmediate(obj);
  }
}

}  // namespace
