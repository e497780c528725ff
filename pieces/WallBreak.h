// WallBreak: a wall a bomb breaks: once, its outline bursts into pieces and the wall disappears.
#pragma once

#include "pieces/IBomber.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/render/SpriteShape.h"

class WallBreak : public engine::Behaviour, public IBomber {
 public:
  engine::Ref<engine::SpriteShapeController> ssc;  // its spline points outline the wall
  bool isExplosion = false;

  static void Fields(engine::FieldTable<WallBreak>& t);

  engine::SceneObject* GameObj() override { return gameObject(); }
  // The first call puts a wall-break effect on every point of the outline (the point's offset from
  // the wall's position, in order) and hides the wall; later calls do nothing. Without an outline
  // the wall is only hidden.
  void Explosion() override;
  void Vibration(engine::Vector3, float) override {}
};
