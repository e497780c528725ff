// InputManager: turns the player's single touch (or the primary mouse button) into operations on the
// level's pieces while the game is playing: the pin under the finger gets Move, the pin the press
// selected gets Sellect every frame and UnSellect on release, and a rope link under the finger is
// cut. A touch that begins over the HUD is ignored; a finger trail follows the touch.
#pragma once

#include <memory>

#include "flow/Gamemanager.h"
#include "pieces/Pin.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/object/LayerMask.h"

namespace Pellar_Tavlin::Control {

class InputManager : public engine::Behaviour {
 public:
  engine::Ref<Gamemanager> gamemanager;
  std::shared_ptr<const engine::Template> trailPrefab;
  engine::LayerMask layerInput;  // the layers the touch query sees
  engine::Ref<engine::Camera> cam;
  bool isTouched = false;
  engine::Vector3 oldMouse;
  engine::Vector3 newMouse;  // the last point given to a pin's Move
  engine::Ref<Pin> pin;
  engine::Ref<Pin> pinSellect;
  engine::Ref<engine::SceneObject> trail;

  static void Fields(engine::FieldTable<InputManager>& t);

  void Awake() override;
  void Update() override;

  // Idle again (no touch in progress) with the trail hidden; before each level.
  void Defaut();
  // True when a UI query at the pointer hits at least one HUD element.
  bool IsPointerOverUIObject() const;

 private:
  void ReleaseSellect();
  void EndTouch();
  engine::Camera* WorldCamera();
  engine::Vector3 PointerWorld();
};

}  // namespace Pellar_Tavlin::Control
