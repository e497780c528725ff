// Krampus, the guard dog and the boss over their own templates, standing on a floor: whom Krampus
// lifts and hangs from his hand and whom he strikes, the gift box he takes, what the dog bites and the
// meat he eats instead, the boss's life bar; and hero levels put together from templates where they
// meet the hero or the daughter and the hero level map reports the outcome.
#include <memory>
#include <string>
#include <vector>

#include "HeroSceneSupport.h"
#include "core/Catalogue.h"
#include "data/GameData.h"
#include "flow/Gamemanager.h"
#include "flow/LevelMap2.h"
#include "home/PetCollection.h"
#include "pieces/BoxGift.h"
#include "pieces/Broom.h"
#include "pieces/DaughterController.h"
#include "pieces/Dog2.h"
#include "pieces/EnemyBoss.h"
#include "pieces/HealthBar.h"
#include "pieces/Krampus.h"
#include "pieces/MeatDog.h"
#include "pieces/PlayerController2.h"
#include "pieces/Spider.h"
#include "pieces/Thief2.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/engine/system/Screen.h"
#include "platform/engine/ui/Image.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/Localize.h"

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using Pellar_Tavlin::Common::EEnemyState;
using Pellar_Tavlin::Common::EEnemyType;
using Pellar_Tavlin::Common::EPeopleType;
using Pellar_Tavlin::Common::EPlayerState;
using Pellar_Tavlin::Common::EWinType;
using Pellar_Tavlin::Control::EGameState;
using Pellar_Tavlin::Control::Gamemanager;
using Pellar_Tavlin::Control::LevelMap2;
using Pellar_Tavlin::Data::GameData;

namespace {

constexpr int kSecond = 60;  // frames
constexpr int kBound = 20 * kSecond;

class KrampusDogTest : public piecestest::HeroSceneTest {
 protected:
  KrampusDogTest() { floorWidth = 16.0f; }

