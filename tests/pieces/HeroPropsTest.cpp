// The props of the hero levels over their own templates: the broom's one-time hint, the wall a bomb
// breaks once, the bonus star the hero collects, an item's flight, the rail whose edge follows its
// line, the key's flight to the hero and the markers of a two-part map.
// With NESTWICK_SCREENSHOT_DIR set it also draws the props standing side by side and the key in flight.
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "ContainerTestSupport.h"
#include "data/Config.h"
#include "data/GameData.h"
#include "pieces/Bomb.h"
#include "pieces/BonusStar.h"
#include "pieces/Broom.h"
#include "pieces/IBomber.h"
#include "pieces/IObjectChecker.h"
#include "pieces/Item.h"
#include "pieces/Key.h"
#include "pieces/LineBox.h"
#include "pieces/PlayerController2.h"
#include "pieces/PositionMap2.h"
#include "pieces/WallBreak.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/Localize.h"
#include "platform/tweens/Tween.h"

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using Pellar_Tavlin::Data::Config;
using Pellar_Tavlin::Data::GameData;

namespace {

constexpr float kNear = 1e-3f;

class HeroPropsTest : public piecestest::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    // The broom's hint is a localised label.
    if (!registry.Find("Localize")) l10n::RegisterL10nComponents(registry);
  }
  void TearDown() override {
    l10n::LocalizationManager::ResetShared();
    LevelSceneTest::TearDown();
  }

  template <class T>
  T* Prop(const char* name, Vector3 at = Vector3()) {
    SceneObject* obj = InLevel(name, at);
    return obj ? obj->GetComponent<T>() : nullptr;
  }
  // An object on a layer, as the piece that makes it would put it there.
  static SceneObject* OnLayer(const char* name, const char* layer, SceneObject* parent = nullptr) {
    SceneObject* o = SceneObject::Create(name, parent);
    o->layer(engine::LayerMask::NameToLayer(layer));
    return o;
  }
  static bool Near(Vector3 a, Vector3 b, float eps = kNear) { return (a - b).magnitude() <= eps; }
  // Frames stepped until done() holds; bound + 1 when it never does within bound frames.
  template <class F>
  int FramesUntil(F done, int bound) {
    for (int n = 0; n <= bound; ++n) {
      if (done()) return n;
      Frames(1);
    }
    return bound + 1;
  }
  static int Heard(const char* clip) {
    int n = 0;
    for (const std::string& c : Played()) n += c == clip;
    return n;
  }
  // Where the wall-break effects now showing stand.
  static std::vector<Vector3> WallBreakEffects() {
    std::vector<Vector3> at;
    std::set<const SceneObject*> seen;
    for (engine::ParticleSystem* p : engine::FindObjectsOfType<engine::ParticleSystem>()) {
      const SceneObject* root = p->gameObject()->parent();
      if (root && root->name().rfind("FxWallBreak", 0) == 0 && seen.insert(root).second)
        at.push_back(root->transform()->position());
    }
    return at;
  }
  // The props' screenshot, through a camera of its own when none is there yet.
  void Shot(const char* name) {
    if (!std::getenv("NESTWICK_SCREENSHOT_DIR")) return;
    if (!camera_) {
      SceneObject* cam = SceneObject::Create("Main Camera");
      cam->tag("MainCamera");
      cam->transform()->position(Vector3(0.0f, 2.0f, -10.0f));
      camera_ = cam->AddComponent<engine::Camera>();
      camera_->orthographicSize = 8.0f;
    }
    piecestest::SceneTest::Shot(name);
  }

 private:
  engine::Camera* camera_ = nullptr;
};

