/*
 * Works on rectangles, transforms, cameras and skeletons that the caller owns. The component
 * setters share one path: read the current vector, let Change replace the given parts, write it
 * back. The UI conversions go through screen or viewport space, and SwitchToRectTransform builds
 * on SwitchToRectTransform2, which builds on ConvertRectTransform. Both UpdateSkin forms go
 * through ShowSkin. The one piece of shared state is the function held by CurrentSkinName, which
 * has to be installed before UpdateSkinCurrent can change a skin.
 */
#include "data/util/UtilSpatial.h"

#include <algorithm>

#include "data/util/UtilNumbers.h"
#include "platform/engine/Engine.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace Util {

using engine::Vector2;
using engine::Vector3;

// For a rectangle spanning 0..10 and a distance of 2, x = 15 becomes 12. A negative distance
// shrinks the area and must not exceed half the width or height, since std::clamp needs its low
// bound no greater than its high one.
Vector2 Clamp2(const engine::Rect& rect, Vector2 position, float extendDistance) {
  return Vector2(std::clamp(position.x, rect.xMin() - extendDistance, rect.xMax() + extendDistance),
                 std::clamp(position.y, rect.yMin() - extendDistance, rect.yMax() + extendDistance));
}

Vector3 Clamp3(const engine::Rect& rect, Vector3 position, float extendDistance) {
  const Vector2 xy = Clamp2(rect, Vector2(position.x, position.y), extendDistance);
  return Vector3(xy.x, xy.y, position.z);
}

engine::Rect Extend(const engine::Rect& rect, float extendDistance) {
  return engine::Rect(rect.x() - extendDistance, rect.y() - extendDistance, rect.width() + 2 * extendDistance,
                      rect.height() + 2 * extendDistance);
}

// Here a positive distance shrinks the rectangle, the opposite of Clamp2 and Extend: 0..10 with 2
// accepts x between 2 and 8, both excluded, and with 5 or more accepts nothing.
bool Contains(const engine::Rect& rect, Vector2 position, float extendDistance) {
  return rect.xMin() + extendDistance < position.x && position.x < rect.xMax() - extendDistance &&
         rect.yMin() + extendDistance < position.y && position.y < rect.yMax() - extendDistance;
}

std::vector<Vector2> GetCornerPoints(const engine::Rect& rect) {
  return {Vector2(rect.xMin(), rect.yMin()), Vector2(rect.xMax(), rect.yMin()), Vector2(rect.xMax(), rect.yMax()),
          Vector2(rect.xMin(), rect.yMax())};
}

engine::Transform* SetPosition(engine::Transform* transform, std::optional<float> x, std::optional<float> y,
                               std::optional<float> z) {
  transform->position(Change(transform->position(), x, y, z));
  return transform;
}
engine::Transform* SetLocalPosition(engine::Transform* transform, std::optional<float> x, std::optional<float> y,
                                    std::optional<float> z) {
  transform->localPosition(Change(transform->localPosition(), x, y, z));
  return transform;
}
engine::Transform* SetLocalScale(engine::Transform* transform, std::optional<float> x, std::optional<float> y,
                                 std::optional<float> z) {
  transform->localScale(Change(transform->localScale(), x, y, z));
  return transform;
}
engine::Transform* SetLossyScale(engine::Transform* transform, std::optional<float> x, std::optional<float> y,
                                 std::optional<float> z) {
  // The target must be read before the local scale is reset, because omitted components keep their
  // current world value.
  const Vector3 target = Change(transform->lossyScale(), x, y, z);
  transform->localScale(Vector3(1, 1, 1));
  // With the local scale at one, the world scale read here is what the parents contribute. If that
  // is 2 and the target is 6, the local scale becomes 3.
  const Vector3 parentScale = transform->lossyScale();
  transform->localScale(Vector3(target.x / parentScale.x, target.y / parentScale.y, target.z / parentScale.z));
  return transform;
}
engine::Transform* SetEulerAngles(engine::Transform* transform, std::optional<float> x, std::optional<float> y,
                                  std::optional<float> z) {
  transform->eulerAngles(Change(transform->eulerAngles(), x, y, z));
  return transform;
}
engine::Transform* SetLocalEulerAngles(engine::Transform* transform, std::optional<float> x, std::optional<float> y,
                                       std::optional<float> z) {
  transform->localEulerAngles(Change(transform->localEulerAngles(), x, y, z));
  return transform;
}

void SetPivot(engine::RectTransform* rectTransform, Vector2 pivot) {
  if (!rectTransform) return;
  // Size and old pivot are taken before the pivot changes, as the shift depends on both. Moving
  // the pivot from 0.5 to 0 on a width of 100 lowers local x by 50, which is where the left edge
  // was.
  const engine::Rect r = rectTransform->rect();
  const Vector2 old = rectTransform->pivot();
  rectTransform->pivot(pivot);
  Vector3 local = rectTransform->localPosition();
  local.x -= r.width() * (old.x - pivot.x);
  local.y -= r.height() * (old.y - pivot.y);
  rectTransform->localPosition(local);
}

