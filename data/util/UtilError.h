// Error: makes (does not throw) the argument and sequence errors that the general utilities raise,
// so every caller words them the same way.
#pragma once

#include <string>

#include "core/Exceptions.h"

class Error {
 public:
  Error() = delete;

  static ArgumentNullException ArgumentNull(const std::string& argumentName, const std::string& message) {
    return ArgumentNullException(message, argumentName);
  }
  // Callers pass a whole sentence as the name; it is kept as the parameter name, as given.
  static ArgumentOutOfRangeException ArgumentOutOfRange(const std::string& argumentName) {
    return ArgumentOutOfRangeException("Specified argument was out of the range of valid values.", argumentName);
  }
  static InvalidOperationException NoElements() { return InvalidOperationException("Sequence contains no elements"); }
  static InvalidOperationException MoreThanOneElement() {
    return InvalidOperationException("Sequence contains more than one element");
  }
  static InvalidOperationException NoMatch() { return InvalidOperationException("Sequence contains no matching element"); }
  static InvalidOperationException MoreThanOneMatch() {
    return InvalidOperationException("Sequence contains more than one matching element");
  }
  static NotSupportedException NotSupported() { return NotSupportedException(); }
};
