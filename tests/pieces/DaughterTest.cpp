// The daughter of the hero levels over her own template: her one-shot deaths and what they tell the
// level, what touching her kills or grounds her (the stone rule above all), her win with and without
// the level's pet egg, and where she hangs when something carries her.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ContainerTestSupport.h"
#include "core/Catalogue.h"
#include "data/GameData.h"
#include "home/PetCollection.h"
#include "pieces/DaughterController.h"
#include "pieces/Spider.h"
#include "pieces/Trap.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/skeleton/Skeleton.h"

using engine::SceneObject;
using engine::Vector3;
using Pellar_Tavlin::Common::EPlayerState;
using Pellar_Tavlin::Data::Catalogue;
using Pellar_Tavlin::Data::GameData;
using Pellar_Tavlin::Data::PetCollection;

namespace {

// A pet catalogue whose egg pick is always `egg` (-1: no pet left to earn, so no egg).
std::unique_ptr<PetCollection> EggsPicking(int egg) {
  auto c = std::make_unique<PetCollection>();
  if (egg < 0) return c;
  Pellar_Tavlin::Data::rateInfo row;
  for (int id = 0; id <= egg; ++id) {
    Pellar_Tavlin::Data::PetData pet;
    pet.id = id;
    pet.guid = "daughter-test-pet-" + std::to_string(id);
    pet.numEggBreak = 5;
    c->petInfos.push_back(pet);
    row.rateCollectPet.push_back(id == egg ? 100 : 0);
  }
  c->rateCollection.push_back(row);
  return c;
}

class DaughterTest : public piecestest::LevelSceneTest {
 public:
  int breaks = 0;

  void SetUp() override {
    LevelSceneTest::SetUp();
    Catalogue<PetCollection>::Set(EggsPicking(-1));
  }
  void TearDown() override {
    Catalogue<PetCollection>::Set(nullptr);
    LevelSceneTest::TearDown();
  }

