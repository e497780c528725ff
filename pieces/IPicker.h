// IPicker: the mark of a thing the hero picks up on reaching it (a key). No operations.
#pragma once

namespace Pellar_Tavlin::Interface {

class IPicker {
 public:
  virtual ~IPicker() = default;
};

}  // namespace Pellar_Tavlin::Interface
