// The things a hero walks to, over the game's own templates: what each rests on (and loses when it
// goes), the chest's fire, crush and opening, the elements' one completion and their break, the gift
// box that fire ruins or a taker carries off, the food that flies to the hero and spoils in fire, the
// meat's hint shown once per install, and a blast that leaves the chest and the elements whole.
#include <cstdlib>
#include <string>
#include <vector>

#include "ContainerTestSupport.h"
#include "flow/Gamemanager.h"
#include "pieces/Bomb.h"
#include "pieces/BoxGift.h"
#include "pieces/Chest.h"
#include "pieces/Door.h"
#include "pieces/Element.h"
#include "pieces/FoodElement.h"
#include "pieces/IBoxGifter.h"
#include "pieces/IEnemy.h"
#include "pieces/MeatDog.h"
#include "pieces/PlayerController2.h"
#include "pieces/Tolet.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/system/Screen.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/Localize.h"
#include "platform/skeleton/AnimationState.h"

using engine::SceneObject;
using engine::Vector3;
using Pellar_Tavlin::Common::EEnemyState;
using Pellar_Tavlin::Common::EEnemyType;
using Pellar_Tavlin::Data::GameData;
using Pellar_Tavlin::Interface::IObjectChecker;
using Pellar_Tavlin::Interface::ITarget;

namespace {

constexpr int kSecond = 60;  // frames

// An enemy that only records how it was hurt.
class StubEnemy : public engine::Behaviour, public Pellar_Tavlin::Interface::IEnemy {
 public:
  EEnemyState state = EEnemyState::ENEMY_IDLE;
  int deaths = 0;
  EEnemyState State() override { return state; }
  EEnemyType Type() override { return EEnemyType{}; }
  float RangeSafe() override { return 0.0f; }
  void DieNormal() override {
    ++deaths;
    state = EEnemyState::ENEMY_DIE;
  }
  void TakeDame(float) override {}
};

// A taker of gift boxes that only records the call; the test finishes its taking.
class StubGifter : public engine::Behaviour, public IBoxGifter {
 public:
  engine::Action<> collected;
  int calls = 0;
  engine::Action<>& ActionCollectCompleted() override { return collected; }
  void CollectBox() override { ++calls; }
};

class HeroTargetsTest : public piecestest::LevelSceneTest {
 protected:
  Pellar_Tavlin::Control::Gamemanager* manager = nullptr;

  void SetUp() override {
    LevelSceneTest::SetUp();
    // The meat's hint is a localised label.
    if (!registry.Find("Localize")) l10n::RegisterL10nComponents(registry);
    l10n::LocalizationManager::SourceFolder(std::string(NESTWICK_ASSETS_DIR) + "/i18n");
    l10n::LocalizationManager::SetLanguage("en");
    engine::PlayerPrefs::UseInMemory();
    engine::PlayerPrefs::DeleteAll();
    GameData::IsPlayNormalGame = true;
    // The food asks the manager for the current hero; it loads no level itself here.
    manager = SceneObject::Create("Gamemanager")->AddComponent<Pellar_Tavlin::Control::Gamemanager>();
    manager->enabled(false);
  }
  void TearDown() override {
    GameData::IsPlayNormalGame = true;
    l10n::LocalizationManager::ResetShared();
    LevelSceneTest::TearDown();
  }