// Each prop is on the layer the hero reacts to, with its collider where the hero's sight or a bomb
// looks for it.
TEST_F(HeroPropsTest, ThePropsStandOnTheLayersTheHeroAndTheBombsLookAt) {
  l10n::LocalizationManager::SourceFolder(std::string(NESTWICK_ASSETS_DIR) + "/i18n");
  ASSERT_TRUE(l10n::LocalizationManager::SetLanguage("English"));
  SceneObject* wallpaper = SceneObject::Create("Wallpaper", level);
  wallpaper->transform()->localScale(Vector3(1.2f, 1.2f, 1.0f));
  auto* paper = wallpaper->AddComponent<engine::SpriteRenderer>();
  paper->sprite = engine::Sprites::Find("bg_level_wall");
  paper->sortingOrder = -10;
  SceneObject* floor = OnLayer("Floor", "Ground", level);
  floor->transform()->position(Vector3(0.0f, -0.05f, 0.0f));
  floor->transform()->localScale(Vector3(8.0f, 0.1f, 1.0f));
  floor->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprites::Find("white_square");
  GameData::IsShowTextBroom(false);
  Config::IsHaveBonus(true);
  Broom* broom = Prop<Broom>("broom", Vector3(-2.4f, 0.0f, 0.0f));
  Item* hat = Prop<Item>("item", Vector3(-1.0f, 0.0f, 0.0f));
  WallBreak* wall = Prop<WallBreak>("wall_break", Vector3(0.4f, 1.3f, 0.0f));
  BonusStar* star = Prop<BonusStar>("bonus_star", Vector3(1.5f, 1.3f, 0.0f));
  Key* key = Prop<Key>("key", Vector3(2.8f, 0.6f, 0.0f));
  ASSERT_TRUE(broom && hat && wall && star && key);
  Frames(2);
  Shot("hero_props");

  EXPECT_EQ(broom->gameObject()->layer(), engine::LayerMask::NameToLayer("Item"));
  EXPECT_EQ(hat->gameObject()->layer(), engine::LayerMask::NameToLayer("Item"));
  EXPECT_EQ(hat->SkinName(), "mother-hat-8");
  // The hero's sight takes the checker off the collider it hits.
  auto* keyCollider = key->GetComponent<engine::Collider2D>();
  ASSERT_NE(keyCollider, nullptr);
  EXPECT_EQ(keyCollider->GetComponent<Pellar_Tavlin::Interface::IObjectChecker>(), key);
  EXPECT_TRUE(key->CanMove());
  // A bomb finds the wall from its collider, and measures from the wall itself.
  auto* wallCollider = wall->GetComponent<engine::Collider2D>();
  ASSERT_NE(wallCollider, nullptr);
  EXPECT_EQ(wallCollider->GetComponentInParent<IBomber>(), static_cast<IBomber*>(wall));
  EXPECT_EQ(static_cast<IBomber*>(wall)->GameObj(), wall->gameObject());
}

