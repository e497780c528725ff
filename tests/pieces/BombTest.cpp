// Bombs on the game's own template: the fuse is one cycle of "animation" and the blast runs once
// however often the fuse loops; over a fake world query, which pieces a wall shields (a nearer wall,
// one level with the piece, one beyond the ray's reach, a piece with no object of its own), a piece
// with two colliders counts once, balls lose only when they had no outcome; what sets a bomb off;
// bombs chaining one cycle apart and never back; the effect staying in view; shakes and pops by the
// player's setting and the level style.
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PiecesTestSupport.h"
#include "flow/Gamemanager.h"
#include "pieces/Ball.h"
#include "pieces/Bomb.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/system/Vibration.h"
#include "platform/tweens/Tween.h"

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using Pellar_Tavlin::Data::GameData;

namespace {

// A piece that records what the blast does to it. Anonymous pieces name no object of their own.
class BlastTarget : public engine::Behaviour, public IBomber {
 public:
  bool anonymous = false;
  int explosions = 0;
  std::vector<std::pair<Vector3, float>> pushes;
  SceneObject* GameObj() override { return anonymous ? nullptr : gameObject(); }
  void Explosion() override { ++explosions; }
  void Vibration(Vector3 center, float force) override { pushes.emplace_back(center, force); }
};

// The circles answer the colliders they were given; a ray hits the one wall point when it lies
// within the ray's length.
class FakeQuery : public BlastQuery {
 public:
  float innerRadius = 4.0f;
  std::vector<engine::Collider2D*> inner, outer;
  std::optional<Vector2> wall;
  struct Ray {
    Vector2 origin, direction;
    float length;
    int32_t mask;
  };
  std::vector<Ray> rays;

  std::vector<engine::Collider2D*> Overlap(Vector2, float radius, int32_t) override {
    return radius == innerRadius ? inner : outer;
  }
  std::optional<Vector2> Ray(Vector2 origin, Vector2 direction, float length, int32_t mask) override {
    rays.push_back({origin, direction, length, mask});
    if (!wall || std::hypot(wall->x - origin.x, wall->y - origin.y) > length) return std::nullopt;
    return wall;
  }
};

class BombTest : public piecestest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::Vibration::ClearRequests();
    ASSERT_NE(Place("fx_manager", Vector3()), nullptr);
  }
  // A bomb of the game's template that stays where it is put.
  Bomb* MakeBomb(Vector3 at) {
    SceneObject* o = Place("bomb", at);
    if (!o) return nullptr;
    Bomb* b = o->GetComponent<Bomb>();
    b->collider2d->attachedRigidbody()->gravityScale = 0.0f;
    return b;
  }
  static bool Blasted(Bomb* b) { return !b->collider2d->gameObject()->activeSelf(); }
  BlastTarget* Target(const char* name, Vector3 at, bool anonymous = false) {
    SceneObject* o = SceneObject::Create(name);
    o->transform()->position(at);
    auto* t = o->AddComponent<BlastTarget>();
    t->anonymous = anonymous;
    return t;
  }
  static engine::Collider2D* ColliderOn(SceneObject* parent, const char* name) {
    SceneObject* o = SceneObject::Create(name, parent);
    o->transform()->localPosition(Vector3());
    return o->AddComponent<engine::CircleCollider2D>();
  }
  // Lights the fuse and steps until the blast, at most two fuse cycles.
  bool Explode(Bomb* b) {
    b->DoExplode();
    return StepUntil([b] { return Blasted(b); }, 130);
  }
};

