// Per-step cost of many small circles in a box through our physics layer, against a bare Box2D world
// with the same bodies; the median ratio of the two is reported as a counter ("layer_over_bare").
//
// Each round builds both worlds from the same layout, warms both up by the same number of steps, then
// times the same window of steps on each (the order alternates between rounds). Our side is timed
// around Runtime::Frame with exactly one fixed step per frame, so it includes what a game frame pays
// for physics: the layer's sync, pose write-back, contact recording and dispatch, plus the frame
// loop itself. Times are thread CPU time, which a busy machine disturbs less than wall time.
// "step_over_bare" is the ratio of the physics step alone (timed by frame hooks placed just before and
// just after the physics world's own hook) to the bare Box2D step, both on the steady clock per step:
// the layer without the frame loop around it.
// "same_state" is 1 when both worlds end the window with bit-identical body poses, which shows that
// both sides really simulated the same thing.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <vector>

#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kWarmup = 60;   // steps before the window: the grid drops and starts to pile up
constexpr int kWindow = 120;  // timed steps on each side
constexpr float kRadius = 0.1f;

// The walls, wound clockwise so that the one-sided chain faces into the box.
const std::vector<b2Vec2> kWalls = {{-5, -5}, {-5, 5}, {5, 5}, {5, -5}, {-5, -5}};

// Circle centres on a square grid spread over the inside of the 10x10 box, so that every count falls
// and piles up during the window rather than resting from the start.
std::vector<b2Vec2> Layout(int count) {
  const int perRow = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
  const float spacing = 9.4f / static_cast<float>(perRow);  // at least 0.2 up to 2,209 circles
  std::vector<b2Vec2> out;
  for (int i = 0; i < count; ++i)
    out.emplace_back(-4.7f + spacing * (0.5f + static_cast<float>(i % perRow)),
                     -4.7f + spacing * (0.5f + static_cast<float>(i / perRow)));
  return out;
}

double ThreadSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

// A bare Box2D world holding what our layer builds for the same scene: a static chain for the walls,
// and dynamic circles with the layer's default settings (friction 0.4, angular damping 0.05, mass 1).
class BareWorld {
 public:
  explicit BareWorld(const std::vector<b2Vec2>& centres) : world_(b2Vec2(0.0f, -9.81f)) {
    b2BodyDef groundDef;
    b2Body* ground = world_.CreateBody(&groundDef);
    const b2Vec2 prev = kWalls[0] + (kWalls[0] - kWalls[1]);
    const b2Vec2 next = kWalls.back() + (kWalls.back() - kWalls[kWalls.size() - 2]);
    b2ChainShape chain;
    chain.CreateChain(kWalls.data(), static_cast<int32>(kWalls.size()), prev, next);
    b2FixtureDef wallDef;
    wallDef.shape = &chain;
    wallDef.friction = 0.4f;
    wallDef.density = 1.0f;
    ground->CreateFixture(&wallDef);
    for (b2Vec2 c : centres) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position = c;
      b2Body* b = world_.CreateBody(&def);
      b->SetLinearDamping(0.0f);
      b->SetAngularDamping(0.05f);
      b2CircleShape shape;
      shape.m_radius = kRadius;
      b2FixtureDef fd;
      fd.shape = &shape;
      fd.friction = 0.4f;
      fd.density = 1.0f;
      b->CreateFixture(&fd);
      b->ResetMassData();
      b2MassData md;
      b->GetMassData(&md);
      md.I *= 1.0f / md.mass;
      md.mass = 1.0f;
      b->SetMassData(&md);
      bodies_.push_back(b);
    }
  }
  void Step() {
    const Clock::time_point t0 = Clock::now();
    world_.Step(kStep, 8, 3);
    stepSeconds += Since(t0);
  }
  const std::vector<b2Body*>& bodies() const { return bodies_; }
  double stepSeconds = 0.0;

 private:
  b2World world_;
  std::vector<b2Body*> bodies_;
};

