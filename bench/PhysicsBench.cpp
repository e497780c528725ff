// Per-frame cost of physics scenes through our layer, against a bare Box2D world holding the same
// bodies, fixtures and joints, built and stepped in the same run.
//
// Scenes: small circles in a box (bare, and each carrying a sprite), and a level-like pile: drops that
// each carry a sprite and a child trigger that hears trigger entries, five ropes of twenty hinged links
// hanging from the top (cut at the middle halfway through the warm-up), and ten boxes.
//
// Each round builds both worlds from the same layout, warms both up by the same number of steps, then
// times the same window of frames on each (the order alternates between rounds). Our side is timed
// around Runtime::Frame with exactly one fixed step per frame, so it includes what a game frame pays
// for physics: the layer's sync, pose write-back, contact recording and dispatch, plus the frame loop
// itself. Frame times are thread CPU time, which a busy machine disturbs less than wall time.
// Counters: "layer_p50_us"/"layer_p99_us" and "bare_p50_us"/"bare_p99_us" over every timed frame of
// every round; "layer_over_bare" the median over rounds of the ratio of the two mean frame times, and
// "p50_over_bare"/"p99_over_bare" the ratios of the percentiles. "same_state" is 1 when both worlds
// end every window with bit-identical body poses, which shows both sides simulated the same thing.
//
// BM_TearDown times destroying a level of drops and ropes through the layer, per object, beside a bare
// Box2D world destroying the same bodies. The drops keep one spacing at every size, so each touches as
// many others at 500 as at 2000: per-object figures are flat across sizes when removal is linear. What
// still grows with the count on both sides is memory traffic (a larger scene leaves the caches).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

#include "bench/BenchTiming.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Joint2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

using bench::ThreadSeconds;
using bench::Median;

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

// What both worlds hold. Bodies are dynamic; joints are hinges from a body to the one before it (or
// to the world) at a world point.
struct BodyLayout {
  b2Vec2 position;
  bool box = false;
  float radius = kRadius;        // circles
  b2Vec2 half{0.0f, 0.0f};       // boxes
  float trigger = 0.0f;          // radius of a child trigger; 0 for none
  bool sprite = false;
};
struct JointLayout {
  int body;       // the link
  int connected;  // the link above, -1 for the world
  b2Vec2 anchor;
};
struct SceneLayout {
  std::vector<BodyLayout> bodies;
  std::vector<JointLayout> joints;
  std::vector<int> cut;  // joints removed halfway through the warm-up
};

SceneLayout Circles(int count, bool sprite) {
  SceneLayout s;
  for (b2Vec2 c : Layout(count)) s.bodies.push_back({c, false, kRadius, {}, 0.0f, sprite});
  return s;
}

// `spread`: the drops keep the spacing of a 500-drop level and stack further up as there are more, so
// the count of touching pairs per drop stays the same at every size (for timing per object).
SceneLayout Level(int drops, bool spread = false) {
  SceneLayout s;
  // Drops over the lower half.
  const int perRow = spread ? 32 : static_cast<int>(std::ceil(std::sqrt(static_cast<double>(drops) * 2.0)));
  const int rows = (drops + perRow - 1) / perRow;
  const float dx = 9.4f / static_cast<float>(perRow), dy = spread ? 5.0f / 16.0f : 5.0f / static_cast<float>(rows);
  for (int i = 0; i < drops; ++i)
    s.bodies.push_back({{-4.7f + dx * (0.5f + static_cast<float>(i % perRow)),
                         -4.7f + dy * (0.5f + static_cast<float>(i / perRow))},
                        false, kRadius, {}, 0.15f, true});
  // Five ropes of twenty links from the top, each cut at its middle. Places and sizes are exact in
  // binary, so both sides work out the same anchors to the bit.
  constexpr int kLinks = 20;
  constexpr float kLink = 0.125f;
  for (int r = 0; r < 5; ++r) {
    const float x = -4.0f + 2.0f * static_cast<float>(r);
    for (int k = 0; k < kLinks; ++k) {
      const float top = 4.75f - kLink * static_cast<float>(k);
      const int index = static_cast<int>(s.bodies.size());
      s.bodies.push_back({{x, top - kLink * 0.5f}, true, 0.0f, {0.03125f, kLink * 0.5f}, 0.0f, true});
      s.joints.push_back({index, k == 0 ? -1 : index - 1, {x, top}});
      if (k == kLinks / 2) s.cut.push_back(static_cast<int>(s.joints.size()) - 1);
    }
  }
  // Ten boxes between the ropes.
  for (int i = 0; i < 10; ++i)
    s.bodies.push_back({{-4.5f + static_cast<float>(i), 1.5f}, true, 0.0f, {0.25f, 0.25f}, 0.0f, true});
  return s;
}

