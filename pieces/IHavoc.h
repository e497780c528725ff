// IHavoc: the mark of whatever breaks a container by touching it (the bomb). It carries no
// operations; a container only asks whether the toucher offers it.
#pragma once

class IHavoc {
 public:
  virtual ~IHavoc() = default;
};
