// Per-step cost of many small circles in a box through our physics layer, against a bare Box2D world
// with the same bodies; the ratio of the two is reported as a counter ("layer_over_bare").
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>

#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Rigidbody2D.h"

using namespace engine;

namespace {

constexpr float kStep = 1.0f / 60.0f;

// Circles of radius 0.1 on a grid inside a 10x10 box.
template <class F>
void ForEachCircle(int count, F&& f) {
  int perRow = 40;
  for (int i = 0; i < count; ++i) f(-4.0f + 0.22f * static_cast<float>(i % perRow), -3.0f + 0.22f * static_cast<float>(i / perRow));
}

double BareStepSeconds(int count, int steps) {
  b2World world(b2Vec2(0, -9.81f));
  b2BodyDef groundDef;
  b2Body* ground = world.CreateBody(&groundDef);
  b2Vec2 box[4] = {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}};
  b2ChainShape chain;
  chain.CreateLoop(box, 4);
  ground->CreateFixture(&chain, 0.0f);
  ForEachCircle(count, [&](float x, float y) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(x, y);
    b2Body* b = world.CreateBody(&def);
    b2CircleShape c;
    c.m_radius = 0.1f;
    b->CreateFixture(&c, 1.0f);
  });
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < steps; ++i) world.Step(kStep, 8, 3);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / steps;
}

void BM_PhysicsLayerVsBare(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Runtime runtime;
  SceneObject* walls = SceneObject::Create("walls");
  auto* edge = walls->AddComponent<EdgeCollider2D>();
  edge->SetPoints({{-5, -5}, {5, -5}, {5, 5}, {-5, 5}, {-5, -5}});
  ForEachCircle(count, [&](float x, float y) {
    SceneObject* o = SceneObject::Create("c");
    o->transform()->position(Vector3(x, y, 0));
    o->AddComponent<Rigidbody2D>();
    o->AddComponent<CircleCollider2D>()->radius = 0.1f;
  });
  runtime.Frame(kStep);
  for (auto _ : state) runtime.Frame(kStep);  // one fixed step per frame
  // The same number of steps timed on both sides, for the ratio.
  const int steps = 120;
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < steps; ++i) runtime.Frame(kStep);
  double ours = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / steps;
  double bare = BareStepSeconds(count, steps);
  state.counters["layer_step_us"] = ours * 1e6;
  state.counters["bare_step_us"] = bare * 1e6;
  state.counters["layer_over_bare"] = bare > 0 ? ours / bare : 0.0;
}
BENCHMARK(BM_PhysicsLayerVsBare)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
