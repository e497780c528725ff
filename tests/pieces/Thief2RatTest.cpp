// The thief and the rat of the hero levels over their own templates, standing on a floor: the thief's
// coin run (the pile flies to him, the hero's own taking stops and the last ball he took loses the
// level), his gift box, whom he goes for and how he triumphs; the rat's bite, and a rat and a thief
// fighting. The level scenes use the game's own templates and the hero level map reports the outcome.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HeroSceneSupport.h"
#include "core/Catalogue.h"
#include "data/GameData.h"
#include "flow/Gamemanager.h"
#include "flow/LevelMap2.h"
#include "flow/SpawnManager.h"
#include "home/PetCollection.h"
#include "pieces/Ball.h"
#include "pieces/BoxGift.h"
#include "pieces/Broom.h"
#include "pieces/DaughterController.h"
#include "pieces/Door.h"
#include "pieces/PlayerController2.h"
#include "pieces/Rat.h"
#include "pieces/Thief2.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/system/Screen.h"
#include "platform/l10n/Localize.h"

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using Pellar_Tavlin::Common::EEnemyState;
using Pellar_Tavlin::Common::EEnemyType;
using Pellar_Tavlin::Common::EPlayerState;
using Pellar_Tavlin::Common::EWinType;
using Pellar_Tavlin::Control::EGameState;
using Pellar_Tavlin::Control::Gamemanager;
using Pellar_Tavlin::Control::LevelMap2;
using Pellar_Tavlin::Data::GameData;

namespace {

constexpr int kSecond = 60;  // frames
constexpr int kBound = 10 * kSecond;

class Thief2RatTest : public piecestest::HeroSceneTest {
 protected:
  Thief2RatTest() { floorWidth = 24.0f; }