  DaughterController* Make(Vector3 at = Vector3(0.0f, 0.0f, 0.0f)) {
    SceneObject* obj = InLevel("daughter_target", at);
    if (!obj) return nullptr;
    auto* d = obj->GetComponent<DaughterController>();
    if (d) d->ActionBreak() += engine::Action<>::Keyed(this, [this] { ++breaks; });
    return d;
  }
  static SceneObject* OnLayer(const char* name, const char* layer, Vector3 at = Vector3(30.0f, 30.0f, 0.0f)) {
    SceneObject* o = SceneObject::Create(name);
    o->layer(engine::LayerMask::NameToLayer(layer));
    o->transform()->position(at);
    return o;
  }
  // A block on a layer at a point, moving straight down at `speed`, its collider returned.
  static engine::Collider2D* Block(const char* layer, Vector3 at, float speed) {
    SceneObject* o = OnLayer("Block", layer, at);
    auto* body = o->AddComponent<engine::Rigidbody2D>();
    body->gravityScale = 0.0f;
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    body->velocity(engine::Vector2(0.0f, -speed));
    return box;
  }
  static engine::Collider2D* Touch(SceneObject* o) {
    if (auto* c = o->GetComponent<engine::Collider2D>()) return c;
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    return box;
  }
  static std::string Anim(DaughterController* d) { return d->animator->AnimName(); }
  static bool Looping(DaughterController* d) {
    auto* ske = d->animator->skeletonAnimation.get();
    skeleton::TrackEntry* e = ske && ske->state ? ske->state->GetCurrent(0) : nullptr;
    return e && e->Loop();
  }
  static bool OnDieLayer(DaughterController* d) {
    return d->gameObject()->layer() == engine::LayerMask::NameToLayer("Die");
  }
  // A spider of a kind, out of everybody's way.
  Spider* MakeSpider(bool attacking) {
    SceneObject* obj = Place(attacking ? "spider_attack" : "spider", Vector3(40.0f, 40.0f, 0.0f));
    return obj ? obj->GetComponent<Spider>() : nullptr;
  }
};

// Every death plays once: PLAYER_DIE, its animation, the break the level loses on, the layer "Die";
// whatever comes after (another death, a cry, an idle, a win) changes nothing. A cry only looks dead.
TEST_F(DaughterTest, EachDeathHappensOnceBreaksTheTargetAndLeavesForTheDieLayer) {
  using Op = std::function<void(DaughterTest&, DaughterController*)>;
  struct Case {
    const char* name;
    Op op;
    const char* anim;
    bool loop;
    int breaks;
  };
  const Case cases[] = {
      {"Lose", [](DaughterTest&, DaughterController* d) { d->Lose(); }, "lose", false, 1},
      {"LoseFire", [](DaughterTest&, DaughterController* d) { d->LoseFire(); }, "loseFire", true, 1},
      {"a blast burns", [](DaughterTest&, DaughterController* d) { d->Explosion(); }, "loseFire", true, 1},
      {"LoseIce", [](DaughterTest&, DaughterController* d) { d->LoseIce(); }, "loseIce", false, 1},
      {"LosePoison", [](DaughterTest&, DaughterController* d) { d->LosePoison(); }, "losePoison", false, 1},
      {"DieSpide", [](DaughterTest&, DaughterController* d) { d->DieSpide(); }, "loseSpider", false, 1},
      {"Die", [](DaughterTest&, DaughterController* d) { d->Die(); }, "die", false, 1},
      {"DieKrampus", [](DaughterTest&, DaughterController* d) { d->DieKrampus(); }, "dieKrampus", true, 1},
      {"a plain spider scares her", [](DaughterTest& t, DaughterController* d) { d->OnTakeDameSpider(t.MakeSpider(false)); },
       "loseSpider", false, 1},
      {"a biting spider kills her", [](DaughterTest& t, DaughterController* d) { d->OnTakeDameSpider(t.MakeSpider(true)); },
       "die", false, 1},
      {"Cry: no break, no layer change", [](DaughterTest&, DaughterController* d) { d->Cry(); }, "lose", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    breaks = 0;
    DaughterController* d = Make();
    ASSERT_NE(d, nullptr);
    Frames(1);
    c.op(*this, d);
    Frames(1);
    EXPECT_EQ(d->State(), EPlayerState::PLAYER_DIE);
    EXPECT_EQ(Anim(d), c.anim);
    EXPECT_EQ(Looping(d), c.loop);
    EXPECT_EQ(breaks, c.breaks);
    EXPECT_EQ(OnDieLayer(d), c.breaks == 1);
    d->Die();
    d->LoseFire();
    d->DieKrampus();
    d->Cry();
    d->Idle();
    d->Win();
    Frames(1);
    EXPECT_EQ(d->State(), EPlayerState::PLAYER_DIE);
    EXPECT_EQ(Anim(d), c.anim) << "later calls play nothing";
    EXPECT_EQ(breaks, c.breaks) << "the target breaks once";
    EXPECT_FALSE(d->skeEgg->gameObject()->activeSelf());
    engine::DestroyImmediate(d->gameObject());
  }
}

// What enters her trigger: stones and ice blocks kill her only from more than 1.0 above and faster
// than 1.5, slow ones from above do nothing, ones beside her ground her; hazards kill her by kind.
TEST_F(DaughterTest, WhatTouchesHerKillsOrGroundsHerByLayerHeightAndSpeed) {
  enum Kind { Falling, Plain, PlainTrap, SpiderTrap };
  struct Case {
    const char* name;
    Kind kind;
    const char* layer;
    float above;
    float speed;
    const char* dies;  // the death animation, or null when she lives
    bool grounded;
  };
  const Case cases[] = {
      {"a stone 1.2 above at speed 2", Falling, "Stone", 1.2f, 2.0f, "die", false},
      {"an ice block 3 above at speed 1.6", Falling, "IceBlock", 3.0f, 1.6f, "die", false},
      {"a slow stone from above", Falling, "Stone", 1.2f, 1.0f, nullptr, false},
      {"a stone just 1.0 above, fast", Falling, "Stone", 1.0f, 3.0f, nullptr, true},
      {"a stone beside her, fast", Falling, "Stone", 0.2f, 3.0f, nullptr, true},
      {"an ice block below her", Falling, "IceBlock", -0.5f, 0.0f, nullptr, true},
      {"the ground", Plain, "Ground", 0.0f, 0.0f, nullptr, true},
      {"fire", Plain, "Fire", 0.0f, 0.0f, "loseFire", false},
      {"ice", Plain, "Ice", 0.0f, 0.0f, "loseIce", false},
      {"poison", Plain, "Poison", 0.0f, 0.0f, "losePoison", false},
      {"a spike trap", PlainTrap, "Trap", 0.0f, 0.0f, "die", false},
      {"a spider's trap", SpiderTrap, "Trap", 0.0f, 0.0f, "loseSpider", false},
      {"the trap layer without a trap", Plain, "Trap", 0.0f, 0.0f, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    breaks = 0;
    DaughterController* d = Make(Vector3(0.0f, 5.0f, 0.0f));
    ASSERT_NE(d, nullptr);
    Frames(1);
    d->isGround = false;
    const Vector3 at = d->Position() + Vector3(0.0f, c.above, 0.0f);
    engine::Collider2D* other = nullptr;
    switch (c.kind) {
      case Falling:
        other = Block(c.layer, at, c.speed);
        break;
      case Plain:
        other = Touch(OnLayer("Thing", c.layer));
        break;
      case PlainTrap: {
        SceneObject* trap = Place("trap", Vector3(30.0f, 30.0f, 0.0f));
        other = trap->GetComponent<engine::Collider2D>();
        break;
      }
      case SpiderTrap:
        other = MakeSpider(false)->collision->gameObject()->GetComponent<engine::Collider2D>();
        break;
    }
    ASSERT_NE(other, nullptr);
    d->OnTriggerEnter2D(other);
    Frames(1);
    EXPECT_EQ(d->State() == EPlayerState::PLAYER_DIE, c.dies != nullptr);
    if (c.dies) {
      EXPECT_EQ(Anim(d), c.dies);
    }
    EXPECT_EQ(breaks, c.dies ? 1 : 0);
    EXPECT_EQ(d->isGround, c.grounded);
    engine::DestroyImmediate(other->gameObject());
    engine::DestroyImmediate(d->gameObject());
  }
}

// The real thing: standing on the ground she can be walked to; a stone block dropped from well above
// falls onto her and kills her, and she can no longer be seen by the hero.
TEST_F(DaughterTest, AStoneDroppedOnHerFromAboveKillsHer) {
  SceneObject* ground = OnLayer("Ground", "Ground", Vector3(0.0f, -0.5f, 0.0f));
  auto* floor = ground->AddComponent<engine::BoxCollider2D>();
  floor->size = engine::Vector2(20.0f, 1.0f);
  DaughterController* d = Make(Vector3(0.0f, 0.05f, 0.0f));
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(StepUntil([&] { return d->CanMove(); }, 60)) << "she lands on the ground";
  SceneObject* stone = Place("liquid_stone_block", Vector3(0.0f, 5.0f, 0.0f));
  ASSERT_NE(stone, nullptr);
  stone->layer(engine::LayerMask::NameToLayer("Stone"));
  ASSERT_TRUE(StepUntil([&] { return d->State() == EPlayerState::PLAYER_DIE; }, 120));
  EXPECT_EQ(Anim(d), "die");
  EXPECT_EQ(breaks, 1);
  EXPECT_TRUE(OnDieLayer(d));
}

// The egg of the level is picked when she is made and kept in the game data; her win shows it only
// when one was picked and she is alive; her destruction gives the pick back.
TEST_F(DaughterTest, TheLevelsEggIsShownAtHerWinOnlyWhenPickedAndAlive) {
  struct Case {
    const char* name;
    int egg;
    bool diedFirst;
    bool eggShown;
    const char* anim;
  };
  const Case cases[] = {
      {"an egg, a win", 2, false, true, "win"},
      {"an egg, a death, then a win", 2, true, false, "die"},
      {"no egg, a win", -1, false, false, "win"},
      {"egg 0, a win", 0, false, true, "win"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Catalogue<PetCollection>::Set(EggsPicking(c.egg));
    GameData::idEggPetEarn(-1);
    DaughterController* d = Make();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(GameData::idEggPetEarn(), c.egg);
    skeleton::SkeletonAnimation* egg = d->skeEgg.get();
    ASSERT_NE(egg, nullptr);
    EXPECT_FALSE(egg->gameObject()->activeSelf()) << "hidden until the win";
    if (c.egg >= 0) {
      ASSERT_TRUE(egg->skeleton && egg->skeleton->Skin());
      EXPECT_EQ(egg->skeleton->Skin()->Name(), "Egg" + std::to_string(c.egg + 1));
    }
    Frames(1);
    if (c.diedFirst) d->Die();
    d->Win();
    Frames(1);
    EXPECT_EQ(egg->gameObject()->activeSelf(), c.eggShown);
    EXPECT_EQ(Anim(d), c.anim);
    if (!c.diedFirst) {
      EXPECT_TRUE(Looping(d));
      EXPECT_EQ(d->State(), EPlayerState::PLAYER_IDLE) << "a win does not change her state";
    }
    engine::DestroyImmediate(d->gameObject());
    EXPECT_EQ(GameData::idEggPetEarn(), -1);
  }
}

// Carried off, she hangs by her neck from what carries her, frame after frame.
TEST_F(DaughterTest, SheHangsByHerNeckFromWhatCarriesHer) {
  DaughterController* d = Make(Vector3(1.0f, 0.0f, 0.0f));
  ASSERT_NE(d, nullptr);
  d->GetComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
  SceneObject* hand = SceneObject::Create("Hand");
  hand->transform()->position(Vector3(-2.0f, 4.0f, 0.0f));
  d->SetObjectFollow(hand);
  for (const Vector3 to : {Vector3(-2.0f, 4.0f, 0.0f), Vector3(3.0f, 6.5f, 0.0f)}) {
    hand->transform()->position(to);
    Frames(2);
    const Vector3 neck = d->neck->transform()->position();
    EXPECT_NEAR(neck.x, to.x, 1e-3f);
    EXPECT_NEAR(neck.y, to.y, 1e-3f);
  }
}

}  // namespace