  // A still block on a layer (a floor, a stone, a pin), centred at a point.
  static SceneObject* Block(const char* layer, Vector3 at, engine::Vector2 size = engine::Vector2(4.0f, 0.5f)) {
    SceneObject* o = SceneObject::Create(std::string(layer) + "Block");
    o->layer(engine::LayerMask::NameToLayer(layer));
    o->transform()->position(at);
    o->AddComponent<engine::BoxCollider2D>()->size = size;
    return o;
  }
  // A small trigger touching the relays of the test, on a layer and with a tag.
  static SceneObject* Touch(const char* layer, const char* tag = "Untagged") {
    SceneObject* o = SceneObject::Create(std::string(layer) + "Touch");
    o->layer(engine::LayerMask::NameToLayer(layer));
    o->tag(tag);
    o->transform()->position(Vector3(40.0f, 40.0f, 0.0f));
    o->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
    return o;
  }
  template <class T>
  T* Put(const char* name, Vector3 at) {
    SceneObject* obj = InLevel(name, at);
    return obj ? obj->GetComponent<T>() : nullptr;
  }
  // The animation on the chest's first track.
  static std::string ChestAnim(Chest* c) {
    skeleton::TrackEntry* e = c->ske->AnimationState()->GetCurrent(0);
    return e && e->Animation() ? e->Animation()->Name() : "";
  }
  // Whether the fire-evaporation steam is showing at a point.
  static bool SteamAt(Vector3 at) {
    SceneObject* steam = SceneObject::FindByName("FxFireEvaporation");
    return steam && steam->activeInHierarchy() && (steam->transform()->position() - at).magnitude() < 1e-3f;
  }
  static void Count(engine::Action<>& action, int& n) {
    action += engine::Action<>::Keyed(&n, [&n] { ++n; });
  }
};

// Each piece dropped on a block of a layer: whether it may be approached once it lands, and that it
// may not once the block is pulled away from under it.
TEST_F(HeroTargetsTest, WhatEachPieceRestsOnAndThatItStopsWhenThatGoes) {
  struct Case {
    const char* name;
    const char* layer;
    bool rests;
  };
  const Case cases[] = {
      {"chest", "Ground", true},         {"chest", "Stone", true},         {"chest", "IceBlock", true},
      {"chest", "Pin", false},           {"chest", "Ball", false},         {"meat_dog", "Ground", true},
      {"meat_dog", "IceBlock", true},    {"meat_dog", "Pin", false},       {"door", "Ground", true},
      {"door", "Pin", true},             {"toilet_element", "Stone", true}, {"food", "Pin", true},
      {"food", "IceBlock", true},        {"box_gift", "Ground", true},     {"box_gift", "Ball", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " on " + c.layer);
    SceneObject* block = Block(c.layer, Vector3(0.0f, -0.25f, 0.0f));
    SceneObject* obj = InLevel(c.name, Vector3(0.0f, 0.6f, 0.0f));
    ASSERT_NE(obj, nullptr);
    auto* piece = obj->GetComponent<IObjectChecker>();
    ASSERT_NE(piece, nullptr);
    EXPECT_FALSE(piece->CanMove()) << "in the air";
    // It falls onto the block and settles there.
    ASSERT_TRUE(StepUntil([&] { return obj->transform()->position().y < 0.05f; }, kSecond));
    Frames(10);
    EXPECT_EQ(piece->CanMove(), c.rests);
    // The block is pulled out sideways: the piece falls free.
    block->transform()->position(Vector3(30.0f, -0.25f, 0.0f));
    EXPECT_TRUE(StepUntil([&] { return !piece->CanMove(); }, 10));
    engine::DestroyImmediate(obj);
    engine::DestroyImmediate(block);
  }
}

// The chest on its shelf among the elements and the meat, as a hero level shows them; a fire-tagged
// touch chars the right-hand chest, and the door, reached, stands open.
TEST_F(HeroTargetsTest, TheTargetsStandOnAShelfAsAHeroSeesThem) {
  engine::Screen::SetSize(1080, 1920);
  SceneObject* camObj = SceneObject::Create("Main Camera");
  camObj->transform()->position(Vector3(0.0f, 0.0f, -10.0f));
  auto* cam = camObj->AddComponent<engine::Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 8.0f;
  for (float y : {-3.25f, 0.75f}) {
    SceneObject* shelf = Block("Ground", Vector3(0.0f, y, 0.0f), engine::Vector2(10.8f, 0.5f));
    auto* look = shelf->AddComponent<engine::SpriteRenderer>();
    look->sprite = engine::Sprites::Find("bg_level_floor");
    shelf->transform()->localScale(Vector3(1.0f, 0.5f / 4.2f, 1.0f));
    shelf->GetComponent<engine::BoxCollider2D>()->size = engine::Vector2(10.8f, 4.2f);
  }
  const char* lower[] = {"door", "toilet_element", "food"};
  const char* upper[] = {"box_gift", "meat_dog", "chest", "chest"};
  std::vector<IObjectChecker*> pieces;
  for (int i = 0; i < 3; ++i)
    pieces.push_back(InLevel(lower[i], Vector3(-2.6f + 2.6f * i, -2.9f, 0.0f))->GetComponent<IObjectChecker>());
  for (int i = 0; i < 4; ++i)
    pieces.push_back(InLevel(upper[i], Vector3(-3.6f + 2.4f * i, 1.1f, 0.0f))->GetComponent<IObjectChecker>());
  auto* burnt = dynamic_cast<Chest*>(pieces.back());
  ASSERT_NE(burnt, nullptr);
  ASSERT_TRUE(StepUntil(
      [&] {
        for (IObjectChecker* p : pieces)
          if (!p->CanMove()) return false;
        return true;
      },
      kSecond));
  SceneObject* fire = Touch("Default", "Fire");
  fire->transform()->position(burnt->Position() + Vector3(0.0f, 0.6f, 0.0f));
  ASSERT_TRUE(StepUntil([&] { return burnt->isBreak; }, 10));
  Frames(kSecond);
  EXPECT_EQ(ChestAnim(burnt), "break");
  auto* door = dynamic_cast<Door*>(pieces.front());
  ASSERT_NE(door, nullptr);
  door->Completed();
  EXPECT_TRUE(door->open->activeInHierarchy());
  Frames(1);
  Shot("hero_targets");
}

// What touches the chest: a fire-tagged collider chars it once (the layer alone does not); a living
// enemy under it dies, a dead one is left alone; a charred chest still opens.
TEST_F(HeroTargetsTest, TheChestBurnsOnceByTagCrushesTheLivingAndStillOpens) {
  struct Case {
    const char* name;
    const char* layer;
    const char* tag;
    bool breaks;
  };
  const Case fires[] = {
      {"fire-tagged", "Default", "Fire", true},
      {"fire-tagged on the fire layer", "Fire", "Fire", true},
      {"on the fire layer, untagged", "Fire", "Untagged", false},
  };
  for (const Case& c : fires) {
    SCOPED_TRACE(c.name);
    Chest* chest = Put<Chest>("chest", Vector3(0.0f, 20.0f, 0.0f));
    ASSERT_NE(chest, nullptr);
    chest->GetComponent<engine::Rigidbody2D>()->simulated = false;
    Frames(1);
    int opened = 0;
    Count(chest->ActionCompleted(), opened);
    SceneObject* fire = Touch(c.layer, c.tag);
    chest->OnTriggerEnter2D(fire->GetComponent<engine::Collider2D>());
    EXPECT_EQ(chest->isBreak, c.breaks);
    EXPECT_EQ(ChestAnim(chest), c.breaks ? "break" : "idle");
    if (c.breaks) {
      skeleton::TrackEntry* first = chest->ske->AnimationState()->GetCurrent(0);
      Frames(kSecond);
      chest->OnTriggerEnter2D(fire->GetComponent<engine::Collider2D>());
      EXPECT_EQ(chest->ske->AnimationState()->GetCurrent(0), first) << "the break plays once";
    }
    chest->Open();
    EXPECT_TRUE(chest->IsCompleted());
    EXPECT_EQ(opened, 1);
    engine::DestroyImmediate(fire);
    engine::DestroyImmediate(chest->gameObject());
  }

  // A chest dropped on an enemy standing on the floor.
  for (EEnemyState state : {EEnemyState::ENEMY_IDLE, EEnemyState::ENEMY_RUN, EEnemyState::ENEMY_DIE}) {
    SCOPED_TRACE(static_cast<int>(state));
    SceneObject* floor = Block("Ground", Vector3(0.0f, -0.25f, 0.0f));
    SceneObject* body = Block("Enemy", Vector3(0.0f, 0.5f, 0.0f), engine::Vector2(1.0f, 1.0f));
    SceneObject* enemyObj = SceneObject::Create("Enemy");
    auto* enemy = enemyObj->AddComponent<StubEnemy>();
    enemy->state = state;
    body->SetParent(enemyObj, true);
    Chest* chest = Put<Chest>("chest", Vector3(0.0f, 3.0f, 0.0f));
    ASSERT_TRUE(StepUntil([&] { return chest->transform()->position().y < 1.1f; }, kSecond));
    Frames(5);
    EXPECT_EQ(enemy->deaths, state == EEnemyState::ENEMY_DIE ? 0 : 1);
    engine::DestroyImmediate(chest->gameObject());
    engine::DestroyImmediate(enemyObj);
    engine::DestroyImmediate(floor);
  }
}

// Every kind of element completes once however often it is reached, and its death raises the break
// (which loses the level); the door shows its open look only once reached.
TEST_F(HeroTargetsTest, AnElementCompletesOnceAndItsDeathRaisesTheBreak) {
  for (const char* name : {"door", "toilet_element", "box_gift", "food"}) {
    SCOPED_TRACE(name);
    Element* e = Put<Element>(name, Vector3(0.0f, 20.0f, 0.0f));
    ASSERT_NE(e, nullptr);
    auto* door = dynamic_cast<Door*>(e);
    if (door) {
      EXPECT_TRUE(door->model->activeSelf());
      EXPECT_FALSE(door->open->activeSelf());
    }
    int done = 0, breaks = 0;
    Count(e->ActionCompleted(), done);
    Count(e->ActionBreak(), breaks);
    e->Completed();
    e->Completed();
    EXPECT_TRUE(e->IsCompleted());
    EXPECT_EQ(done, 1);
    if (door) {
      EXPECT_FALSE(door->model->activeSelf());
      EXPECT_TRUE(door->open->activeSelf());
    }
    EXPECT_EQ(breaks, 0);
    e->DieBomb();
    EXPECT_EQ(breaks, 1);
    engine::DestroyImmediate(e->gameObject());
  }
}

// What reaches a gift box: fire or ice ruins it at once; a taker on the thief or enemy layer (on the
// object or below it) is handed the box, which is lost when the taking is over; others do nothing.
TEST_F(HeroTargetsTest, FireOrIceRuinsTheGiftBoxAndATakerCarriesItOff) {
  struct Case {
    const char* name;
    const char* layer;
    int gifterDepth;  // -1: no taker; 0: on the object; 1: on a child
    bool ruined;      // broken and hidden at the touch
    bool taken;
  };
  const Case cases[] = {
      {"fire", "Fire", -1, true, false},
      {"ice", "Ice", -1, true, false},
      {"a thief", "Theif", 0, false, true},
      {"an enemy holding the taker below", "Enemy", 1, false, true},
      {"a thief with no taker", "Theif", -1, false, false},
      {"a taker on another layer", "Player", 0, false, false},
      {"the ground", "Ground", -1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frames(kSecond + 5);  // the last case's steam has gone
    auto* box = Put<BoxGift>("box_gift", Vector3(0.0f, 20.0f, 0.0f));
    ASSERT_NE(box, nullptr);
    box->GetComponent<engine::Rigidbody2D>()->simulated = false;
    int breaks = 0;
    Count(box->ActionBreak(), breaks);
    SceneObject* go = Touch(c.layer);
    StubGifter* gifter = nullptr;
    if (c.gifterDepth == 0) gifter = go->AddComponent<StubGifter>();
    if (c.gifterDepth == 1) {
      SceneObject* hands = SceneObject::Create("Hands");
      hands->SetParent(go, false);
      gifter = hands->AddComponent<StubGifter>();
    }
    box->collision->actionTriggerEnter(go);
    EXPECT_EQ(SteamAt(Vector3(0.0f, 20.0f, 0.0f)), c.ruined);
    EXPECT_EQ(breaks, c.ruined ? 1 : 0);
    EXPECT_EQ(box->gameObject()->activeSelf(), !c.ruined);
    if (gifter) {
      EXPECT_EQ(gifter->calls, c.taken ? 1 : 0);
      gifter->collected();
      EXPECT_EQ(breaks, c.taken ? 1 : 0) << "the box is lost when the taking is over";
      EXPECT_EQ(box->gameObject()->activeSelf(), !c.taken);
    }
    engine::DestroyImmediate(go);
    engine::DestroyImmediate(box->gameObject());
  }
}

// Reached food flies to the current hero's food point over distance / speed and is eaten there once;
// with no hero it is eaten where it lies.
TEST_F(HeroTargetsTest, FoodFliesToTheHerosMouthAndIsEatenOnce) {
  for (bool withHero : {true, false}) {
    SCOPED_TRACE(withHero ? "a hero" : "no hero");
    // The hero is never woken: only its food point is read.
    SceneObject* heroObj = SceneObject::Create("Hero");
    heroObj->SetActive(false);
    auto* hero = heroObj->AddComponent<PlayerController2>();
    SceneObject* mouth = SceneObject::Create("Mouth");
    mouth->SetParent(heroObj, false);
    mouth->transform()->position(Vector3(3.0f, 24.0f, 0.0f));
    hero->foodTransform = mouth->transform();
    manager->Player2(withHero ? hero : nullptr);

    auto* food = Put<FoodElement>("food", Vector3(0.0f, 20.0f, 0.0f));
    ASSERT_NE(food, nullptr);
    food->GetComponent<engine::Rigidbody2D>()->simulated = false;
    Frames(1);
    std::vector<std::string> order;
    food->ActionCompleted() += engine::Action<>::Keyed(&order, [&order] { order.push_back("completed"); });
    food->Completed([&order] { order.push_back("eaten"); });
    if (withHero) {
      // 5 units at speed 5: one second.
      EXPECT_TRUE(order.empty());
      Frames(kSecond - 6);
      EXPECT_TRUE(order.empty()) << "still on its way";
      ASSERT_TRUE(StepUntil([&] { return !order.empty(); }, 10));
      EXPECT_NEAR((food->Position() - mouth->transform()->position()).magnitude(), 0.0f, 1e-3f);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"eaten", "completed"}));
    EXPECT_TRUE(food->IsCompleted());
    food->Completed([&order] { order.push_back("eaten"); });
    Frames(kSecond + 10);
    EXPECT_EQ(order.size(), 2u) << "food already eaten ignores a second arrival";
    manager->Player2(nullptr);
    engine::DestroyImmediate(food->gameObject());
    engine::DestroyImmediate(heroObj);
  }
}