Vector2 ToCanvasPosition(Vector3 position, const engine::RectTransform* canvasRectTransform) {
  const engine::Camera* cam = engine::Camera::main();
  if (!cam) return Vector2(0, 0);
  const Vector3 v = cam->WorldToViewportPoint(position);
  const Vector2 s = canvasRectTransform->sizeDelta();
  // Viewport coordinates start at a corner, so half the size is taken off to centre them: 0.75 on
  // a width of 800 gives 600 - 400 = 200.
  return Vector2(v.x * s.x - s.x * 0.5f, v.y * s.y - s.y * 0.5f);
}

Vector2 ToWorldPosition(Vector3 position, const engine::RectTransform* canvasRectTransform) {
  const engine::Camera* cam = engine::Camera::main();
  if (!cam) return Vector2(0, 0);
  const Vector2 s = canvasRectTransform->sizeDelta();
  // Reverses ToCanvasPosition: 200 on a width of 800 gives (200 + 400) / 800 = 0.75. The z passed
  // in is ignored, and a canvas size of zero would divide by zero.
  const Vector3 viewport((position.x + s.x * 0.5f) / s.x, (position.y + s.y * 0.5f) / s.y, 0);
  const Vector3 world = cam->ViewportToWorldPoint(viewport);
  return Vector2(world.x, world.y);
}

namespace {
// The pivot's offset inside the local rectangle.
Vector2 PivotOffset(const engine::RectTransform* t) {
  const engine::Rect r = t->rect();
  const Vector2 p = t->pivot();
  return Vector2(r.xMin() + r.width() * p.x, r.yMin() + r.height() * p.y);
}
}  // namespace

Vector2 ConvertRectTransform(const engine::RectTransform* target) {
  const Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(nullptr, target->position());
  return PivotOffset(target) + p;
}

// Takes from's pivot as a screen point, expresses it in to's local space and subtracts to's own
// pivot offset, which leaves the displacement between the two pivots.
Vector2 SwitchToRectTransform2(const engine::RectTransform* from, const engine::RectTransform* to) {
  Vector2 q;
  engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(to, ConvertRectTransform(from), nullptr, q);
  return q - PivotOffset(to);
}

// Neither rectangle is moved; the caller assigns the result. An anchored position of (10, 0) and a
// displacement of (30, 5) give (40, 5).
Vector2 SwitchToRectTransform(const engine::RectTransform* from, const engine::RectTransform* to) {
  return to->anchoredPosition() + SwitchToRectTransform2(from, to);
}

// The z of the screen point carries the depth from camUI into cam's conversion. Both cameras must
// be non-null.
Vector3 ConvertUIToPosition(Vector3 pos, const engine::Camera* cam, const engine::Camera* camUI) {
  return cam->ScreenToWorldPoint(camUI->WorldToScreenPoint(pos));
}

std::vector<engine::SceneObject*> GetAllObectsByTag(const std::string& tagName) {
  return engine::SceneObject::FindGameObjectsWithTag(tagName);
}

engine::SceneObject* CoppySceneObject(engine::SceneObject* taget) {
  // The local position is copied below; rotation, scale and components of taget are not.
  engine::SceneObject* avatar = engine::SceneObject::Create("avatar", taget->parent());
  avatar->transform()->localPosition(taget->transform()->localPosition());
  return avatar;
}

namespace {
// Returns true when the skin was set, so that a caller redraws only then. The order matters: the
// setup pose picks up the new skin's parts but wipes the animated state, so the animation is
// applied again on top, and world transforms come last because they depend on the resulting pose.
bool ShowSkin(skeleton::SkeletonPlayer& player, const std::string& skin) {
  if (!player.IsValid()) return false;
  skeleton::Skeleton& body = *player.Skeleton();
  if (!body.SetSkin(skin)) return false;
  body.SetSlotsToSetupPose();
  player.AnimationState()->Apply(body);
  body.UpdateWorldTransform();
  return true;
}
}  // namespace

void UpdateSkin(skeleton::SkeletonGraphic* ske, const std::string& skin) {
  // A canvas graphic keeps its old mesh until it is marked dirty.
  if (ShowSkin(*ske, skin)) ske->SetVerticesDirty();
}

void UpdateSkin(skeleton::SkeletonAnimation* ske, const std::string& skin) { ShowSkin(*ske, skin); }

std::function<std::string()>& CurrentSkinName() {
  // Created on the first call, so it can be installed from any start-up code; assigning through
  // the returned reference replaces the source for all callers.
  static std::function<std::string()> source;
  return source;
}

void UpdateSkinCurrent(skeleton::SkeletonGraphic* ske) {
  if (!CurrentSkinName()) {
    engine::Log::Warning("UpdateSkinCurrent: no source of the worn skin's name is installed");
    return;
  }
  // The name is asked for on each call, so a change of skin needs no new installation.
  UpdateSkin(ske, CurrentSkinName()());
}

}  // namespace Util
