// The hero of the hero levels over its own templates: which thing it walks to and how long it takes,
// the one blow a broom gives, what crushes it from above, the jump markers, the coin pile and the key
// it picks up, the death family and the pet that follows its moods. The things it meets are plain
// stand-ins on the right layers, so that what is asserted is what the hero does.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ContainerTestSupport.h"
#include "core/Catalogue.h"
#include "data/AudioManager.h"
#include "flow/Gamemanager.h"
#include "flow/SpawnManager.h"
#include "home/PetCollection.h"
#include "live/ETaskType.h"
#include "pieces/Ball.h"
#include "pieces/Broom.h"
#include "pieces/Chest.h"
#include "pieces/DaughterController.h"
#include "pieces/Element.h"
#include "pieces/FoodElement.h"
#include "pieces/IEnemy.h"
#include "pieces/Key.h"
#include "pieces/PetController.h"
#include "pieces/PlayerController2.h"
#include "pieces/PlayerHusband.h"
#include "pieces/Spider.h"
#include "pieces/Trap.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using Pellar_Tavlin::Common::EEnemyState;
using Pellar_Tavlin::Common::EEnemyType;
using Pellar_Tavlin::Common::EPeopleType;
using Pellar_Tavlin::Common::EPlayerState;
using Pellar_Tavlin::Control::AudioManager;
using Pellar_Tavlin::Control::EGameState;
using Pellar_Tavlin::Control::Gamemanager;
using Pellar_Tavlin::Data::GameData;

namespace {

// Times in these tests are counts of stepped frames: a quarter second is kSecond / 4 = 15, and a
// limit such as 5 * kSecond allows 300 frames before the wait gives up.
constexpr int kSecond = 60;  // frames

// An enemy that falls to one blow and remembers when and how hard it was hit.
class Foe : public engine::Behaviour,
            public Pellar_Tavlin::Interface::IObjectChecker,
            public Pellar_Tavlin::Interface::IEnemy {
 public:
  EEnemyState state = EEnemyState::ENEMY_IDLE;
  bool completed = false;
  engine::Action<> completedAction;
  std::vector<float> hits;
  // Borrowed pointer to the fixture's frame counter. While it is null, blows still go into hits
  // but hitFrames stays empty, so set it before the first blow if a test reads hitFrames.front().
  int* clock = nullptr;
  std::vector<int> hitFrames;

  bool CanMove() override { return true; }
  Vector3 Position() override { return transform()->position(); }
  bool IsCompleted() override { return completed; }
  void IsCompleted(bool value) override { completed = value; }
  engine::Action<>& ActionCompleted() override { return completedAction; }
  EEnemyState State() override { return state; }
  EEnemyType Type() override { return EEnemyType::NORMAL; }
  float RangeSafe() override { return 1.0f; }
  // Goes through TakeDame, so a death by this route also leaves an entry of 1.0 in hits.
  void DieNormal() override { TakeDame(1.0f); }
  // Any amount kills, and a further blow on the dead is still recorded. That lets a test compare
  // the whole of hits with a one-element list and so prove there was a single blow of the right
  // strength.
  void TakeDame(float dame) override {
    hits.push_back(dame);
    if (clock) hitFrames.push_back(*clock);
    state = EEnemyState::ENEMY_DIE;
    completed = true;
    // The dead leave the layers anyone looks at.
    gameObject()->layer(engine::LayerMask::NameToLayer("Die"));
  }
};

// Shared stage for the hero tests. Step and Until advance the scene and the frame counter
// together; calling Frames directly would leave the counter behind and spoil every duration worked
// out from it.
class HeroTest : public piecestest::LevelSceneTest {
 protected:
  Gamemanager* game = nullptr;
  int frame = 0;

  // The pet choice is static game data that outlives a test, and the pet test sets it to 1 and 2.
  // Resetting both values to -1 gives each test a hero without a pet, whatever ran before.
  void SetUp() override {
    LevelSceneTest::SetUp();
    GameData::CurrentPet(-1);
    GameData::PetLevel(-1);
    // The hero reads the game state from the manager; it loads no level here.
    game = SceneObject::Create("Gamemanager")->AddComponent<Gamemanager>();
    // Disabled before any frame is stepped, with the playing state then set by hand. The key test
    // reads this same manager to see the hero change the state and change it back.
    game->enabled(false);
    game->State(EGameState::GAME_PLAYING);
  }

  // The counter moves on after the frame has run, so code called inside a frame, such as
  // Foe::TakeDame, still sees the number from before that frame.
  void Step(int n) {
    for (int i = 0; i < n; ++i, ++frame) Frames(1);
  }
  // Steps until done() holds and tells whether it did. The condition is tested before each frame,
  // so one that already holds costs no frames, and once more after the last frame. It may
  // therefore run maxFrames + 1 times, which suits lambdas that also gather state along the way.
  template <class F>
  bool Until(F done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i, ++frame) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }

