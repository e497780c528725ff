// The error a two-way binding raises when it has no setter for the way back.
#pragma once

#include <stdexcept>

namespace ExtraReactive::Exceptions {

class SetterNotProvidedException : public std::runtime_error {
 public:
  SetterNotProvidedException() : std::runtime_error("Setter has not been provided for binding") {}
};

}  // namespace ExtraReactive::Exceptions
