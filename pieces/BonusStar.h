// BonusStar: a star in a hero level that gives extra coins when the hero touches it; its value rises
// from it as a number. Hidden in builds without the bonus.
#pragma once

#include <cstdint>

#include "data/Sound.h"
#include "pieces/CollisionComponent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/render/TextMesh.h"

class BonusStar : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> model;
  engine::Ref<engine::TextMesh> text;
  int32_t value = 0;
  float offset = 1.0f;
  Pellar_Tavlin::Data::Sound soundCollect;
  engine::Ref<Pellar_Tavlin::Component::CollisionComponent> collision;
  // Raised with the star at each touch; the hero level map sets it.
  engine::Action<BonusStar*> ActionCollision;

  static void Fields(engine::FieldTable<BonusStar>& t);

  void Awake() override;
  void OnDestroy() override;
  void OnTriggerEnterEvent(engine::SceneObject* go);
  void MoveText();

  int32_t Value() const { return value; }
};
