// A marker on id fields for an editor's inspector; it has no run-time behaviour.
#pragma once

namespace Orvek::Common {

class SnowflakeAttribute {
 public:
  SnowflakeAttribute() = default;
};

}  // namespace Orvek::Common
