// The enemy of the hero levels over its own template, standing on a floor: what kills it (a NORMAL
// one does nothing else), whom it goes for and how it walks, its strike on the hero and on the
// daughter, and the boss with two lives. A spider and a spike trap show what they do to who walks in.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ContainerTestSupport.h"
#include "core/Catalogue.h"
#include "flow/Gamemanager.h"
#include "home/PetCollection.h"
#include "pieces/Broom.h"
#include "pieces/DaughterController.h"
#include "pieces/EnemyBoss.h"
#include "pieces/EnemyController.h"
#include "pieces/PlayerController2.h"
#include "pieces/Spider.h"
#include "pieces/Trap.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"

using engine::SceneObject;
using engine::Vector3;
using Pellar_Tavlin::Common::EEnemyState;
using Pellar_Tavlin::Common::EEnemyType;
using Pellar_Tavlin::Common::ELevelProgress;
using Pellar_Tavlin::Common::EPlayerState;
using Pellar_Tavlin::Control::EGameState;
using Pellar_Tavlin::Control::Gamemanager;

namespace {

constexpr int kSecond = 60;  // frames

class EnemyTest : public piecestest::LevelSceneTest {
 public:
  Gamemanager* gm = nullptr;

  void SetUp() override {
    LevelSceneTest::SetUp();
    // The pieces read the game state from the manager; it loads no level here.
    gm = SceneObject::Create("Gamemanager")->AddComponent<Gamemanager>();
    gm->enabled(false);
    gm->State(EGameState::GAME_PLAYING);
    // The daughters here earn no egg.
    Pellar_Tavlin::Data::Catalogue<Pellar_Tavlin::Data::PetCollection>::Set(
        std::make_unique<Pellar_Tavlin::Data::PetCollection>());
    SceneObject* ground = OnLayer("Floor", "Ground", Vector3(0.0f, -0.5f, 0.0f));
    ground->AddComponent<engine::BoxCollider2D>()->size = engine::Vector2(40.0f, 1.0f);
  }

  void TearDown() override {
    Pellar_Tavlin::Data::Catalogue<Pellar_Tavlin::Data::PetCollection>::Set(nullptr);
    LevelSceneTest::TearDown();
  }