void UnitMass(b2Body* b) {
  b->ResetMassData();
  b2MassData md;
  b->GetMassData(&md);
  md.I *= 1.0f / md.mass;
  md.mass = 1.0f;
  b->SetMassData(&md);
}

// A bare Box2D world holding what our layer builds for the same scene: a static chain for the walls,
// dynamic bodies with the layer's default settings (friction 0.4, angular damping 0.05, mass 1), a
// sensor fixture on the same body for each child trigger, and hinges to a static body for the world.
class BareWorld {
 public:
  explicit BareWorld(const SceneLayout& layout) : world_(b2Vec2(0.0f, -9.81f)) {
    b2BodyDef groundDef;
    b2Body* walls = world_.CreateBody(&groundDef);
    const b2Vec2 prev = kWalls[0] + (kWalls[0] - kWalls[1]);
    const b2Vec2 next = kWalls.back() + (kWalls.back() - kWalls[kWalls.size() - 2]);
    b2ChainShape chain;
    chain.CreateChain(kWalls.data(), static_cast<int32>(kWalls.size()), prev, next);
    b2FixtureDef wallDef;
    wallDef.shape = &chain;
    wallDef.friction = 0.4f;
    wallDef.density = 1.0f;
    walls->CreateFixture(&wallDef);
    for (const BodyLayout& body : layout.bodies) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position = body.position;
      b2Body* b = world_.CreateBody(&def);
      b->SetLinearDamping(0.0f);
      b->SetAngularDamping(0.05f);
      b2CircleShape circle;
      b2PolygonShape box;
      b2FixtureDef fd;
      if (body.box) {
        // The corners in the order the layer's box collider gives them.
        const b2Vec2 corners[4] = {{-body.half.x, -body.half.y}, {body.half.x, -body.half.y},
                                   {body.half.x, body.half.y}, {-body.half.x, body.half.y}};
        box.Set(corners, 4);
        fd.shape = &box;
      } else {
        circle.m_radius = body.radius;
        fd.shape = &circle;
      }
      fd.friction = 0.4f;
      fd.density = 1.0f;
      b->CreateFixture(&fd);
      if (body.trigger > 0.0f) {
        b2CircleShape sensor;
        sensor.m_radius = body.trigger;
        b2FixtureDef sd;
        sd.shape = &sensor;
        sd.friction = 0.4f;
        sd.density = 1.0f;
        sd.isSensor = true;
        b->CreateFixture(&sd);
      }
      UnitMass(b);
      bodies_.push_back(b);
    }
    if (!layout.joints.empty()) {
      b2BodyDef def;
      ground_ = world_.CreateBody(&def);
    }
    for (const JointLayout& j : layout.joints) {
      b2Body* own = bodies_[static_cast<std::size_t>(j.body)];
      b2Body* other = j.connected < 0 ? ground_ : bodies_[static_cast<std::size_t>(j.connected)];
      b2RevoluteJointDef def;
      def.bodyA = other;
      def.bodyB = own;
      def.localAnchorA = other->GetLocalPoint(j.anchor);
      def.localAnchorB = own->GetLocalPoint(j.anchor);
      def.referenceAngle = own->GetAngle() - other->GetAngle();
      joints_.push_back(world_.CreateJoint(&def));
    }
  }
  void Step() { world_.Step(kStep, 8, 3); }
  void Cut(int joint) {
    world_.DestroyJoint(joints_[static_cast<std::size_t>(joint)]);
    joints_[static_cast<std::size_t>(joint)] = nullptr;
  }
  const std::vector<b2Body*>& bodies() const { return bodies_; }
  double ContactCount() const { return world_.GetContactCount(); }
  // Destroys every body (their joints and contacts go with them), in creation order.
  void DestroyBodies() {
    for (b2Body* b : bodies_) world_.DestroyBody(b);
    bodies_.clear();
    joints_.clear();
  }

 private:
  b2World world_;
  b2Body* ground_ = nullptr;
  std::vector<b2Body*> bodies_;
  std::vector<b2Joint*> joints_;
};

// Hears a drop's trigger entering something, as the game's drops do.
class DropSensor : public Behaviour {
 public:
  int entries = 0;
  void OnTriggerEnter2D(Collider2D*) override { ++entries; }
};

