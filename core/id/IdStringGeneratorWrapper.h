// Text ids: a prefix followed by the text a converter makes of one id from a 64-bit generator. It
// takes no lock of its own; a shared base generator serialises the draws.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/id/IIdGenerator.h"

namespace Orvek::Common {

class IdStringGeneratorWrapper : public IIdGenerator<std::string> {
 public:
  using Converter = std::function<std::string(int64_t)>;

  static const Converter Default;            // decimal, '-' first when negative
  static const Converter UpperHex;           // capitals, no leading zeros; negative: 16-digit two's complement
  static const Converter LowerHex;           // the same in small letters
  static const Converter Base32;             // Encoder::Encode32 without leading zeros
  static const Converter Base32LeadingZero;  // Encoder::Encode32 padded to 13 digits

  // A missing base generator is an ArgumentException "base generator must be provided", a missing
  // converter "converter must be provided". An empty prefix means none.
  IdStringGeneratorWrapper(std::shared_ptr<IIdGenerator<int64_t>> baseGenerator, std::string prefix);
  IdStringGeneratorWrapper(std::shared_ptr<IIdGenerator<int64_t>> baseGenerator, Converter converter,
                           std::string prefix);

  // The prefix and the text of exactly one id drawn from the base generator.
  std::string GenerateId() override;
  IdEnumerator<std::string> GetEnumerator() { return IdEnumerator<std::string>(*this); }

 private:
  std::shared_ptr<IIdGenerator<int64_t>> _baseGenerator;
  Converter _converter;
  std::string _prefix;
};

}  // namespace Orvek::Common