// The first broom ever met shows its hint, localised, and leaves it under its own parent; a broom
// met after that, or one without a label, shows none.
TEST_F(HeroPropsTest, TheBroomHintShowsOncePerInstallAndStaysWhereTheBroomLay) {
  l10n::LocalizationManager::SourceFolder(std::string(NESTWICK_ASSETS_DIR) + "/i18n");
  ASSERT_TRUE(l10n::LocalizationManager::SetLanguage("English"));
  struct Case {
    const char* name;
    bool shownBefore;
    bool label;
    bool hint;  // the label shows
  };
  const Case cases[] = {
      {"the first broom", false, true, true},
      {"a broom after the hint was shown", true, true, false},
      {"a broom without a label", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameData::IsShowTextBroom(c.shownBefore);
    Broom* broom = Prop<Broom>("broom", Vector3(1.0f, 2.0f, 0.0f));
    ASSERT_NE(broom, nullptr);
    ASSERT_TRUE(broom->text);
    SceneObject* label = broom->text.get();
    if (!c.label) broom->text = nullptr;
    EXPECT_FALSE(label->activeSelf()) << "hidden until the broom starts";
    Frames(1);
    EXPECT_EQ(label->activeSelf(), c.hint);
    EXPECT_EQ(label->parent(), c.hint ? level : broom->gameObject());
    EXPECT_EQ(GameData::IsShowTextBroom(), c.shownBefore || c.label);
    if (c.hint) {
      EXPECT_EQ(label->GetComponent<engine::TextMesh>()->text(), "Grab the broom to fight!");
      // The hero carries the broom off; the hint stays where it was.
      const Vector3 at = label->transform()->position();
      broom->gameObject()->SetActive(false);
      broom->transform()->position(Vector3(5.0f, 0.0f, 0.0f));
      EXPECT_TRUE(label->activeInHierarchy());
      EXPECT_TRUE(Near(label->transform()->position(), at));
    }
    engine::DestroyImmediate(label);
    engine::DestroyImmediate(broom->gameObject());
  }
}

// A bomb's blast beside the wall bursts an effect on every point of the outline, in its place beside
// the wall, and hides the wall; a second explosion does nothing.
TEST_F(HeroPropsTest, TheWallBreaksOnceIntoAnEffectOnEveryPointOfItsOutline) {
  const Vector3 at(2.0f, -1.0f, 0.0f);
  WallBreak* wall = Prop<WallBreak>("wall_break", at);
  ASSERT_NE(wall, nullptr);
  ASSERT_TRUE(wall->ssc);
  const auto& points = wall->ssc->spline.points;
  ASSERT_GE(points.size(), 4u);
  SceneObject* bombObj = InLevel("bomb", at + Vector3(1.5f, 0.0f, 0.0f));
  ASSERT_NE(bombObj, nullptr);
  Bomb* bomb = bombObj->GetComponent<Bomb>();
  bomb->collider2d->attachedRigidbody()->gravityScale = 0.0f;  // it waits beside the wall
  Frames(1);
  ASSERT_TRUE(WallBreakEffects().empty());

  bomb->DoExplode();
  ASSERT_TRUE(StepUntil([&] { return wall->isExplosion; }, 130)) << "the blast reaches the wall";
  const std::vector<Vector3> effects = WallBreakEffects();
  ASSERT_EQ(effects.size(), points.size());
  for (const auto& p : points) {
    const Vector3 want = at + p.position;
    bool found = false;
    for (const Vector3& e : effects) found = found || Near(e, want);
    EXPECT_TRUE(found) << "no effect at (" << want.x << ", " << want.y << ")";
  }
  EXPECT_FALSE(wall->gameObject()->activeSelf());
  EXPECT_TRUE(wall->isExplosion);

  wall->gameObject()->SetActive(true);
  wall->Explosion();
  EXPECT_EQ(WallBreakEffects().size(), points.size()) << "a second explosion makes no more";
  EXPECT_TRUE(wall->gameObject()->activeSelf()) << "and hides nothing";
}

// With the bonus on, only the hero collects the star: its sound, the star hides, its number shows and
// rises by the offset in 0.75 s and hides, and the star is handed on; every entry of the hero does it
// again. With the bonus off the star is hidden and the hero's touch does nothing.
TEST_F(HeroPropsTest, OnlyTheHeroCollectsTheBonusStarAndItsNumberRises) {
  SceneObject* hero = SceneObject::Create("Hero", level);
  hero->SetActive(false);  // only its kind matters here
  hero->AddComponent<PlayerController2>();
  SceneObject* heroBody = OnLayer("Body", "Player", hero);
  SceneObject* stranger = OnLayer("Stranger", "Player", level);     // no hero above it
  SceneObject* wrongLayer = OnLayer("Arm", "Enemy", hero);          // the hero, but not its body layer

  for (bool bonus : {true, false}) {
    SCOPED_TRACE(bonus ? "bonus on" : "bonus off");
    Config::IsHaveBonus(bonus);
    const Vector3 at(1.0f, 1.2f, 0.0f);
    BonusStar* star = Prop<BonusStar>("bonus_star", at);
    ASSERT_NE(star, nullptr);
    ASSERT_TRUE(star->text && star->model && star->collision);
    std::vector<BonusStar*> handed;
    star->ActionCollision = engine::Action<BonusStar*>::Keyed(this, [&handed](BonusStar* s) { handed.push_back(s); });
    EXPECT_EQ(star->gameObject()->activeSelf(), bonus);
    SceneObject* label = star->text->gameObject();
    engine::Audio::ClearRecorded();
    Frames(1);

    star->collision->actionTriggerEnter(stranger);
    star->collision->actionTriggerEnter(wrongLayer);
    EXPECT_TRUE(handed.empty());
    star->collision->actionTriggerEnter(heroBody);
    if (!bonus) {
      EXPECT_TRUE(handed.empty());
      EXPECT_EQ(Heard("bonusStarCollect"), 0);
      engine::DestroyImmediate(star->gameObject());
      continue;
    }
    EXPECT_EQ(star->text->text(), std::to_string(star->Value()));
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0], star);
    EXPECT_EQ(Heard("bonusStarCollect"), 1);
    EXPECT_FALSE(star->model->activeSelf());
    EXPECT_TRUE(label->activeSelf());
    const float top = at.y + star->offset;
    const int frames = FramesUntil([&] { return !label->activeSelf(); }, 60);
    EXPECT_GE(frames, 44) << "the number rises for 0.75 s";
    EXPECT_LE(frames, 46);
    EXPECT_NEAR(label->transform()->position().y, top, kNear);

    star->collision->actionTriggerEnter(heroBody);
    EXPECT_EQ(handed.size(), 2u);
    EXPECT_EQ(Heard("bonusStarCollect"), 2);
    EXPECT_TRUE(label->activeSelf());
    engine::DestroyImmediate(star->gameObject());
  }
}

