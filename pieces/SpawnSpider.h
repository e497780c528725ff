// SpawnSpider: the hint that points out the first spider a player meets in a normal run, shown once
// per install.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

class SpawnSpider : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> text;  // the hint label

  static void Fields(engine::FieldTable<SpawnSpider>& t);

  void Start() override;
};
