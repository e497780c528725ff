#include "core/id/IdGuidGenerator.h"

#include <algorithm>
#include <utility>

#include "core/Exceptions.h"
#include "platform/engine/system/WallClock.h"

namespace Orvek::Common {

namespace {

constexpr uint64_t kDefaultEpoch = static_cast<uint64_t>(engine::WallClock::UnixEpochTicks / 10);

uint64_t EpochOf(const engine::DateTime& epoch) { return static_cast<uint64_t>(epoch.Ticks() / 10); }

}  // namespace

std::vector<uint8_t> IdGuidGenerator::LowBytes(int64_t identifier) {
  std::vector<uint8_t> bytes(IDENTIFIER_MAX_BYTES);
  const auto bits = static_cast<uint64_t>(identifier);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
  return bytes;
}

IdGuidGenerator::IdGuidGenerator() : IdGuidGenerator(std::vector<uint8_t>(IDENTIFIER_MAX_BYTES), uint64_t{0}) {}
IdGuidGenerator::IdGuidGenerator(int64_t identifier) : IdGuidGenerator(LowBytes(identifier), uint64_t{0}) {}
IdGuidGenerator::IdGuidGenerator(int64_t identifier, const engine::DateTime& epoch)
    : IdGuidGenerator(LowBytes(identifier), EpochOf(epoch)) {}
IdGuidGenerator::IdGuidGenerator(std::vector<uint8_t> identifier)
    : IdGuidGenerator(std::move(identifier), uint64_t{0}) {}
IdGuidGenerator::IdGuidGenerator(std::vector<uint8_t> identifier, const engine::DateTime& epoch)
    : IdGuidGenerator(std::move(identifier), EpochOf(epoch)) {}

IdGuidGenerator::IdGuidGenerator(std::vector<uint8_t> identifier, uint64_t epochMicroseconds)
    : _epoch(epochMicroseconds == 0 ? kDefaultEpoch : epochMicroseconds), _identifier(std::move(identifier)) {
  if (_identifier.size() > static_cast<size_t>(IDENTIFIER_MAX_BYTES)) throw ApplicationException("Identifier too long");
}

uint64_t IdGuidGenerator::CurrentTime() const {
  return static_cast<uint64_t>(engine::WallClock::UtcNowTicks() / 10) - _epoch;
}

IdGuid IdGuidGenerator::GenerateId() {
  std::lock_guard lock(_monitor);
  const uint64_t now = CurrentTime();
  if (_lastTimestamp < now) {
    _lastTimestamp = now;
    _sequence = 0;
  } else if (now < _lastTimestamp) {
    throw ApplicationException("Clock is running backwards");
  } else {
    ++_sequence;
  }

  // Sequence low byte first, then the identifier, then zeros; reversed, so the identifier reads most
  // significant byte first and the sequence closes the value.
  std::array<uint8_t, 8> bytes{};
  bytes[0] = static_cast<uint8_t>(_sequence & 0xFF);
  bytes[1] = static_cast<uint8_t>((_sequence >> 8) & 0xFF);
  std::copy(_identifier.begin(), _identifier.end(), bytes.begin() + 2);
  std::reverse(bytes.begin(), bytes.end());

  IdGuid guid;
  guid.Data1 = static_cast<uint32_t>(_lastTimestamp >> 32);
  guid.Data2 = static_cast<uint16_t>((_lastTimestamp >> 16) & 0xFFFF);
  guid.Data3 = static_cast<uint16_t>(_lastTimestamp & 0xFFFF);
  guid.Data4 = bytes;
  return guid;
}

}  // namespace Orvek::Common
