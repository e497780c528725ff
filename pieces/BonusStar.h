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
  float offset = 1.0f;  // how far above the star the number rises
  Pellar_Tavlin::Data::Sound soundCollect;
  engine::Ref<Pellar_Tavlin::Component::CollisionComponent> collision;  // the first relay below when unset
  // Raised with the star at each touch; the hero level map sets it.
  engine::Action<BonusStar*> ActionCollision;

  static void Fields(engine::FieldTable<BonusStar>& t);

  // With the bonus switched off in the settings the star hides and listens to nothing. Otherwise the
  // label is set to the value and hidden, and the relay's trigger entries are heard.
  void Awake() override;
  void OnDestroy() override;
  // The hero (an object on the layer "Player" below a hero character) collects the star: the sound,
  // the star hides, its number rises, ActionCollision. Every entry of the hero does it again; anything
  // else is ignored.
  void OnTriggerEnterEvent(engine::SceneObject* go);
  // Shows the label and moves it up to offset above the star in 0.75 s, then hides it.
  void MoveText();

  int32_t Value() const { return value; }

 private:
  bool listening_ = false;
};
