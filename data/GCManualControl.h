// GCManualControl: runs memory collections by thresholds instead of leaving them to the collector.
// Native code has no managed collector, so the collector calls are counted no-ops; the thresholds
// and the per-frame decisions are kept, and tests feed the memory reading.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/Engine.h"

namespace Pellar_Tavlin::Control {

class GCManualControl : public engine::Behaviour {
 public:
  static constexpr int64_t kCollectAfterAllocating = 8388608;  // 8 MiB of growth
  static constexpr int64_t kHighWater = 134217728;             // 128 MiB

  // Memory in use as the collector would report it; empty reads 0.
  static std::function<int64_t()>& MemoryReading();

  int64_t lastFrameMemory = 0;
  int64_t nextCollectAt = 0;
  // What the component asked of the collector.
  bool manualMode = false;
  int64_t fullCollections = 0;
  int64_t incrementalCollections = 0;

  void Start() override;
  void Update() override;
};

}  // namespace Pellar_Tavlin::Control
