// ThreadUtility: spin-wait, barrier and volatile access helpers for code that shares plain fields
// with worker threads. Volatile accesses are ordered with full barriers on both kinds.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <type_traits>

namespace Orvek::Common {

namespace detail {
// The field kinds the volatile helpers accept.
template <class V>
concept VolatileField = std::is_same_v<V, bool> || std::is_same_v<V, int64_t> || std::is_same_v<V, uint8_t> ||
                        std::is_same_v<V, int32_t> || std::is_same_v<V, uint32_t> || std::is_same_v<V, float>;
}  // namespace detail

class ThreadUtility {
 public:
  static void MemoryBarrier() { std::atomic_thread_fence(std::memory_order_seq_cst); }
  static void Yield() { std::this_thread::yield(); }
  static void TakeItEasy() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

  // Counts one spin and gives up the time slice when the count before it is a multiple of frequency
  // (a power of two), so the first call yields.
  // Returns whether it yielded.
  static bool Wait(int32_t& quickIterations, int32_t frequency) {
    const bool yield = (quickIterations++ & (frequency - 1)) == 0;
    if (yield) Yield();
    return yield;
  }

  // Reads, then a full barrier.
  template <detail::VolatileField V>
  static V VolatileRead(V& val) {
    V value = std::atomic_ref<V>(val).load(std::memory_order_relaxed);
    MemoryBarrier();
    return value;
  }
  // A full barrier, then the store.
  template <detail::VolatileField V>
  static void VolatileWrite(V& var, std::type_identity_t<V> val) {
    MemoryBarrier();
    std::atomic_ref<V>(var).store(val, std::memory_order_relaxed);
  }
};

}  // namespace Orvek::Common
