/*
 * Breaks the wall once, with isExplosion, also a registered field, as the guard.
 */
#include "pieces/WallBreak.h"

#include "flow/FxManager.h"

void WallBreak::Fields(engine::FieldTable<WallBreak>& t) {
  t.Field("ssc", &WallBreak::ssc)
      .Field("isExplosion", &WallBreak::isExplosion);
}

void WallBreak::Explosion() {
  if (isExplosion) return;
  isExplosion = true;
  if (const engine::SpriteShapeController* shape = ssc.get()) {
    const engine::Vector3 at = transform()->position();
    FxManager* fx = FxManager::Instance();
    // A wall at (5, 2) with a spline point at (1, 0) gets an effect at (6, 2).
    for (const engine::SplineControlPoint& point : shape->spline.points) fx->CreateFxWallBreak(at + point.position, true);
  }
  gameObject()->SetActive(false);
}
