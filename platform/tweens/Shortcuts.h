// Ready-made tweens on engine objects: move, scale, rotate, jump, shake, punch and path tweens on
// transforms and rect transforms, and templates for colour, fade, fill, camera size and body moves on
// any component type with the right members.
#pragma once

#include <cmath>
#include <concepts>
#include <memory>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/object/RectTransform.h"
#include "platform/engine/object/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tweens/BezierPath.h"
#include "platform/tweens/Tween.h"

namespace tweens {

// How a rotation tween reaches its end: Fast takes the shortest way on each axis (never more than
// 180 degrees); FastBeyond360 turns the full difference of the Euler angles (720 is two turns);
// WorldAxisAdd and LocalAxisAdd turn by the given Euler angles about world or local axes.
enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

// How path waypoints are joined: straight lines, a smooth curve through them, or cubic Bezier
// segments given as three points each (see DOPath).
enum class PathType { Linear, CatmullRom, CubicBezier };

// Every form below ties the tween to the object it moves (SetTarget), returns an empty handle with a
// warning for a null object, and stops silently when that object is destroyed. snapping rounds the
// written values to whole numbers.

// Positions.
Tweener DOMove(engine::Transform* t, const engine::Vector3& endValue, float duration, bool snapping = false);
Tweener DOMoveX(engine::Transform* t, float endValue, float duration, bool snapping = false);
Tweener DOMoveY(engine::Transform* t, float endValue, float duration, bool snapping = false);
Tweener DOMoveZ(engine::Transform* t, float endValue, float duration, bool snapping = false);
Tweener DOLocalMove(engine::Transform* t, const engine::Vector3& endValue, float duration, bool snapping = false);
Tweener DOLocalMoveX(engine::Transform* t, float endValue, float duration, bool snapping = false);
Tweener DOLocalMoveY(engine::Transform* t, float endValue, float duration, bool snapping = false);
Tweener DOLocalMoveZ(engine::Transform* t, float endValue, float duration, bool snapping = false);
Tweener DOAnchorPos(engine::RectTransform* t, const engine::Vector2& endValue, float duration, bool snapping = false);
Tweener DOAnchorPosX(engine::RectTransform* t, float endValue, float duration, bool snapping = false);
Tweener DOAnchorPosY(engine::RectTransform* t, float endValue, float duration, bool snapping = false);
Tweener DOSizeDelta(engine::RectTransform* t, const engine::Vector2& endValue, float duration, bool snapping = false);

// Scale.
Tweener DOScale(engine::Transform* t, const engine::Vector3& endValue, float duration);
Tweener DOScale(engine::Transform* t, float endValue, float duration);
Tweener DOScaleX(engine::Transform* t, float endValue, float duration);
Tweener DOScaleY(engine::Transform* t, float endValue, float duration);
Tweener DOScaleZ(engine::Transform* t, float endValue, float duration);

// Rotation, as Euler angles in degrees.
Tweener DORotate(engine::Transform* t, const engine::Vector3& endValue, float duration, RotateMode mode = RotateMode::Fast);
Tweener DOLocalRotate(engine::Transform* t, const engine::Vector3& endValue, float duration,
                      RotateMode mode = RotateMode::Fast);
Tweener DORotateQuaternion(engine::Transform* t, const engine::Quaternion& endValue, float duration);
Tweener DOLocalRotateQuaternion(engine::Transform* t, const engine::Quaternion& endValue, float duration);

// Jumps: moves to endValue while hopping numJumps times jumpPower high (on the y axis).
Tweener DOJump(engine::Transform* t, const engine::Vector3& endValue, float jumpPower, int numJumps, float duration,
               bool snapping = false);
Tweener DOLocalJump(engine::Transform* t, const engine::Vector3& endValue, float jumpPower, int numJumps,
                    float duration, bool snapping = false);
Tweener DOJumpAnchorPos(engine::RectTransform* t, const engine::Vector2& endValue, float jumpPower, int numJumps,
                        float duration, bool snapping = false);

// Shakes about the starting value, ending back on it: vibrato swings per second, each at up to the
// strength (per axis), its size varied by randomness (0..180), fading out when asked. The swings are
// drawn from engine::Random when the tween is made, so a seeded run shakes the same way. A float
// strength shakes every axis (position shakes: x and y).
Tweener DOShakePosition(engine::Transform* t, float duration, float strength = 1.0f, int vibrato = 10,
                        float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
Tweener DOShakePosition(engine::Transform* t, float duration, const engine::Vector3& strength, int vibrato = 10,
                        float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
Tweener DOShakeRotation(engine::Transform* t, float duration, float strength = 90.0f, int vibrato = 10,
                        float randomness = 90.0f, bool fadeOut = true);
Tweener DOShakeRotation(engine::Transform* t, float duration, const engine::Vector3& strength, int vibrato = 10,
                        float randomness = 90.0f, bool fadeOut = true);
Tweener DOShakeScale(engine::Transform* t, float duration, float strength = 1.0f, int vibrato = 10,
                     float randomness = 90.0f, bool fadeOut = true);
Tweener DOShakeScale(engine::Transform* t, float duration, const engine::Vector3& strength, int vibrato = 10,
                     float randomness = 90.0f, bool fadeOut = true);
Tweener DOShakeAnchorPos(engine::RectTransform* t, float duration, float strength = 100.0f, int vibrato = 10,
                         float randomness = 90.0f, bool snapping = false, bool fadeOut = true);

// Punches: a push by `punch` that swings back and forth (vibrato per second, shrinking) and settles
// on the starting value; elasticity (0..1) is how far each swing goes back past the start.
Tweener DOPunchPosition(engine::Transform* t, const engine::Vector3& punch, float duration, int vibrato = 10,
                        float elasticity = 1.0f, bool snapping = false);
Tweener DOPunchScale(engine::Transform* t, const engine::Vector3& punch, float duration, int vibrato = 10,
                     float elasticity = 1.0f);
Tweener DOPunchRotation(engine::Transform* t, const engine::Vector3& punch, float duration, int vibrato = 10,
                        float elasticity = 1.0f);
Tweener DOPunchAnchorPos(engine::RectTransform* t, const engine::Vector2& punch, float duration, int vibrato = 10,
                         float elasticity = 1.0f, bool snapping = false);

// Paths. The BezierPath forms follow the path as given (world or local space), at even speed before
// the ease; with orientToPath the rotation follows the direction of travel (see
// BezierPath::GetRotationAtDistance). The waypoint forms start from the object's position when the
// tween starts: Linear and CatmullRom pass through every waypoint; CubicBezier takes three points
// per segment: the segment's end point, the control point leaving the previous point and the
// control point arriving at the end point. A count that is not a multiple of 3 is refused.
Tweener DOPath(engine::Transform* t, const BezierPath& path, float duration, bool orientToPath = false);
Tweener DOLocalPath(engine::Transform* t, const BezierPath& path, float duration, bool orientToPath = false);
Tweener DOPath(engine::Transform* t, std::vector<engine::Vector3> waypoints, float duration,
               PathType type = PathType::Linear, bool orientToPath = false);
Tweener DOLocalPath(engine::Transform* t, std::vector<engine::Vector3> waypoints, float duration,
                    PathType type = PathType::Linear, bool orientToPath = false);

// Kills or completes the tweens of an object (a transform, its object or any of its components).
int DOKill(const engine::Object* target, bool complete = false);
int DOComplete(const engine::Object* target);

namespace detail {

// A value tween through getter and setter functions of a live object, tied to it.
template <class V, class Obj, class Get, class Put>
Tweener Bind(Obj* obj, Get get, Put put, const V& endValue, float duration, const char* what) {
  if (!obj) {
    engine::Log::Warning(std::string("tweens: ") + what + " on a null object");
    return {};
  }
  engine::Ref<Obj> ref(obj);
  return To([ref, get]() -> V {
              Obj* o = ref.get();
              return o ? static_cast<V>(get(*o)) : V{};
            },
            [ref, put](const V& v) {
              if (Obj* o = ref.get()) put(*o, v);
            },
            endValue, duration)
      .SetTarget(obj);
}

// Members read and written as a field or as a getter/setter pair, whichever the type has.
template <class T>
concept ColorField = requires(T& t) { { t.color } -> std::convertible_to<engine::Color>; };
template <class T>
concept ColorProperty = requires(T& t, engine::Color c) {
  { t.color() } -> std::convertible_to<engine::Color>;
  t.color(c);
};
template <class T>
concept AlphaField = requires(T& t) { { t.alpha } -> std::convertible_to<float>; };
template <class T>
concept AlphaProperty = requires(T& t, float a) {
  { t.alpha() } -> std::convertible_to<float>;
  t.alpha(a);
};
template <class T>
concept FillField = requires(T& t) { { t.fillAmount } -> std::convertible_to<float>; };
template <class T>
concept FillProperty = requires(T& t, float a) {
  { t.fillAmount() } -> std::convertible_to<float>;
  t.fillAmount(a);
};
template <class T>
concept OrthoField = requires(T& t) { { t.orthographicSize } -> std::convertible_to<float>; };
template <class T>
concept OrthoProperty = requires(T& t, float a) {
  { t.orthographicSize() } -> std::convertible_to<float>;
  t.orthographicSize(a);
};
template <class T>
concept HasColor = ColorField<T> || ColorProperty<T>;
template <class T>
concept HasAlpha = AlphaField<T> || AlphaProperty<T>;
template <class T>
concept HasFill = FillField<T> || FillProperty<T>;
template <class T>
concept HasOrthoSize = OrthoField<T> || OrthoProperty<T>;
template <class T>
concept MovableBody = requires(T& b, engine::Vector2 v) {
  { b.position() } -> std::convertible_to<engine::Vector2>;
  b.MovePosition(v);
};
template <class T>
concept RotatableBody = requires(T& b, float a) {
  { b.rotation() } -> std::convertible_to<float>;
  b.MoveRotation(a);
};

template <class T>
engine::Color GetColor(T& t) {
  if constexpr (ColorProperty<T>) return t.color();
  else return t.color;
}
template <class T>
void PutColor(T& t, const engine::Color& c) {
  if constexpr (ColorProperty<T>) t.color(c);
  else t.color = c;
}
template <class T>
float GetAlpha(T& t) {
  if constexpr (AlphaProperty<T>) return t.alpha();
  else return t.alpha;
}
template <class T>
void PutAlpha(T& t, float a) {
  if constexpr (AlphaProperty<T>) t.alpha(a);
  else t.alpha = a;
}
template <class T>
float GetFill(T& t) {
  if constexpr (FillProperty<T>) return t.fillAmount();
  else return t.fillAmount;
}
template <class T>
void PutFill(T& t, float a) {
  if constexpr (FillProperty<T>) t.fillAmount(a);
  else t.fillAmount = a;
}
template <class T>
float GetOrtho(T& t) {
  if constexpr (OrthoProperty<T>) return t.orthographicSize();
  else return t.orthographicSize;
}
template <class T>
void PutOrtho(T& t, float a) {
  if constexpr (OrthoProperty<T>) t.orthographicSize(a);
  else t.orthographicSize = a;
}

}  // namespace detail

// Colour of anything with a `color` (a field or color()/color(c)): sprite renderers, images, labels.
template <class T>
  requires std::derived_from<T, engine::Object> && detail::HasColor<T>
Tweener DOColor(T* target, const engine::Color& endValue, float duration) {
  return detail::Bind<engine::Color>(
      target, [](T& t) { return detail::GetColor(t); }, [](T& t, const engine::Color& c) { detail::PutColor(t, c); },
      endValue, duration, "DOColor");
}

// Alpha: of `alpha` when the type has one (canvas groups), otherwise of its colour's alpha.
template <class T>
  requires std::derived_from<T, engine::Object> && (detail::HasAlpha<T> || detail::HasColor<T>)
Tweener DOFade(T* target, float endValue, float duration) {
  if constexpr (detail::HasAlpha<T>) {
    return detail::Bind<float>(
        target, [](T& t) { return detail::GetAlpha(t); }, [](T& t, float a) { detail::PutAlpha(t, a); }, endValue,
        duration, "DOFade");
  } else {
    return detail::Bind<float>(
        target, [](T& t) { return detail::GetColor(t).a; },
        [](T& t, float a) {
          engine::Color c = detail::GetColor(t);
          c.a = a;
          detail::PutColor(t, c);
        },
        endValue, duration, "DOFade");
  }
}

// `fillAmount` (filled images), kept within 0..1.
template <class T>
  requires std::derived_from<T, engine::Object> && detail::HasFill<T>
Tweener DOFillAmount(T* target, float endValue, float duration) {
  endValue = endValue < 0.0f ? 0.0f : (endValue > 1.0f ? 1.0f : endValue);
  return detail::Bind<float>(
      target, [](T& t) { return detail::GetFill(t); }, [](T& t, float a) { detail::PutFill(t, a); }, endValue,
      duration, "DOFillAmount");
}

// A camera's `orthographicSize`.
template <class T>
  requires std::derived_from<T, engine::Object> && detail::HasOrthoSize<T>
Tweener DOOrthoSize(T* target, float endValue, float duration) {
  return detail::Bind<float>(
      target, [](T& t) { return detail::GetOrtho(t); }, [](T& t, float a) { detail::PutOrtho(t, a); }, endValue,
      duration, "DOOrthoSize");
}

// A physics body (position() and MovePosition): moved by MovePosition, so it sweeps through what lies
// between and reaches each value at the next physics step.
template <class B>
  requires std::derived_from<B, engine::Object> && detail::MovableBody<B>
Tweener DOMove(B* body, const engine::Vector2& endValue, float duration, bool snapping = false) {
  return detail::Bind<engine::Vector2>(
      body, [](B& b) { return static_cast<engine::Vector2>(b.position()); },
      [snapping](B& b, const engine::Vector2& v) {
        b.MovePosition(snapping ? engine::Vector2(std::round(v.x), std::round(v.y)) : v);
      },
      endValue, duration, "DOMove");
}

// A physics body's angle in degrees (rotation() and MoveRotation).
template <class B>
  requires std::derived_from<B, engine::Object> && detail::RotatableBody<B>
Tweener DORotate(B* body, float endValue, float duration) {
  return detail::Bind<float>(
      body, [](B& b) { return static_cast<float>(b.rotation()); }, [](B& b, float a) { b.MoveRotation(a); }, endValue,
      duration, "DORotate");
}

}  // namespace tweens
