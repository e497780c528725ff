// WallBreak: a wall a bomb breaks: once, its outline bursts into pieces and the wall disappears.
#pragma once

#include "pieces/IBomber.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/render/SpriteShape.h"

class WallBreak : public engine::Behaviour, public IBomber {
 public:
  engine::Ref<engine::SpriteShapeController> ssc;
  bool isExplosion = false;

  static void Fields(engine::FieldTable<WallBreak>& t);

  engine::SceneObject* GameObj() override { return gameObject(); }
  void Explosion() override;
  void Vibration(engine::Vector3, float) override {}
};
