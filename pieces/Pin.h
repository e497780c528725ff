// Pin: the abstract bar the player pulls out of a level. The input dispatcher hands it the touch
// (Move under the finger, Sellect on the pin held by the press, UnSellect on release); the kinds of pin
// decide what a touch does. EPinTpye tags a pin's kind; EStickMoveType says which way a completed
// pull sends the hero.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/render/SpriteRenderer.h"

// The kind tag a level gives each pin; nothing branches on it.
enum class EPinTpye { PIN_NORMAL = 0, PIN_MOVE = 1, PIN_DRAG = 2 };

namespace Pellar_Tavlin::Common {
enum class EStickMoveType { SICK_NONE = 0, STICK_RIGHT = 1, STICK_LEFT = 2 };
}  // namespace Pellar_Tavlin::Common

class Pin : public engine::Behaviour {
 public:
  EPinTpye type = EPinTpye::PIN_NORMAL;
  // The sliding part: its children hold the display and the colliders on the layer "Pin".
  engine::Ref<engine::SceneObject> model;
  float speed = 10.0f;  // world units per second
  bool isSellected = false;
  bool isMove = false;
  engine::Ref<engine::Rigidbody2D> rig;
  engine::Ref<engine::SpriteRenderer> sr;

  static void Fields(engine::FieldTable<Pin>& t);

  // Called every frame the finger is over this pin; newPos is the touch point in world space.
  virtual void Move(engine::Vector3 newPos) = 0;
  // Called every frame of the press on the pin the press selected, with the touch point.
  virtual void Sellect(engine::Vector3 pos);
  // Called when the press that selected this pin ends.
  virtual void UnSellect();

  EPinTpye Tpye() const { return type; }
  bool IsMove() const { return isMove; }
  // rig when set, else the body on model (looked up on each read; null without either).
  engine::Rigidbody2D* Rig() const;
  // sr when set, else the first sprite display in model or its children (null without either).
  engine::SpriteRenderer* SR() const;
};
