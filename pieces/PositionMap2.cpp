/*
 * Turns four optional scene markers into world positions; every getter goes through one helper and
 * reads its marker at the moment of the call, so a marker that moves is followed.
 */
#include "pieces/PositionMap2.h"

void PositionMap2::Fields(engine::FieldTable<PositionMap2>& t) {
  t.Field("m_positionPlayer2", &PositionMap2::m_positionPlayer2)
      .Field("m_positionEnemy2", &PositionMap2::m_positionEnemy2)
      .Field("m_positionElemyTele", &PositionMap2::m_positionElemyTele)
      .Field("m_objectCamFollow", &PositionMap2::m_objectCamFollow);
}

namespace {
// Never returns an error for an absent marker, so callers cannot tell it from one placed at self.
engine::Vector3 At(const engine::Ref<engine::Transform>& marker, engine::Transform* self) {
  return marker ? marker->position() : self->position();
}
}  // namespace

engine::Vector3 PositionMap2::PosPlayerMap2() { return At(m_positionPlayer2, transform()); }
engine::Vector3 PositionMap2::PosEnemyMap2() { return At(m_positionEnemy2, transform()); }
engine::Vector3 PositionMap2::PosEnemyTele() { return At(m_positionElemyTele, transform()); }
engine::Vector3 PositionMap2::PosObjectFollow() { return At(m_objectCamFollow, transform()); }
