// IEnemy: an enemy the hero can fight: its state and kind, how close the hero may safely come, and
// the two ways it is hurt.
#pragma once

#include "pieces/EnemyEnums.h"

namespace Pellar_Tavlin::Interface {

class IEnemy {
 public:
  virtual ~IEnemy() = default;
  virtual Common::EEnemyState State() = 0;
  virtual Common::EEnemyType Type() = 0;
  virtual float RangeSafe() = 0;
  virtual void DieNormal() = 0;
  virtual void TakeDame(float dame) = 0;
};

}  // namespace Pellar_Tavlin::Interface