// The same scene through our layer: an object with an edge collider for the walls, an object with a
// Rigidbody2D and its collider per body (and a sprite when asked), a child object with the trigger,
// and a HingeJoint2D on each link.
class LayerWorld {
 public:
  // With `inLevel` the bodies sit under one level root, as a level template's pieces do.
  explicit LayerWorld(const SceneLayout& layout, bool inLevel = false) {
    if (inLevel) level_ = SceneObject::Create("level");
    SceneObject* walls = SceneObject::Create("walls");
    walls->SetActive(false);
    std::vector<Vector2> points;
    for (b2Vec2 p : kWalls) points.emplace_back(p.x, p.y);
    walls->AddComponent<EdgeCollider2D>()->SetPoints(std::move(points));
    walls->SetActive(true);
    for (const BodyLayout& b : layout.bodies) {
      // Set up inactive and then switched on, as a template is: the fixtures are built once, in order.
      SceneObject* o = SceneObject::Create("body", level_);
      o->SetActive(false);
      o->transform()->position(Vector3(b.position.x, b.position.y, 0.0f));
      bodies_.push_back(o->AddComponent<Rigidbody2D>());
      if (b.box) o->AddComponent<BoxCollider2D>()->size = Vector2(b.half.x * 2.0f, b.half.y * 2.0f);
      else o->AddComponent<CircleCollider2D>()->radius = b.radius;
      if (b.sprite) o->AddComponent<SpriteRenderer>();
      if (b.trigger > 0.0f) {
        SceneObject* sensor = SceneObject::Create("sensor", o);
        auto* c = sensor->AddComponent<CircleCollider2D>();
        c->radius = b.trigger;
        c->isTrigger = true;
        sensor->AddComponent<DropSensor>();
      }
      o->SetActive(true);
    }
    for (const JointLayout& j : layout.joints) {
      Rigidbody2D* own = bodies_[static_cast<std::size_t>(j.body)];
      auto* hinge = own->gameObject()->AddComponent<HingeJoint2D>();
      if (j.connected >= 0) hinge->connectedBody = bodies_[static_cast<std::size_t>(j.connected)];
      const b2Vec2 local = j.anchor - layout.bodies[static_cast<std::size_t>(j.body)].position;
      hinge->anchor = Vector2(local.x, local.y);
      joints_.push_back(hinge);
    }
  }
  void Step() { runtime_.Frame(kStep); }
  void Cut(int joint) {
    DestroyImmediate(joints_[static_cast<std::size_t>(joint)].get());
  }
  // Fixed steps taken so far, to check that every frame took exactly one.
  long FixedSteps() const { return std::lround(runtime_.time().fixedTime / runtime_.time().fixedDeltaTime); }
  const std::vector<Rigidbody2D*>& bodies() const { return bodies_; }
  Runtime& runtime() { return runtime_; }
  SceneObject* level() const { return level_; }

 private:
  Runtime runtime_;  // made first, so the objects above land in its scene
  SceneObject* level_ = nullptr;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Ref<HingeJoint2D>> joints_;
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

// Times each frame of the window into frames; returns the mean.
template <class W>
double TimeWindow(W& world, std::vector<double>& frames) {
  double total = 0.0;
  for (int i = 0; i < kWindow; ++i) {
    const double t0 = ThreadSeconds();
    world.Step();
    const double t = ThreadSeconds() - t0;
    frames.push_back(t);
    total += t;
  }
  return total / kWindow;
}

double Percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const auto at = static_cast<std::size_t>(std::min<double>(static_cast<double>(v.size() - 1),
                                                            std::floor(q * static_cast<double>(v.size()))));
  return v[at];
}

