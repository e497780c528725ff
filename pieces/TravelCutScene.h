// TravelCutScene: one cut scene played when the player travels between homes: the timeline animator
// on the scene object and the name of the state it plays.
#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/media/Animator.h"

class TravelCutScene {
 public:
  engine::Ref<engine::Animator> animator;
  std::string cutSceneName;

  engine::Animator* Animator() const { return animator.get(); }
  const std::string& CutSceneName() const { return cutSceneName; }

  static void Fields(engine::FieldTable<TravelCutScene>& t) {
    t.Field("animator", &TravelCutScene::animator).Field("cutSceneName", &TravelCutScene::cutSceneName);
  }
};
