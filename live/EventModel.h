// EventModel: the timed event's token inside a level, a small body with a sprite. On a win it flies
// to the HUD's event button (Action): upright, grown, then shrunk on its way.
#pragma once

#include <functional>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/object/Coroutine.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/render/SpriteRenderer.h"

class EventModel : public engine::Behaviour {
 public:
  // The flight: the turn upright and the grow, then the shrink and the move, each this long.
  static constexpr float kGrow = 0.5f;
  static constexpr float kGrowScale = 1.5f;
  static constexpr float kFly = 0.5f;
  static constexpr float kFlyScale = 0.8f;
  static constexpr int32_t kFlyOrder = 15;

  engine::Ref<engine::Rigidbody2D> rig;
  engine::Ref<engine::SpriteRenderer> sr;
  engine::Ref<engine::Collider2D> col;

  static void Fields(engine::FieldTable<EventModel>& t);

  engine::Rigidbody2D* Rig() const { return rig.get(); }
  // The sprite renderer shows icon (the current event's collectible).
  void UpdateModel(const engine::SpriteRef& icon);
  // Flies to the world point pos, then actionCompleted (when set).
  void Action(engine::Vector3 pos, std::function<void()> actionCompleted);
  // The collider off, then a move to pos over kFly seconds, then actionCompleted (when set).
  void MoveToTargetByPosition(engine::Vector3 pos, std::function<void()> actionCompleted);
  // The body's tweens stopped and the collider off, then the body moves in a straight line to pos
  // (x and y; the time counts the whole distance, z included) at its own speed when that is above
  // kRigSpeed units a second, else at kRigSpeed; then actionCompleted (when set). Without a body
  // the token is put at pos at once.
  static constexpr float kRigSpeed = 15.0f;
  void MoveToTargetByRig(engine::Vector3 pos, std::function<void()> actionCompleted);

 private:
  engine::Coroutine AfterLanding(std::function<void()> actionCompleted);
};