void RunAgainstBare(benchmark::State& state, const SceneLayout& layout) {
  std::vector<double> layerFrames, bareFrames, ratios;
  bool same = true, oneStepPerFrame = true;
  int round = 0;
  for (auto _ : state) {
    LayerWorld layer(layout);
    BareWorld bare(layout);
    for (int i = 0; i < kWarmup; ++i) {
      if (i == kWarmup / 2)
        for (int j : layout.cut) {
          layer.Cut(j);
          bare.Cut(j);
        }
      layer.Step();
      bare.Step();
    }
    const long before = layer.FixedSteps();
    double ours = 0.0, theirs = 0.0;
    if (round++ % 2 == 0) {
      ours = TimeWindow(layer, layerFrames);
      theirs = TimeWindow(bare, bareFrames);
    } else {
      theirs = TimeWindow(bare, bareFrames);
      ours = TimeWindow(layer, layerFrames);
    }
    oneStepPerFrame = oneStepPerFrame && layer.FixedSteps() - before == kWindow;
    same = same && SameState(layer, bare);
    state.SetIterationTime(ours);
    ratios.push_back(theirs > 0.0 ? ours / theirs : 0.0);
  }
  if (!oneStepPerFrame) state.SkipWithError("a frame did not take exactly one fixed step");
  const double l50 = Percentile(layerFrames, 0.5), l99 = Percentile(layerFrames, 0.99);
  const double b50 = Percentile(bareFrames, 0.5), b99 = Percentile(bareFrames, 0.99);
  state.counters["layer_p50_us"] = l50 * 1e6;
  state.counters["layer_p99_us"] = l99 * 1e6;
  state.counters["bare_p50_us"] = b50 * 1e6;
  state.counters["bare_p99_us"] = b99 * 1e6;
  state.counters["layer_over_bare"] = Median(ratios);
  state.counters["p50_over_bare"] = b50 > 0.0 ? l50 / b50 : 0.0;
  state.counters["p99_over_bare"] = b99 > 0.0 ? l99 / b99 : 0.0;
  state.counters["same_state"] = same ? 1.0 : 0.0;
}

void BM_Circles(benchmark::State& state) { RunAgainstBare(state, Circles(static_cast<int>(state.range(0)), false)); }
void BM_CirclesWithSprites(benchmark::State& state) {
  RunAgainstBare(state, Circles(static_cast<int>(state.range(0)), true));
}
void BM_LevelPile(benchmark::State& state) { RunAgainstBare(state, Level(static_cast<int>(state.range(0)))); }

// Destroying every drop and rope link of a level, timed per object, beside a bare Box2D world
// destroying the same bodies after the same steps: the bare figure is the library's own share, and
// "over_bare_us" what the layer adds per object. Arg 1 = 0: each body a root destroyed on its own;
// 1: one level root holding them all destroyed at once, as leaving a level does.
void BM_TearDown(benchmark::State& state) {
  const SceneLayout layout = Level(static_cast<int>(state.range(0)), true);
  const bool inLevel = state.range(1) != 0;
  double contacts = 0.0;
  std::vector<double> ratios, over;
  for (auto _ : state) {
    double bareDestroy = 0.0;
    {
      BareWorld bare(layout);
      for (int i = 0; i < 10; ++i) bare.Step();
      contacts = bare.ContactCount();
      const double b0 = ThreadSeconds();
      bare.DestroyBodies();
      bare.Step();
      bareDestroy = ThreadSeconds() - b0;
    }
    LayerWorld layer(layout, inLevel);
    for (int i = 0; i < 10; ++i) layer.Step();
    std::vector<SceneObject*> objects;
    if (inLevel) objects.push_back(layer.level());
    else
      for (Rigidbody2D* rb : layer.bodies()) objects.push_back(rb->gameObject());
    const double t0 = ThreadSeconds();
    for (SceneObject* o : objects) DestroyImmediate(o);
    const double t1 = ThreadSeconds();
    layer.Step();
    const double t = ThreadSeconds() - t0;
    state.SetIterationTime(t);
    const double n = static_cast<double>(layout.bodies.size());
    ratios.push_back(bareDestroy > 0.0 ? t / bareDestroy : 0.0);
    over.push_back((t - bareDestroy) / n * 1e6);
    state.counters["per_object_us"] = t / n * 1e6;
    state.counters["bare_per_object_us"] = bareDestroy / n * 1e6;
    // The destroy calls and the step after them apart, to show which one grows with the count.
    state.counters["destroy_per_object_us"] = (t1 - t0) / n * 1e6;
    state.counters["step_after_us"] = (ThreadSeconds() - t1) * 1e6;
  }
  state.counters["layer_over_bare"] = Median(ratios);
  state.counters["over_bare_us"] = Median(over);
  state.counters["contacts_per_body"] = contacts / static_cast<double>(layout.bodies.size());
}

// A fixed number of rounds per size: every round rebuilds both worlds, so the count stays small.
BENCHMARK(BM_Circles)->Arg(100)->Iterations(15)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Circles)->Arg(500)->Iterations(9)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Circles)->Arg(2000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CirclesWithSprites)->Arg(500)->Iterations(9)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CirclesWithSprites)->Arg(2000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelPile)->Arg(300)->Iterations(9)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelPile)->Arg(500)->Iterations(9)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TearDown)->ArgsProduct({{500, 1000, 2000}, {0, 1}})->Iterations(5)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