  // The pieces stand up on the floor.
  void Go() {
    root->SetActive(true);
    Frames(2);
  }
  void Camera(Vector3 at = Vector3(0.0f, 3.0f, -10.0f), float size = 8.0f) { HeroSceneTest::Camera(at, size); }
  // A bare hero an enemy sees: a body on the layer "Player", standing, of a people type.
  static PlayerController2* Hero(float x, EPeopleType people, bool broom) {
    SceneObject* obj = SceneObject::Create("Hero");
    obj->layer(engine::LayerMask::NameToLayer("Player"));
    obj->transform()->position(Vector3(x, 0.0f, 0.0f));
    auto* box = obj->AddComponent<engine::BoxCollider2D>();
    box->size = Vector2(0.8f, 1.6f);
    box->offset = Vector2(0.0f, 0.8f);
    box->isTrigger = true;
    obj->AddComponent<engine::Rigidbody2D>()->gravityScale = 0.0f;
    auto* hero = obj->AddComponent<PlayerController2>();
    hero->peopleType = people;
    hero->isGround = true;
    if (broom) hero->broom = SceneObject::Create("Broom")->AddComponent<Broom>();
    return hero;
  }
  static bool Grounded(EnemyController* e) { return e->isGround; }
  static int Count(const std::vector<std::string>& names, const std::string& clip) {
    int n = 0;
    for (const auto& s : names) n += s == clip;
    return n;
  }
  static bool HangsFrom(engine::Component* victim, Krampus* k) {
    return victim->transform()->parent() == k->hand->transform();
  }
};

// Every template stands on the floor at its origin, faces right, finds its parts, and plays each
// animation its class asks for.
TEST_F(KrampusDogTest, TheTemplatesStandOnTheFloorFacingRightWithEveryAnimation) {
  Camera(Vector3(0.0f, 3.0f, -10.0f), 7.0f);
  Add("hero_mother", -3.0f);
  auto* k = Add<Krampus>("krampus", -1.3f);
  auto* d = Add<Dog2>("dog2", 0.6f);
  auto* b = Add<EnemyBoss>("enemy_boss", 2.7f);
  ASSERT_TRUE(k && d && b);
  for (EnemyController* e : {static_cast<EnemyController*>(k), static_cast<EnemyController*>(d),
                             static_cast<EnemyController*>(b)})
    e->type = EEnemyType::NORMAL;
  Go();
  const std::vector<std::string> base = {"idle", "Idle", "run", "hit", "win", "win2",
                                         "lose", "loseBomb", "loseIce", "losePoison"};
  struct Case {
    EnemyController* e;
    std::vector<std::string> own;
  };
  const Case cases[] = {{k, {"lift", "lift2", "getGift"}}, {d, {}}, {b, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.e->gameObject()->name());
    EXPECT_TRUE(StepUntil([&] { return Grounded(c.e); }, kSecond)) << "it stands on the floor";
    EXPECT_TRUE(c.e->isRight);
    EXPECT_TRUE(c.e->animator && c.e->checkVision && c.e->boxCheck && c.e->center && c.e->effectBlast);
    EXPECT_FALSE(c.e->effectBlast->activeSelf());
    EXPECT_NEAR(c.e->Position().y, 0.0f, 0.1f);
    std::vector<std::string> names = base;
    names.insert(names.end(), c.own.begin(), c.own.end());
    for (const std::string& n : names) {
      c.e->animator->PlayAnimation(n, 0, true, 1.0f);
      EXPECT_EQ(Anim(c.e), n);
    }
    c.e->animator->PlayAnimation("idle", 0, true, 1.0f);
  }
  EXPECT_TRUE(k->hand) << "the hand a daughter hangs from";
  EXPECT_GT(k->hand->transform()->position().y, 1.2f) << "held up, off the floor";
  ASSERT_TRUE(b->m_healthBar);
  EXPECT_GT(b->m_healthBar->transform()->position().y, 2.5f) << "the bar is over its head";
  Frames(20);
  EXPECT_EQ(engine::Log::ErrorCount(), 0);
  Shot("krampus_dog_boss_lineup");
}

// Krampus in reach of a victim: a daughter-type hero is lifted, hung from his hand and dies by
// Krampus; a hero of another kind without a broom is struck and dies by the enemy; one with a broom
// is not hit. Nothing lands before 0.3 s.
TEST_F(KrampusDogTest, KrampusLiftsADaughterTypeHeroAndStrikesAnyOther) {
  struct Case {
    const char* name;
    EPeopleType people;
    bool broom;
    const char* strike;  // the animation of his attack
    bool dies, hung;
  };
  const Case cases[] = {
      {"a daughter-type hero", EPeopleType::PEOPLE_DAUGHTER, false, "lift", true, true},
      {"a mother without a broom", EPeopleType::PEOPLE_MOTHER, false, "hit", true, false},
      {"a mother with a broom", EPeopleType::PEOPLE_MOTHER, true, "hit", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* k = Add<Krampus>("krampus", 0.0f);
    ASSERT_NE(k, nullptr);
    Go();
    ASSERT_TRUE(StepUntil([&] { return Grounded(k); }, kSecond));
    engine::Audio::ClearRecorded();
    PlayerController2* hero = Hero(0.6f, c.people, c.broom);
    ASSERT_TRUE(StepUntil([&] { return k->state == EEnemyState::ENEMY_ATTACK; }, 10));
    EXPECT_EQ(Anim(k), c.strike);
    EXPECT_EQ(k->player.get(), hero) << "the hero is told it is attacked";
    EXPECT_EQ(Count(Played(), "krampusLift"), c.hung ? 1 : 0);
    Frames(15);
    EXPECT_NE(hero->State(), EPlayerState::PLAYER_DIE) << "not before 0.3 s";
    Frames(12);
    EXPECT_EQ(hero->State() == EPlayerState::PLAYER_DIE, c.dies);
    EXPECT_EQ(HangsFrom(hero, k), c.hung);
    EXPECT_EQ(hero->IsDieEnemy(), c.dies && !c.hung) << "a lifted daughter dies by Krampus, not by the enemy";
    if (c.hung) {
      EXPECT_TRUE(hero->GetComponent<engine::Rigidbody2D>()->isKinematic()) << "no longer falling";
      EXPECT_TRUE(StepUntil([&] { return Anim(k) == "lift2"; }, 2 * kSecond));
      Frames(2 * kSecond);
      EXPECT_EQ(k->state, EEnemyState::ENEMY_ATTACK) << "he keeps carrying her";
      EXPECT_EQ(Anim(k), "lift2");
    } else if (k->state != EEnemyState::ENEMY_DIE) {
      EXPECT_TRUE(StepUntil([&] { return Anim(k) == "idle"; }, 2 * kSecond)) << "after the strike he stands";
      EXPECT_EQ(k->state, EEnemyState::ENEMY_IDLE);
    }
    engine::DestroyImmediate(hero->gameObject());
    engine::DestroyImmediate(k->gameObject());
    root->SetActive(false);
  }
}

// The blow of Krampus by target: hung and dead by Krampus for the daughter, dead for another enemy,
// the whole biting spider hidden; nothing at all when he is not a striker or already dead.
TEST_F(KrampusDogTest, TheBlowOfKrampusByTarget) {
  enum class Victim { Daughter, Enemy, Spider };
  struct Case {
    const char* name;
    Victim victim;
    EEnemyType type;
    bool dead;
    bool hurt;
  };
  const Case cases[] = {
      {"the daughter", Victim::Daughter, EEnemyType::HIT, false, true},
      {"another enemy", Victim::Enemy, EEnemyType::HIT, false, true},
      {"a biting spider", Victim::Spider, EEnemyType::HIT, false, true},
      {"the daughter, by a shooter", Victim::Daughter, EEnemyType::GUN, false, false},
      {"the daughter, by a dead one", Victim::Daughter, EEnemyType::HIT, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* k = Add<Krampus>("krampus", 0.0f);
    SceneObject* other = Add(c.victim == Victim::Daughter ? "daughter_target"
                             : c.victim == Victim::Enemy  ? "enemy"
                                                          : "spider_attack",
                             4.0f);
    ASSERT_TRUE(k && other);
    // Neither goes for anybody on its own: the blow is given its target.
    k->type = EEnemyType::NORMAL;
    if (auto* e = other->GetComponent<EnemyController>()) e->type = EEnemyType::NORMAL;
    Go();
    k->type = c.type;
    if (c.dead) k->DieNormal();
    k->target = c.victim == Victim::Daughter ? static_cast<engine::Component*>(other->GetComponent<DaughterController>())
                : c.victim == Victim::Enemy  ? static_cast<engine::Component*>(other->GetComponent<EnemyController>())
                                             : static_cast<engine::Component*>(other->GetComponent<SpiderAttack>());
    ASSERT_TRUE(k->target);
    k->OnStartAttackAction();
    switch (c.victim) {
      case Victim::Daughter: {
        auto* girl = other->GetComponent<DaughterController>();
        EXPECT_EQ(girl->State() == EPlayerState::PLAYER_DIE, c.hurt);
        EXPECT_EQ(HangsFrom(girl, k), c.hurt);
        if (c.hurt) {
          EXPECT_EQ(girl->animator->AnimName(), "dieKrampus");
        }
        break;
      }
      case Victim::Enemy:
        EXPECT_EQ(other->GetComponent<EnemyController>()->state, EEnemyState::ENEMY_DIE);
        break;
      case Victim::Spider:
        EXPECT_TRUE(other->GetComponent<SpiderAttack>()->isDie);
        EXPECT_FALSE(other->activeSelf()) << "the whole spider goes";
        break;
    }
    if (c.hurt) {
      EXPECT_NE(k->state, EEnemyState::ENEMY_WIN) << "he does not triumph over it";
    }
    engine::DestroyImmediate(other);
    engine::DestroyImmediate(k->gameObject());
    root->SetActive(false);
  }
}

// The lift: ignored while attacking; lift once, then lift2 looping, reporting at the end of every
// carry cycle; a death during the carry stops the reports.
TEST_F(KrampusDogTest, TheLiftReportsAtTheEndOfEveryCarryCycle) {
  auto* k = Add<Krampus>("krampus", 0.0f);
  ASSERT_NE(k, nullptr);
  k->type = EEnemyType::NORMAL;
  Go();
  int cycles = 0, ignored = 0;
  k->Lift([&] { ++cycles; });
  EXPECT_EQ(k->state, EEnemyState::ENEMY_ATTACK);
  EXPECT_EQ(Anim(k), "lift");
  k->Lift([&] { ++ignored; });
  ASSERT_TRUE(StepUntil([&] { return Anim(k) == "lift2"; }, 2 * kSecond));
  EXPECT_EQ(cycles, 0) << "the lift itself does not report";
  ASSERT_TRUE(StepUntil([&] { return cycles == 3; }, 5 * kSecond));
  k->DieNormal();
  Frames(3 * kSecond);
  EXPECT_EQ(cycles, 3);
  EXPECT_EQ(ignored, 0);
}

// Of the level's elements only a gift box draws Krampus, and only from right beside it; the box's own
// trigger then hands it over: he takes it, the box is lost with the level, and he triumphs.
TEST_F(KrampusDogTest, KrampusWalksToAGiftBoxOnlyTakesItAndTheLevelIsLost) {
  Camera();
  auto* hero = Add<PlayerController2>("hero_mother", -5.5f);
  auto* k = Add<Krampus>("krampus", 0.0f);
  SceneObject* food = Add("food", -3.5f);
  SceneObject* box = Add("box_gift", 2.5f);
  ASSERT_TRUE(hero && k && food && box);
  hero->enabled(false);
  k->type = EEnemyType::HIT;
  Open();
  ASSERT_TRUE(StepUntil([&] { return k->state == EEnemyState::ENEMY_RUN; }, kSecond));
  EXPECT_TRUE(k->isRight);
  EXPECT_FLOAT_EQ(k->range, 0.15f);
  k->Attack(food->GetComponent<Element>());
  EXPECT_TRUE(k->isRight) << "food does not draw him";
  EXPECT_EQ(k->state, EEnemyState::ENEMY_RUN);
  ASSERT_TRUE(StepUntil([&] { return k->state == EEnemyState::ENEMY_PICKING; }, kBound)) << "he takes the box";
  EXPECT_EQ(Anim(k), "getGift");
  Shot("krampus_gift_box");
  ASSERT_TRUE(StepUntil([&] { return k->state == EEnemyState::ENEMY_WIN; }, 3 * kSecond));
  EXPECT_FALSE(box->activeSelf());
  EXPECT_TRUE(food->activeSelf());
  EXPECT_TRUE(StepUntil([&] { return losses == 1; }, 3 * kSecond));
  Frames(kSecond);
  EXPECT_EQ(losses, 1);
  EXPECT_TRUE(wins.empty());
}

// Taking a box: getGift, then the box is told and he triumphs; a second box while he takes one, or
// a box once he is dead, is not taken.
TEST_F(KrampusDogTest, CollectBoxTakesTheGiftOnceThenTriumphs) {
  for (const bool dead : {false, true}) {
    SCOPED_TRACE(dead ? "dead" : "alive");
    auto* k = Add<Krampus>("krampus", 0.0f);
    ASSERT_NE(k, nullptr);
    k->type = EEnemyType::NORMAL;
    Go();
    SceneObject* obj = k->gameObject();
    if (dead) k->DieNormal();
    int told = 0;
    k->ActionCollectCompleted() = engine::Action<>([&] { ++told; });
    k->CollectBox();
    k->CollectBox();
    if (dead) {
      EXPECT_EQ(k->state, EEnemyState::ENEMY_DIE);
      Frames(2 * kSecond);
      EXPECT_EQ(told, 0);
    } else {
      EXPECT_EQ(k->state, EEnemyState::ENEMY_PICKING);
      EXPECT_EQ(Anim(k), "getGift");
      ASSERT_TRUE(StepUntil([&] { return k->state == EEnemyState::ENEMY_WIN; }, 3 * kSecond));
      EXPECT_EQ(told, 1);
      EXPECT_EQ(Anim(k), "win");
    }
    engine::DestroyImmediate(obj);
    root->SetActive(false);
  }
}

// A hero level: Krampus walks to the daughter, lifts her and carries her off, hanging from his hand
// and held there while he carries her; the hero level map reports the loss once.
TEST_F(KrampusDogTest, KrampusCarriesTheDaughterOffAndTheLevelIsLost) {
  Camera(Vector3(2.5f, 2.0f, -10.0f), 4.0f);
  auto* hero = Add<PlayerController2>("hero_mother", -5.5f);
  auto* k = Add<Krampus>("krampus", 0.5f);
  auto* girl = Add<DaughterController>("daughter_target", 3.5f);
  ASSERT_TRUE(hero && k && girl);
  // The hero stays home: the round is Krampus's.
  hero->enabled(false);
  k->type = EEnemyType::HIT;
  Open();
  ASSERT_TRUE(StepUntil([&] { return girl->State() == EPlayerState::PLAYER_DIE; }, kBound));
  EXPECT_EQ(Anim(k), "lift");
  EXPECT_EQ(girl->animator->AnimName(), "dieKrampus");
  EXPECT_TRUE(HangsFrom(girl, k));
  ASSERT_TRUE(StepUntil([&] { return Anim(k) == "lift2"; }, 2 * kSecond));
  const float held = girl->transform()->position().y;
  EXPECT_GT(held, 0.2f) << "off the floor";
  Frames(kSecond);
  Shot("krampus_carries_daughter");
  EXPECT_NEAR(girl->transform()->position().y, held, 0.05f) << "she does not fall out of his hand";
  EXPECT_EQ(k->state, EEnemyState::ENEMY_ATTACK);
  EXPECT_TRUE(StepUntil([&] { return losses == 1; }, 3 * kSecond));
  Frames(kSecond);
  EXPECT_EQ(losses, 1);
  EXPECT_TRUE(wins.empty());
}

// A hero level: the hero takes the broom at its feet and walks to the daughter; Krampus comes at
// him and is struck down before his blow lands; the hero rescues the daughter and the level is won.
TEST_F(KrampusDogTest, AHeroWithABroomStrikesKrampusDownAndRescuesTheDaughter) {
  Camera();
  auto* hero = Add<PlayerController2>("hero_mother", -4.5f);
  Add("broom", -4.2f);
  auto* k = Add<Krampus>("krampus", 0.0f);
  auto* girl = Add<DaughterController>("daughter_target", 5.0f);
  ASSERT_TRUE(hero && k && girl);
  k->type = EEnemyType::HIT;
  engine::Ref<Krampus> foe(k);
  Open();
  ASSERT_TRUE(StepUntil([&] { return !foe || foe->state == EEnemyState::ENEMY_DIE; }, kBound)) << "he dies";
  EXPECT_NE(hero->State(), EPlayerState::PLAYER_DIE);
  EXPECT_FALSE(hero->IsDieEnemy());
  ASSERT_TRUE(StepUntil([&] { return !wins.empty(); }, kBound));
  EXPECT_NE(girl->State(), EPlayerState::PLAYER_DIE);
  EXPECT_EQ(wins, std::vector<EWinType>{EWinType::WIN_NORMAL});
  EXPECT_EQ(losses, 0);
}

// The dog's bite by target: a hero without a broom dies by the enemy 0.4 s into the bite (with the
// hit effect at it), one with a broom is not hit, the daughter dies, a thief dies; the dog then stands
// ("idle"), triumphing over nobody.
TEST_F(KrampusDogTest, TheDogBitesHeroesDaughtersAndThieves) {
  enum class Victim { Hero, HeroWithBroom, Daughter, Thief };
  struct Case {
    const char* name;
    Victim victim;
    bool dies;
  };
  const Case cases[] = {
      {"a hero without a broom", Victim::Hero, true},
      {"a hero with a broom", Victim::HeroWithBroom, false},
      {"the daughter", Victim::Daughter, true},
      {"a thief", Victim::Thief, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* dog = Add<Dog2>("dog2", 0.0f);
    ASSERT_NE(dog, nullptr);
    dog->type = EEnemyType::NORMAL;  // it bites only whom it is given
    Go();
    dog->type = EEnemyType::HIT;
    engine::Component* victim = nullptr;
    PlayerController2* hero = nullptr;
    DaughterController* girl = nullptr;
    Thief2* thief = nullptr;
    switch (c.victim) {
      case Victim::Hero:
      case Victim::HeroWithBroom:
        victim = hero = Hero(0.8f, EPeopleType::PEOPLE_MOTHER, c.victim == Victim::HeroWithBroom);
        break;
      case Victim::Daughter:
        victim = girl = Add<DaughterController>("daughter_target", 0.8f);
        break;
      case Victim::Thief: {
        SceneObject* o = SceneObject::Create("Thief");
        o->transform()->position(Vector3(0.8f, 0.0f, 0.0f));
        victim = thief = o->AddComponent<Thief2>();
        thief->type = EEnemyType::NORMAL;
        break;
      }
    }
    Frames(1);
    dog->Attack(victim);
    EXPECT_EQ(dog->state, EEnemyState::ENEMY_ATTACK);
    EXPECT_EQ(Anim(dog), "hit");
    EXPECT_EQ(dog->player.get(), hero);
    auto dead = [&] {
      if (hero) return hero->State() == EPlayerState::PLAYER_DIE;
      if (girl) return girl->State() == EPlayerState::PLAYER_DIE;
      return thief->state == EEnemyState::ENEMY_DIE;
    };
    Frames(22);
    EXPECT_FALSE(dead()) << "not before 0.4 s";
    Frames(4);
    EXPECT_EQ(dead(), c.dies);
    if (hero) {
      EXPECT_EQ(hero->IsDieEnemy(), c.dies);
    }
    if (c.victim == Victim::Hero) {
      Frames(6);
      EXPECT_TRUE(dog->effectBlast->activeSelf()) << "the hit shows at the hero";
      EXPECT_NEAR(dog->effectBlast->transform()->position().x, hero->Position().x, 1e-3f);
    }
    if (dog->state != EEnemyState::ENEMY_DIE) {
      EXPECT_TRUE(StepUntil([&] { return dog->state == EEnemyState::ENEMY_IDLE; }, 2 * kSecond));
      EXPECT_EQ(Anim(dog), "idle");
      dog->Attack(victim);
      EXPECT_EQ(dog->state, EEnemyState::ENEMY_IDLE) << "a repeated target is not bitten again";
    }
    engine::DestroyImmediate(victim->gameObject());
    engine::DestroyImmediate(dog->gameObject());
    root->SetActive(false);
  }
}

// The dog goes for nobody when dead, after a win or as a NORMAL one; a target farther than its reach
// (in x) is run to, after it turns to face it.
TEST_F(KrampusDogTest, TheDogIgnoresTargetsWhenDeadWonOrNormalAndRunsToFarOnes) {
  enum class Setup { Dead, Won, Normal, Far };
  struct Case {
    const char* name;
    Setup setup;
    EEnemyState expected;
  };
  const Case cases[] = {
      {"dead", Setup::Dead, EEnemyState::ENEMY_DIE},
      {"won", Setup::Won, EEnemyState::ENEMY_WIN},
      {"normal", Setup::Normal, EEnemyState::ENEMY_IDLE},
      {"a target on its left beyond its reach", Setup::Far, EEnemyState::ENEMY_RUN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* dog = Add<Dog2>("dog2", 0.0f);
    ASSERT_NE(dog, nullptr);
    dog->type = EEnemyType::NORMAL;
    Go();
    dog->type = c.setup == Setup::Normal ? EEnemyType::NORMAL : EEnemyType::HIT;
    if (c.setup == Setup::Dead) dog->DieNormal();
    if (c.setup == Setup::Won) dog->Win(nullptr);
    PlayerController2* hero = Hero(c.setup == Setup::Far ? -3.0f : 0.8f, EPeopleType::PEOPLE_MOTHER, false);
    dog->Attack(hero);
    EXPECT_EQ(dog->state, c.expected);
    EXPECT_EQ(dog->isRight, c.setup != Setup::Far);
    EXPECT_FALSE(dog->target);
    engine::DestroyImmediate(hero->gameObject());
    engine::DestroyImmediate(dog->gameObject());
    root->SetActive(false);
  }
}

// A hero level: the dog, given the meat on its way to the daughter, eats it (the meat goes half a
// second in) and is content: it triumphs and bites nobody.
TEST_F(KrampusDogTest, TheDogGivenTheMeatEatsItAndBitesNobody) {
  Camera();
  auto* dog = Add<Dog2>("dog2", -1.0f);
  auto* meat = Add<MeatDog>("meat_dog", 1.0f);
  auto* girl = Add<DaughterController>("daughter_target", 3.5f);
  ASSERT_TRUE(dog && meat && girl);
  dog->type = EEnemyType::HIT;
  Go();
  ASSERT_TRUE(StepUntil([&] { return dog->target.get() == meat; }, kBound)) << "it runs to the meat";
  EXPECT_EQ(dog->state, EEnemyState::ENEMY_ATTACK);
  Frames(27);
  EXPECT_TRUE(meat->gameObject()->activeSelf()) << "not before 0.5 s";
  Shot("dog_eats_meat");
  ASSERT_TRUE(StepUntil([&] { return !meat->gameObject()->activeSelf(); }, 10));
  EXPECT_EQ(dog->state, EEnemyState::ENEMY_WIN);
  EXPECT_EQ(Anim(dog), "win");
  ASSERT_TRUE(StepUntil([&] { return Anim(dog) == "win2"; }, 3 * kSecond));
  Frames(3 * kSecond);
  EXPECT_EQ(dog->state, EEnemyState::ENEMY_WIN);
  EXPECT_NE(girl->State(), EPlayerState::PLAYER_DIE) << "nobody is bitten";
}

// A hero level: the dog runs at a hero without a broom and bites; the hero dies by the enemy and
// the hero level map reports the loss once.
TEST_F(KrampusDogTest, TheDogBitesAHeroWithoutABroomAndTheLevelIsLost) {
  Camera();
  auto* hero = Add<PlayerController2>("hero_mother", -3.0f);
  auto* dog = Add<Dog2>("dog2", 1.0f);
  auto* girl = Add<DaughterController>("daughter_target", 5.5f);
  ASSERT_TRUE(hero && dog && girl);
  dog->type = EEnemyType::HIT;
  Open();
  ASSERT_TRUE(StepUntil([&] { return hero->State() == EPlayerState::PLAYER_DIE; }, kBound));
  EXPECT_TRUE(hero->IsDieEnemy());
  EXPECT_EQ(dog->target.get(), hero);
  Shot("dog_bites_hero");
  EXPECT_TRUE(StepUntil([&] { return losses == 1; }, 3 * kSecond));
  Frames(kSecond);
  EXPECT_EQ(losses, 1);
  EXPECT_TRUE(wins.empty());
  EXPECT_NE(girl->State(), EPlayerState::PLAYER_DIE);
}

// The boss template: two lives on its bar; the first death halves the bar and sends it to the second
// part of the map; the second empties it, and the bar hides half a second later.
TEST_F(KrampusDogTest, TheBossTemplateCountsTwoLivesOnItsBarWhichHidesAfterTheLast) {
  Camera(Vector3(3.0f, 3.0f, -10.0f), 9.0f);
  auto* boss = Add<EnemyBoss>("enemy_boss", 0.0f);
  ASSERT_NE(boss, nullptr);
  boss->type = EEnemyType::NORMAL;
  boss->SetPositionTele(Vector3(2.0f, 0.0f, 0.0f));
  boss->SetPositionMap2(Vector3(6.0f, 0.02f, 0.0f));
  int mapChanged = 0;
  boss->actionChangeMap += engine::Action<>::Keyed(this, [&] { ++mapChanged; });
  Go();
  HealthBar* bar = boss->m_healthBar.get();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->m_imgFillProcess);
  EXPECT_EQ(boss->m_hpBossCurrent, 2);
  EXPECT_FLOAT_EQ(bar->m_imgFillProcess->fillAmount, 1.0f);
  Shot("boss_two_lives");
  boss->TakeDame(1.0f);
  EXPECT_FLOAT_EQ(bar->m_imgFillProcess->fillAmount, 0.5f);
  ASSERT_TRUE(StepUntil([&] { return mapChanged == 1; }, 5 * kSecond)) << "the map change";
  EXPECT_NEAR(boss->Position().x, 6.0f, 1e-3f);
  EXPECT_TRUE(bar->gameObject()->activeInHierarchy()) << "a bar with a life left stays";
  Shot("boss_one_life");
  engine::Ref<EnemyBoss> alive(boss);
  boss->TakeDame(1.0f);
  EXPECT_FLOAT_EQ(bar->m_imgFillProcess->fillAmount, 0.0f);
  Frames(27);
  EXPECT_TRUE(bar->gameObject()->activeSelf()) << "not before 0.5 s";
  EXPECT_TRUE(StepUntil([&] { return !bar->gameObject()->activeSelf(); }, 10));
  EXPECT_TRUE(StepUntil([&] { return !alive; }, kSecond)) << "the second death removes it";
}

// The spider hint template: shown once in a normal run, in the player's language.
TEST_F(KrampusDogTest, TheSpiderHintShowsOnceWithItsText) {
  const bool shown = GameData::IsShowTextSpider();
  GameData::IsShowTextSpider(false);
  SceneObject* first = Add("spawn_spider", 0.0f);
  SceneObject* second = Add("spawn_spider", 2.0f);
  ASSERT_TRUE(first && second);
  Go();
  SceneObject* hint = first->transform()->Find("Hint")->gameObject();
  EXPECT_TRUE(hint->activeSelf());
  EXPECT_FALSE(second->transform()->Find("Hint")->gameObject()->activeSelf()) << "once";
  auto* text = hint->GetComponent<engine::TextMesh>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "Watch out for the spiders!");
  GameData::IsShowTextSpider(shown);
}

}  // namespace