// Fire or ice spoils food half a second after the touch, once however many touches; food eaten
// before then is not spoilt.
TEST_F(HeroTargetsTest, FireOrIceSpoilsFoodHalfASecondLater) {
  struct Case {
    const char* name;
    std::vector<const char*> touches;
    bool eatenFirst;
    bool spoilt;
  };
  const Case cases[] = {
      {"fire", {"Fire"}, false, true},
      {"ice", {"Ice"}, false, true},
      {"fire twice, then ice", {"Fire", "Fire", "Ice"}, false, true},
      {"a stone", {"Stone"}, false, false},
      {"fire on food just eaten", {"Fire"}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* food = Put<FoodElement>("food", Vector3(0.0f, 20.0f, 0.0f));
    ASSERT_NE(food, nullptr);
    food->GetComponent<engine::Rigidbody2D>()->simulated = false;
    Frames(1);
    int breaks = 0;
    Count(food->ActionBreak(), breaks);
    std::vector<SceneObject*> made;
    for (const char* layer : c.touches) {
      made.push_back(Touch(layer));
      food->collision->actionTriggerEnter(made.back());
    }
    if (c.eatenFirst) food->Completed([] {});
    Frames(kSecond / 2 - 3);
    EXPECT_EQ(breaks, 0);
    EXPECT_TRUE(food->gameObject()->activeSelf());
    EXPECT_FALSE(SteamAt(food->Position()));
    Frames(6);
    EXPECT_EQ(breaks, c.spoilt ? 1 : 0);
    EXPECT_EQ(food->gameObject()->activeSelf(), !c.spoilt);
    EXPECT_EQ(SteamAt(food->Position()), c.spoilt);
    Frames(kSecond);
    EXPECT_EQ(breaks, c.spoilt ? 1 : 0);
    for (SceneObject* o : made) engine::DestroyImmediate(o);
    engine::DestroyImmediate(food->gameObject());
  }
}

// The meat's hint: shown in the first normal run with meat, under the meat's parent (so it stays when
// the meat goes), stored under its key, and never again, also in a later run; not in other runs or
// without a label. Fire on its layer burns the meat.
TEST_F(HeroTargetsTest, TheMeatHintShowsOnceAndFireBurnsTheMeat) {
  const std::string key = "PELLAR.COM.GAME_BASE_KEY_SHOW_TEXT_MEAT";
  struct Case {
    const char* name;
    bool normalRun;
    bool shownBefore;
    bool label;
    bool shown;
  };
  const Case cases[] = {
      {"first normal run", true, false, true, true},
      {"shown in an earlier run", true, true, true, false},
      {"a daily mission run", false, false, true, false},
      {"no label", true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::PlayerPrefs::DeleteAll();
    if (c.shownBefore) engine::PlayerPrefs::SetInt(key, 1);
    GameData::IsPlayNormalGame = c.normalRun;
    SceneObject* obj = InLevel("meat_dog", Vector3(0.0f, 20.0f, 0.0f));
    ASSERT_NE(obj, nullptr);
    auto* meat = obj->GetComponent<MeatDog>();
    SceneObject* hint = meat->text.get();
    ASSERT_NE(hint, nullptr);
    if (!c.label) meat->text = nullptr;
    Frames(1);
    EXPECT_EQ(hint->activeSelf(), c.shown);
    EXPECT_EQ(hint->transform()->parent() == level->transform(), c.shown);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(key, 0), c.shown || c.shownBefore ? 1 : 0);
    if (c.shown) {
      EXPECT_EQ(hint->GetComponent<engine::TextMesh>()->text(), "The dog loves meat!");
      // The next level with meat, after a restart that keeps the store.
      SceneObject* again = InLevel("meat_dog", Vector3(4.0f, 20.0f, 0.0f));
      Frames(1);
      EXPECT_FALSE(again->GetComponent<MeatDog>()->text->activeSelf());
      engine::DestroyImmediate(again);
      engine::DestroyImmediate(hint);
    }
    engine::DestroyImmediate(obj);
  }
  GameData::IsPlayNormalGame = true;

  for (const char* layer : {"Fire", "Ice", "Ground"}) {
    SCOPED_TRACE(layer);
    SceneObject* obj = InLevel("meat_dog", Vector3(0.0f, 20.0f, 0.0f));
    obj->GetComponent<engine::Rigidbody2D>()->simulated = false;
    Frames(1);
    SceneObject* go = Touch(layer);
    obj->GetComponent<MeatDog>()->OnTriggerEnter2D(go->GetComponent<engine::Collider2D>());
    EXPECT_EQ(obj->activeSelf(), std::string(layer) != "Fire");
    engine::DestroyImmediate(go);
    engine::DestroyImmediate(obj);
  }
}

// A bomb's blast measures the chest and the elements at their own objects and leaves them whole; the
// meat beside them burns.
TEST_F(HeroTargetsTest, ABlastLeavesTheChestAndTheElementsWhole) {
  Block("Ground", Vector3(0.0f, -0.25f, 0.0f), engine::Vector2(12.0f, 0.5f));
  auto* chest = Put<Chest>("chest", Vector3(-1.6f, 0.2f, 0.0f));
  auto* door = Put<Door>("door", Vector3(1.6f, 0.2f, 0.0f));
  auto* food = Put<FoodElement>("food", Vector3(3.2f, 0.2f, 0.0f));
  auto* meat = Put<MeatDog>("meat_dog", Vector3(-3.2f, 0.2f, 0.0f));
  ASSERT_TRUE(chest && door && food && meat);
  for (IBomber* b : std::vector<IBomber*>{chest, door, food, meat})
    EXPECT_EQ(b->GameObj(), dynamic_cast<engine::Component*>(b)->gameObject());
  int breaks = 0;
  Count(door->ActionBreak(), breaks);
  Count(food->ActionBreak(), breaks);
  ASSERT_TRUE(StepUntil([&] { return chest->CanMove() && door->CanMove() && food->CanMove() && meat->CanMove(); },
                        kSecond));
  auto* bomb = Place("bomb", Vector3(0.0f, 0.5f, 0.0f))->GetComponent<Bomb>();
  ASSERT_NE(bomb, nullptr);
  bomb->DoExplode();
  ASSERT_TRUE(StepUntil([&] { return !meat->gameObject()->activeSelf(); }, 3 * kSecond)) << "the blast";
  Frames(kSecond);
  EXPECT_FALSE(chest->isBreak);
  EXPECT_TRUE(chest->gameObject()->activeSelf());
  EXPECT_TRUE(door->gameObject()->activeSelf());
  EXPECT_TRUE(food->gameObject()->activeSelf());
  EXPECT_EQ(breaks, 0);
}

}  // namespace
