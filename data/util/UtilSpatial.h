// General helpers in space: rectangles (clamp, grow, strict containment, corners), setting single
// components of a transform, moving a UI rectangle's pivot in place, conversions between world,
// screen, viewport and canvas positions, objects by tag, a placeholder beside an object, and showing a
// skeleton's skin at once.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class Camera;
class RectTransform;
class SceneObject;
class Transform;
}  // namespace engine
namespace skeleton {
class SkeletonAnimation;
class SkeletonGraphic;
}  // namespace skeleton

namespace Util {

// position clamped into rect grown by extendDistance on every side (z kept by Clamp3).
engine::Vector2 Clamp2(const engine::Rect& rect, engine::Vector2 position, float extendDistance);
engine::Vector3 Clamp3(const engine::Rect& rect, engine::Vector3 position, float extendDistance);
engine::Rect Extend(const engine::Rect& rect, float extendDistance);
// Strictly inside rect shrunk by extendDistance: the border itself is outside.
bool Contains(const engine::Rect& rect, engine::Vector2 position, float extendDistance);
// (x-min, y-min), (x-max, y-min), (x-max, y-max), (x-min, y-max).
std::vector<engine::Vector2> GetCornerPoints(const engine::Rect& rect);

// Each setter replaces the given components and returns its transform, so calls chain.
engine::Transform* SetPosition(engine::Transform* transform, std::optional<float> x = {}, std::optional<float> y = {},
                               std::optional<float> z = {});
engine::Transform* SetLocalPosition(engine::Transform* transform, std::optional<float> x = {},
                                    std::optional<float> y = {}, std::optional<float> z = {});
engine::Transform* SetLocalScale(engine::Transform* transform, std::optional<float> x = {}, std::optional<float> y = {},
                                 std::optional<float> z = {});
// World scale through the local scale; a parent scale with a zero component divides by zero.
engine::Transform* SetLossyScale(engine::Transform* transform, std::optional<float> x = {}, std::optional<float> y = {},
                                 std::optional<float> z = {});
engine::Transform* SetEulerAngles(engine::Transform* transform, std::optional<float> x = {},
                                  std::optional<float> y = {}, std::optional<float> z = {});
engine::Transform* SetLocalEulerAngles(engine::Transform* transform, std::optional<float> x = {},
                                       std::optional<float> y = {}, std::optional<float> z = {});

// Moves the pivot and shifts the position so the rectangle stays where it is; null does nothing.
void SetPivot(engine::RectTransform* rectTransform, engine::Vector2 pivot);
// Canvas position (origin at the canvas centre) of a world point as the main camera sees it; (0, 0)
// without a main camera.
engine::Vector2 ToCanvasPosition(engine::Vector3 position, const engine::RectTransform* canvasRectTransform);
// World x and y of a canvas position (origin at the canvas centre); (0, 0) without a main camera.
engine::Vector2 ToWorldPosition(engine::Vector3 position, const engine::RectTransform* canvasRectTransform);
// Screen point of the target's pivot for a canvas drawn without a camera.
engine::Vector2 ConvertRectTransform(const engine::RectTransform* target);
// The anchored position for `to` that puts its pivot on from's pivot; the 2 form leaves out to's
// current anchored position.
engine::Vector2 SwitchToRectTransform(const engine::RectTransform* from, const engine::RectTransform* to);
engine::Vector2 SwitchToRectTransform2(const engine::RectTransform* from, const engine::RectTransform* to);
// The world point cam sees where camUI shows pos on the screen, at the same depth.
engine::Vector3 ConvertUIToPosition(engine::Vector3 pos, const engine::Camera* cam, const engine::Camera* camUI);

// The active scene objects with that tag.
std::vector<engine::SceneObject*> GetAllObectsByTag(const std::string& tagName);
// A new empty object "avatar" beside taget (same parent) at taget's local position.
engine::SceneObject* CoppySceneObject(engine::SceneObject* taget);

// Shows the named skin now: slots back to the setup pose and the animation applied, so the new parts
// draw in this frame. An unknown name is reported by the skeleton and changes nothing.
void UpdateSkin(skeleton::SkeletonGraphic* ske, const std::string& skin);
void UpdateSkin(skeleton::SkeletonAnimation* ske, const std::string& skin);
// The same with the skin the player wears, as named by CurrentSkinName.
void UpdateSkinCurrent(skeleton::SkeletonGraphic* ske);
// Where UpdateSkinCurrent reads the worn skin's name; the skin catalogue installs it. While unset,
// UpdateSkinCurrent warns and leaves the skeleton as it is.
std::function<std::string()>& CurrentSkinName();

}  // namespace Util
