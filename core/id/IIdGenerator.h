// The id generator contract and the endless enumeration every generator offers over its own ids.
#pragma once

#include <optional>

#include "core/Exceptions.h"

namespace Orvek::Common {

template <class T>
class IIdGenerator {
 public:
  virtual ~IIdGenerator() = default;
  virtual T GenerateId() = 0;
};

// An endless sequence of ids: every MoveNext draws one id from the generator and always succeeds.
// It borrows the generator, which must outlive it. Reset is refused with NotSupportedException.
template <class T>
class IdEnumerator {
 public:
  explicit IdEnumerator(IIdGenerator<T>& generator) : generator_(&generator) {}

  bool MoveNext() {
    current_ = generator_->GenerateId();
    return true;
  }
  // The id of the last MoveNext; the type's default before the first.
  T Current() const { return current_.value_or(T{}); }
  [[noreturn]] void Reset() { throw NotSupportedException(); }

 private:
  IIdGenerator<T>* generator_;
  std::optional<T> current_;
};

}  // namespace Orvek::Common