  // A ball group of one kind under the level root.
  SceneObject* Pile(const char* name, Vector3 at) {
    SceneObject* o = SceneObject::Create(name);
    o->transform()->parent(root->transform());
    o->transform()->position(at);
    o->AddComponent<SpawnManager>();
    return o;
  }
  void Camera(float x) { HeroSceneTest::Camera(Vector3(x, 2.0f, -10.0f), 5.0f); }
  // A bare hero the enemies see: a body on the layer "Player", standing.
  PlayerController2* BareHero(float x) {
    SceneObject* obj = SceneObject::Create("Hero");
    obj->transform()->parent(root->transform());
    obj->layer(engine::LayerMask::NameToLayer("Player"));
    obj->transform()->position(Vector3(x, 0.0f, 0.0f));
    auto* box = obj->AddComponent<engine::BoxCollider2D>();
    box->size = Vector2(0.8f, 2.0f);
    box->offset = Vector2(0.0f, 1.0f);
    box->isTrigger = true;
    auto* hero = obj->AddComponent<PlayerController2>();
    hero->isGround = true;
    return hero;
  }
  template <class T>
  T* Stand(const char* name, float x, EEnemyType type) {
    SceneObject* o = Add(name, x);
    T* e = o ? o->GetComponent<T>() : nullptr;
    if (!e) return nullptr;
    e->type = type;
    return e;
  }
  // Steps until every enemy given stands on the floor.
  void Grounded(std::initializer_list<EnemyController*> enemies) {
    EXPECT_TRUE(StepUntil([&] { for (auto* e : enemies) if (!e->isGround) return false; return true; }, kSecond));
  }
};

// A pile of coins drops onto the thief: the whole pile (not its rock, not another pile's coin) flies to
// a point above him and is hidden there, each ball keeping a positive mass; the hero's own coin taking
// is stopped; the last ball he took is reported lost and the hero level map loses the level once.
TEST_F(Thief2RatTest, APileThatFallsOnTheThiefFliesToHimAndTheLevelIsLost) {
  Camera(0.5f);
  // Out of the thief's sight, and a wall keeps the thief out of the hero's.
  auto* hero = Add("hero_mother", -9.0f)->GetComponent<PlayerController2>();
  Block("Wall", Vector3(-7.0f, 1.5f, 0.0f), Vector2(0.4f, 3.0f));
  auto* thief = Stand<Thief2>("thief2", 2.5f, EEnemyType::HIT);
  ASSERT_TRUE(hero && thief);
  SceneObject* pile = Pile("Coins", Vector3(2.5f, 4.0f, 0.0f));
  std::vector<Ball*> coins;
  for (int i = 0; i < 4; ++i)
    coins.push_back(Add("ball_coin", Vector3(2.1f + 0.27f * i, 3.6f + 0.5f * (i % 2), 0.0f), pile)->GetComponent<Ball>());
  Ball* rock = Add("ball_rock", Vector3(1.0f, 0.3f, 0.0f), pile)->GetComponent<Ball>();
  SceneObject* other = Pile("OtherCoins", Vector3(0.0f, 0.3f, 0.0f));
  Ball* stranger = Add("ball_coin", Vector3(0.0f, 0.3f, 0.0f), other)->GetComponent<Ball>();
  Open();
  int reported = 0;
  for (Ball* b : coins) b->ActionBallOut += engine::Action<Ball*>::Keyed(&reported, [&](Ball*) { ++reported; });

  ASSERT_TRUE(StepUntil([&] { return thief->isCollectCoin; }, 2 * kSecond)) << "a coin touches him";
  EXPECT_TRUE(hero->canGetCoin) << "not before his taking starts";
  ASSERT_TRUE(StepUntil([&] { return thief->state == EEnemyState::ENEMY_PICKING; }, kSecond));
  EXPECT_EQ(Anim(thief), "getCoin");
  EXPECT_FALSE(hero->canGetCoin) << "the hero's coin taking is stopped";
  ASSERT_TRUE(StepUntil([&] { return thief->Coin() > 0; }, kSecond));
  EXPECT_EQ(thief->Coin(), 4);
  Frames(10);
  Shot("thief2_coin_run");
  for (Ball* b : coins) {
    EXPECT_GT(b->Rig()->mass, 0.0f) << "the lightest mass, never none";
    EXPECT_EQ(b->gameObject()->layer(), engine::LayerMask::NameToLayer("Nothing"));
  }
  const Vector3 at = thief->Position();
  for (Ball* b : coins) {
    ASSERT_TRUE(StepUntil([&] { return !b->gameObject()->activeSelf(); }, 2 * kSecond)) << "hidden on arrival";
    // It flies at a point inside his body, which it meets on its way.
    const Vector3 p = b->transform()->position();
    EXPECT_LT(std::abs(p.x - at.x), 0.7f) << "it moved as told, into his arms";
    EXPECT_LT(std::abs(p.y - at.y - 1.0f), 0.7f);
  }
  EXPECT_TRUE(rock->gameObject()->activeSelf());
  EXPECT_EQ(rock->gameObject()->layer(), engine::LayerMask::NameToLayer("Ball"));
  EXPECT_TRUE(stranger->gameObject()->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return losses > 0; }, 2 * kSecond)) << "the last ball he took loses the level";
  EXPECT_EQ(reported, 1) << "only the last ball is reported";
  EXPECT_TRUE(coins.back()->IsOutBound());
  EXPECT_EQ(Anim(thief), "win");
  ASSERT_TRUE(StepUntil([&] { return Anim(thief) == "win2"; }, 2 * kSecond));
  EXPECT_EQ(thief->state, EEnemyState::ENEMY_PICKING) << "his triumph leaves his state";
  Frames(kSecond);
  EXPECT_EQ(losses, 1);
  EXPECT_TRUE(wins.empty());
}