  // Everything a test made, for a fresh stage between the cases of a table.
  std::vector<engine::Ref<SceneObject>> made;
  // Registers an object for Clear and hands it back, so a creating call can be wrapped in place. A
  // null goes through unchanged and Clear skips it, which lets Hero test the result afterwards.
  SceneObject* Keep(SceneObject* o) {
    made.emplace_back(o);
    return o;
  }
  // Entries whose object is already gone are skipped, so a test may destroy a kept object itself.
  // The closing step also advances the frame counter, so take a start frame after calling this.
  void Clear() {
    for (auto& o : made)
      if (SceneObject* live = o.get()) engine::DestroyImmediate(live);
    made.clear();
    Step(1);
  }

  // A static floor whose top is at y = 0.
  SceneObject* Floor(float x1, float x2) {
    SceneObject* o = Keep(SceneObject::Create("Floor"));
    o->layer(engine::LayerMask::NameToLayer("Ground"));
    // A box 1 thick centred at -0.5 has its top at 0. Floor(-8, 8) gives a centre of x = 0 and a
    // width of 16.
    o->transform()->position(Vector3((x1 + x2) / 2.0f, -0.5f, 0.0f));
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->size = Vector2(x2 - x1, 1.0f);
    return o;
  }

  // A hero template standing on a floor at x, ready to walk.
  PlayerController2* Hero(const std::string& name, float x = 0.0f) {
    Floor(-8.0f, 8.0f);
    SceneObject* o = Keep(Place(name, Vector3(x, 0.02f, 0.0f)));
    // Callers check for this null with ASSERT_NE. It can't be asserted here, because the fatal
    // gtest macros need a function returning void; for the same reason the landing below is an
    // EXPECT, and a hero that failed to land is still returned.
    if (!o) return nullptr;
    auto* hero = o->GetComponent<PlayerController2>();
    EXPECT_TRUE(Until([&] { return hero->isGround; }, kSecond)) << name;
    return hero;
  }

  // A sensing box on the named layer at floor level carrying a T.
  template <class T>
  T* Thing(const char* layer, float x, float y = 0.0f) {
    // The layer's name serves as the object's name too. The component is added last, once layer,
    // position and collider are in place.
    SceneObject* o = Keep(SceneObject::Create(layer));
    o->layer(engine::LayerMask::NameToLayer(layer));
    o->transform()->position(Vector3(x, y, 0.0f));
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->size = Vector2(0.6f, 1.2f);
    // Raising the box by half its height puts its lower edge at y, so with y = 0 it stands on the
    // floor and reaches from 0 to 1.2, and 0.3 to either side of x.
    box->offset = Vector2(0.0f, 0.6f);
    // As a trigger it can be sensed without blocking or pushing the hero, so walking distances and
    // times stay undisturbed.
    box->isTrigger = true;
    return o->AddComponent<T>();
  }
  Element* Target(float x) {
    auto* e = Thing<Element>("Element", x);
    e->canMove = true;
    return e;
  }

  // Name of the animation on track 0, or an empty string if any link from the animator to the
  // entry is missing. In that case *loop is left untouched, which is why table tests preset it to
  // the opposite of what they expect: a missing entry then fails the loop check as well.
  static std::string Current(PlayerController2* hero, bool* loop = nullptr) {
    auto* a = hero->animator.get();
    skeleton::SkeletonAnimation* s = a ? a->skeletonAnimation.get() : nullptr;
    skeleton::AnimationState* st = s ? s->AnimationState() : nullptr;
    skeleton::TrackEntry* e = st ? st->GetCurrent(0) : nullptr;
    if (!e || !e->Animation()) return "";
    if (loop) *loop = e->Loop();
    return e->Animation()->Name();
  }
  // The clips played on the sound channel (or the effects channel) since the last clear.
  static std::vector<std::string> Played(bool effects = false) {
    // The recording is shared by all sources, so it is filtered by the instance id of the chosen
    // channel and keeps the order of playing. Without a source the list is empty.
    AudioManager* audio = AudioManager::Instance();
    engine::AudioSource* source = effects ? audio->audioSoureFx.get() : audio->audioSoure.get();
    std::vector<std::string> clips;
    for (const auto& r : engine::Audio::Recorded())
      if (source && r.source == source->GetInstanceID()) clips.push_back(r.clip);
    return clips;
  }
  // The clips still sounding.
  static std::vector<std::string> Sounding() {
    std::vector<std::string> clips;
    // Differs from Played in that a clip that was started and then stopped is still in the
    // recording but no longer among the voices.
    if (auto* out = engine::Audio::NullOutput())
      for (const auto& [id, voice] : out->voices()) clips.push_back(voice.play.clip);
    return clips;
  }
};

// ---- Choosing and reaching --------------------------------------------------------------------------

