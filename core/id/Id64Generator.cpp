#include "core/id/Id64Generator.h"

#include <thread>

#include "core/Exceptions.h"
#include "platform/engine/system/NumberText.h"
#include "platform/engine/system/WallClock.h"

namespace Orvek::Common {

const engine::DateTime Id64Generator::Jan1St1970(1970, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc);

namespace {

int32_t CheckedGeneratorId(int32_t generatorId) {
  if (generatorId < 0 || generatorId > Id64Generator::MAX_GENERATOR_ID)
    throw InvalidOperationException(
        engine::Format("Generator Id can't be greater than {0} or less than 0", Id64Generator::MAX_GENERATOR_ID));
  return generatorId;
}

}  // namespace

Id64Generator::Id64Generator(int32_t workerId, int32_t datacenterId, int32_t sequence) : _sequence(sequence) {
  if (workerId < 0 || workerId > MAX_WORKER_ID)
    throw InvalidOperationException(engine::Format("Worker Id can't be greater than {0} or less than 0", MAX_WORKER_ID));
  if (datacenterId < 0 || datacenterId > MAX_DATACENTER_ID)
    throw InvalidOperationException(
        engine::Format("Datacenter Id can't be greater than {0} or less than 0", MAX_DATACENTER_ID));
  workerId_ = workerId;
  datacenterId_ = datacenterId;
}

// Split first (any int splits into two valid five-bit ids), then the whole id is checked.
Id64Generator::Id64Generator(int32_t generatorId, int32_t sequence)
    : Id64Generator(generatorId & 31, (generatorId >> 5) & 31, sequence) {
  CheckedGeneratorId(generatorId);
}

int64_t Id64Generator::CurrentTime() {
  const int64_t ticks = engine::WallClock::UtcNowTicks() - engine::WallClock::UnixEpochTicks;
  return ticks / 10000;  // truncates toward zero
}

int32_t Id64Generator::NextMillisecondWait() const {
  std::lock_guard lock(_monitor);
  return nextMillisecondWait_;
}

void Id64Generator::NextMillisecondWait(int32_t value) {
  std::lock_guard lock(_monitor);
  nextMillisecondWait_ = value;
}

int64_t Id64Generator::GenerateId() {
  std::lock_guard lock(_monitor);
  int64_t timestamp = CurrentTime();
  if (timestamp < _lastTimestamp)
    throw InvalidOperationException(engine::Format(
        "Clock moved backwards. Refusing to generate id for {0} milliseconds", _lastTimestamp - timestamp));
  if (timestamp == _lastTimestamp) {
    _sequence = (_sequence + 1) & SEQUENCE_MASK;
    if (_sequence == 0) {
      ++nextMillisecondWait_;
      // Spin briefly, then yield, re-reading the clock on every check.
      for (int spins = 0; (timestamp = CurrentTime()) <= _lastTimestamp; ++spins)
        if (spins > 64) std::this_thread::yield();
    }
  } else {
    _sequence = 0;
  }
  _lastTimestamp = timestamp;
  // In unsigned arithmetic, so a clock before EPOCH wraps instead of overflowing.
  const uint64_t time = static_cast<uint64_t>(timestamp) - static_cast<uint64_t>(EPOCH);
  const uint64_t id = (time << TIMESTAMP_LEFT_SHIFT) | (static_cast<uint64_t>(datacenterId_) << DATACENTER_ID_SHIFT) |
                      (static_cast<uint64_t>(workerId_) << WORKER_ID_SHIFT) | static_cast<uint64_t>(_sequence);
  return static_cast<int64_t>(id);
}

}  // namespace Orvek::Common