TEST_F(BombTest, WallsNearerThanAPieceShieldIt) {
  struct Case {
    const char* name;
    Vector3 piece;
    std::optional<Vector2> wall;
    bool anonymous;
    bool exploded;
  };
  const Case cases[] = {
      {"no wall", {2, 0, 0}, std::nullopt, false, true},
      {"a nearer wall", {2, 0, 0}, Vector2(1, 0), false, false},
      {"a wall level with the piece", {2, 0, 0}, Vector2(2, 0), false, true},
      {"a wall behind the piece", {2, 0, 0}, Vector2(3, 0), false, true},
      {"a wall beyond the ray's reach", {11, 0, 0}, Vector2(10.6f, 0), false, true},
      {"a piece on the centre", {0, 0, 0}, Vector2(1, 0), false, true},
      {"a nearer wall before a piece with no object of its own", {2, 0, 0}, Vector2(1, 0), true, false},
      {"a wall behind a piece with no object of its own", {2, 0, 0}, Vector2(3, 0), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bomb* bomb = MakeBomb(Vector3());
    ASSERT_NE(bomb, nullptr);
    bomb->radiusExplosion = 12.0f;
    auto fake = std::make_shared<FakeQuery>();
    fake->innerRadius = bomb->radiusExplosion;
    BlastTarget* piece = Target("Piece", c.piece, c.anonymous);
    // An anonymous piece's collider sits on a child; it is still measured where the piece is.
    engine::Collider2D* col = ColliderOn(piece->gameObject(), "Shape");
    fake->inner = fake->outer = {col};
    fake->wall = c.wall;
    bomb->query = fake;
    ASSERT_TRUE(Explode(bomb));
    EXPECT_EQ(piece->explosions, c.exploded ? 1 : 0);
    EXPECT_EQ(piece->pushes.size(), 1u);  // shielding never spares the push
    ASSERT_EQ(fake->rays.size(), 1u);
    EXPECT_FLOAT_EQ(fake->rays[0].length, Bomb::kShieldRayLength);
    EXPECT_EQ(fake->rays[0].mask, bomb->noExplodeMask.value());
    if (c.piece.x > 0.0f) {
      EXPECT_NEAR(fake->rays[0].origin.x, bomb->offset, 1e-5f);  // from the centre, offset towards the piece
      EXPECT_NEAR(fake->rays[0].direction.x, 1.0f, 1e-6f);
    }
    engine::DestroyImmediate(bomb->gameObject());
    engine::DestroyImmediate(piece->gameObject());
  }
}

TEST_F(BombTest, APieceWithTwoCollidersIsHitAndPushedOnce) {
  Bomb* bomb = MakeBomb(Vector3(1, 1, 0));
  BlastTarget* piece = Target("Piece", Vector3(2, 1, 0));
  engine::Collider2D* a = ColliderOn(piece->gameObject(), "A");
  engine::Collider2D* b = ColliderOn(piece->gameObject(), "B");
  auto fake = std::make_shared<FakeQuery>();
  fake->inner = fake->outer = {a, b, a};
  bomb->query = fake;
  std::vector<std::size_t> reported;
  bomb->ActionVibration += [&](const std::vector<IBomber*>& list) { reported.push_back(list.size()); };
  const Vector3 body = bomb->collider2d->transform()->position();
  ASSERT_TRUE(Explode(bomb));
  EXPECT_EQ(piece->explosions, 1);
  ASSERT_EQ(piece->pushes.size(), 1u);
  EXPECT_EQ(piece->pushes[0].first, body);  // from the body's own position
  EXPECT_FLOAT_EQ(piece->pushes[0].second, bomb->force);
  EXPECT_EQ(reported, std::vector<std::size_t>{1});
  EXPECT_EQ(fake->rays.size(), 1u);
}

TEST_F(BombTest, OnlyABallWithoutAnOutcomeIsLost) {
  for (bool complete : {false, true}) {
    SCOPED_TRACE(complete ? "a completed ball" : "a ball in play");
    Bomb* bomb = MakeBomb(Vector3());
    SceneObject* obj = Place("ball_coin", Vector3(1, 0, 0));
    Ball* ball = obj->GetComponent<Ball>();
    ball->rig->gravityScale = 0.0f;
    ball->IsComplete(complete);
    int outs = 0;
    ball->ActionBallOut += [&outs](Ball*) { ++outs; };
    auto fake = std::make_shared<FakeQuery>();
    fake->inner = fake->outer = {obj->GetComponent<engine::Collider2D>()};
    bomb->query = fake;
    ASSERT_TRUE(Explode(bomb));
    EXPECT_FALSE(obj->activeSelf());  // hit either way
    EXPECT_EQ(outs, complete ? 0 : 1);
    EXPECT_EQ(ball->IsOutBound(), !complete);
    engine::DestroyImmediate(bomb->gameObject());
    engine::DestroyImmediate(obj);
  }
}

TEST_F(BombTest, ListenersThatCallBackInOrDestroyTheBombEndTheBlastSafely) {
  // A lost ball's listener destroys the bomb: the blast stops there, nothing is pushed after.
  Bomb* bomb = MakeBomb(Vector3());
  SceneObject* obj = Place("ball_coin", Vector3(1, 0, 0));
  Ball* ball = obj->GetComponent<Ball>();
  ball->rig->gravityScale = 0.0f;
  BlastTarget* later = Target("Later", Vector3(2, 0, 0));
  engine::Collider2D* laterCol = ColliderOn(later->gameObject(), "Shape");
  auto fake = std::make_shared<FakeQuery>();
  fake->inner = fake->outer = {obj->GetComponent<engine::Collider2D>(), laterCol};
  bomb->query = fake;
  engine::Ref<Bomb> alive(bomb);
  ball->ActionBallOut += [&alive](Ball*) {
    if (Bomb* b = alive.get()) engine::DestroyImmediate(b->gameObject());
  };
  bomb->DoExplode();
  EXPECT_TRUE(StepUntil([&] { return !alive; }, 130));
  EXPECT_EQ(later->explosions, 1);  // the pieces the blast already reached are still hit
  EXPECT_TRUE(later->pushes.empty());

  // A push listener lighting this bomb again is ignored; lighting another starts that one's fuse.
  Bomb* first = MakeBomb(Vector3());
  Bomb* second = MakeBomb(Vector3(30, 0, 0));
  first->query = std::make_shared<FakeQuery>();
  second->query = std::make_shared<FakeQuery>();
  int firstBlasts = 0;
  first->ActionVibration += [&](const std::vector<IBomber*>&) {
    ++firstBlasts;
    first->DoExplode();
    second->DoExplode();
  };
  ASSERT_TRUE(Explode(first));
  EXPECT_TRUE(second->_exploded);
  EXPECT_FALSE(Blasted(second));
  EXPECT_TRUE(StepUntil([&] { return Blasted(second); }, 70));
  EXPECT_EQ(firstBlasts, 1);
}

TEST_F(BombTest, TheFuseIsOneCycleAndTheBlastRunsOnceWhileItLoops) {
  Bomb* bomb = MakeBomb(Vector3());
  auto fake = std::make_shared<FakeQuery>();
  bomb->query = fake;
  // Without a body to hide, the fuse animation keeps looping after the blast.
  bomb->collider2d = nullptr;
  int blasts = 0;
  bomb->ActionVibration += [&blasts](const std::vector<IBomber*>&) { ++blasts; };
  Frames(30);  // the idle loop before the fuse is lit counts for nothing
  EXPECT_EQ(blasts, 0);
  bomb->DoExplode();
  bomb->DoExplode();
  int frames = 0;
  ASSERT_TRUE(StepUntil([&] { return ++frames, blasts > 0; }, 130));
  EXPECT_NEAR(frames, 61, 2);  // one cycle of 1 s
  Frames(240);
  EXPECT_EQ(blasts, 1);
  EXPECT_TRUE(bomb->_exploded);
}

TEST_F(BombTest, RopesAndWallsNeverSetABombOff) {
  struct Case {
    const char* layer;
    bool explodes;
  };
  for (const Case& c : {Case{"Rope", false}, Case{"Ground", false}, Case{"Pin", false}, Case{"Ball", true}}) {
    SCOPED_TRACE(c.layer);
    Bomb* bomb = MakeBomb(Vector3());
    SceneObject* o = SceneObject::Create("Toucher");
    o->layer(engine::LayerMask::NameToLayer(c.layer));
    bomb->TriggerEnter2D(o->AddComponent<engine::BoxCollider2D>());
    EXPECT_EQ(bomb->_exploded, c.explodes);
    engine::DestroyImmediate(bomb->gameObject());
    engine::DestroyImmediate(o);
  }
}

TEST_F(BombTest, ABallDroppingIntoTheTriggerLightsTheFuse) {
  Bomb* bomb = MakeBomb(Vector3());
  bomb->query = std::make_shared<FakeQuery>();
  Place("ball_coin", Vector3(0.1f, 1.5f, 0));
  EXPECT_TRUE(StepUntil([bomb] { return bomb->_exploded; }, 60));
  EXPECT_TRUE(StepUntil([bomb] { return Blasted(bomb); }, 70));
}

TEST_F(BombTest, BombsChainOneCycleApartAndNeverBack) {
  Bomb* first = MakeBomb(Vector3(0, 0, 0));
  Bomb* second = MakeBomb(Vector3(3, 0, 0));
  Bomb* far = MakeBomb(Vector3(20, 0, 0));
  int frame = 0;
  std::vector<std::pair<char, int>> blasts;
  first->ActionVibration += [&](const std::vector<IBomber*>&) { blasts.emplace_back('1', frame); };
  second->ActionVibration += [&](const std::vector<IBomber*>&) { blasts.emplace_back('2', frame); };
  far->ActionVibration += [&](const std::vector<IBomber*>&) { blasts.emplace_back('f', frame); };
  Frames(1);
  first->DoExplode();
  for (; frame < 300; ++frame) Frames(1);
  ASSERT_EQ(blasts.size(), 2u);
  EXPECT_EQ(blasts[0].first, '1');
  EXPECT_EQ(blasts[1].first, '2');
  EXPECT_NEAR(blasts[1].second - blasts[0].second, 60, 2);
  EXPECT_FALSE(far->_exploded);
}

TEST_F(BombTest, TheEffectStaysInViewWhenTheBodyHides) {
  Bomb* bomb = MakeBomb(Vector3(1, 2, 0));
  bomb->query = std::make_shared<FakeQuery>();
  SceneObject* body = bomb->collider2d->gameObject();
  // The effect made a part of the body would hide with it, unless the blast moves it out first.
  bomb->effect->SetParent(body);
  EXPECT_FALSE(bomb->effect->activeSelf());
  ASSERT_TRUE(Explode(bomb));
  EXPECT_FALSE(body->activeSelf());
  EXPECT_EQ(bomb->effect->parent(), body->parent());
  EXPECT_TRUE(bomb->effect->activeInHierarchy());
  EXPECT_NE(dynamic_cast<IHavoc*>(bomb), nullptr);
}

TEST_F(BombTest, ShakesOnlyWithVibrationOnAndAClassicMap) {
  SceneObject* camObj = SceneObject::Create("Main Camera");
  camObj->tag("MainCamera");
  auto* cam = camObj->AddComponent<engine::Camera>();
  auto* gm = SceneObject::Create("Gamemanager")->AddComponent<Pellar_Tavlin::Control::Gamemanager>();
  gm->enabled(false);  // only holds the live map here; it starts no level
  auto* map = SceneObject::Create("Level")->AddComponent<Pellar_Tavlin::Control::LevelMap>();
  struct Case {
    bool vibrate, map;
  };
  for (const Case& c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
    SCOPED_TRACE(std::string(c.vibrate ? "vibration on" : "vibration off") + (c.map ? ", classic map" : ", no map"));
    GameData::VibrateStatus(c.vibrate);
    gm->_levelMapCurrent = c.map ? map : nullptr;
    engine::Vibration::ClearRequests();
    Bomb* bomb = MakeBomb(Vector3());
    bomb->query = std::make_shared<FakeQuery>();
    ASSERT_TRUE(Explode(bomb));
    EXPECT_EQ(engine::Vibration::Requests().size(), c.vibrate ? 1u : 0u);
    EXPECT_EQ(tweens::IsTweening(cam->transform()), c.vibrate && c.map);
    tweens::Kill(cam->transform(), true);
    engine::DestroyImmediate(bomb->gameObject());
  }
}

}  // namespace
