// Templates: a level-sized template read from a file, parsed and instantiated (bodies, colliders,
// child triggers, sprites, hinged ropes), each phase reported apart; and instantiating a pre-parsed
// 200-object tree of light components against building the same tree by hand.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Files.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/render/SpriteAssets.h"

// The sprites come from the game's assets folder: the build may name it, else run from the repository.
#ifndef NESTWICK_ASSETS_DIR
#define NESTWICK_ASSETS_DIR "assets"
#endif

using namespace engine;

namespace {

// A light component with one number, one vector and one reference, so the two 200-object
// benchmarks mostly weigh creating objects and filling fields; no physics or sprites are involved.
class Peg : public Behaviour {
 public:
  float speed = 0;
  Vector3 offset;
  Ref<Peg> next;
  // Ties the JSON keys to the members. The names must match the keys LevelText writes, and next
  // goes through Ref because its value is a path to another object in the tree.
  static void Fields(FieldTable<Peg>& t) {
    t.Field("speed", &Peg::speed).Field("offset", &Peg::offset).Ref("next", &Peg::next);
  }
};

// 20 rows of 10 pegs; every peg refers to the first peg of its row.
std::string LevelText() {
  std::string s = R"({"name": "Level", "children": [)";
  for (int r = 0; r < 20; ++r) {
    if (r) s += ",";
    s += R"({"name": "Row)" + std::to_string(r) + R"(", "children": [)";
    for (int c = 0; c < 9; ++c) {
      if (c) s += ",";
      // The reference path starts below the root, as in "Row3/P0". P0 therefore refers to itself,
      // which the hand-built tree repeats.
      s += R"({"name": "P)" + std::to_string(c) + R"(", "transform": {"position": [)" + std::to_string(c) +
           R"(, 1]}, "components": [{"type": "Peg", "speed": 2, "offset": [1, 2], "next": {"ref": "Row)" +
           std::to_string(r) + R"(/P0"}}]})";
    }
    s += "]}";
  }
  return s + "]}";
}

void BM_InstantiateTemplate200(benchmark::State& state) {
  Runtime runtime;
  ComponentRegistry registry;
  registry.Register<Peg>("Peg");
  TemplateSource source;
  // The source keeps a plain pointer, so the registry has to outlive it.
  source.registry = &registry;
  // Parsed once before the loop, so the timed part is instantiation plus teardown.
  auto t = Template::Parse(LevelText(), "bench", source);
  if (!t) {
    state.SkipWithError(t.error.c_str());
    return;
  }
  for (auto _ : state) {
    SceneObject* level = t.value->Instantiate();
    benchmark::DoNotOptimize(level);
    // Teardown is inside the timed loop here and in BM_BuildByHand200, so both pay for it and no
    // iteration starts with the previous tree still in the scene.
    runtime.DestroyImmediate(level);
    runtime.FlushDestroyed();
  }
}
BENCHMARK(BM_InstantiateTemplate200);

void BM_BuildByHand200(benchmark::State& state) {
  Runtime runtime;
  for (auto _ : state) {
    SceneObject* level = SceneObject::Create("Level");
    for (int r = 0; r < 20; ++r) {
      SceneObject* row = SceneObject::Create("Row", level);
      Peg* first = nullptr;
      for (int c = 0; c < 9; ++c) {
        SceneObject* o = SceneObject::Create("P", row);
        o->transform()->localPosition(Vector3(static_cast<float>(c), 1, 0));
        Peg* p = o->AddComponent<Peg>();
        p->speed = 2;
        // The first peg of the row is set before next is assigned, so it points to itself and the
        // other eight point to it.
        if (!first) first = p;
        p->next = first;
      }
    }
    benchmark::DoNotOptimize(level);
    runtime.DestroyImmediate(level);
    runtime.FlushDestroyed();
  }
}
BENCHMARK(BM_BuildByHand200);

// std::to_string writes a float in fixed notation, for example -0.25 as -0.250000, so no exponent
// appears in the JSON.
std::string F(float v) { return std::to_string(v); }

