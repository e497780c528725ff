// Thrown by a two-way binding asked to write back to a target that gave it no setter.
#pragma once

#include <stdexcept>

namespace ExtraReactive::Exceptions {

class SetterNotProvidedException : public std::runtime_error {
 public:
  SetterNotProvidedException() : std::runtime_error("Setter has not been provided for binding") {}
};

}  // namespace ExtraReactive::Exceptions