// An item flies to where its target is in distance / speed seconds and then hands over; a speed
// that is not positive, or no target, hands over at once.
TEST_F(HeroPropsTest, AnItemFliesToItsTargetInDistanceOverSpeedSeconds) {
  SceneObject* target = SceneObject::Create("FoodPoint", level);
  target->transform()->position(Vector3(3.0f, 4.0f, 0.0f));  // 5 units from the origin
  struct Case {
    const char* name;
    float speed;
    bool withTarget;
    int frames;  // until it hands over
  };
  const Case cases[] = {
      {"speed 10: half a second", 10.0f, true, 30},
      {"speed 5: one second", 5.0f, true, 60},
      {"speed 0: at once", 0.0f, true, 1},
      {"no target: at once, where it is", 10.0f, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Item* item = Prop<Item>("item");
    ASSERT_NE(item, nullptr);
    Frames(1);
    item->speed = c.speed;
    int handed = 0;
    item->MoveToTarget(c.withTarget ? target->transform() : nullptr, [&handed] { ++handed; });
    // The hero hides what it picked up; the flight goes on.
    item->gameObject()->SetActive(false);
    const int frames = FramesUntil([&] { return handed > 0; }, 90);
    EXPECT_EQ(handed, 1);
    EXPECT_GE(frames, c.frames - 1);
    EXPECT_LE(frames, c.frames + 1);
    EXPECT_TRUE(Near(item->transform()->position(), c.withTarget ? target->transform()->position() : Vector3()));
    Frames(3);
    EXPECT_EQ(handed, 1) << "once";
    engine::DestroyImmediate(item->gameObject());
  }
}

// The rail's edge lies along its line where the line is drawn, half the rail's width thick; without
// an edge collider nothing changes.
TEST_F(HeroPropsTest, TheRailsEdgeFollowsItsLine) {
  {
    SCOPED_TRACE("as authored, the edge already lies on the line");
    LineBox* rail = Prop<LineBox>("line_box", Vector3(1.0f, 1.0f, 0.0f));
    ASSERT_NE(rail, nullptr);
    ASSERT_TRUE(rail->edgeCollider);
    const std::vector<Vector2> authored = rail->edgeCollider->points;
    const float radius = rail->edgeCollider->edgeRadius;
    rail->UpdateCollisider();
    ASSERT_EQ(rail->edgeCollider->points.size(), authored.size());
    for (size_t i = 0; i < authored.size(); ++i) {
      EXPECT_NEAR(rail->edgeCollider->points[i].x, authored[i].x, kNear) << i;
      EXPECT_NEAR(rail->edgeCollider->points[i].y, authored[i].y, kNear) << i;
    }
    EXPECT_FLOAT_EQ(rail->edgeCollider->edgeRadius, radius);
    engine::DestroyImmediate(rail->gameObject());
  }
  const std::vector<Vector3> drawn = {{-1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {2.0f, 0.5f, 0.0f}};
  struct Case {
    const char* name;
    bool worldSpace;
    bool unsetLine;  // the line is taken from the rail's own object
    bool edge;
  };
  const Case cases[] = {
      {"a local line", false, false, true},
      {"a world line", true, false, true},
      {"the line on its own object", false, true, true},
      {"no edge collider", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Vector3 at(3.0f, -2.0f, 0.0f);
    LineBox* rail = Prop<LineBox>("line_box", at);
    ASSERT_NE(rail, nullptr);
    ASSERT_TRUE(rail->edgeCollider && rail->lineRenderer);
    engine::EdgeCollider2D* edge = rail->edgeCollider.get();
    const std::vector<Vector2> before = edge->points;
    rail->width = 0.8f;
    rail->lineRenderer->useWorldSpace = c.worldSpace;
    rail->lineRenderer->positions = drawn;
    if (c.unsetLine) rail->lineRenderer = nullptr;
    if (!c.edge) rail->edgeCollider = nullptr;
    rail->UpdateCollisider();
    if (!c.edge) {
      EXPECT_EQ(edge->points.size(), before.size());
      EXPECT_FLOAT_EQ(edge->edgeRadius, 0.25f);
    } else {
      EXPECT_FLOAT_EQ(edge->edgeRadius, 0.4f);
      ASSERT_EQ(edge->points.size(), drawn.size());
      for (size_t i = 0; i < drawn.size(); ++i) {
        const Vector3 want = c.worldSpace ? drawn[i] - at : drawn[i];
        EXPECT_NEAR(edge->points[i].x, want.x, kNear) << i;
        EXPECT_NEAR(edge->points[i].y, want.y, kNear) << i;
      }
    }
    engine::DestroyImmediate(rail->gameObject());
  }
}

// Before its first frame the key takes its resting scale and glows. Move: the sparkle replaces the
// glow, it swells to 1.75 times that scale in 0.5 s and is back at it at 1 s, it leaves at 0.75 s
// and is hidden where it was sent 1.75 s after the call, and then hands over. Hiding it stops the
// flight; a second Move restarts it from where it is, and only the last one hands over.
TEST_F(HeroPropsTest, TheKeySwellsAndFliesToThePointAndHidesThere) {
  const Vector3 start(-1.0f, 1.0f, 0.0f), to(2.0f, 3.0f, 0.0f), to2(-2.0f, 4.0f, 0.0f);
  const Vector3 rest(0.8f, 0.8f, 1.0f);
  auto place = [&] {
    Key* key = Prop<Key>("key", start);
    if (!key) return key;
    key->transform()->localScale(rest);
    EXPECT_TRUE(key->effectIdle && key->effect);
    return key;
  };

  {
    SCOPED_TRACE("a whole flight");
    Key* key = place();
    ASSERT_NE(key, nullptr);
    Frames(1);
    EXPECT_TRUE(Near(key->scaleDefaut, rest));
    EXPECT_TRUE(key->effectIdle->activeSelf());
    EXPECT_FALSE(key->effect->activeSelf());
    int arrived = 0;
    key->Move(to, [&arrived, key] {
      ++arrived;
      EXPECT_FALSE(key->gameObject()->activeSelf()) << "hidden before it hands over";
    });
    EXPECT_FALSE(key->effectIdle->activeSelf());
    EXPECT_TRUE(key->effect->activeSelf());
    Frames(30);
    EXPECT_TRUE(Near(key->transform()->localScale(), rest * 1.75f, 0.02f));
    EXPECT_TRUE(Near(key->transform()->position(), start)) << "it waits before it flies";
    Frames(15);
    Shot("hero_key_flight");
    Frames(15);
    EXPECT_TRUE(Near(key->transform()->localScale(), rest, 0.02f));
    EXPECT_FALSE(Near(key->transform()->position(), start, 0.05f));
    Frames(40);  // 100 frames: 1.67 s
    EXPECT_TRUE(key->gameObject()->activeSelf());
    EXPECT_EQ(arrived, 0);
    EXPECT_TRUE(StepUntil([&] { return arrived > 0; }, 12));
    EXPECT_EQ(arrived, 1);
    EXPECT_TRUE(Near(key->transform()->position(), to));
    EXPECT_TRUE(key->CanMove());
    EXPECT_FALSE(key->IsCompleted()) << "the hero completes it, not the key";
    engine::DestroyImmediate(key->gameObject());
  }
  {
    SCOPED_TRACE("hidden in flight");
    Key* key = place();
    ASSERT_NE(key, nullptr);
    Frames(1);
    int arrived = 0;
    key->Move(to, [&arrived] { ++arrived; });
    Frames(60);
    key->gameObject()->SetActive(false);
    const Vector3 stopped = key->transform()->position();
    EXPECT_FALSE(tweens::IsTweening(key->transform()));
    key->gameObject()->SetActive(true);
    Frames(90);
    EXPECT_EQ(arrived, 0);
    EXPECT_TRUE(Near(key->transform()->position(), stopped));
    engine::DestroyImmediate(key->gameObject());
  }
  {
    SCOPED_TRACE("moved before its first frame");
    Key* key = place();
    ASSERT_NE(key, nullptr);
    key->Move(to);
    Frames(1);
    EXPECT_TRUE(Near(key->scaleDefaut, rest));
    EXPECT_FALSE(key->effectIdle->activeSelf()) << "its first frame does not bring the glow back";
    EXPECT_TRUE(key->effect->activeSelf());
    EXPECT_TRUE(StepUntil([&] { return !key->gameObject()->activeSelf(); }, 120));
    EXPECT_TRUE(Near(key->transform()->localScale(), rest, 0.02f));
    engine::DestroyImmediate(key->gameObject());
  }
  {
    SCOPED_TRACE("moved again in flight");
    Key* key = place();
    ASSERT_NE(key, nullptr);
    Frames(1);
    int first = 0, second = 0;
    key->Move(to, [&first] { ++first; });
    Frames(70);
    key->Move(to2, [&second] { ++second; });
    EXPECT_TRUE(key->effect->activeSelf());
    Frames(100);
    EXPECT_TRUE(key->gameObject()->activeSelf()) << "a new flight takes its full time";
    EXPECT_TRUE(StepUntil([&] { return second > 0; }, 12));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(Near(key->transform()->position(), to2));
    EXPECT_TRUE(Near(key->transform()->localScale(), rest, 0.02f)) << "back at its resting scale";
    engine::DestroyImmediate(key->gameObject());
  }
}

// The markers give their world positions; a missing one reads as the map's own position.
TEST_F(HeroPropsTest, TheTwoPartMapGivesItsMarkersWorldPositions) {
  const Vector3 at(1.0f, -2.0f, 0.0f);
  PositionMap2* map = Prop<PositionMap2>("position_map2", at);
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(map->m_positionPlayer2 && map->m_positionEnemy2 && map->m_positionElemyTele && map->m_objectCamFollow);
  struct Case {
    const char* name;
    Vector3 (PositionMap2::*read)();
    engine::Ref<engine::Transform> PositionMap2::*marker;
  };
  const Case cases[] = {
      {"the hero's place", &PositionMap2::PosPlayerMap2, &PositionMap2::m_positionPlayer2},
      {"the boss's place", &PositionMap2::PosEnemyMap2, &PositionMap2::m_positionEnemy2},
      {"the teleport point", &PositionMap2::PosEnemyTele, &PositionMap2::m_positionElemyTele},
      {"the camera's shift", &PositionMap2::PosObjectFollow, &PositionMap2::m_objectCamFollow},
  };
  std::set<std::string> names;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Transform* marker = (map->*c.marker).get();
    names.insert(marker->gameObject()->name());
    EXPECT_TRUE(Near((map->*c.read)(), at + marker->localPosition()));
    map->transform()->position(at + Vector3(2.0f, 0.0f, 0.0f));
    EXPECT_TRUE(Near((map->*c.read)(), at + Vector3(2.0f, 0.0f, 0.0f) + marker->localPosition())) << "they move with it";
    map->transform()->position(at);
    const engine::Ref<engine::Transform> kept = map->*c.marker;
    map->*c.marker = nullptr;
    EXPECT_TRUE(Near((map->*c.read)(), at));
    map->*c.marker = kept;
  }
  EXPECT_EQ(names.size(), 4u) << "four markers of their own";
}

}  // namespace
