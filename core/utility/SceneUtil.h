// The common utilities on scene objects: destroying and copying objects, a button without visual
// transition, enclosing boxes of components, UI layout rectangle presets and pivots, transform
// component setters, sprite measures and the clipboard. Pointers are borrowed for the call only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/object/RectTransform.h"
#include "platform/engine/object/SceneObject.h"
#include "platform/engine/object/Transform.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/ui/Button.h"

namespace Orvek::Common::Util {

// Destroys o through the engine when it is still alive (not destroyed, no destroy pending) and
// always returns null, so a caller can clear its reference in the same statement.
template <class T>
  requires std::is_base_of_v<engine::Object, T>
T* Destroy(T* o) {
  if (o != nullptr && !o->IsDestroyed() && !o->IsDestroyPending()) engine::Destroy(static_cast<engine::Object*>(o));
  return nullptr;
}
template <class T>
engine::Ref<T> Destroy(const engine::Ref<T>& o) {
  Destroy(o.get());
  return engine::Ref<T>();
}

// A copy of original under parent keeping original's local position, rotation and scale relative to
// the new parent. keepLink is accepted and has no effect. Null when original is null.
engine::SceneObject* Instantiate(const engine::SceneObject* original, engine::Transform* parent, bool keepLink);

// A button whose visual transition is switched off.
engine::Button* AddBlankButtonComponent(engine::SceneObject* target);

// The default box of a component: a collider's or a renderer's bounds, else the empty box.
engine::Bounds DefaultBounds(const engine::Component* component);

// The box enclosing go's components of type T and its descendants' (inactive objects and disabled
// components only with includeInactive). A zero-size box so far is replaced by the next one; no
// qualifying component gives the empty box.
template <class T>
  requires std::is_base_of_v<engine::Component, T>
engine::Bounds GetBounds(const engine::SceneObject* go, bool includeInactive,
                         const std::function<engine::Bounds(const T*)>& getBounds = {}) {
  if (go == nullptr) return engine::Bounds();
  std::optional<engine::Bounds> box;
  for (const T* component : go->GetComponentsInChildren<T>(includeInactive)) {
    if (component == nullptr || component->IsDestroyed()) continue;
    if (!includeInactive) {
      const auto* behaviour = dynamic_cast<const engine::Behaviour*>(component);
      if (behaviour != nullptr && !behaviour->enabled()) continue;
    }
    const engine::Bounds next = getBounds ? getBounds(component) : DefaultBounds(component);
    if (!box || box->size() == engine::Vector3::zero())
      box = next;
    else
      box->Encapsulate(next);
  }
  return box.value_or(engine::Bounds());
}
engine::Bounds GetRendererBounds(const engine::SceneObject* go, bool includeInactive);

void CopyToClipboard(const std::string& data);

// UI layout rectangle presets; a null target does nothing.
void Copy(engine::RectTransform* target, const engine::RectTransform* from);
void FullScreen(engine::RectTransform* target, bool resetScaleToOne);
void Center(engine::RectTransform* target, bool resetScaleToOne);
void LocalScaleToOne(engine::RectTransform* target);
void AnchorMinToZero(engine::RectTransform* target);
void AnchorMaxToOne(engine::RectTransform* target);
void AnchorMinToCenter(engine::RectTransform* target);
void AnchorMaxToCenter(engine::RectTransform* target);
void CenterPivot(engine::RectTransform* target);
void SizeDeltaToZero(engine::RectTransform* target);
void AnchoredPosition3DToZero(engine::RectTransform* target);
void LocalPositionToZero(engine::RectTransform* target);
// Changes the pivot and moves the local position so the element stays where it is on screen.
void SetPivot(engine::RectTransform* rectTransform, engine::Vector2 pivot);

// World corners: bottom left, top left, top right, bottom right.
std::vector<engine::Vector3> GetCorners(const engine::RectTransform& rectTransform);
float MinCornerX(const engine::RectTransform& rectTransform);
float MinCornerY(const engine::RectTransform& rectTransform);
float MaxCornerX(const engine::RectTransform& rectTransform);
float MaxCornerY(const engine::RectTransform& rectTransform);

// Component setters: the given components replace the current ones; each returns transform.
engine::Transform& SetPosition(engine::Transform& transform, std::optional<float> x = {}, std::optional<float> y = {},
                               std::optional<float> z = {});
engine::Transform& SetLocalPosition(engine::Transform& transform, std::optional<float> x = {},
                                    std::optional<float> y = {}, std::optional<float> z = {});
engine::Transform& SetLocalScale(engine::Transform& transform, std::optional<float> x = {}, std::optional<float> y = {},
                                 std::optional<float> z = {});
engine::Transform& SetEulerAngles(engine::Transform& transform, std::optional<float> x = {},
                                  std::optional<float> y = {}, std::optional<float> z = {});
engine::Transform& SetLocalEulerAngles(engine::Transform& transform, std::optional<float> x = {},
                                       std::optional<float> y = {}, std::optional<float> z = {});
// Sets the local scale so that the world scale becomes the requested one.
engine::Transform& SetLossyScale(engine::Transform& transform, std::optional<float> x = {},
                                 std::optional<float> y = {}, std::optional<float> z = {});

// The sprite's region as fractions of its texture's size; a sprite without texture is an
// ArgumentNullException.
engine::Rect LocalTextureRect(const engine::Sprite& sprite);
// The sprite's size in world units.
engine::Vector2 ObjectSize(const engine::Sprite& sprite);

}  // namespace Orvek::Common::Util
