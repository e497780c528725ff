// The standard error kinds game code throws, each carrying its message.
// what() is the message exactly as given; the parameter name, when one is given, is kept apart.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

// Argument errors. ArgumentNullException and ArgumentOutOfRangeException are argument errors, so a
// handler for ArgumentException catches all three.
class ArgumentException : public std::invalid_argument {
 public:
  explicit ArgumentException(const std::string& message = "Value does not fall within the expected range.")
      : std::invalid_argument(message) {}
  ArgumentException(const std::string& message, std::string paramName)
      : std::invalid_argument(message), paramName_(std::move(paramName)) {}
  const std::string& ParamName() const { return paramName_; }

 private:
  std::string paramName_;
};

class ArgumentNullException : public ArgumentException {
 public:
  explicit ArgumentNullException(const std::string& message = "Value cannot be null.") : ArgumentException(message) {}
  ArgumentNullException(const std::string& message, std::string paramName)
      : ArgumentException(message, std::move(paramName)) {}
};

class ArgumentOutOfRangeException : public ArgumentException {
 public:
  explicit ArgumentOutOfRangeException(
      const std::string& message = "Specified argument was out of the range of valid values.")
      : ArgumentException(message) {}
  ArgumentOutOfRangeException(const std::string& message, std::string paramName)
      : ArgumentException(message, std::move(paramName)) {}
};

class InvalidOperationException : public std::logic_error {
 public:
  explicit InvalidOperationException(
      const std::string& message = "Operation is not valid due to the current state of the object.")
      : std::logic_error(message) {}
};

// An index outside an array's bounds.
class IndexOutOfRangeException : public std::out_of_range {
 public:
  explicit IndexOutOfRangeException(const std::string& message = "Index was outside the bounds of the array.")
      : std::out_of_range(message) {}
};

// A stored object that is not of the type asked for.
class InvalidCastException : public std::logic_error {
 public:
  explicit InvalidCastException(const std::string& message = "Specified cast is not valid.")
      : std::logic_error(message) {}
};

// A dictionary read of a key it does not hold.
class KeyNotFoundException : public std::out_of_range {
 public:
  explicit KeyNotFoundException(const std::string& message = "The given key was not present in the dictionary.")
      : std::out_of_range(message) {}
};

// Use of something after its Dispose.
class ObjectDisposedException : public InvalidOperationException {
 public:
  explicit ObjectDisposedException(const std::string& message = "Cannot access a disposed object.")
      : InvalidOperationException(message) {}
};

// A non-recursive lock entered again by a thread that already holds it.
class LockRecursionException : public std::runtime_error {
 public:
  explicit LockRecursionException(const std::string& message) : std::runtime_error(message) {}
};

// A lock released by a thread that does not hold it in that mode.
class SynchronizationLockException : public std::runtime_error {
 public:
  explicit SynchronizationLockException(const std::string& message) : std::runtime_error(message) {}
};

// An operation the object does not offer.
class NotSupportedException : public std::logic_error {
 public:
  explicit NotSupportedException(const std::string& message = "Specified method is not supported.")
      : std::logic_error(message) {}
};

// A failure the application itself reports, outside the argument and state kinds.
class ApplicationException : public std::runtime_error {
 public:
  explicit ApplicationException(const std::string& message = "Error in the application.")
      : std::runtime_error(message) {}
};

// A number that does not fit the type it is converted to (out of range, infinite or NaN).
class OverflowException : public std::overflow_error {
 public:
  explicit OverflowException(const std::string& message = "Arithmetic operation resulted in an overflow.")
      : std::overflow_error(message) {}
};

// Text that does not have the form a parse expects.
class FormatException : public std::invalid_argument {
 public:
  explicit FormatException(const std::string& message = "Input string was not in a correct format.")
      : std::invalid_argument(message) {}
};