  static SceneObject* OnLayer(const char* name, const char* layer, Vector3 at = Vector3(30.0f, 30.0f, 0.0f)) {
    SceneObject* o = SceneObject::Create(name);
    o->layer(engine::LayerMask::NameToLayer(layer));
    o->transform()->position(at);
    return o;
  }
  static engine::Collider2D* Touch(SceneObject* o) {
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    return box;
  }
  // An enemy of a type standing on the floor at x.
  EnemyController* Stand(EEnemyType type, float x, float range = 1.3f) {
    SceneObject* obj = InLevel("enemy", Vector3(x, 0.0f, 0.0f));
    if (!obj) return nullptr;
    auto* e = obj->GetComponent<EnemyController>();
    e->type = type;
    e->range = range;
    EXPECT_TRUE(StepUntil([e] { return e->isGround; }, 30)) << "it stands on the floor";
    return e;
  }
  DaughterController* Daughter(float x) {
    SceneObject* obj = InLevel("daughter_target", Vector3(x, 0.0f, 0.0f));
    return obj ? obj->GetComponent<DaughterController>() : nullptr;
  }
  // A bare hero the enemy sees: a body on the layer "Player", standing.
  PlayerController2* Hero(float x) {
    SceneObject* obj = OnLayer("Hero", "Player", Vector3(x, 0.0f, 0.0f));
    auto* box = obj->AddComponent<engine::BoxCollider2D>();
    box->size = engine::Vector2(0.8f, 2.0f);
    box->offset = engine::Vector2(0.0f, 1.0f);
    box->isTrigger = true;
    auto* hero = obj->AddComponent<PlayerController2>();
    hero->isGround = true;
    return hero;
  }
  SceneObject* PlaceAt(const std::string& name, Vector3 at) { return Place(name, at); }
  static std::string Anim(EnemyController* e) { return e->animator->AnimName(); }
  static bool OnDieLayer(SceneObject* o) { return o->layer() == engine::LayerMask::NameToLayer("Die"); }
};

// A NORMAL enemy with a victim in reach never moves or strikes; stones from high above, bullets,
// fire, ice, poison, traps, blasts and a blow kill it once; the body stays, the behaviour goes.
TEST_F(EnemyTest, ANormalEnemyNeverActsButEverythingThatKillsKillsIt) {
  using Kill = std::function<void(EnemyTest&, EnemyController*)>;
  auto enter = [](const char* layer) {
    return [layer](EnemyTest&, EnemyController* e) { e->OnTriggerEnter2D(Touch(OnLayer("Thing", layer))); };
  };
  auto stone = [](float above, float speed) {
    return [above, speed](EnemyTest&, EnemyController* e) {
      SceneObject* o = OnLayer("Stone", "Stone", e->Position() + Vector3(0.0f, above, 0.0f));
      auto* body = o->AddComponent<engine::Rigidbody2D>();
      body->gravityScale = 0.0f;
      body->velocity(engine::Vector2(0.0f, -speed));
      e->OnTriggerEnter2D(Touch(o));
    };
  };
  struct Case {
    const char* name;
    Kill kill;
    const char* anim;  // null: it lives
  };
  const Case cases[] = {
      {"a stone 2 above at speed 2", stone(2.0f, 2.0f), "lose"},
      {"a stone 1.2 above at speed 2 only grounds it", stone(1.2f, 2.0f), nullptr},
      {"a slow stone from high above", stone(2.0f, 1.0f), nullptr},
      {"a bullet", enter("Bullet"), "lose"},
      {"fire", enter("Fire"), "loseBomb"},
      {"ice", enter("Ice"), "loseIce"},
      {"poison", enter("Poison"), "losePoison"},
      {"a spike trap",
       [](EnemyTest& t, EnemyController* e) {
         e->OnTriggerEnter2D(t.PlaceAt("trap", Vector3(30.0f, 30.0f, 0.0f))->GetComponent<engine::Collider2D>());
       },
       "lose"},
      {"a blast", [](EnemyTest&, EnemyController* e) { e->Explosion(); }, "loseBomb"},
      {"one blow at hp 1", [](EnemyTest&, EnemyController* e) { e->TakeDame(1.0f); }, "lose"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnemyController* e = Stand(EEnemyType::NORMAL, 0.0f);
    ASSERT_NE(e, nullptr);
    DaughterController* victim = Daughter(1.0f);
    int died = 0, completed = 0;
    e->ActionDie() += engine::Action<>::Keyed(this, [&] { ++died; });
    e->ActionCompleted() += engine::Action<>::Keyed(this, [&] { ++completed; });
    Frames(kSecond / 2);
    EXPECT_EQ(e->state, EEnemyState::ENEMY_IDLE);
    EXPECT_NEAR(e->Position().x, 0.0f, 0.05f) << "it never walks";
    EXPECT_NE(victim->State(), EPlayerState::PLAYER_DIE) << "it never strikes";
    c.kill(*this, e);
    if (!c.anim) {
      EXPECT_EQ(e->state, EEnemyState::ENEMY_IDLE);
      EXPECT_TRUE(e->isGround);
      EXPECT_EQ(died, 0);
      engine::DestroyImmediate(e->gameObject());
      engine::DestroyImmediate(victim->gameObject());
      continue;
    }
    EXPECT_EQ(e->state, EEnemyState::ENEMY_DIE);
    EXPECT_EQ(died, 1);
    EXPECT_TRUE(OnDieLayer(e->gameObject()));
    EXPECT_FALSE(e->Collider()->enabled());
    e->DieFire();
    e->TakeDame(1.0f);
    EXPECT_EQ(died, 1) << "it dies once";
    SceneObject* body = e->gameObject();
    engine::Ref<EnemyController> behaviour(e);
    Frames(1);
    EXPECT_EQ(body->GetComponentInChildren<Pellar_Tavlin::Component::AnimatorComponent>()->AnimName(), c.anim);
    ASSERT_TRUE(StepUntil([&] { return !behaviour; }, kSecond)) << "the behaviour goes after its death";
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(body->activeInHierarchy()) << "the body and its pose stay";
    engine::DestroyImmediate(body);
    engine::DestroyImmediate(victim->gameObject());
  }
}

// It goes for the nearer victim it sees, the left one on a tie, turning and walking to it; out of
// play, or while its body is flung about faster than 5, it does not start walking.
TEST_F(EnemyTest, ItWalksToTheNearerVictimTheLeftOneOnATie) {
  struct Case {
    const char* name;
    float left, right;  // the daughters' x (0: none on that side)
    EGameState game;
    float goes;  // the sign of its walk, 0 for none
  };
  const Case cases[] = {
      {"a tie goes left", -3.0f, 3.0f, EGameState::GAME_PLAYING, -1.0f},
      {"the nearer right one", -4.0f, 2.5f, EGameState::GAME_PLAYING, 1.0f},
      {"one on the left only", -3.0f, 0.0f, EGameState::GAME_PLAYING, -1.0f},
      {"out of play it waits", -3.0f, 3.0f, EGameState::GAME_WATTING, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gm->State(c.game);
    EnemyController* e = Stand(EEnemyType::HIT, 0.0f);
    ASSERT_NE(e, nullptr);
    std::vector<DaughterController*> victims;
    for (float x : {c.left, c.right})
      if (x != 0.0f) victims.push_back(Daughter(x));
    ASSERT_TRUE(StepUntil([&] { for (auto* v : victims) if (!v->CanMove()) return false; return true; }, kSecond));
    Frames(kSecond / 2);
    if (c.goes == 0.0f) {
      EXPECT_EQ(e->state, EEnemyState::ENEMY_IDLE);
      EXPECT_NEAR(e->Position().x, 0.0f, 0.05f);
    } else {
      EXPECT_EQ(e->state, EEnemyState::ENEMY_RUN);
      EXPECT_GT(e->Position().x * c.goes, 0.5f);
      EXPECT_EQ(e->isRight, c.goes > 0.0f);
      EXPECT_EQ(e->transform()->localScale().x > 0.0f, c.goes > 0.0f);
    }
    engine::DestroyImmediate(e->gameObject());
    for (auto* v : victims) engine::DestroyImmediate(v->gameObject());
  }
  gm->State(EGameState::GAME_PLAYING);
  for (const float speed : {6.0f, 4.0f}) {
    SCOPED_TRACE(speed);
    EnemyController* e = Stand(EEnemyType::HIT, 0.0f);
    DaughterController* d = Daughter(4.0f);
    e->model->velocity(engine::Vector2(0.0f, speed));
    e->MoveToTarget(d);
    EXPECT_EQ(e->state == EEnemyState::ENEMY_RUN, speed <= 5.0f);
    engine::DestroyImmediate(e->gameObject());
    engine::DestroyImmediate(d->gameObject());
  }
}

// A HIT enemy in reach of the hero strikes at once: a bare-handed hero dies 0.4 s after the strike
// starts and the enemy triumphs (win, then win2 looping); a hero holding a broom is not hit, and the
// enemy goes back to "Idle" when its strike ends.
TEST_F(EnemyTest, AStrikeKillsABareHandedHeroAfterFourTenthsOfASecond) {
  for (const bool broom : {false, true}) {
    SCOPED_TRACE(broom ? "a hero with a broom" : "a bare-handed hero");
    EnemyController* e = Stand(EEnemyType::HIT, 0.0f);
    ASSERT_NE(e, nullptr);
    SceneObject* enemyObj = e->gameObject();
    PlayerController2* hero = Hero(1.0f);
    if (broom) hero->broom = SceneObject::Create("Broom")->AddComponent<Broom>();
    ASSERT_TRUE(StepUntil([&] { return e->state == EEnemyState::ENEMY_ATTACK; }, 10));
    EXPECT_EQ(Anim(e), "hit");
    EXPECT_EQ(e->player.get(), hero) << "the hero is told it is attacked";
    Frames(22);
    EXPECT_NE(hero->State(), EPlayerState::PLAYER_DIE) << "not before 0.4 s";
    Frames(4);
    if (!broom) {
      EXPECT_EQ(hero->State(), EPlayerState::PLAYER_DIE);
      EXPECT_EQ(e->state, EEnemyState::ENEMY_WIN);
      EXPECT_EQ(Anim(e), "win");
      ASSERT_TRUE(e->effectBlast);
      Frames(6);
      EXPECT_TRUE(e->effectBlast->activeSelf()) << "the hit shows at the hero";
      EXPECT_NEAR(e->effectBlast->transform()->position().x, hero->Position().x, 1e-3f);
      EXPECT_TRUE(StepUntil([&] { return Anim(e) == "win2"; }, 2 * kSecond));
      Frames(kSecond);
      EXPECT_EQ(e->state, EEnemyState::ENEMY_WIN) << "a win is final";
    } else {
      EXPECT_NE(hero->State(), EPlayerState::PLAYER_DIE);
      EXPECT_NE(e->state, EEnemyState::ENEMY_WIN) << "no triumph over a hero it did not hit";
      // Unless the hero's blow got it first, it stands back up when its strike ends.
      if (e->state != EEnemyState::ENEMY_DIE) {
        EXPECT_TRUE(StepUntil([&] { return Anim(e) == "Idle" || e->state == EEnemyState::ENEMY_DIE; }, kSecond));
        if (e->state != EEnemyState::ENEMY_DIE) {
          EXPECT_EQ(e->state, EEnemyState::ENEMY_IDLE);
        }
      }
      EXPECT_NE(hero->State(), EPlayerState::PLAYER_DIE);
    }
    engine::DestroyImmediate(enemyObj);
    engine::DestroyImmediate(hero->gameObject());
  }
}

// A GUN enemy shoots the one bullet it makes the way it faces; its own bullet leaving through its box
// does not hurt it, another's kills it and is put away.
TEST_F(EnemyTest, AGunEnemyShootsTheWayItFacesAndOnlyAnothersBulletKillsIt) {
  for (const float side : {1.0f, -1.0f}) {
    SCOPED_TRACE(side > 0.0f ? "the hero on the right" : "the hero on the left");
    EnemyController* e = Stand(EEnemyType::GUN, 0.0f, 8.0f);
    ASSERT_NE(e, nullptr);
    SceneObject* enemyObj = e->gameObject();
    // Far enough that the shot is still in flight when it is looked at: a hero it reaches puts it away.
    PlayerController2* hero = Hero(side * 6.0f);
    ASSERT_TRUE(StepUntil([&] { return e->bullet; }, kSecond)) << "the shot";
    SceneObject* bullet = e->bullet.get();
    EXPECT_TRUE(bullet->activeSelf());
    EXPECT_EQ(bullet->transform()->localScale().x > 0.0f, side > 0.0f) << "mirrored when facing left";
    const float from = bullet->transform()->position().x;
    Frames(10);
    EXPECT_GT((bullet->transform()->position().x - from) * side, 1.0f) << "it flies the way the enemy faces";
    e->OnTriggerEnter2D(bullet->GetComponent<engine::Collider2D>());
    EXPECT_NE(e->state, EEnemyState::ENEMY_DIE) << "its own shot";
    SceneObject* other = PlaceAt("enemy_bullet", Vector3(30.0f, 30.0f, 0.0f));
    e->OnTriggerEnter2D(other->GetComponent<engine::Collider2D>());
    EXPECT_EQ(e->state, EEnemyState::ENEMY_DIE);
    EXPECT_EQ(e->dieName, "lose");
    EXPECT_FALSE(other->activeSelf());
    engine::DestroyImmediate(other);
    engine::DestroyImmediate(bullet);
    engine::DestroyImmediate(enemyObj);
    engine::DestroyImmediate(hero->gameObject());
  }
}

// Struck, the daughter dies and the enemy triumphs; the end of its strike does not stand it back up.
TEST_F(EnemyTest, AStrikeKillsTheDaughterAndTheWinStays) {
  EnemyController* e = Stand(EEnemyType::HIT, 0.0f);
  ASSERT_NE(e, nullptr);
  DaughterController* d = Daughter(-1.0f);
  int breaks = 0;
  d->ActionBreak() += engine::Action<>::Keyed(this, [&] { ++breaks; });
  ASSERT_TRUE(StepUntil([&] { return e->state == EEnemyState::ENEMY_ATTACK; }, kSecond));
  EXPECT_FALSE(e->isRight) << "it turned to her";
  ASSERT_TRUE(StepUntil([&] { return d->State() == EPlayerState::PLAYER_DIE; }, kSecond));
  EXPECT_EQ(d->animator->AnimName(), "die");
  EXPECT_EQ(breaks, 1);
  EXPECT_EQ(e->state, EEnemyState::ENEMY_WIN);
  Frames(2 * kSecond);
  EXPECT_EQ(e->state, EEnemyState::ENEMY_WIN);
  EXPECT_EQ(Anim(e), "win2");
}

// The boss: each death takes a life and completes it; with two lives the first death walks it right
// past the teleport point onto the second part, where it stands up (and the map is told), and the
// second death removes it. With another number of lives a death ends it where it lies.
TEST_F(EnemyTest, TheBossWalksToTheSecondPartAfterItsFirstDeath) {
  for (const int lives : {2, 3}) {
    SCOPED_TRACE(lives);
    auto t = Fixture("enemy_boss");
    ASSERT_TRUE(t);
    engine::SceneObject* obj = nullptr;
    {
      engine::Runtime::LifecycleBatch batch;
      obj = t->Instantiate(Vector3(0.0f, 0.0f, 0.0f), engine::Quaternion::identity(), level);
      obj->GetComponent<EnemyBoss>()->m_hpBoss = lives;
    }
    auto* boss = obj->GetComponent<EnemyBoss>();
    engine::Ref<EnemyBoss> alive(boss);
    int completed = 0, mapChanged = 0;
    boss->ActionCompleted() += engine::Action<>::Keyed(this, [&] { ++completed; });
    boss->actionChangeMap += engine::Action<>::Keyed(this, [&] { ++mapChanged; });
    const int layer = obj->layer();
    EXPECT_EQ(boss->m_hpBossCurrent, lives);
    boss->TakeDame(1.0f);
    EXPECT_EQ(boss->m_hpBossCurrent, lives - 1);
    ASSERT_TRUE(StepUntil([&] { return completed == 1; }, kSecond));
    if (lives != 2) {
      Frames(3 * kSecond);
      EXPECT_EQ(boss->state, EEnemyState::ENEMY_DIE);
      EXPECT_NEAR(boss->Position().x, 0.0f, 1e-3f) << "it stays where it fell";
      EXPECT_EQ(boss->progressState, ELevelProgress::LEVEL_PROGRESS_1);
      EXPECT_EQ(mapChanged, 0);
      engine::DestroyImmediate(obj);
      continue;
    }
    EXPECT_EQ(boss->progressState, ELevelProgress::LEVEL_PROGRESS_2);
    ASSERT_TRUE(StepUntil([&] { return boss->m_isCheckView; }, 2 * kSecond)) << "it sets off";
    EXPECT_EQ(Anim(boss), "run");
    EXPECT_TRUE(boss->isRight);
    ASSERT_TRUE(StepUntil([&] { return !boss->m_isCheckView; }, 3 * kSecond)) << "it passes the teleport point";
    EXPECT_NEAR(boss->Position().x, boss->m_positionMap2.x, 1e-3f);
    EXPECT_EQ(boss->state, EEnemyState::ENEMY_IDLE);
    EXPECT_EQ(Anim(boss), "idle");
    EXPECT_EQ(obj->layer(), layer);
    EXPECT_TRUE(boss->Collider()->enabled());
    EXPECT_EQ(mapChanged, 0) << "the map moves a moment later";
    ASSERT_TRUE(StepUntil([&] { return mapChanged == 1; }, kSecond));
    boss->TakeDame(1.0f);
    EXPECT_EQ(boss->state, EEnemyState::ENEMY_DIE) << "its second life takes a blow as the first did";
    EXPECT_EQ(boss->m_hpBossCurrent, 0);
    ASSERT_TRUE(StepUntil([&] { return !alive; }, kSecond)) << "the second death removes it";
    EXPECT_EQ(completed, 2);
    engine::DestroyImmediate(obj);
  }
}

// Spiders act on who walks in: a plain one scares the daughter to death, a biting one strikes and
// kills her a quarter second later; fire burns either away a quarter second after it touches.
TEST_F(EnemyTest, SpidersStrikeWhoWalksInAndFireBurnsThem) {
  struct Case {
    const char* name;
    const char* spider;
    const char* daughterDies;  // at once for the plain spider, 0.25 s later for the biting one
    int delay;                 // frames
  };
  const Case cases[] = {
      {"a plain spider", "spider", "loseSpider", 0},
      {"a biting spider", "spider_attack", "die", 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Spider* s = Place(c.spider, Vector3(10.0f, 10.0f, 0.0f))->GetComponent<Spider>();
    DaughterController* d = Daughter(20.0f);
    Frames(1);
    s->collision->actionTriggerEnter(d->gameObject());
    if (c.delay > 0) {
      EXPECT_NE(d->State(), EPlayerState::PLAYER_DIE);
      auto* attacker = static_cast<SpiderAttack*>(s);
      Frames(1);
      EXPECT_EQ(attacker->animator->AnimName(), "attack");
      Frames(c.delay);
    }
    EXPECT_EQ(d->State(), EPlayerState::PLAYER_DIE);
    EXPECT_EQ(d->animator->AnimName(), c.daughterDies);
    SceneObject* fire = OnLayer("Fire", "Fire");
    s->collision->actionTriggerEnter(fire);
    EXPECT_FALSE(s->isDie) << "fire takes a moment";
    ASSERT_TRUE(StepUntil([&] { return s->isDie; }, kSecond));
    if (c.delay > 0) {
      EXPECT_TRUE(OnDieLayer(s->gameObject()));
      EXPECT_FALSE(s->collision->gameObject()->activeSelf());
      Frames(1);
      EXPECT_EQ(static_cast<SpiderAttack*>(s)->animator->AnimName(), "dieFire");
    } else {
      EXPECT_FALSE(s->gameObject()->activeSelf()) << "the plain spider is gone";
    }
    engine::DestroyImmediate(fire);
    engine::DestroyImmediate(d->gameObject());
    engine::DestroyImmediate(s->gameObject());
  }
}

}  // namespace
