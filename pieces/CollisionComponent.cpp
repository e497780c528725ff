/*
 * Forwards physics notifications as events and keeps the latest contact for later questions. Each
 * handler stores its collider or record first and raises the event after, so a listener can ask
 * for the contact point from inside its own handler and get the current touch. Trigger and body
 * contacts are stored apart, and every new one of a sort, exits included, replaces the last.
 */
#include "pieces/CollisionComponent.h"

#include <algorithm>

namespace Pellar_Tavlin::Component {

void CollisionComponent::Fields(engine::FieldTable<CollisionComponent>& /*t*/) {}

engine::Vector2 CollisionComponent::ContactPointCollision() {
  const std::vector<engine::ContactPoint2D>& all = collision2D.contacts();
  // contacts has room for three points: a record with five fills it with the first three, and a
  // record with two leaves the third slot as it was.
  const std::size_t n = std::min(all.size(), contacts.size());
  std::copy_n(all.begin(), n, contacts.begin());
  if (n > 0) {
    contactPoint = contacts[0].point();
  } else {
    const engine::Vector3 self = transform()->position();
    engine::Collider2D* other = collision2D.collider();
    contactPoint = other ? other->ClosestPoint(engine::Vector2(self.x, self.y)) : engine::Vector2(self.x, self.y);
  }
  return contactPoint;
}

engine::Vector2 CollisionComponent::ContactPointCollider() {
  const engine::Vector3 self = transform()->position();
  const engine::Vector2 here(self.x, self.y);
  engine::Collider2D* other = collider2D.get();
  contactPoint = other ? other->ClosestPoint(here) : here;
  return contactPoint;
}

void CollisionComponent::RelayTrigger(engine::Collider2D* other, const engine::Action<engine::SceneObject*>& action) {
  // Stored even when it is null or nobody listens, so ContactPointCollider answers for the latest
  // notification.
  collider2D = other;
  if (action && other) action(other->gameObject());
}

void CollisionComponent::OnTriggerEnter2D(engine::Collider2D* other) { RelayTrigger(other, actionTriggerEnter); }
void CollisionComponent::OnTriggerStay2D(engine::Collider2D* other) { RelayTrigger(other, actionTriggerStay); }
void CollisionComponent::OnTriggerExit2D(engine::Collider2D* other) { RelayTrigger(other, actionTriggerExit); }

void CollisionComponent::OnCollisionEnter2D(const engine::Collision2D& collision) {
  collision2D = collision;
  // A listener may destroy this relay; the record stays alive in this call's copy.
  const engine::Collision2D record = collision;
  engine::Ref<CollisionComponent> self(this);
  if (actionCollisionEnter) actionCollisionEnter(record.gameObject());
  // self is tested first, because the second event is itself a member of a relay that may be gone
  // by now.
  if (self && actionCollisionEnter2D) actionCollisionEnter2D(record);
}

void CollisionComponent::OnCollisionStay2D(const engine::Collision2D& collision) {
  collision2D = collision;
  if (actionCollisionStay) actionCollisionStay(collision.gameObject());
}

void CollisionComponent::OnCollisionExit2D(const engine::Collision2D& collision) {
  collision2D = collision;
  if (actionCollisionExit) actionCollisionExit(collision.gameObject());
}

}  // namespace Pellar_Tavlin::Component
