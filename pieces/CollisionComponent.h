// CollisionComponent: a relay on an object with a 2D collider. It turns the contact notifications of
// that object into plain events carrying the other object, so that a piece can listen to the contacts
// of any of its child colliders. Listeners are added with += and never replaced: several pieces may
// listen to one relay. The last trigger collider and contact record stay readable.
#pragma once

#include <array>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Collision2D.h"

namespace Pellar_Tavlin::Component {

class CollisionComponent : public engine::Behaviour {
 public:
  // Trigger events pass the other collider's object.
  engine::Action<engine::SceneObject*> actionTriggerEnter;
  engine::Action<engine::SceneObject*> actionTriggerStay;
  engine::Action<engine::SceneObject*> actionTriggerExit;
  // Body events pass the other object.
  engine::Action<engine::SceneObject*> actionCollisionEnter;
  engine::Action<engine::SceneObject*> actionCollisionStay;
  engine::Action<engine::SceneObject*> actionCollisionExit;
  // The full contact record of a touch start, raised right after actionCollisionEnter.
  engine::Action<const engine::Collision2D&> actionCollisionEnter2D;

  engine::Vector2 contactPoint;
  std::array<engine::ContactPoint2D, 3> contacts{};
  engine::Ref<engine::Collider2D> collider2D;  // the other collider of the last trigger notification
  engine::Collision2D collision2D;             // the last body notification

  static void Fields(engine::FieldTable<CollisionComponent>& t);

  // The first contact point of the last body notification (stored in contactPoint); with no contact
  // point recorded, the point of the other collider closest to this object.
  engine::Vector2 ContactPointCollision();
  // The point of the last trigger's collider closest to this object's position; this object's own
  // position when that collider is gone.
  engine::Vector2 ContactPointCollider();

  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerStay2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnCollisionStay2D(const engine::Collision2D& collision) override;
  void OnCollisionExit2D(const engine::Collision2D& collision) override;

 private:
  void RelayTrigger(engine::Collider2D* other, const engine::Action<engine::SceneObject*>& action);
};

}  // namespace Pellar_Tavlin::Component
