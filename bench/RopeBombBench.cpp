// Ropes and bombs through the game's pieces, against a bare Box2D world doing the same work in the
// same run.
//
// BM_RopeLevel: a level of five ropes of twenty links laid out by RopeMaker from the game's link
// template (pinned at the top), 300 drops in a 10x10 box and the game's bomb. At 2 s every rope is
// cut at its middle by its link's CutAt (a copy of the rope, two trims, the fades), the bomb's fuse is
// lit at 2.5 s and it blasts one cycle later; 4 s are played. The bare world holds the same bodies,
// fixtures and hinges, removes the same hinge at 2 s and does the blast's query, rays and pushes by
// hand. Counters: "layer_ms"/"bare_ms" (median run) and "layer_over_bare" (median ratio of runs).
//
// BM_Blast: one blast over 200 candidates inside the explosion circle (20 behind a wall) through
// Bomb, against the bare world's circle query, one shielding ray per candidate and the pushes.
// Counters: "layer_us", "bare_us" and "layer_over_bare".
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <memory>
#include <vector>

#include "bench/BenchTiming.h"
#include "app/Components.h"
#include "app/Game.h"
#include "data/Constant.h"
#include "data/AudioManager.h"
#include "data/GameData.h"
#include "pieces/Bomb.h"
#include "pieces/IBomber.h"
#include "pieces/Rope.h"
#include "pieces/RopeMaker.h"
#include "pieces/RopeNode.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

using bench::ThreadSeconds;
using bench::Median;

constexpr float kStep = 1.0f / 60.0f;
constexpr int kFrames = 240;      // 4 s
constexpr int kCutFrame = 120;    // 2 s
constexpr int kFuseFrame = 150;   // 2.5 s; the blast follows one fuse cycle later
constexpr int kDrops = 300;
constexpr int kRopes = 5;
constexpr float kRadius = 0.1f;

// A piece a blast acts on: hidden when hit, pushed away from the centre.
class Drop : public Behaviour, public IBomber {
 public:
  SceneObject* GameObj() override { return gameObject(); }
  void Explosion() override { gameObject()->SetActive(false); }
  void Vibration(Vector3 center, float force) override {
    const Vector3 d = transform()->position() - center;
    const float l = std::sqrt(d.x * d.x + d.y * d.y);
    if (l > 0.00001f)
      if (auto* b = GetComponent<Rigidbody2D>()) b->AddForce(Vector2(d.x / l, d.y / l) * force);
  }
};

std::vector<b2Vec2> DropLayout() {
  std::vector<b2Vec2> out;
  const int perRow = 25;
  for (int i = 0; i < kDrops; ++i)
    out.emplace_back(-4.6f + 0.38f * static_cast<float>(i % perRow), -4.6f + 0.3f * static_cast<float>(i / perRow));
  return out;
}

float RopeX(int r) { return -3.0f + 1.5f * static_cast<float>(r); }

