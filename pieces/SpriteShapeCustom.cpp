/*
 * Registers the shape's four fields and fills an empty ssc from the component on the same object;
 * an assigned controller is kept.
 */
#include "pieces/SpriteShapeCustom.h"

engine::SpriteShapeController* SpriteShapeCustom::SSC() {
  if (!ssc) ssc = GetComponent<engine::SpriteShapeController>();
  return ssc.get();
}

void SpriteShapeCustom::Fields(engine::FieldTable<SpriteShapeCustom>& t) {
  t.Field("width", &SpriteShapeCustom::width, 0.1f)
      .Field("wallSize", &SpriteShapeCustom::wallSize, 1.0f)
      .Field("coll", &SpriteShapeCustom::coll)
      .Field("ssc", &SpriteShapeCustom::ssc);
}