// The same scene through our layer: one object with an edge collider for the walls, and one object with
// a Rigidbody2D and a CircleCollider2D per circle.
class LayerWorld {
 public:
  explicit LayerWorld(const std::vector<b2Vec2>& centres) {
    // Hooks run in the order added: this one before the physics world's (made with the first collider).
    runtime_.AddHook(FrameHook::PhysicsStep, [this] { stepStart_ = Clock::now(); });
    SceneObject* walls = SceneObject::Create("walls");
    std::vector<Vector2> points;
    for (b2Vec2 p : kWalls) points.emplace_back(p.x, p.y);
    walls->AddComponent<EdgeCollider2D>()->SetPoints(std::move(points));
    for (b2Vec2 c : centres) {
      SceneObject* o = SceneObject::Create("circle");
      o->transform()->position(Vector3(c.x, c.y, 0.0f));
      bodies_.push_back(o->AddComponent<Rigidbody2D>());
      o->AddComponent<CircleCollider2D>()->radius = kRadius;
    }
    runtime_.AddHook(FrameHook::PhysicsStep, [this] { stepSeconds += Since(stepStart_); });
  }
  void Step() { runtime_.Frame(kStep); }
  // Fixed steps taken so far, to check that every frame took exactly one.
  long FixedSteps() const { return std::lround(runtime_.time().fixedTime / runtime_.time().fixedDeltaTime); }
  const std::vector<Rigidbody2D*>& bodies() const { return bodies_; }
  double stepSeconds = 0.0;

 private:
  Runtime runtime_;  // made first, so the objects above land in its scene
  std::vector<Rigidbody2D*> bodies_;
  Clock::time_point stepStart_;
};

bool SameState(const LayerWorld& layer, const BareWorld& bare) {
  if (layer.bodies().size() != bare.bodies().size()) return false;
  for (std::size_t i = 0; i < bare.bodies().size(); ++i) {
    const b2Body* a = layer.bodies()[i]->body();
    const b2Body* b = bare.bodies()[i];
    if (!a || a->GetPosition().x != b->GetPosition().x || a->GetPosition().y != b->GetPosition().y ||
        a->GetAngle() != b->GetAngle())
      return false;
  }
  return true;
}

template <class W>
double TimeWindow(W& world) {
  const double t0 = ThreadSeconds();
  for (int i = 0; i < kWindow; ++i) world.Step();
  return (ThreadSeconds() - t0) / kWindow;
}

void BM_PhysicsLayerVsBare(benchmark::State& state) {
  const std::vector<b2Vec2> centres = Layout(static_cast<int>(state.range(0)));
  std::vector<double> layerTimes, bareTimes, ratios, stepRatios;
  bool same = true, oneStepPerFrame = true;
  int round = 0;
  for (auto _ : state) {
    LayerWorld layer(centres);
    BareWorld bare(centres);
    for (int i = 0; i < kWarmup; ++i) {
      layer.Step();
      bare.Step();
    }
    const long before = layer.FixedSteps();
    layer.stepSeconds = bare.stepSeconds = 0.0;
    double ours = 0.0, theirs = 0.0;
    if (round++ % 2 == 0) {
      ours = TimeWindow(layer);
      theirs = TimeWindow(bare);
    } else {
      theirs = TimeWindow(bare);
      ours = TimeWindow(layer);
    }
    oneStepPerFrame = oneStepPerFrame && layer.FixedSteps() - before == kWindow;
    same = same && SameState(layer, bare);
    state.SetIterationTime(ours);
    layerTimes.push_back(ours);
    bareTimes.push_back(theirs);
    ratios.push_back(theirs > 0.0 ? ours / theirs : 0.0);
    stepRatios.push_back(bare.stepSeconds > 0.0 ? layer.stepSeconds / bare.stepSeconds : 0.0);
  }
  if (!oneStepPerFrame) state.SkipWithError("a frame did not take exactly one fixed step");
  state.counters["layer_step_us"] = Median(layerTimes) * 1e6;
  state.counters["bare_step_us"] = Median(bareTimes) * 1e6;
  state.counters["layer_over_bare"] = Median(ratios);
  state.counters["step_over_bare"] = Median(stepRatios);
  state.counters["same_state"] = same ? 1.0 : 0.0;
}
// A fixed number of rounds per size: every round rebuilds both worlds, so the count stays small.
BENCHMARK(BM_PhysicsLayerVsBare)->Arg(100)->Iterations(15)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsLayerVsBare)->Arg(500)->Iterations(9)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsLayerVsBare)->Arg(2000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
