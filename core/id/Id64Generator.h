// Time-ordered 64-bit ids: milliseconds since EPOCH in bits 63..22, the datacenter in 21..17, the
// worker in 16..12 and a per-millisecond sequence in 11..0. The clock is the engine's UTC wall
// clock, so tests pin it. One instance may be shared by threads; each call holds its own lock.
#pragma once

#include <cstdint>
#include <mutex>

#include "core/id/IIdGenerator.h"
#include "platform/engine/system/DateTime.h"

namespace Orvek::Common {

class Id64Generator : public IIdGenerator<int64_t> {
 public:
  static constexpr int64_t EPOCH = 1351606710465;  // 2012-10-30 14:18:30.465 UTC, in Unix milliseconds
  static constexpr int32_t WORKER_ID_BITS = 5;
  static constexpr int32_t DATACENTER_ID_BITS = 5;
  static constexpr int32_t GENERATOR_ID_BITS = 10;
  static constexpr int64_t MAX_GENERATOR_ID = 1023;
  static constexpr int64_t MAX_WORKER_ID = 31;
  static constexpr int64_t MAX_DATACENTER_ID = 31;
  static constexpr int32_t SEQUENCE_BITS = 12;
  static constexpr int32_t WORKER_ID_SHIFT = 12;
  static constexpr int32_t DATACENTER_ID_SHIFT = 17;
  static constexpr int32_t TIMESTAMP_LEFT_SHIFT = 22;
  static constexpr int64_t SEQUENCE_MASK = 4095;

  static const engine::DateTime Jan1St1970;

  // Both ids in [0, 31], else InvalidOperationException (the worker checked first).
  Id64Generator(int32_t workerId, int32_t datacenterId, int32_t sequence);
  // The low five bits of generatorId are the worker, the next five the datacenter; generatorId
  // outside [0, 1023] is an InvalidOperationException.
  Id64Generator(int32_t generatorId, int32_t sequence);

  // The next id. A clock behind the last id's millisecond is an InvalidOperationException that
  // changes nothing; after 4096 ids in one millisecond the call spins until the clock moves on.
  int64_t GenerateId() override;
  IdEnumerator<int64_t> GetEnumerator() { return IdEnumerator<int64_t>(*this); }

  // Whole milliseconds from 1970-01-01 UTC to now, truncated.
  static int64_t CurrentTime();

  int32_t NextMillisecondWait() const;
  void NextMillisecondWait(int32_t value);
  int64_t WorkerId() const { return workerId_; }
  int64_t DatacenterId() const { return datacenterId_; }

 private:
  mutable std::mutex _monitor;
  int64_t _lastTimestamp = -1;
  int64_t _sequence = 0;
  int32_t nextMillisecondWait_ = 0;
  int64_t workerId_ = 0;
  int64_t datacenterId_ = 0;
};

}  // namespace Orvek::Common
