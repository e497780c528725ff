// SpriteShapeCustom: the settings of a spline shape built in the level editor (its width, wall size
// and collider object). The game flow reads none of them.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/render/SpriteShape.h"

class SpriteShapeCustom : public engine::Behaviour {
 public:
  float width = 0.1f;
  float wallSize = 1.0f;
  engine::Ref<engine::SceneObject> coll;
  engine::Ref<engine::SpriteShapeController> ssc;

  float Width() const { return width; }
  float WallSize() const { return wallSize; }
  engine::SceneObject* Coll() const { return coll.get(); }
  // The controller on this object, looked up on first read and kept.
  engine::SpriteShapeController* SSC();

  static void Fields(engine::FieldTable<SpriteShapeCustom>& t);
};