// The game's side.
class LayerLevel {
 public:
  LayerLevel() {
    app::SetAssetRoots(NESTWICK_ASSETS_DIR);
    Pellar_Tavlin::Common::Constant::UseLayerTable();
    db_ = std::make_unique<AssetDatabase>(NESTWICK_ASSETS_DIR, app::Components());
    Pellar_Tavlin::Data::GameData::IsCutRope(true);
    Pellar_Tavlin::Control::AudioManager::Instance();
    SceneObject* walls = SceneObject::Create("Walls");
    walls->layer(LayerMask::NameToLayer("Ground"));
    auto* edge = walls->AddComponent<EdgeCollider2D>();
    edge->points = {{-5, -5}, {-5, 5}, {5, 5}, {5, -5}, {-5, -5}};
    const int dropLayer = LayerMask::NameToLayer("Ball");
    for (b2Vec2 p : DropLayout()) {
      SceneObject* o = SceneObject::Create("Drop");
      o->layer(dropLayer);
      o->transform()->position(Vector3(p.x, p.y, 0));
      o->AddComponent<Rigidbody2D>();
      o->AddComponent<CircleCollider2D>()->radius = kRadius;
      o->AddComponent<Drop>();
    }
    auto link = db_->LoadTemplate("rope_link_light");
    for (int r = 0; r < kRopes; ++r) {
      SceneObject* o = SceneObject::Create("Rope");
      o->transform()->position(Vector3(RopeX(r), 4.5f, 0));
      auto* maker = o->AddComponent<RopeMaker>();
      o->AddComponent<Rope>();
      maker->end1 = Vector3(0, 0, 0);
      maker->end2 = Vector3(0, -5.9f, 0);
      maker->fixEnd2 = RopeMaker::FixEndType::Free;
      maker->ropeNodePrefabs = {link.value};
      maker->CreateRope();
      ropes_.emplace_back(o->GetComponent<Rope>());
    }
    SceneObject* bombObj = db_->LoadTemplate("bomb").value->Instantiate(Vector3(0, 0.5f, 0), Quaternion::identity());
    bomb_ = bombObj->GetComponent<Bomb>();
    bomb_->collider2d->attachedRigidbody()->gravityScale = 0.0f;
  }
  void Frame(int frame) {
    if (frame == kCutFrame)
      for (const Ref<Rope>& r : ropes_)
        if (Rope* rope = r.get()) {
          RopeNode* mid = rope->GetNodes()[10].get();
          mid->CutAt(mid->transform()->position(), false);
        }
    if (frame == kFuseFrame) bomb_->DoExplode();
    runtime_.Frame(kStep);
  }
  int RopeCount() const { return static_cast<int>(FindObjectsOfType<Rope>().size()); }

 private:
  Runtime runtime_;  // first, so the objects land in its scene
  std::unique_ptr<AssetDatabase> db_;
  std::vector<Ref<Rope>> ropes_;
  Bomb* bomb_ = nullptr;
};

// The bare side: the same bodies and hinges, the cut as a removed hinge and the blast by hand.
class BareLevel {
 public:
  BareLevel() : world_(b2Vec2(0.0f, -9.81f)) {
    b2BodyDef groundDef;
    ground_ = world_.CreateBody(&groundDef);
    const b2Vec2 walls[] = {{-5, -5}, {-5, 5}, {5, 5}, {5, -5}};
    b2ChainShape chain;
    chain.CreateLoop(walls, 4);
    b2FixtureDef wd;
    wd.shape = &chain;
    ground_->CreateFixture(&wd);
    for (b2Vec2 p : DropLayout()) drops_.push_back(Circle(p, kRadius, false));
    for (int r = 0; r < kRopes; ++r) {
      b2Body* prev = nullptr;
      for (int k = 0; k < 20; ++k) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = b2Vec2(RopeX(r), 4.5f - 0.3f * static_cast<float>(k));
        def.angle = -b2_pi / 2.0f;
        b2Body* b = world_.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(0.15f, 0.05f);
        b->CreateFixture(&box, 1.0f);
        b2RevoluteJointDef jd;
        jd.Initialize(prev ? prev : ground_, b, b2Vec2(def.position.x, def.position.y + 0.15f));
        jd.enableLimit = prev != nullptr;
        jd.lowerAngle = -10.0f * b2_pi / 180.0f;
        jd.upperAngle = 10.0f * b2_pi / 180.0f;
        b2Joint* j = world_.CreateJoint(&jd);
        if (k == 11) cuts_.push_back(j);
        prev = b;
      }
    }
    bomb_ = Circle(b2Vec2(0, 0.5f), 0.35f, true);
    bomb_->SetGravityScale(0.0f);
  }
  void Frame(int frame) {
    if (frame == kCutFrame)
      for (b2Joint* j : cuts_) world_.DestroyJoint(j);
    if (frame == kFuseFrame + 60) Blast(bomb_->GetPosition(), 4.0f, 6.0f, 5.0f, drops_);
    world_.Step(kStep, 8, 3);
  }
  // The circle query, a ray per candidate, the hits and the pushes.
  void Blast(b2Vec2 c, float inner, float outer, float force, const std::vector<b2Body*>& pieces) {
    for (b2Body* b : pieces) {
      if (!b->IsEnabled()) continue;
      const b2Vec2 d = b->GetPosition() - c;
      const float l = d.Length();
      if (l <= inner) {
        const b2Vec2 u = l > 0.00001f ? b2Vec2(d.x / l, d.y / l) : b2Vec2(0, 0);
        Ray ray;
        world_.RayCast(&ray, c + 0.3f * u, c + 0.3f * u + 10.0f * u);
        if (!ray.hit || ray.fraction * 10.0f >= l - 0.3f) b->SetEnabled(false);
      }
    }
    for (b2Body* b : pieces)
      if (b->IsEnabled()) {
        const b2Vec2 d = b->GetPosition() - c;
        const float l = d.Length();
        if (l <= outer && l > 0.00001f) b->ApplyForceToCenter(b2Vec2(d.x / l * force, d.y / l * force), true);
      }
  }
  b2World& world() { return world_; }
  std::vector<b2Body*> drops_;

 private:
  struct Ray : b2RayCastCallback {
    bool hit = false;
    float fraction = 1.0f;
    float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fr) override {
      if (f->GetBody()->GetType() != b2_staticBody) return -1.0f;
      hit = true;
      fraction = fr;
      return fr;
    }
  };
  b2Body* Circle(b2Vec2 p, float radius, bool sensorToo) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = p;
    b2Body* b = world_.CreateBody(&def);
    b2CircleShape s;
    s.m_radius = radius;
    b->CreateFixture(&s, 1.0f);
    if (sensorToo) {
      b2CircleShape t;
      t.m_radius = radius + 0.1f;
      b2FixtureDef fd;
      fd.shape = &t;
      fd.isSensor = true;
      b->CreateFixture(&fd);
    }
    return b;
  }
  b2World world_;
  b2Body* ground_ = nullptr;
  b2Body* bomb_ = nullptr;
  std::vector<b2Joint*> cuts_;
};