// A level pile: 300 drops (body, circle, sprite, a child trigger), 5 ropes of 20 hinged links with
// sprites, 10 boxes and 40 decoration sprites: about 800 objects.
std::string LevelPileText() {
  std::string s = R"({"name": "Level", "children": [)";
  bool first = true;
  // Puts a comma before every child but the first, so the loops below can append to one array
  // without knowing which of them started it.
  auto add = [&](const std::string& child) {
    if (!first) s += ",";
    first = false;
    s += child;
  };
  for (int i = 0; i < 300; ++i) {
    // Ten rows of 30: drop 65 is column 5 of row 2, at x = -2.65, y = -1.4. The 0.27 step exceeds
    // the trigger's 0.24 diameter, so neighbours start apart.
    const float x = -4.0f + 0.27f * static_cast<float>(i % 30), y = -2.0f + 0.3f * static_cast<float>(i / 30);
    add(R"({"name": "Drop)" + std::to_string(i) + R"(", "transform": {"position": [)" + F(x) + ", " + F(y) +
        R"(]}, "components": [{"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "radius": 0.1},
        {"type": "SpriteRenderer", "sprite": "white_circle", "color": "#4090FF", "sortingOrder": 2}],
        "children": [{"name": "Sense", "components": [{"type": "CircleCollider2D", "radius": 0.12, "isTrigger": true}]}]})");
  }
  for (int r = 0; r < 5; ++r) {
    std::string rope = R"({"name": "Rope)" + std::to_string(r) + R"(", "transform": {"position": [)" +
                       F(-4.0f + 2.0f * static_cast<float>(r)) + R"(, 8]}, "children": [)";
    for (int k = 0; k < 20; ++k) {
      if (k) rope += ",";
      rope += R"({"name": "Link)" + std::to_string(k) + R"(", "transform": {"position": [0, )" +
              F(-0.25f * static_cast<float>(k)) + R"(]}, "components": [{"type": "Rigidbody2D"},
              {"type": "CapsuleCollider2D", "size": [0.1, 0.25]},
              {"type": "SpriteRenderer", "sprite": "capsule", "sortingOrder": 1})";
      // Link 0 gets no hinge, as it has no predecessor. For the others the anchor is the upper end
      // of the capsule: link 3 sits at -0.75, so its hinge is at -0.625, midway to link 2 at -0.5.
      if (k)
        rope += R"(, {"type": "HingeJoint2D", "anchor": [0, 0.125], "connectedBody": {"ref": "Rope)" +
                std::to_string(r) + "/Link" + std::to_string(k - 1) + R"(", "component": "Rigidbody2D"}})";
      rope += "]}";
    }
    add(rope + "]}");
  }
  for (int b = 0; b < 10; ++b)
    add(R"({"name": "Box)" + std::to_string(b) + R"(", "transform": {"position": [)" + F(-4.5f + static_cast<float>(b)) +
        R"(, -6]}, "components": [{"type": "Rigidbody2D", "bodyType": "Static"}, {"type": "BoxCollider2D", "size": [0.9, 0.9]},
        {"type": "SpriteRenderer", "sprite": "white_square"}]})");
  for (int d = 0; d < 40; ++d)
    add(R"({"name": "Deco)" + std::to_string(d) + R"(", "transform": {"position": [)" + F(-5.0f + 0.25f * static_cast<float>(d)) +
        R"(, 9]}, "components": [{"type": "SpriteRenderer", "sprite": "rounded_panel", "drawMode": "Sliced", "size": [1, 0.5]}]})");
  // In total 756 objects: 600 for the drops and their triggers, 105 for the ropes and links, 50
  // boxes and decorations, and the root.
  return s + "]}";
}

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Takes a copy, so sorting leaves the caller's samples in order. An even count yields the upper
// middle value, {1, 2, 3, 4} giving 3, and no samples yield 0.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

void BM_LevelTemplateFromFile(benchmark::State& state) {
  namespace fs = std::filesystem;
  // The process id keeps benchmark processes running at the same time from sharing a file.
  const fs::path file = fs::temp_directory_path() / ("nestwick_bench_level_" + std::to_string(::getpid()) + ".json");
  // The temporary stream closes at the end of this statement, so the text is flushed before the
  // loop reads it.
  std::ofstream(file) << LevelPileText();
  Runtime runtime;
  Sprites::SetRoot(NESTWICK_ASSETS_DIR);
  // Probes one sprite the level uses, so a wrong assets folder ends the run with a message.
  if (!Sprites::Find("white_circle")) {
    state.SkipWithError("sprites not found: run from the repository root");
    return;
  }
  ComponentRegistry registry;
  RegisterEngineComponents(registry);
  TemplateSource source;
  source.registry = &registry;
  std::vector<double> read, parse, instantiate;
  std::size_t objects = 0;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    auto t0 = Clock::now();
    std::string text;
    if (!ReadTextFile(file, text)) {
      state.SkipWithError("cannot read the level file");
      // Leaves the loop rather than the function, so the file is still removed below.
      break;
    }
    auto t1 = Clock::now();
    auto t = Template::Parse(text, file.string(), source);
    auto t2 = Clock::now();
    if (!t) {
      state.SkipWithError(t.error.c_str());
      break;
    }
    SceneObject* level = t.value->Instantiate();
    auto t3 = Clock::now();
    // Samples are stored only once all three phases have succeeded, which keeps the vectors the
    // same length.
    read.push_back(Ms(t1 - t0));
    parse.push_back(Ms(t2 - t1));
    instantiate.push_back(Ms(t3 - t2));
    // Counting and teardown stay out of the reported time; the count has to come before the level
    // is destroyed.
    state.PauseTiming();
    objects = level->GetComponentsInChildren<Transform>(true).size();
    runtime.DestroyImmediate(level);
    runtime.FlushDestroyed();
    state.ResumeTiming();
  }
  std::error_code ec;
  // With the error code, a failed removal does not throw.
  fs::remove(file, ec);
  state.counters["read_ms"] = Median(read);
  state.counters["parse_ms"] = Median(parse);
  state.counters["instantiate_ms"] = Median(instantiate);
  state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_LevelTemplateFromFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
