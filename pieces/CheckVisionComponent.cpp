/*
 * Casts single rays against the layers in layerMark and judges the object they hit. The side look
 * tries two heights through Look, the tag look casts a ray of its own, and both start from the
 * position shifted along the object's own up axis. No result is kept between calls, so an answer
 * holds only for the moment it was asked.
 */
#include "pieces/CheckVisionComponent.h"

#include "platform/engine/physics/Physics2D.h"

namespace Pellar_Tavlin::Component {

void CheckVisionComponent::Fields(engine::FieldTable<CheckVisionComponent>& t) {
  t.Field("distane", &CheckVisionComponent::distane, 10.0f)
      .Field("layerMark", &CheckVisionComponent::layerMark)
      .Field("offsetBottom", &CheckVisionComponent::offsetBottom, 0.15f)
      .Field("offsetTop", &CheckVisionComponent::offsetTop, 1.0f);
}

Interface::IObjectChecker* CheckVisionComponent::Look(float height, engine::Vector2 direction) {
  const engine::Vector3 from = transform()->position() + transform()->up() * height;
  const engine::RaycastHit2D hit =
      engine::Physics2D::Raycast(engine::Vector2(from.x, from.y), direction, distane, layerMark.value());
  engine::Collider2D* collider = hit.collider();
  if (!collider) return nullptr;
  // Only the hit object is asked, not its parents. A finished checker gives null just as a miss
  // does, which lets the high ray have its turn.
  auto* checker = collider->GetComponent<Interface::IObjectChecker>();
  return checker && !checker->IsCompleted() ? checker : nullptr;
}

Interface::IObjectChecker* CheckVisionComponent::CheckVision(bool isRight) {
  const engine::Vector2 direction(isRight ? 1.0f : -1.0f, 0.0f);
  if (Interface::IObjectChecker* low = Look(offsetBottom, direction)) return low;
  return Look(offsetTop, direction);
}

engine::SceneObject* CheckVisionComponent::CheckVision(float dis, const std::string& tag) {
  const engine::Vector3 from = transform()->position() + transform()->up() * offsetBottom;
  // Both axes turn with the object: rotated by 180 degrees about z, it looks to the world's left
  // from a point offsetBottom below its position.
  const engine::Vector3 right = transform()->right();
  const engine::RaycastHit2D hit = engine::Physics2D::Raycast(engine::Vector2(from.x, from.y),
                                                              engine::Vector2(right.x, right.y), dis, layerMark.value());
  engine::Collider2D* collider = hit.collider();
  if (!collider) return nullptr;
  engine::SceneObject* obj = collider->gameObject();
  return obj->CompareTag(tag) ? obj : nullptr;
}

}  // namespace Pellar_Tavlin::Component
