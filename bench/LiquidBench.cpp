// Frame cost of a level-sized pour of liquid drops through the engine, against a bare Box2D world with
// the same bodies in the same run. Our side instantiates the game's own drop templates (each drop a
// ball with its sprite, its solid circle, its trigger and its reactions) in a walled basin: water drops
// above fall on fire drops below and react (the fire is put out and leaves stone, water is burnt), so
// the engine pays for the contact dispatch, the reactions, the objects they hide and spawn, and the
// frame loop. The bare world holds the same drops (solid circle, sensor circle, frozen rotation, fire
// not meeting fire) and the same walls, and only steps: it has no game logic and its drops never go,
// so the figure also shows what the reactions cost on top of the physics.
// Counters: p50 and p99 of the per-frame thread CPU time on each side (microseconds), and their ratios.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <memory>
#include <vector>

#include "bench/BenchTiming.h"
#include "data/Constant.h"
#include "flow/LevelMap.h"
#include "pieces/PiecesComponents.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonPlayer.h"

using namespace engine;

namespace {

using bench::ThreadSeconds;

constexpr float kStep = 1.0f / 60.0f;
constexpr int kFrames = 300;  // five seconds of pouring and reacting, every frame timed
constexpr float kSolid = 0.1f;
constexpr float kSensor = 0.13f;

// The basin's walls, wound so that the one-sided chain faces inward: 6 wide, open at the top.
const std::vector<b2Vec2> kWalls = {{-3, 6}, {-3, -3}, {3, -3}, {3, 6}};

struct DropPlace {
  b2Vec2 at;
  bool fire;
};

// Fire in rows on the floor, water in rows above it; half of each.
std::vector<DropPlace> Layout(int count) {
  std::vector<DropPlace> out;
  const int perRow = 26;
  const int fires = count / 2;
  for (int i = 0; i < count; ++i) {
    const bool fire = i < fires;
    const int k = fire ? i : i - fires;
    const float x = -2.6f + 0.2f * static_cast<float>(k % perRow);
    const float y = (fire ? -2.8f : 0.5f) + 0.2f * static_cast<float>(k / perRow);
    out.push_back({b2Vec2(x, y), fire});
  }
  return out;
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const std::size_t i = std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
  return v[i];
}

class BareWorld {
 public:
  explicit BareWorld(const std::vector<DropPlace>& drops) : world_(b2Vec2(0.0f, -9.81f)) {
    b2BodyDef groundDef;
    b2Body* ground = world_.CreateBody(&groundDef);
    b2ChainShape chain;
    const b2Vec2 prev = kWalls[0] + (kWalls[0] - kWalls[1]);
    const b2Vec2 next = kWalls.back() + (kWalls.back() - kWalls[kWalls.size() - 2]);
    chain.CreateChain(kWalls.data(), static_cast<int32>(kWalls.size()), prev, next);
    b2FixtureDef wallDef;
    wallDef.shape = &chain;
    ground->CreateFixture(&wallDef);
    for (const DropPlace& d : drops) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position = d.at;
      def.fixedRotation = true;
      b2Body* b = world_.CreateBody(&def);
      // Fire drops pass through fire drops: their own category is left out of their mask.
      b2Filter filter;
      filter.categoryBits = d.fire ? 0x2 : 0x1;
      filter.maskBits = d.fire ? 0xFFFF & ~0x2 : 0xFFFF;
      for (float r : {kSolid, kSensor}) {
        b2CircleShape shape;
        shape.m_radius = r;
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.friction = 0.0f;
        fd.density = 1.0f;
        fd.isSensor = r == kSensor;
        fd.filter = filter;
        b->CreateFixture(&fd);
      }
    }
  }
  void Step() { world_.Step(kStep, 8, 3); }

 private:
  b2World world_;
};

class EngineWorld {
 public:
  EngineWorld(const std::vector<DropPlace>& drops, ComponentRegistry& registry) {
    Pellar_Tavlin::Common::Constant::UseLayerTable();
    db_ = std::make_unique<AssetDatabase>(NESTWICK_ASSETS_DIR, registry);
    auto fx = db_->LoadTemplate("fx_manager");
    auto water = db_->LoadTemplate("liquid_water");
    auto fire = db_->LoadTemplate("liquid_fire");
    if (!fx || !water || !fire) {
      ok = false;
      return;
    }
    fx.value->Instantiate();
    SceneObject* walls = SceneObject::Create("walls");
    walls->layer(LayerMask::NameToLayer("Ground"));
    std::vector<Vector2> points;
    for (b2Vec2 p : kWalls) points.emplace_back(p.x, p.y);
    walls->AddComponent<EdgeCollider2D>()->SetPoints(std::move(points));
    for (const DropPlace& d : drops)
      (d.fire ? fire : water).value->Instantiate(Vector3(d.at.x, d.at.y, 0.0f), Quaternion::identity());
  }
  void Step() { runtime_.Frame(kStep); }
  bool ok = true;

 private:
  Runtime runtime_;
  std::unique_ptr<AssetDatabase> db_;
};

ComponentRegistry& Registry() {
  static ComponentRegistry& registry = [] () -> ComponentRegistry& {
    ComponentRegistry& r = ComponentRegistry::Shared();
    Sprites::SetRoot(NESTWICK_ASSETS_DIR);
    skeleton::SkeletonDataAssets::SetRoot(NESTWICK_ASSETS_DIR);
    RegisterEngineComponents(r);
    skeleton::RegisterSkeletonComponents(r);
    RegisterPiecesComponents(r);
    RegisterFlowComponents(r);
    return r;
  }();
  return registry;
}

template <class W>
void TimeFrames(W& world, std::vector<double>& out) {
  for (int i = 0; i < kFrames; ++i) {
    const double t0 = ThreadSeconds();
    world.Step();
    out.push_back(ThreadSeconds() - t0);
  }
}

void BM_LiquidPourVsBare(benchmark::State& state) {
  const std::vector<DropPlace> drops = Layout(static_cast<int>(state.range(0)));
  ComponentRegistry& registry = Registry();
  std::vector<double> ours, bare;
  int round = 0;
  for (auto _ : state) {
    std::vector<double> o, b;
    {
      EngineWorld world(drops, registry);
      if (!world.ok) {
        state.SkipWithError("the drop templates did not load");
        return;
      }
      BareWorld plain(drops);
      // The order alternates between rounds, so neither side always runs on a warmer cache.
      if (round++ % 2 == 0) {
        TimeFrames(world, o);
        TimeFrames(plain, b);
      } else {
        TimeFrames(plain, b);
        TimeFrames(world, o);
      }
    }
    double total = 0.0;
    for (double t : o) total += t;
    state.SetIterationTime(total);
    ours.insert(ours.end(), o.begin(), o.end());
    bare.insert(bare.end(), b.begin(), b.end());
  }
  const double p50 = Percentile(ours, 0.5), p99 = Percentile(ours, 0.99);
  const double b50 = Percentile(bare, 0.5), b99 = Percentile(bare, 0.99);
  state.counters["engine_p50_us"] = p50 * 1e6;
  state.counters["engine_p99_us"] = p99 * 1e6;
  state.counters["bare_p50_us"] = b50 * 1e6;
  state.counters["bare_p99_us"] = b99 * 1e6;
  state.counters["p50_over_bare"] = b50 > 0.0 ? p50 / b50 : 0.0;
  state.counters["p99_over_bare"] = b99 > 0.0 ? p99 / b99 : 0.0;
}
BENCHMARK(BM_LiquidPourVsBare)->Arg(300)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiquidPourVsBare)->Arg(500)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
