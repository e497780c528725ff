#include "core/Random.h"

#include <atomic>
#include <memory>

#include "core/RandomFaster.h"
#include "platform/engine/object/Time.h"

namespace Orvek::Common {
namespace detail {

int32_t CurrentThreadId() {
  static std::atomic<int32_t> next{0};
  thread_local const int32_t id = next.fetch_add(1, std::memory_order_relaxed) + 1;
  return id;
}

int32_t PerThreadSeed() {
  const auto ticks = static_cast<uint32_t>(engine::Environment::TickCount());
  return static_cast<int32_t>(ticks * 31u + static_cast<uint32_t>(CurrentThreadId()));
}

}  // namespace detail

Random::Random() { core_.Reinitialise(engine::Environment::TickCount()); }

Random& Rand::ThreadSafe() {
  thread_local std::unique_ptr<Random> local;
  if (!local) local = std::make_unique<Random>(detail::PerThreadSeed());
  return *local;
}

}  // namespace Orvek::Common

namespace Skyloom::Utility {

RandomFaster::RandomFaster() { core_.Reinitialise(engine::Environment::TickCount()); }

RandomFaster& RandomInstance::This() {
  thread_local std::unique_ptr<RandomFaster> local;
  if (!local) local = std::make_unique<RandomFaster>(Orvek::Common::detail::PerThreadSeed());
  return *local;
}

}  // namespace Skyloom::Utility
