// RoyalPassTutorial: the pass popup's animated explanation. Showing it plays the intro animation
// once; each of its three events brings in one line of the explanation, and once the intro is over
// the closing line and the close button pop in (a quarter and half a second later) while the loop
// animation plays on. Hiding it hides the overlay.
#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class RoyalPassTutorial : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> group;  // the overlay
  engine::Ref<ButtonBase> btnClose;
  engine::Ref<engine::SceneObject> textDesc;
  engine::Ref<engine::SceneObject> textDesc1;
  engine::Ref<engine::SceneObject> textDesc2;
  engine::Ref<engine::SceneObject> textDesc3;
  engine::Ref<skeleton::SkeletonGraphic> tutorial;
  std::string anim = "Intro";
  std::string animLoop = "Loop";
  std::string event1 = "event1";
  std::string event2 = "event2";
  std::string event3 = "event3";
  float timeShowDesc = 0.25f;   // after the intro, until the closing line shows
  float timeShowClose = 0.5f;   // after the intro, until the close button shows

  static void Fields(engine::FieldTable<RoyalPassTutorial>& t);

  // Listens to the animation's events (once) and binds the close button to Hide.
  void Awake() override;
  void OnDestroy() override;

  // Every line and the close button hidden, the overlay shown.
  void Default();
  void Show();
  void Hide();

 private:
  void OnEvent(skeleton::TrackEntry* entry, skeleton::Event* e);
  skeleton::AnimationState* State() const;
};

}  // namespace Pellar_Tavlin::UI
