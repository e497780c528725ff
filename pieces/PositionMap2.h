// PositionMap2: the markers of a two-part hero level: where the hero and the boss go on the second
// part, the boss's teleport point, and how far the camera shifts between the parts.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

class PositionMap2 : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> m_positionPlayer2, m_positionEnemy2, m_positionElemyTele, m_objectCamFollow;

  static void Fields(engine::FieldTable<PositionMap2>& t);

  // World positions of the markers; a missing marker reads as this object's position.
  engine::Vector3 PosPlayerMap2();
  engine::Vector3 PosEnemyMap2();
  engine::Vector3 PosEnemyTele();
  engine::Vector3 PosObjectFollow();
};
