// Time-ordered GUIDs: 64 bits of microseconds since an epoch, a node identifier of up to six bytes
// and a 16-bit sequence within the microsecond, read in that order in the text form. The clock is the
// engine's UTC wall clock. One instance may be shared by threads; each call holds its own lock.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "core/id/IIdGenerator.h"
#include "core/id/IdGuid.h"
#include "platform/engine/system/DateTime.h"

namespace Orvek::Common {

class IdGuidGenerator : public IIdGenerator<IdGuid> {
 public:
  static constexpr int32_t IDENTIFIER_MAX_BYTES = 6;
  static constexpr int32_t SEQUENCE_BITS = 16;
  static constexpr int64_t SEQUENCE_BIT_MASK = 65535;

  // Six zero bytes, epoch 1970-01-01 00:00.
  IdGuidGenerator();
  // The six lowest bytes of identifier, lowest first.
  explicit IdGuidGenerator(int64_t identifier);
  IdGuidGenerator(int64_t identifier, const engine::DateTime& epoch);
  // More than six bytes is an ApplicationException "Identifier too long".
  explicit IdGuidGenerator(std::vector<uint8_t> identifier);
  IdGuidGenerator(std::vector<uint8_t> identifier, const engine::DateTime& epoch);

  // The next GUID. A clock behind the last GUID's microsecond is an ApplicationException that
  // changes nothing; within one microsecond the sequence counts up and wraps.
  IdGuid GenerateId() override;
  IdEnumerator<IdGuid> GetEnumerator() { return IdEnumerator<IdGuid>(*this); }

  // Microseconds from the epoch to now (wraps when now is before the epoch).
  uint64_t CurrentTime() const;

 private:
  IdGuidGenerator(std::vector<uint8_t> identifier, uint64_t epochMicroseconds);
  static std::vector<uint8_t> LowBytes(int64_t identifier);

  mutable std::mutex _monitor;
  uint64_t _epoch = 0;
  std::vector<uint8_t> _identifier;
  uint64_t _lastTimestamp = 0;
  // Unsigned so that counting past its range wraps; only the low 16 bits enter a GUID.
  uint32_t _sequence = 0;
};

}  // namespace Orvek::Common