void BM_RopeLevel(benchmark::State& state) {
  Log::SetLevel(LogLevel::Error);
  std::vector<double> layerRuns, bareRuns, ratios;
  int ropesAfter = 0;
  for (auto _ : state) {
    double ours = 0.0, theirs = 0.0;
    {
      LayerLevel layer;
      const double t0 = ThreadSeconds();
      for (int f = 0; f < kFrames; ++f) layer.Frame(f);
      ours = ThreadSeconds() - t0;
      ropesAfter = layer.RopeCount();
    }
    {
      BareLevel bare;
      const double t0 = ThreadSeconds();
      for (int f = 0; f < kFrames; ++f) bare.Frame(f);
      theirs = ThreadSeconds() - t0;
    }
    state.SetIterationTime(ours);
    layerRuns.push_back(ours);
    bareRuns.push_back(theirs);
    ratios.push_back(theirs > 0.0 ? ours / theirs : 0.0);
  }
  state.counters["layer_ms"] = Median(layerRuns) * 1e3;
  state.counters["bare_ms"] = Median(bareRuns) * 1e3;
  state.counters["layer_over_bare"] = Median(ratios);
  state.counters["ropes_left"] = ropesAfter;  // held at the top only: the upper pieces stay, the lower fade
}

// 200 pieces inside the explosion circle, the first 20 behind a wall.
void BM_Blast(benchmark::State& state) {
  Log::SetLevel(LogLevel::Error);
  constexpr int kCandidates = 200;
  std::vector<double> layerRuns, bareRuns, ratios;
  for (auto _ : state) {
    double ours = 0.0, theirs = 0.0;
    {
      Runtime runtime;
      Pellar_Tavlin::Common::Constant::UseLayerTable();
      SceneObject* wall = SceneObject::Create("Wall");
      wall->layer(LayerMask::NameToLayer("Ground"));
      wall->transform()->position(Vector3(1.0f, 0.0f, 0.0f));
      wall->AddComponent<BoxCollider2D>()->size = Vector2(0.1f, 0.6f);
      for (int i = 0; i < kCandidates; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kCandidates, r = 1.5f + 2.0f * static_cast<float>(i % 7) / 7.0f;
        SceneObject* o = SceneObject::Create("Piece");
        o->layer(LayerMask::NameToLayer("Ball"));
        o->transform()->position(i < 20 ? Vector3(2.0f, -0.25f + 0.025f * static_cast<float>(i), 0.0f)
                                        : Vector3(r * std::cos(a), r * std::sin(a), 0.0f));
        o->AddComponent<Rigidbody2D>()->gravityScale = 0.0f;
        o->AddComponent<CircleCollider2D>()->radius = 0.05f;
        o->AddComponent<Drop>();
      }
      auto* bomb = SceneObject::Create("Bomb")->AddComponent<Bomb>();
      bomb->explodeMask = LayerMask::GetMask("Ball");
      bomb->noExplodeMask = LayerMask::GetMask("Ground");
      // The sound player lives in every game scene already; making it is not part of a blast.
      Pellar_Tavlin::Control::AudioManager::Instance();
      runtime.Frame(kStep);
      const double t0 = ThreadSeconds();
      bomb->DoExplode();  // no fuse animation: the blast runs at once
      ours = ThreadSeconds() - t0;
    }
    {
      b2World world(b2Vec2(0.0f, 0.0f));
      b2BodyDef wd;
      wd.position = b2Vec2(1.0f, 0.0f);
      b2PolygonShape box;
      box.SetAsBox(0.05f, 0.3f);
      world.CreateBody(&wd)->CreateFixture(&box, 0.0f);
      std::vector<b2Body*> pieces;
      for (int i = 0; i < kCandidates; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kCandidates, r = 1.5f + 2.0f * static_cast<float>(i % 7) / 7.0f;
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = i < 20 ? b2Vec2(2.0f, -0.25f + 0.025f * static_cast<float>(i)) : b2Vec2(r * std::cos(a), r * std::sin(a));
        b2Body* b = world.CreateBody(&def);
        b2CircleShape s;
        s.m_radius = 0.05f;
        b->CreateFixture(&s, 1.0f);
        pieces.push_back(b);
      }
      world.Step(kStep, 8, 3);
      const double t0 = ThreadSeconds();
      // The circle query first, as the bomb asks the world, then rays and pushes.
      struct Query : b2QueryCallback {
        std::vector<b2Body*> found;
        bool ReportFixture(b2Fixture* f) override {
          found.push_back(f->GetBody());
          return true;
        }
      } q;
      b2AABB box4;
      box4.lowerBound = b2Vec2(-6, -6);
      box4.upperBound = b2Vec2(6, 6);
      world.QueryAABB(&q, box4);
      struct Ray : b2RayCastCallback {
        bool hit = false;
        float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fr) override {
          if (f->GetBody()->GetType() != b2_staticBody) return -1.0f;
          hit = true;
          return fr;
        }
      };
      for (b2Body* b : q.found) {
        if (b->GetType() == b2_staticBody) continue;
        const b2Vec2 d = b->GetPosition();
        const float l = d.Length();
        if (l > 4.0f) continue;
        const b2Vec2 u(d.x / l, d.y / l);
        Ray ray;
        world.RayCast(&ray, 0.3f * u, 0.3f * u + 10.0f * u);
        if (!ray.hit) b->SetEnabled(false);
      }
      for (b2Body* b : q.found)
        if (b->GetType() != b2_staticBody) {
          const b2Vec2 d = b->GetPosition();
          const float l = d.Length();
          if (l <= 6.0f) b->ApplyForceToCenter(b2Vec2(d.x / l * 5.0f, d.y / l * 5.0f), true);
        }
      theirs = ThreadSeconds() - t0;
    }
    state.SetIterationTime(ours);
    layerRuns.push_back(ours);
    bareRuns.push_back(theirs);
    ratios.push_back(theirs > 0.0 ? ours / theirs : 0.0);
  }
  state.counters["layer_us"] = Median(layerRuns) * 1e6;
  state.counters["bare_us"] = Median(bareRuns) * 1e6;
  state.counters["layer_over_bare"] = Median(ratios);
}

}  // namespace

BENCHMARK(BM_RopeLevel)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Blast)->Iterations(15)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
