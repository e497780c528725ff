/*
 * Draws one 64-bit id from the base generator for each text id, runs it through the converter and
 * puts the prefix in front. Both constructors end in the one that checks its arguments, so
 * GenerateId calls the generator and the converter without testing them.
 */
#include "core/id/IdStringGeneratorWrapper.h"

#include <charconv>
#include <utility>

#include "core/Exceptions.h"
#include "core/id/Encoder.h"

namespace Orvek::Common {

namespace {

// The unsigned cast turns a negative id into its two's complement: -1 gives sixteen f's, 255 gives
// ff. Sixteen characters hold the longest result, so to_chars cannot run out of room.
std::string Hex(int64_t id, bool upper) {
  char buffer[16];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<uint64_t>(id), 16);
  std::string text(buffer, result.ptr);
  if (upper)
    for (char& c : text)
      if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

}  // namespace

const IdStringGeneratorWrapper::Converter IdStringGeneratorWrapper::Default = [](int64_t id) {
  return std::to_string(id);
};
const IdStringGeneratorWrapper::Converter IdStringGeneratorWrapper::UpperHex = [](int64_t id) { return Hex(id, true); };
const IdStringGeneratorWrapper::Converter IdStringGeneratorWrapper::LowerHex = [](int64_t id) {
  return Hex(id, false);
};
const IdStringGeneratorWrapper::Converter IdStringGeneratorWrapper::Base32 = [](int64_t id) {
  return Encoder::Encode32(id, false);
};
const IdStringGeneratorWrapper::Converter IdStringGeneratorWrapper::Base32LeadingZero = [](int64_t id) {
  return Encoder::Encode32(id, true);
};

// Spells out the decimal lambda instead of copying Default, so it does not depend on Default being
// initialised already.
IdStringGeneratorWrapper::IdStringGeneratorWrapper(std::shared_ptr<IIdGenerator<int64_t>> baseGenerator,
                                                   std::string prefix)
    : IdStringGeneratorWrapper(std::move(baseGenerator), [](int64_t id) { return std::to_string(id); },
                               std::move(prefix)) {}

IdStringGeneratorWrapper::IdStringGeneratorWrapper(std::shared_ptr<IIdGenerator<int64_t>> baseGenerator,
                                                   Converter converter, std::string prefix)
    : _baseGenerator(std::move(baseGenerator)), _converter(std::move(converter)), _prefix(std::move(prefix)) {
  if (!_baseGenerator) throw ArgumentException("base generator must be provided");
  if (!_converter) throw ArgumentException("converter must be provided");
}

std::string IdStringGeneratorWrapper::GenerateId() {
  // The id is used up even if the converter then throws.
  const int64_t id = _baseGenerator->GenerateId();
  return _prefix + _converter(id);
}

}  // namespace Orvek::Common
