#include "core/utility/SceneUtil.h"

#include "core/Exceptions.h"
#include "core/math/MathUtil.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Texture.h"
#include "platform/engine/ui/Clipboard.h"

namespace Orvek::Common::Util {

engine::SceneObject* Instantiate(const engine::SceneObject* original, engine::Transform* parent, bool) {
  if (original == nullptr) return nullptr;
  const engine::Transform* from = original->transform();
  engine::SceneObject* copy = engine::Instantiate(original, parent != nullptr ? parent->gameObject() : nullptr);
  if (copy == nullptr) return nullptr;
  engine::Transform* to = copy->transform();
  to->localPosition(from->localPosition());
  to->localRotation(from->localRotation());
  to->localScale(from->localScale());
  return copy;
}

engine::Button* AddBlankButtonComponent(engine::SceneObject* target) {
  if (target == nullptr) throw ArgumentNullException("Value cannot be null.", "target");
  auto* button = target->AddComponent<engine::Button>();
  button->transition = engine::Button::Transition::None;
  return button;
}

engine::Bounds DefaultBounds(const engine::Component* component) {
  if (const auto* collider = dynamic_cast<const engine::Collider2D*>(component)) return collider->bounds();
  if (const auto* renderer = dynamic_cast<const engine::Renderer*>(component)) return renderer->bounds();
  return engine::Bounds();
}

engine::Bounds GetRendererBounds(const engine::SceneObject* go, bool includeInactive) {
  return GetBounds<engine::Renderer>(go, includeInactive);
}

void CopyToClipboard(const std::string& data) { engine::GUIUtility::systemCopyBuffer(data); }

void Copy(engine::RectTransform* target, const engine::RectTransform* from) {
  if (target == nullptr || from == nullptr) return;
  target->localScale(from->localScale());
  target->anchorMin(from->anchorMin());
  target->anchorMax(from->anchorMax());
  target->pivot(from->pivot());
  target->sizeDelta(from->sizeDelta());
  target->anchoredPosition3D(from->anchoredPosition3D());
}

void FullScreen(engine::RectTransform* target, bool resetScaleToOne) {
  if (target == nullptr) return;
  if (resetScaleToOne) LocalScaleToOne(target);
  AnchorMinToZero(target);
  AnchorMaxToOne(target);
  target->pivot({0.5f, 0.5f});
  SizeDeltaToZero(target);
  AnchoredPosition3DToZero(target);
  LocalPositionToZero(target);
}

void Center(engine::RectTransform* target, bool resetScaleToOne) {
  if (target == nullptr) return;
  if (resetScaleToOne) LocalScaleToOne(target);
  target->anchorMin({0.5f, 0.5f});
  target->anchorMax({0.5f, 0.5f});
  target->pivot({0.5f, 0.5f});
  SizeDeltaToZero(target);
}

void LocalScaleToOne(engine::RectTransform* target) {
  if (target != nullptr) target->localScale({1, 1, 1});
}
void AnchorMinToZero(engine::RectTransform* target) {
  if (target != nullptr) target->anchorMin({0, 0});
}
void AnchorMaxToOne(engine::RectTransform* target) {
  if (target != nullptr) target->anchorMax({1, 1});
}
void AnchorMinToCenter(engine::RectTransform* target) {
  if (target != nullptr) target->anchorMin({0.5f, 0.5f});
}
void AnchorMaxToCenter(engine::RectTransform* target) {
  if (target != nullptr) target->anchorMax({0.5f, 0.5f});
}
void CenterPivot(engine::RectTransform* target) {
  if (target != nullptr) target->pivot({0.5f, 0.5f});
}
void SizeDeltaToZero(engine::RectTransform* target) {
  if (target != nullptr) target->sizeDelta({0, 0});
}
void AnchoredPosition3DToZero(engine::RectTransform* target) {
  if (target != nullptr) target->anchoredPosition3D({0, 0, 0});
}
void LocalPositionToZero(engine::RectTransform* target) {
  if (target != nullptr) target->localPosition({0, 0, 0});
}

void SetPivot(engine::RectTransform* rectTransform, engine::Vector2 pivot) {
  if (rectTransform == nullptr) return;
  const engine::Rect rect = rectTransform->rect();
  const engine::Vector2 old = rectTransform->pivot();
  rectTransform->pivot(pivot);
  engine::Vector3 position = rectTransform->localPosition();
  position.x -= rect.width() * (old.x - pivot.x);
  position.y -= rect.height() * (old.y - pivot.y);
  rectTransform->localPosition(position);
}

std::vector<engine::Vector3> GetCorners(const engine::RectTransform& rectTransform) {
  const auto corners = rectTransform.GetWorldCorners();
  return std::vector<engine::Vector3>(corners.begin(), corners.end());
}
float MinCornerX(const engine::RectTransform& rectTransform) { return rectTransform.GetWorldCorners()[0].x; }
float MinCornerY(const engine::RectTransform& rectTransform) { return rectTransform.GetWorldCorners()[0].y; }
float MaxCornerX(const engine::RectTransform& rectTransform) { return rectTransform.GetWorldCorners()[2].x; }
float MaxCornerY(const engine::RectTransform& rectTransform) { return rectTransform.GetWorldCorners()[1].y; }

engine::Transform& SetPosition(engine::Transform& transform, std::optional<float> x, std::optional<float> y,
                               std::optional<float> z) {
  transform.position(Change(transform.position(), x, y, z));
  return transform;
}
engine::Transform& SetLocalPosition(engine::Transform& transform, std::optional<float> x, std::optional<float> y,
                                    std::optional<float> z) {
  transform.localPosition(Change(transform.localPosition(), x, y, z));
  return transform;
}
engine::Transform& SetLocalScale(engine::Transform& transform, std::optional<float> x, std::optional<float> y,
                                 std::optional<float> z) {
  transform.localScale(Change(transform.localScale(), x, y, z));
  return transform;
}
engine::Transform& SetEulerAngles(engine::Transform& transform, std::optional<float> x, std::optional<float> y,
                                  std::optional<float> z) {
  transform.eulerAngles(Change(transform.eulerAngles(), x, y, z));
  return transform;
}
engine::Transform& SetLocalEulerAngles(engine::Transform& transform, std::optional<float> x, std::optional<float> y,
                                       std::optional<float> z) {
  transform.localEulerAngles(Change(transform.localEulerAngles(), x, y, z));
  return transform;
}
engine::Transform& SetLossyScale(engine::Transform& transform, std::optional<float> x, std::optional<float> y,
                                 std::optional<float> z) {
  const engine::Vector3 target = Change(transform.lossyScale(), x, y, z);
  transform.localScale({1, 1, 1});
  const engine::Vector3 inherited = transform.lossyScale();
  transform.localScale({target.x / inherited.x, target.y / inherited.y, target.z / inherited.z});
  return transform;
}

engine::Rect LocalTextureRect(const engine::Sprite& sprite) {
  if (!sprite.texture) throw ArgumentNullException("The sprite has no texture.", "sprite");
  const auto w = static_cast<float>(sprite.texture->width());
  const auto h = static_cast<float>(sprite.texture->height());
  return {sprite.rect.x() / w, sprite.rect.y() / h, sprite.rect.width() / w, sprite.rect.height() / h};
}

engine::Vector2 ObjectSize(const engine::Sprite& sprite) { return sprite.UnitSize(); }

}  // namespace Orvek::Common::Util
