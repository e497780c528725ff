// Object-model costs: Update dispatch over many objects, and instantiate-then-destroy of objects.
// Reported per object (items processed).
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"

using namespace engine;

namespace {

struct Ticker : Behaviour {
  int ticks = 0;
  // The body is a single increment, so the time measured is almost wholly the cost of reaching it.
  void Update() override { ++ticks; }
};

void BM_UpdateDispatch(benchmark::State& state) {
  // Declared before any object is created, so that the objects land in its scene.
  Runtime runtime;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) SceneObject::Create("o")->AddComponent<Ticker>();
  runtime.Frame(1.0f / 60.0f);  // everything started
  for (auto _ : state) runtime.Frame(1.0f / 60.0f);
  // With 10000 objects, 50 iterations count as 50 × 10000 = 500000 items.
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_UpdateDispatch)->Arg(10000);

void BM_InstantiateDestroy(benchmark::State& state) {
  Runtime runtime;
  const int count = static_cast<int>(state.range(0));
  std::vector<SceneObject*> made;
  made.reserve(static_cast<std::size_t>(count));
  for (auto _ : state) {
    // Drops the previous round's pointers, whose objects were already passed to Destroy; the
    // reserved capacity stays, so push_back never reallocates.
    made.clear();
    {
      // The inner scope ends the batch before the Destroy loop starts, still within the timed
      // iteration.
      Runtime::LifecycleBatch batch;
      for (int i = 0; i < count; ++i) {
        SceneObject* o = SceneObject::Create("o");
        o->AddComponent<Ticker>();
        made.push_back(o);
      }
    }
    for (SceneObject* o : made) Destroy(o);
    runtime.Frame(1.0f / 60.0f);
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_InstantiateDestroy)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
