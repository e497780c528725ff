// BrainObjectLinked: a spot of a brain level that its target must be held on. Once the target has
// stayed in this object's trigger for durationLink (leaving any trigger starts the count again), the
// link is made: its sound, a correct mark of its own grown at the target, this spot switched off, the
// target no longer draggable and, when asked, given a new picture. What it reports:
// onLinkedObjectAction, when the mark has grown (0.4 s after the link); the level is solved when every
// linked object has reported. The level controller sets the callback when the level is created,
// before this object wakes.
#pragma once

#include <cstdint>
#include <memory>

#include "data/Sound.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/render/Sprite.h"

namespace Pellar_Tavlin::Control {

class BrainTutorialHand;

class BrainObjectLinked : public engine::Behaviour {
 public:
  static constexpr float kMarkGrowSeconds = 0.4f;
  static constexpr float kMarkFadeSeconds = 0.35f;

  engine::Ref<engine::SceneObject> target;
  std::shared_ptr<const engine::Template> brainCorrectPrefab;  // this spot's own correct mark
  Data::Sound audioMerge;
  float durationLink = 0.2f;
  bool changeSpriteWhenLinked = false;
  engine::SpriteRef spriteChange;  // the target's picture once linked
  engine::Action<> onLinkedObjectAction;
  bool linked = false;
  float _t = 0.0f;                           // seconds the target has stayed
  engine::Ref<engine::SceneObject> correct;  // the mark made by the link; destroyed with this object
  // The level's tutorial hand, hidden when the link reports. Set in the template, else the first one
  // in this object's level at creation.
  engine::Ref<BrainTutorialHand> _tutorialHand;

  static void Fields(engine::FieldTable<BrainObjectLinked>& t);

  int32_t CountLinkedObject() const { return countLinkedObject_; }
  void CountLinkedObject(int32_t value) { countLinkedObject_ = value; }

  // Report raises onLinkedObjectAction: the link calls it once the link's mark has grown.
  void Report();

  void Awake() override;
  void OnDestroy() override;
  void OnTriggerStay2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

 private:
  void Link();
  void MarkGrown();

  int32_t countLinkedObject_ = 0;
};

}  // namespace Pellar_Tavlin::Control