TEST_F(HeroTest, WalksToTheNearerSightingInDistanceOverSpeedAndStopsAttackRangeShort) {
  struct Case {
    const char* name;
    // Because 0 marks an empty side, a target exactly at x = 0 can't be written in this table.
    float left, right;  // 0: nothing on that side
    bool goesRight;
  };
  const Case cases[] = {
      {"nearer on the right", -4.0f, 3.0f, true},
      {"nearer on the left", -2.0f, 5.0f, false},
      {"equal distances go left", -3.0f, 3.0f, false},
      {"only one, on the right", 0.0f, 4.0f, true},
      {"within reach: no walk", 0.0f, 0.4f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear();
    PlayerController2* hero = Hero("hero_mother");
    ASSERT_NE(hero, nullptr);
    const float speed = hero->playerModel.speed, range = hero->playerModel.attackRange;
    // The last case puts its target 0.4 away and expects no walk, so it depends on a reach longer
    // than that. If the template's range is shortened, this stops the test here with a clear
    // cause.
    ASSERT_GT(range, 0.45f);
    const float x0 = hero->transform()->position().x;
    Element* left = c.left != 0.0f ? Target(c.left) : nullptr;
    Element* right = c.right != 0.0f ? Target(c.right) : nullptr;
    Element* chosen = c.goesRight ? right : left;
    Element* other = c.goesRight ? left : right;
    const float d = std::fabs((c.goesRight ? c.right : c.left) - x0);
    bool walked = false;
    const int start = frame;
    ASSERT_TRUE(Until(
        [&] {
          // Latched on every frame, since the run state may already be over when the target
          // completes.
          walked = walked || hero->state == EPlayerState::PLAYER_RUN;
          return chosen->isCompleted;
        },
        10 * kSecond));
    const int took = frame - start;
    if (other) {
      // Checked before another frame is stepped: with the first target done, the hero is free to
      // turn to the other one.
      EXPECT_FALSE(other->isCompleted);
    }
    EXPECT_EQ(hero->isRight, c.goesRight);
    if (d <= range) {
      EXPECT_FALSE(walked);
      EXPECT_LE(took, 2);
    } else {
      EXPECT_TRUE(walked);
      // The time is the full distance over the speed, although the hero stops attackRange short.
      // With a speed of 2, a target 3 away takes 1.5 s, or 90 frames, while the ground covered is
      // 3 minus the range. Computing the time from the shortened path would give a different
      // result.
      EXPECT_NEAR(took, d / speed * kSecond, 3.0f);
      const float stop = c.goesRight ? chosen->transform()->position().x - range : chosen->transform()->position().x + range;
      EXPECT_NEAR(hero->transform()->position().x, stop, 0.05f);
    }
    // Done with the last thing in sight, the hero idles.
    if (!other) {
      EXPECT_TRUE(Until([&] { return hero->state == EPlayerState::PLAYER_IDLE; }, 5));
    }
  }
}

// What the hero does on arriving, by the kind of thing reached.
TEST_F(HeroTest, OnArrivalTheHeroOpensRescuesEatsOrCompletes) {
  enum Kind { kChest, kDaughter, kFoodChild, kFoodMother, kElement };
  struct Case {
    const char* name;
    Kind kind;
    float x;
    const char* win1;
    const char* win2;
    Pellar_Tavlin::Data::Sound PlayerController2::*sound;
  };
  using P = PlayerController2;
  const Case cases[] = {
      {"a chest is opened after the open animation", kChest, 2.0f, "winNormal1", "winNormal2", &P::soundWinNormal},
      {"the daughter on the left is rescued facing her", kDaughter, -2.0f, "winNormal1", "winNormal2", &P::soundWinNormal},
      {"food for a child", kFoodChild, 2.0f, "winFoodChild1", "winFoodChild2", &P::soundWinFoodChild},
      {"food for the mother", kFoodMother, 2.0f, "winFood1", "winFood2", &P::soundWinFood},
      {"any other element completes", kElement, 2.0f, "winNormal1", "winNormal2", &P::soundWinNormal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear();
    PlayerController2* hero = Hero("hero_mother");
    ASSERT_NE(hero, nullptr);
    // Stays null for the two food cases, which are judged by the change of the hero's win
    // animation instead of by a completed target.
    Pellar_Tavlin::Interface::IObjectChecker* reached = nullptr;
    FoodElement* food = nullptr;
    switch (c.kind) {
      case kChest: {
        auto* chest = Thing<Chest>("Target", c.x);
        chest->canMove = true;
        reached = chest;
        ASSERT_TRUE(Until([&] { return hero->state == EPlayerState::PLAYER_PIKING; }, 3 * kSecond));
        EXPECT_EQ(Current(hero), "open");
        // The chest must still be closed while the open animation plays. Its completion is awaited
        // after the switch, so the two checks together fix the order.
        EXPECT_FALSE(chest->isCompleted);
        break;
      }
      case kDaughter: {
        auto* girl = Thing<DaughterController>("Target", c.x);
        // Marked as standing by hand, since she is a plain trigger box here and has not landed on
        // anything.
        girl->isGround = true;
        reached = girl;
        ASSERT_TRUE(Until([&] { return hero->daughter.get() == girl; }, 3 * kSecond));
        EXPECT_FALSE(hero->isRight);
        break;
      }
      case kFoodChild:
      case kFoodMother:
        food = Thing<FoodElement>("Element", c.x);
        food->canMove = true;
        food->peopleType = c.kind == kFoodChild ? EPeopleType::PEOPLE_CHILD : EPeopleType::PEOPLE_MOTHER;
        // Waits for the name itself to change, as the food's peopleType decides which pair of win
        // animations the hero takes over.
        ASSERT_TRUE(Until([&] { return hero->win1 == c.win1; }, 3 * kSecond));
        break;
      case kElement:
        reached = Target(c.x);
        break;
    }
    if (reached) {
      EXPECT_TRUE(Until([&] { return reached->IsCompleted(); }, 3 * kSecond));
    }
    EXPECT_EQ(hero->win1, c.win1);
    EXPECT_EQ(hero->win2, c.win2);
    // The table holds a pointer to member, read from the hero of this case, so it needs no clip
    // names and follows the template if its sounds change.
    EXPECT_EQ(hero->soundWin.audioClip, (hero->*c.sound).audioClip);
    // Two unset clips would compare equal above; this makes sure that a real one was chosen.
    ASSERT_TRUE(hero->soundWin.audioClip);
  }
}

// ---- The broom ------------------------------------------------------------------------------------------

TEST_F(HeroTest, ABroomIsGoodForOneBlowThatLandsAQuarterSecondIntoTheSwing) {
  PlayerController2* hero = Hero("hero_mother");
  ASSERT_NE(hero, nullptr);
  // The broom is picked up by touch: it goes into the hand with its sound.
  auto* broom = Thing<Broom>("Item", 0.3f);
  broom->skinName = "broom";
  // The broom's box spans x from 0 to 0.6, so it overlaps the hero standing at 0 and no walk is
  // needed.
  ASSERT_TRUE(Until([&] { return hero->Broom() == broom; }, 3 * kSecond));
  EXPECT_EQ(Played(true), std::vector<std::string>{"heroGetBroom"});
  EXPECT_FALSE(broom->gameObject()->activeSelf());
  ASSERT_TRUE(Until([&] { return hero->state == EPlayerState::PLAYER_IDLE; }, kSecond));

  // Both foes stand on the same side, the nearer at 2.5, so the order of meeting them is fixed and
  // the broom is spent on the first.
  Foe* first = Thing<Foe>("Enemy", 2.5f);
  Foe* second = Thing<Foe>("Enemy", 5.0f);
  first->clock = second->clock = &frame;
  // Drops everything played up to here, so the list compared below can hold nothing but the sound
  // of the swing.
  engine::Audio::ClearRecorded();
  ASSERT_TRUE(Until([&] { return hero->state == EPlayerState::PLAYER_ATTACK; }, 5 * kSecond));
  const int swing = frame;
  EXPECT_EQ(Current(hero), "attack");
  EXPECT_EQ(Played(), std::vector<std::string>{"heroAttackByBroom"});
  ASSERT_TRUE(Until([&] { return !first->hits.empty(); }, kSecond));
  // Expects 15 frames, give or take 2. The slack is needed because swing is read after the frame
  // in which the attack began, while the hit is stamped inside its own frame, which makes the
  // difference one frame short.
  EXPECT_NEAR(first->hitFrames.front() - swing, kSecond / 4, 2);
  EXPECT_EQ(first->hits, std::vector<float>{hero->playerModel.dame});
  // The blow ends: the broom is gone and the hero idles.
  ASSERT_TRUE(Until([&] { return hero->state != EPlayerState::PLAYER_ATTACK; }, 2 * kSecond));
  EXPECT_EQ(hero->Broom(), nullptr);

  // The next enemy is reached bare-handed: the hero only idles before it.
  ASSERT_TRUE(Until([&] { return hero->enemy.get() == second; }, 5 * kSecond));
  // A full second is four times the delay of a blow, so a swing started on arrival would have
  // shown up in second->hits.
  Step(kSecond);
  EXPECT_TRUE(second->hits.empty());
  EXPECT_EQ(hero->state, EPlayerState::PLAYER_IDLE);
  EXPECT_EQ(Current(hero), "idle");
}

// ---- From above -----------------------------------------------------------------------------------------

TEST_F(HeroTest, AStoneFallingFastFromAboveCrushesTheHeroAndOneAtItsHeightIsGround) {
  struct Case {
    const char* name;
    // x and above are offsets from the hero, and speed is directed downwards. The speeds 2.0 and
    // 1.4 lie on either side of the 1.5 limit, so moving the limit past either one breaks a row.
    float x, above, speed;
    bool dies, grounded;
  };
  const Case cases[] = {
      {"1.2 above at speed 2", 0.0f, 1.2f, 2.0f, true, false},
      {"1.2 above, lying still", 0.0f, 1.2f, 0.0f, false, false},
      {"1.2 above, slower than 1.5", 0.0f, 1.2f, 1.4f, false, false},
      {"at its height", 0.45f, 0.5f, 2.0f, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A hero floating free, so that only the stone can ground it.
    SceneObject* o = Place("hero_mother", Vector3(-20.0f, 5.0f, 0.0f));
    auto* hero = o->GetComponent<PlayerController2>();
    // Without gravity and far from any floor the hero stays where it was placed, so the offsets of
    // the table hold until the check.
    hero->model->gravityScale = 0.0f;
    Step(2);
    ASSERT_FALSE(hero->isGround);
    engine::Audio::ClearRecorded();
    SceneObject* stone = SceneObject::Create("Stone");
    stone->layer(engine::LayerMask::NameToLayer("Stone"));
    stone->transform()->position(hero->transform()->position() + Vector3(c.x, c.above, 0.0f));
    auto* body = stone->AddComponent<engine::Rigidbody2D>();
    body->gravityScale = 0.0f;
    // A sensing stone: nothing pushes it, so it reaches the hero at the speed it was given.
    auto* round = stone->AddComponent<engine::CircleCollider2D>();
    round->radius = 0.4f;
    round->isTrigger = true;
    body->velocity(Vector2(0.0f, -c.speed));
    // One frame is enough and keeps the geometry of the table: at speed 2 the stone moves 2 / 60,
    // about 0.03, and is still some 1.17 above the hero when the verdict falls.
    Step(1);
    // Guards the premise of the case: a stone slowed by a contact or by gravity would be testing
    // some other speed.
    EXPECT_NEAR(body->velocity().magnitude(), c.speed, 1e-3f);
    EXPECT_EQ(hero->state == EPlayerState::PLAYER_DIE, c.dies);
    EXPECT_EQ(hero->isGround, c.grounded);
    if (c.dies) {
      EXPECT_EQ(Current(hero), "death");
      EXPECT_EQ(Played(), std::vector<std::string>{"heroLoseEnemy"});
    }
    // These objects were not passed to Keep, so they are destroyed by hand; otherwise the next
    // case would place its hero on the same spot among them.
    engine::DestroyImmediate(stone);
    engine::DestroyImmediate(o);
  }
}

// ---- Jump markers ---------------------------------------------------------------------------------------

TEST_F(HeroTest, EachJumpMarkerGivesOneJumpOverASmallStep) {
  PlayerController2* hero = Hero("hero_mother");
  ASSERT_NE(hero, nullptr);
  SceneObject* marker = SceneObject::Create("Marker");
  marker->layer(engine::LayerMask::NameToLayer("Ground"));
  marker->tag("Ground_Jump");
  marker->transform()->position(Vector3(0.6f, 0.3f, 0.0f));
  auto* box = marker->AddComponent<engine::BoxCollider2D>();
  box->size = Vector2(0.1f, 0.4f);
  // The marker covers x from 0.55 to 0.65 and y from 0.1 to 0.5, just ahead of the hero. Being a
  // trigger it can't stop him, although it lies on the ground layer.
  box->isTrigger = true;
  const Vector3 from = hero->transform()->position();
  ASSERT_TRUE(Until([&] { return hero->state == EPlayerState::PLAYER_JUMP; }, 5));
  // In the air it is the jump's alone; it lands a step further on and idles.
  EXPECT_TRUE(Until([&] { return hero->transform()->position().y > from.y + 0.9f * hero->playerModel.jumpForce; }, kSecond));
  ASSERT_TRUE(Until([&] { return hero->state == EPlayerState::PLAYER_IDLE; }, kSecond));
  // Landing more than 0.9 from the start puts the hero beyond the marker's far edge at 0.65.
  EXPECT_GT(hero->transform()->position().x, from.x + 0.9f);
  // Back before the same marker: it is spent.
  hero->transform()->position(from);
  // Half a second is 30 frames, far more than the 5 allowed for the first jump to begin, so a
  // second jump would have been seen.
  Step(kSecond / 2);
  EXPECT_NE(hero->state, EPlayerState::PLAYER_JUMP);
  EXPECT_EQ(hero->objGroundJump.get(), marker);
}

// ---- The coin pile --------------------------------------------------------------------------------------

TEST_F(HeroTest, ACoinPileIsCollectedOnceUnlessTheThiefPausedIt) {
  for (bool paused : {false, true}) {
    SCOPED_TRACE(paused ? "paused" : "free");
    // The count of reports below is compared with exactly 1, so what the previous case reported
    // must be gone.
    passReports.Clear();
    SceneObject* o = Place("hero_mother", Vector3(paused ? 20.0f : -20.0f, 5.0f, 0.0f));
    auto* hero = o->GetComponent<PlayerController2>();
    hero->model->gravityScale = 0.0f;
    Step(2);
    // Has to come before the first touch, as the touch is what starts the collecting.
    if (paused) hero->PauseGetCoin();
    SceneObject* pile = SceneObject::Create("Coins");
    pile->AddComponent<SpawnManager>();
    // The pile is 3 away, out of the hero's reach, so the touches passed in by hand below are the
    // ones that count. The coins have their gravity switched off so that they stay there.
    pile->transform()->position(hero->transform()->position() + Vector3(3.0f, 0.0f, 0.0f));
    std::vector<Ball*> coins;
    for (int i = 0; i < 2; ++i) {
      auto t = GameTemplate("ball_coin");
      SceneObject* ball = t->Instantiate(pile->transform()->position() + Vector3(0.0f, 0.5f * i, 0.0f),
                                         engine::Quaternion::identity(), pile);
      ball->GetComponent<engine::Rigidbody2D>()->gravityScale = 0.0f;
      coins.push_back(ball->GetComponent<Ball>());
    }
    Step(1);
    // The first coin touches the hero; a second touch is ignored.
    const int touch = frame;
    for (Ball* b : coins) hero->OnTriggerEnter2D(b->GetComponent<engine::Collider2D>());
    EXPECT_TRUE(hero->isCollectCoin);
    ASSERT_TRUE(Until([&] { return hero->state == EPlayerState::PLAYER_PIKING; }, kSecond));
    // The pick-up begins half a second after the touch, not with it: 30 frames, with 2 to spare.
    EXPECT_NEAR(frame - touch, kSecond / 2, 2);
    EXPECT_EQ(Current(hero), "getCoin");
    Step(kSecond);
    // Expected in both cases. A pause holds back the coins' flight, but the animation and the task
    // report still happen, and two touched coins make one report.
    EXPECT_EQ(passReports.Count(Pellar_Tavlin::Data::ETaskType::COLLECT_COIN), 1);
    for (Ball* b : coins) {
      // The move to this layer is taken as the sign that a coin has been sent flying.
      const bool flies = b->gameObject()->layer() == engine::LayerMask::NameToLayer("Nothing");
      EXPECT_EQ(flies, !paused);
    }
    engine::DestroyImmediate(pile);
    engine::DestroyImmediate(o);
  }
}

// ---- Picking up a key -----------------------------------------------------------------------------------

TEST_F(HeroTest, AKeyPickEndsTheWaitThenCompletesTheKeyAndTheHeroIdles) {
  PlayerController2* hero = Hero("hero_mother");
  ASSERT_NE(hero, nullptr);
  Key* key = Thing<Key>("Target", 2.0f);
  std::vector<EGameState> seen;
  // Stores the game state at the very moment of completion, which a check after the wait could not
  // tell. The size of the list also counts how often the event was raised.
  key->actionCompleted += engine::Action<>([&] { seen.push_back(game->State()); });
  ASSERT_TRUE(Until([&] { return hero->state == EPlayerState::PLAYER_PIKING; }, 5 * kSecond));
  EXPECT_EQ(game->State(), EGameState::GAME_WATTING);
  EXPECT_EQ(Current(hero), "pick");
  EXPECT_FALSE(key->isCompleted);
  ASSERT_TRUE(Until([&] { return hero->state != EPlayerState::PLAYER_PIKING; }, 3 * kSecond));
  EXPECT_EQ(game->State(), EGameState::GAME_PLAYING);
  EXPECT_TRUE(key->isCompleted);
  // Raised once, with play already resumed: a last target may win the level.
  EXPECT_EQ(seen, std::vector<EGameState>{EGameState::GAME_PLAYING});
  EXPECT_EQ(hero->state, EPlayerState::PLAYER_IDLE);
  // Another second of play would expose a late second completion.
  Step(kSecond);
  EXPECT_EQ(seen.size(), 1u);
}

// ---- Walking in a set direction ----------------------------------------------------------------------

TEST_F(HeroTest, WalkingInASetDirectionTurnsBackAtAWall) {
  PlayerController2* hero = Hero("hero_mother");
  ASSERT_NE(hero, nullptr);
  SceneObject* wall = Keep(SceneObject::Create("Wall"));
  wall->layer(engine::LayerMask::NameToLayer("Ground"));
  wall->transform()->position(Vector3(2.0f, 1.5f, 0.0f));
  wall->AddComponent<engine::BoxCollider2D>()->size = Vector2(0.3f, 3.0f);
  hero->MoveFindTarget(Pellar_Tavlin::Common::EStickMoveType::SICK_NONE);
  // SICK_NONE must not start a walk, so the run checked below comes from the second call.
  EXPECT_FALSE(hero->isMoveFindTarget);
  hero->MoveFindTarget(Pellar_Tavlin::Common::EStickMoveType::STICK_RIGHT);
  const float x0 = hero->transform()->position().x;
  Step(kSecond / 2);
  EXPECT_EQ(hero->state, EPlayerState::PLAYER_RUN);
  EXPECT_TRUE(hero->isRight);
  // Half a second of walking covers speed / 2. The wall's near face is at 2 - 0.15 = 1.85, so the
  // stretch must end before it; a much faster template would need the wall further away.
  EXPECT_NEAR(hero->transform()->position().x - x0, hero->playerModel.speed / 2.0f, 0.1f);
  // The wall ahead sends it back the other way, short of the wall.
  ASSERT_TRUE(Until([&] { return !hero->isMoveRight; }, 3 * kSecond));
  EXPECT_LT(hero->transform()->position().x, 2.0f);
  // isMoveRight is the direction of the walk and isRight the side the hero faces; the facing may
  // follow up to two frames later.
  EXPECT_TRUE(Until([&] { return !hero->isRight; }, 2));
  const float turned = hero->transform()->position().x;
  Step(kSecond / 2);
  EXPECT_LT(hero->transform()->position().x, turned - 0.5f);
  hero->StopMove();
  EXPECT_EQ(hero->state, EPlayerState::PLAYER_IDLE);
}

// ---- Hazards --------------------------------------------------------------------------------------------

TEST_F(HeroTest, HazardsKillByTheirLayerAndABroomSweepsASpiderAway) {
  enum Kind { kBullet, kFire, kIce, kPoison, kTrap, kSpider, kSpiderWithBroom };
  struct Case {
    const char* name;
    Kind kind;
    const char* anim;  // empty: the hero lives
    bool loop;
  };
  // The clip follows the layer touched, and some are shared with the death methods tested further
  // down: a bullet gives the lose of DieNormal, and fire gives the loseBomb of DieBomb, not the
  // loseFire of DieFire.
  const Case cases[] = {
      {"a bullet", kBullet, "lose", true},          {"fire", kFire, "loseBomb", true},
      {"ice", kIce, "loseIce", false},              {"poison", kPoison, "losePoison", false},
      {"a trap", kTrap, "death", false},            {"a spider, bare-handed", kSpider, "", false},
      {"a spider, with a broom", kSpiderWithBroom, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear();
    SceneObject* o = Keep(Place("hero_mother", Vector3(-20.0f, 5.0f, 0.0f)));
    auto* hero = o->GetComponent<PlayerController2>();
    hero->model->gravityScale = 0.0f;
    Step(2);
    // Indexed by Kind, so the order must match the enum. The last three share one layer and differ
    // by the component added below, which is what tells a trap from a spider.
    const char* layers[] = {"Bullet", "Fire", "Ice", "Poison", "Trap", "Trap", "Trap"};
    // The hazard hangs under a parent because sweeping hides the parent, not just the spider.
    // Keeping the nest alone is enough for cleaning up, since the hazard goes with it.
    SceneObject* nest = Keep(SceneObject::Create("Nest"));
    SceneObject* it = SceneObject::Create(layers[c.kind]);
    it->transform()->SetParent(nest->transform(), false);
    it->layer(engine::LayerMask::NameToLayer(layers[c.kind]));
    auto* box = it->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    Spider* spider = nullptr;
    if (c.kind == kTrap) it->AddComponent<Trap>();
    if (c.kind == kSpider || c.kind == kSpiderWithBroom) spider = it->AddComponent<Spider>();
    // Put straight into the hand, skipping the pick-up, so that the one touch below is the
    // spider's.
    if (c.kind == kSpiderWithBroom) hero->broom = Keep(SceneObject::Create("Broom"))->AddComponent<Broom>();
    hero->OnTriggerEnter2D(box);
    bool loop = !c.loop;
    if (*c.anim) {
      EXPECT_EQ(hero->state, EPlayerState::PLAYER_DIE);
      EXPECT_EQ(Current(hero, &loop), c.anim);
      EXPECT_EQ(loop, c.loop);
    } else {
      EXPECT_NE(hero->state, EPlayerState::PLAYER_DIE);
    }
    if (c.kind == kBullet) {
      EXPECT_FALSE(it->activeSelf());
    }
    if (c.kind == kSpiderWithBroom) {
      EXPECT_EQ(Current(hero), "sweeping");
      ASSERT_TRUE(Until([&] { return hero->state == EPlayerState::PLAYER_IDLE; }, 3 * kSecond));
      EXPECT_FALSE(nest->activeSelf());
      EXPECT_EQ(hero->Broom(), nullptr);
    }
    if (c.kind == kSpider) {
      EXPECT_TRUE(nest->activeSelf());
    }
    (void)spider;
  }
}

// ---- Deaths ---------------------------------------------------------------------------------------------

TEST_F(HeroTest, EachDeathPlaysItsAnimationAndSoundOnce) {
  struct Case {
    const char* hero;
    // Called through the base type on different templates, with results that depend on the
    // template: DieFire loops for hero_mother but plays once for hero_husband.
    void (PlayerController2::*die)();
    const char* anim;
    bool loop;
    const char* sound;
    bool byEnemy;
  };
  using P = PlayerController2;
  const Case cases[] = {
      {"hero_mother", &P::DieNormal, "lose", true, "heroLoseNormal", false},
      {"hero_mother", &P::DieTrap, "death", false, "heroLoseEnemy", false},
      {"hero_mother", &P::DieEnemy, "death", false, "heroLoseEnemy", true},
      {"hero_mother", &P::DieIce, "loseIce", false, "heroLoseNormal", false},
      {"hero_mother", &P::DiePoison, "losePoison", false, "heroLoseNormal", false},
      {"hero_mother", &P::DieFire, "loseFire", true, "heroLoseNormal", false},
      {"hero_mother", &P::DieImpact, "Die", true, "heroLoseNormal", false},
      {"hero_mother", &P::DieBomb, "loseBomb", true, "heroLoseFire", false},
      {"hero_daughter", &P::DieKrampus, "loseKrampus", true, "heroLoseKrampus", false},
      {"hero_santa", &P::DieBomb, "loseBomb", true, "heroLoseFire", false},
      {"hero_husband", &P::DieFire, "loseFire", false, "heroLoseNormal", false},
      {"hero_husband", &P::DieBomb, "loseBomb", false, "heroLoseFire", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hero) + " " + c.anim);
    SceneObject* o = Place(c.hero, Vector3(-20.0f, 5.0f, 0.0f));
    auto* hero = o->GetComponent<PlayerController2>();
    Step(2);
    int died = 0;
    hero->actionPlayerDied += engine::Action<>([&] { ++died; });
    engine::Audio::ClearRecorded();
    (hero->*c.die)();
    (hero->*c.die)();
    // A third death of a different kind checks that a dead hero is neither killed again nor
    // switched to another animation. The event count, the clip and the sound below all have to
    // come from the first call.
    hero->DieNormal();
    bool loop = !c.loop;
    EXPECT_EQ(Current(hero, &loop), c.anim);
    EXPECT_EQ(loop, c.loop);
    EXPECT_EQ(Played(), std::vector<std::string>{c.sound});
    // DieTrap and DieEnemy share their animation and sound, so this flag is what tells them apart.
    EXPECT_EQ(hero->IsDieEnemy(), c.byEnemy);
    EXPECT_EQ(died, 1);
    EXPECT_EQ(hero->state, EPlayerState::PLAYER_DIE);
    EXPECT_EQ(o->layer(), engine::LayerMask::NameToLayer("Die"));
    EXPECT_FALSE(hero->Collider()->enabled());
    // Victory after death must be ignored as well, or a level won late would revive the hero.
    hero->Victory();
    EXPECT_EQ(hero->state, EPlayerState::PLAYER_DIE);
    engine::DestroyImmediate(o);
  }
}

TEST_F(HeroTest, DyingInTheCelebrationStopsTheVictorySound) {
  PlayerController2* hero = Hero("hero_mother");
  ASSERT_NE(hero, nullptr);
  engine::Audio::ClearRecorded();
  hero->Victory();
  // The repeated call must change nothing: the list of played clips at the end holds one
  // heroWinNormal.
  hero->Victory();
  EXPECT_EQ(hero->state, EPlayerState::PLAYER_VICTORY);
  EXPECT_EQ(Current(hero), "winNormal1");
  const std::vector<std::string> sounding = Sounding();
  EXPECT_NE(std::find(sounding.begin(), sounding.end(), "heroWinNormal"), sounding.end());
  bool loop = false;
  ASSERT_TRUE(Until([&] { return Current(hero, &loop) == "winNormal2"; }, 3 * kSecond));
  EXPECT_TRUE(loop);
  hero->DieNormal();
  EXPECT_EQ(Played(), (std::vector<std::string>{"heroWinNormal", "heroLoseNormal"}));
  // Played has just shown that both clips were started; this shows that the first was also cut
  // off, as the second alone is still sounding.
  EXPECT_EQ(Sounding(), std::vector<std::string>{"heroLoseNormal"});
}

// ---- The pet --------------------------------------------------------------------------------------------

TEST_F(HeroTest, AChosenPetWalksWithTheHeroAndFollowsEveryMood) {
  PlayerController2* alone = Hero("hero_daughter", -4.0f);
  ASSERT_NE(alone, nullptr);
  EXPECT_FALSE(alone->IsHavePet());
  // The pet object is part of the hero even when none is chosen; it is merely switched off.
  EXPECT_FALSE(alone->pet->gameObject()->activeSelf());

  auto pets = std::make_unique<Pellar_Tavlin::Data::PetCollection>();
  // The infos and the skeleton assets are both indexed by the pet number, so they have the same
  // length. CurrentPet(1) picks the second entry, pet_dog.
  pets->petInfos.resize(2);
  pets->petDataAssets = {skeleton::SkeletonDataAssets::Find("pet_cat"), skeleton::SkeletonDataAssets::Find("pet_dog")};
  Pellar_Tavlin::Data::Catalogue<Pellar_Tavlin::Data::PetCollection>::Set(std::move(pets));
  // Must be set, like the catalogue, before the hero is placed: the checks after Place step no
  // frame and already expect the pet shown with its own skeleton.
  GameData::CurrentPet(1);
  GameData::PetLevel(2);
  SceneObject* o = Place("hero_mother", Vector3(4.0f, 0.02f, 0.0f));
  auto* hero = o->GetComponent<PlayerController2>();
  ASSERT_TRUE(hero->IsHavePet());
  EXPECT_TRUE(hero->pet->gameObject()->activeSelf());
  skeleton::SkeletonAnimation* pet = hero->pet->skePet.get();
  ASSERT_TRUE(pet && pet->IsValid());
  EXPECT_EQ(pet->skeletonDataAsset->name(), "pet_dog");
  EXPECT_EQ(pet->AnimationName(), "Idle");
  // No frame is stepped between a mood and its check, so the pet has to change animation within
  // the hero's own call.
  hero->Move();
  EXPECT_EQ(pet->AnimationName(), "Run");
  hero->Idle();
  EXPECT_EQ(pet->AnimationName(), "Idle");
  hero->Victory();
  EXPECT_EQ(pet->AnimationName(), "Win");
  // Dying after a victory still switches the pet from Win to Lose.
  hero->DieNormal();
  EXPECT_EQ(pet->AnimationName(), "Lose");
}

}  // namespace
