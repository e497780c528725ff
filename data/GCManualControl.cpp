/*
 * Each Update samples memory and counts at most one collection: full above the high-water mark,
 * incremental from the threshold on.
 */
#include "data/GCManualControl.h"

namespace Pellar_Tavlin::Control {

std::function<int64_t()>& GCManualControl::MemoryReading() {
  static std::function<int64_t()> reading;
  return reading;
}

void GCManualControl::Start() { manualMode = true; }

void GCManualControl::Update() {
  const auto& reading = MemoryReading();
  const int64_t m = reading ? reading() : 0;
  // A falling reading re-arms the threshold: a drop to 10 MiB sets it to 18 MiB.
  if (m < lastFrameMemory) nextCollectAt = m + kCollectAfterAllocating;
  if (m > kHighWater) {
    ++fullCollections;
  } else if (m >= nextCollectAt) {
    ++incrementalCollections;
  }
  lastFrameMemory = m;
}

}  // namespace Pellar_Tavlin::Control
