// Instantiating a 200-object template (a level-sized tree with components, fields and references),
// against building the same tree by hand.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/Template.h"

using namespace engine;

namespace {

class Peg : public Behaviour {
 public:
  float speed = 0;
  Vector3 offset;
  Ref<Peg> next;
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
  source.registry = &registry;
  auto t = Template::Parse(LevelText(), "bench", source);
  if (!t) {
    state.SkipWithError(t.error.c_str());
    return;
  }
  for (auto _ : state) {
    SceneObject* level = t.value->Instantiate();
    benchmark::DoNotOptimize(level);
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

}  // namespace

BENCHMARK_MAIN();