// The start of the coin run and its edges, with the touch handed to his relay: only a coin or candy
// starts it, only coins and candies of the touched ball's own pile are taken, none when the ball has no
// pile or the thief dies first, and with none taken nothing is reported while he still triumphs.
TEST_F(Thief2RatTest, OnlyACoinOrCandyStartsTheRunAndOnlyItsOwnPileIsTaken) {
  struct Case {
    const char* name;
    const char* touched;  // the template of the touching ball
    bool inPile;
    bool dies;  // killed between his taking and the pile's flight
    bool starts;
    int taken;
  };
  const Case cases[] = {
      {"a coin of a pile", "ball_coin", true, false, true, 3},
      {"a candy of a pile", "ball_candy", true, false, true, 3},
      {"a rock does not start it", "ball_rock", true, false, false, 0},
      {"a coin of no pile", "ball_coin", false, false, true, 0},
      {"he dies before the pile flies", "ball_coin", true, true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewLevel();
    PlayerController2* hero = BareHero(-8.0f);
    auto* thief = Stand<Thief2>("thief2", 3.0f, EEnemyType::NORMAL);
    ASSERT_NE(thief, nullptr);
    SceneObject* pile = Pile("Pile", Vector3(-3.0f, 0.3f, 0.0f));
    std::vector<Ball*> balls;
    Ball* touched = Add(c.touched, Vector3(-3.0f, 0.3f, 0.0f), c.inPile ? pile : nullptr)->GetComponent<Ball>();
    balls.push_back(touched);
    // Two more of the kind it takes, and a rock it leaves.
    const bool candy = std::string(c.touched) == "ball_candy";
    for (float x : {-2.3f, -1.6f}) balls.push_back(Add(candy ? "ball_candy" : "ball_coin", Vector3(x, 0.3f, 0.0f), pile)->GetComponent<Ball>());
    Ball* rock = Add("ball_rock", Vector3(-0.9f, 0.3f, 0.0f), pile)->GetComponent<Ball>();
    Open(false);
    Grounded({thief});
    int reported = 0;
    for (Ball* b : balls) b->ActionBallOut += engine::Action<Ball*>::Keyed(&reported, [&](Ball*) { ++reported; });
    thief->collision->actionTriggerEnter(touched->gameObject());
    EXPECT_EQ(thief->isCollectCoin, c.starts);
    engine::Ref<Thief2> alive(thief);
    if (c.dies) {
      ASSERT_TRUE(StepUntil([&] { return thief->state == EEnemyState::ENEMY_PICKING; }, kSecond));
      thief->DieNormal();
    }
    Frames(3 * kSecond);
    auto hiddenCount = [&] {
      int n = 0;
      for (Ball* b : balls) n += b->gameObject()->activeSelf() ? 0 : 1;
      return n;
    };
    StepUntil([&] { return hiddenCount() >= c.taken; }, 2 * kSecond);
    // A dead thief's behaviour is gone by now.
    ASSERT_EQ(static_cast<bool>(alive), !c.dies);
    if (alive) {
      EXPECT_EQ(alive->Coin(), c.taken);
    }
    EXPECT_EQ(hiddenCount(), c.taken);
    EXPECT_TRUE(rock->gameObject()->activeSelf());
    EXPECT_EQ(reported, c.taken > 0 ? 1 : 0);
    EXPECT_EQ(hero->canGetCoin, !c.starts) << "his taking stops the hero's";
    if (c.starts && !c.dies) {
      EXPECT_EQ(Anim(thief), "win2") << "he triumphs with or without a ball";
    }
  }
}

// Whom he goes for: of the level's elements only a gift box, which he walks right up to (0.15) and
// does not strike; anybody else within his reach is struck.
TEST_F(Thief2RatTest, OfTheElementsTheThiefGoesOnlyForAGiftBoxAndStrikesNoBox) {
  struct Case {
    const char* name;
    const char* target;  // a template, or "hero"
    float x;
    float range;
    EEnemyState state;
  };
  const Case cases[] = {
      {"a door is none of his business", "door", 2.0f, 5.0f, EEnemyState::ENEMY_IDLE},
      {"a gift box far off: he walks up to it", "box_gift", 2.0f, 0.15f, EEnemyState::ENEMY_RUN},
      {"a gift box at hand: he only stands", "box_gift", 0.1f, 0.15f, EEnemyState::ENEMY_IDLE},
      {"a hero within reach is struck", "hero", 1.0f, 1.3f, EEnemyState::ENEMY_ATTACK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewLevel();
    auto* thief = Stand<Thief2>("thief2", 0.0f, EEnemyType::HIT);
    ASSERT_NE(thief, nullptr);
    Open(false);
    Grounded({thief});
    thief->range = 5.0f;
    engine::Component* victim = nullptr;
    if (std::string(c.target) == "hero") {
      victim = BareHero(c.x);
    } else {
      // Off the floor's ray line, so that only the call under test sends him.
      SceneObject* o = Add(c.target, Vector3(c.x, 20.0f, 0.0f));
      auto* element = o->GetComponent<Element>();
      element->canMove = true;
      o->GetComponent<engine::Rigidbody2D>()->gravityScale = 0.0f;
      o->transform()->position(Vector3(c.x, 0.02f, 0.0f));
      victim = element;
    }
    thief->Attack(victim);
    EXPECT_FLOAT_EQ(thief->range, c.range);
    EXPECT_EQ(thief->state, c.state);
    // Standing is what he did from the start: no animation is asked for.
    EXPECT_EQ(Anim(thief), c.state == EEnemyState::ENEMY_ATTACK ? "hit" : c.state == EEnemyState::ENEMY_RUN ? "run" : "");
    const bool reached = c.state != EEnemyState::ENEMY_RUN && std::string(c.target) != "door";
    EXPECT_EQ(thief->target.get() == victim, reached);
  }
}

// His triumph keeps his state and is ignored only when he is dead; his takings are ignored while dead
// or already taking; with no ball taken his coin taking reports nothing and still triumphs.
TEST_F(Thief2RatTest, HisTriumphAndHisTakingsAreIgnoredOnlyWhenTheyShouldBe) {
  enum class Before { Nothing, Dead, Picking };
  using Op = std::function<void(Thief2*, std::function<void()>)>;
  const Op win = [](Thief2* t, std::function<void()> then) { t->Win(std::move(then)); };
  const Op gift = [](Thief2* t, std::function<void()> then) { t->GetGift(std::move(then)); };
  const Op coin = [](Thief2* t, std::function<void()> then) { t->GetCoin(std::move(then)); };
  struct Case {
    const char* name;
    Before before;
    Op op;
    const char* anim;    // right after the call ("": none asked for)
    const char* last;    // once it has played out
    EEnemyState state;   // right after the call
    bool thenRuns;
    bool heroPaused;
  };
  const Case cases[] = {
      {"a triumph", Before::Nothing, win, "win", "win2", EEnemyState::ENEMY_IDLE, true, false},
      {"a triumph in his taking", Before::Picking, win, "win", "win2", EEnemyState::ENEMY_PICKING, true, false},
      {"no triumph when dead", Before::Dead, win, "lose", "lose", EEnemyState::ENEMY_DIE, false, false},
      {"a gift", Before::Nothing, gift, "getGift", "getGift", EEnemyState::ENEMY_PICKING, true, false},
      {"no gift when dead", Before::Dead, gift, "lose", "lose", EEnemyState::ENEMY_DIE, false, false},
      {"no gift while taking", Before::Picking, gift, "", "", EEnemyState::ENEMY_PICKING, false, false},
      {"coins with none taken", Before::Nothing, coin, "getCoin", "win2", EEnemyState::ENEMY_PICKING, true, true},
      {"no coins when dead", Before::Dead, coin, "lose", "lose", EEnemyState::ENEMY_DIE, false, false},
      {"no coins while taking", Before::Picking, coin, "", "", EEnemyState::ENEMY_PICKING, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewLevel();
    PlayerController2* hero = BareHero(-8.0f);
    auto* thief = Stand<Thief2>("thief2", 0.0f, EEnemyType::NORMAL);
    ASSERT_NE(thief, nullptr);
    Open(false);
    Grounded({thief});
    if (c.before == Before::Dead) thief->DieNormal();
    if (c.before == Before::Picking) thief->state = EEnemyState::ENEMY_PICKING;
    int ran = 0;
    c.op(thief, [&] { ++ran; });
    Frames(1);
    EXPECT_EQ(Anim(thief), c.anim);
    EXPECT_EQ(thief->state, c.state);
    EXPECT_EQ(ran, 0) << "not before the animation ends";
    EXPECT_EQ(hero->canGetCoin, !c.heroPaused);
    // A dead thief's behaviour goes half a second after his death; his animator stays.
    engine::Ref<Thief2> alive(thief);
    engine::Ref<Pellar_Tavlin::Component::AnimatorComponent> look(thief->animator);
    StepUntil([&] { return ran > 0 && look->AnimName() == c.last; }, 3 * kSecond);
    EXPECT_EQ(ran, c.thenRuns ? 1 : 0);
    EXPECT_EQ(look->AnimName(), c.last);
    if (alive) {
      EXPECT_EQ(alive->state, c.state);
    }
  }
}

// He walks to a gift box, takes it and triumphs; the box is gone and the hero level map loses the level.
TEST_F(Thief2RatTest, TheThiefCarriesOffAGiftBoxAndTheLevelIsLost) {
  Camera(2.5f);
  auto* hero = Add("hero_mother", -9.0f)->GetComponent<PlayerController2>();
  Block("Wall", Vector3(-7.0f, 1.5f, 0.0f), Vector2(0.4f, 3.0f));
  auto* thief = Stand<Thief2>("thief2", 1.5f, EEnemyType::HIT);
  SceneObject* box = Add("box_gift", 4.5f);
  ASSERT_TRUE(hero && thief && box);
  LevelMap2* map = Open();
  EXPECT_EQ(map->BoxGift(), box->GetComponent<BoxGift>());
  ASSERT_TRUE(StepUntil([&] { return thief->state == EEnemyState::ENEMY_RUN; }, 2 * kSecond)) << "he sees the box";
  ASSERT_TRUE(StepUntil([&] { return thief->state == EEnemyState::ENEMY_PICKING; }, 4 * kSecond)) << "and takes it";
  EXPECT_EQ(Anim(thief), "getGift");
  EXPECT_LT(std::abs(thief->Position().x - 4.5f), 1.5f);
  Frames(20);
  Shot("thief2_gift_box");
  EXPECT_TRUE(box->activeSelf()) << "the box goes when his taking ends";
  ASSERT_TRUE(StepUntil([&] { return !box->activeSelf(); }, 2 * kSecond));
  EXPECT_EQ(losses, 1);
  EXPECT_EQ(Anim(thief), "win");
  ASSERT_TRUE(StepUntil([&] { return Anim(thief) == "win2"; }, 2 * kSecond));
  Frames(kSecond);
  EXPECT_EQ(losses, 1);
  EXPECT_TRUE(wins.empty());
}

// A rat goes for a thief and bites: the thief strikes back and the rat dies a quarter of a second
// after its bite starts, before its own blow would land; the thief stands back up.
TEST_F(Thief2RatTest, ARatThatBitesTheThiefIsStruckDeadAQuarterSecondLater) {
  Camera(0.5f);
  auto* rat = Stand<Rat>("rat", -1.5f, EEnemyType::HIT);
  auto* thief = Stand<Thief2>("thief2", 1.5f, EEnemyType::NORMAL);
  ASSERT_TRUE(rat && thief);
  Open(false);
  ASSERT_TRUE(StepUntil([&] { return rat->state == EEnemyState::ENEMY_RUN; }, kSecond)) << "it sees the thief";
  Shot("rat_and_thief2");
  ASSERT_TRUE(StepUntil([&] { return rat->state == EEnemyState::ENEMY_ATTACK; }, 3 * kSecond));
  EXPECT_EQ(Anim(rat), "hit");
  EXPECT_EQ(thief->state, EEnemyState::ENEMY_ATTACK) << "he strikes back at once";
  EXPECT_EQ(Anim(thief), "hit");
  Frames(13);
  EXPECT_NE(rat->state, EEnemyState::ENEMY_DIE) << "not before a quarter of a second";
  Frames(4);
  EXPECT_EQ(rat->state, EEnemyState::ENEMY_DIE);
  EXPECT_EQ(rat->dieName, "lose");
  ASSERT_TRUE(StepUntil([&] { return thief->state == EEnemyState::ENEMY_IDLE; }, 2 * kSecond));
  EXPECT_EQ(Anim(thief), "idle");
  EXPECT_EQ(thief->Coin(), 0);
}

// The rat's bite by its kind and its victim, and how its strike ends.
TEST_F(Thief2RatTest, TheRatsBiteKillsABareHandedHeroAndTheDaughterOnly) {
  enum class Victim { Hero, HeroWithBroom, DeadHero, Daughter };
  struct Case {
    const char* name;
    EEnemyType type;
    bool ratDead;
    Victim victim;
    bool kills;
  };
  const Case cases[] = {
      {"a bare-handed hero", EEnemyType::HIT, false, Victim::Hero, true},
      {"a hero with a broom", EEnemyType::HIT, false, Victim::HeroWithBroom, false},
      {"a dead hero is left", EEnemyType::HIT, false, Victim::DeadHero, false},
      {"the daughter", EEnemyType::HIT, false, Victim::Daughter, true},
      {"a rat that does not bite", EEnemyType::GUN, false, Victim::Hero, false},
      {"a dead rat", EEnemyType::HIT, true, Victim::Hero, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewLevel();
    auto* rat = Stand<Rat>("rat", 0.0f, EEnemyType::NORMAL);
    ASSERT_NE(rat, nullptr);
    PlayerController2* hero = nullptr;
    DaughterController* daughter = nullptr;
    if (c.victim == Victim::Daughter) {
      daughter = Add("daughter_target", 5.0f)->GetComponent<DaughterController>();
    } else {
      hero = BareHero(5.0f);
      if (c.victim == Victim::HeroWithBroom) hero->broom = SceneObject::Create("Broom")->AddComponent<Broom>();
    }
    Open(false);
    Grounded({rat});
    if (hero && c.victim == Victim::DeadHero) hero->Die(hero->lose, true);
    rat->type = c.type;
    if (c.ratDead) rat->DieNormal();
    rat->target = hero ? static_cast<engine::Component*>(hero) : daughter;
    rat->OnStartAttackAction();
    if (daughter) {
      EXPECT_EQ(daughter->State() == EPlayerState::PLAYER_DIE, c.kills);
    } else {
      EXPECT_EQ(hero->State() == EPlayerState::PLAYER_DIE, c.kills || c.victim == Victim::DeadHero);
      EXPECT_EQ(hero->IsDieEnemy(), c.kills);
    }
    EXPECT_NE(rat->state, EEnemyState::ENEMY_WIN) << "a rat does not stop to triumph";
    // The end of its strike stands it back up, unless it is dead.
    rat->state = c.ratDead ? EEnemyState::ENEMY_DIE : EEnemyState::ENEMY_ATTACK;
    rat->OnAttackCompleted();
    EXPECT_EQ(rat->state, c.ratDead ? EEnemyState::ENEMY_DIE : EEnemyState::ENEMY_IDLE);
    if (!c.ratDead) {
      EXPECT_EQ(Anim(rat), "idle");
    }
  }
}

// Only a living biting rat tells a thief it bites him.
TEST_F(Thief2RatTest, OnlyALivingBitingRatIsFoughtByTheThief) {
  struct Case {
    const char* name;
    EEnemyType type;
    bool ratDead;
    bool fought;
  };
  const Case cases[] = {
      {"a biting rat", EEnemyType::HIT, false, true},
      {"a rat that does not bite", EEnemyType::NORMAL, false, false},
      {"a dead rat", EEnemyType::HIT, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewLevel();
    auto* rat = Stand<Rat>("rat", -6.0f, EEnemyType::NORMAL);
    auto* thief = Stand<Thief2>("thief2", 6.0f, EEnemyType::NORMAL);
    ASSERT_TRUE(rat && thief);
    Open(false);
    Grounded({rat, thief});
    rat->type = c.type;
    if (c.ratDead) rat->DieNormal();
    engine::Ref<Rat> bitten(rat);
    rat->OnCollisionTarget(thief);
    EXPECT_EQ(thief->state == EEnemyState::ENEMY_ATTACK, c.fought);
    Frames(kSecond / 3);
    // A dead rat's behaviour goes half a second after its death.
    EXPECT_EQ(!bitten || bitten->state == EEnemyState::ENEMY_DIE, c.fought || c.ratDead);
  }
}

// Rats in a hero level: one that reaches the daughter or a bare-handed hero kills them and the hero
// level map loses the level; a hero with a broom strikes it dead first and the level goes on.
TEST_F(Thief2RatTest, ARatInAHeroLevelKillsWhomItReachesUnlessTheBroomGetsItFirst) {
  enum class Meets { Daughter, Hero, HeroWithBroom };
  struct Case {
    const char* name;
    Meets meets;
    bool lost;
  };
  const Case cases[] = {
      {"the daughter", Meets::Daughter, true},
      {"a bare-handed hero", Meets::Hero, true},
      {"a hero with a broom", Meets::HeroWithBroom, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewLevel();
    Camera(0.0f);
    PlayerController2* hero = nullptr;
    DaughterController* daughter = nullptr;
    if (c.meets == Meets::Daughter) {
      // The hero stands walled off; the rat finds the daughter.
      hero = Add("hero_mother", -5.0f)->GetComponent<PlayerController2>();
      Block("Wall", Vector3(-3.5f, 1.5f, 0.0f), Vector2(0.4f, 3.0f));
      daughter = Add("daughter_target", -1.5f)->GetComponent<DaughterController>();
    } else {
      hero = Add("hero_mother", -2.0f)->GetComponent<PlayerController2>();
      // A target past the rat keeps the level open while the fight goes on.
      daughter = Add("daughter_target", 6.0f)->GetComponent<DaughterController>();
      Block("Wall", Vector3(4.5f, 1.5f, 0.0f), Vector2(0.4f, 3.0f));
    }
    auto* rat = Stand<Rat>("rat", 1.5f, EEnemyType::HIT);
    ASSERT_TRUE(hero && daughter && rat);
    engine::Ref<Rat> alive(rat);
    Open();
    if (c.meets == Meets::HeroWithBroom) {
      hero->broom = Add("broom", Vector3(-30.0f, 0.0f, 0.0f))->GetComponent<Broom>();
      Frames(20);
      Shot("rat_meets_hero");
    }
    if (c.lost) {
      ASSERT_TRUE(StepUntil([&] { return losses > 0; }, kBound));
      if (c.meets == Meets::Daughter) {
        EXPECT_EQ(daughter->State(), EPlayerState::PLAYER_DIE);
        Shot("rat_bites_daughter");
      } else {
        EXPECT_TRUE(hero->IsDieEnemy());
      }
      EXPECT_NE(alive->state, EEnemyState::ENEMY_DIE);
    } else {
      ASSERT_TRUE(StepUntil([&] { return !alive || alive->state == EEnemyState::ENEMY_DIE; }, kBound));
      Frames(kSecond);
      EXPECT_NE(hero->State(), EPlayerState::PLAYER_DIE);
      EXPECT_EQ(losses, 0);
    }
    Frames(kSecond);
    EXPECT_EQ(losses, c.lost ? 1 : 0);
  }
}

}  // namespace
