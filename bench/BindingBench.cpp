// Value binding costs: one update pass over 1,000 polled two-way bindings against the same number of
// bare getter calls, with heap allocations counted per pass (the bindings should add none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "core/bindings/GenericBindings.h"
#include "platform/engine/Engine.h"

namespace {

std::atomic<long long> allocations{0};

}  // namespace

// Kept out of line so the compiler does not pair an inlined free with a new expression.
__attribute__((noinline)) void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using ExtraReactive::Bindings::GenericBindings;

struct Pair {
  int a = 0;
  int b = 0;
};

void BM_PolledTwoWayBindings(benchmark::State& state) {
  engine::Runtime runtime;
  const int count = static_cast<int>(state.range(0));
  std::vector<Pair> values(static_cast<std::size_t>(count));
  std::vector<rx::DisposablePtr> bindings;
  for (auto& v : values) {
    Pair* p = &v;
    bindings.push_back(GenericBindings::Bind<int>([p]() { return p->a; }, [p](const int& x) { p->a = x; },
                                                  [p]() { return p->b; }, [p](const int& x) { p->b = x; }));
  }
  rx::FrameRoutines::Step(rx::FramePhase::Update);  // first poll: everything settled
  long long before = allocations.load();
  for (auto _ : state) rx::FrameRoutines::Step(rx::FramePhase::Update);
  state.counters["allocs/pass"] =
      benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
  state.SetItemsProcessed(state.iterations() * count);
  for (auto& b : bindings) b->Dispose();
}
BENCHMARK(BM_PolledTwoWayBindings)->Arg(1000);

void BM_BareGetterCalls(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<Pair> values(static_cast<std::size_t>(count));
  std::vector<std::function<int()>> getters;
  for (auto& v : values) {
    Pair* p = &v;
    getters.emplace_back([p]() { return p->a; });
    getters.emplace_back([p]() { return p->b; });
  }
  for (auto _ : state) {
    for (auto& g : getters) benchmark::DoNotOptimize(g());
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_BareGetterCalls)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
