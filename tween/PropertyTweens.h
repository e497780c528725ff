// Property writers that join value streams (tween plays above all) to UI and scene-object properties:
// opacity, colour, fill, position, rotation and scale; and the value extensions that start a play
// from a plain value. A writer ties the plays it subscribes to its target's life.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/object/Object.h"
#include "platform/engine/object/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/object/Transform.h"
#include "platform/rx/Observable.h"
#include "tween/Tweener.h"

namespace Skyloom::UniTween {

namespace detail {

// The target pointer is looked up when the error arrives, not when the subscription is made. It is
// null if the target has gone by then, so a callback must test it before use.
template <class Target>
using WriterError = std::function<void(std::exception_ptr, Target*)>;
// Completion counterpart of WriterError, with the same rule: the pointer may be null.
template <class Target>
using WriterCompleted = std::function<void(Target*)>;

// Writes every value of source to target. The subscription is made under the target's OwnerScope,
// so the plays behind it end when the target is destroyed; a value that still arrives for a
// destroyed target is not written and ends the subscription quietly.
template <class Target, class V>
rx::DisposablePtr SubscribeWriter(const rx::Observable<V>& source, Target* target, void (*write)(Target&, const V&),
                                  WriterError<Target> onError, WriterCompleted<Target> onCompleted) {
  // The callbacks below can run long after this function returns, so they hold a Ref, which reads
  // as null once the target is gone. A captured raw pointer would dangle instead.
  engine::Ref<Target> ref(target);
  // Made before the subscription exists, because a source may deliver values inside Subscribe
  // itself, and the observer needs something it can dispose even then.
  auto handle = std::make_shared<rx::SingleAssignmentDisposable>();
  std::function<void(std::exception_ptr)> error;
  // Wrapped only when the caller gave a callback. A lambda around an empty std::function would
  // count as set and throw std::bad_function_call when the error arrives.
  if (onError) error = [ref, onError](std::exception_ptr e) { onError(std::move(e), ref.get()); };
  std::function<void()> completed;
  // Looks the target up at completion time and passes it on even when null, so the caller still
  // learns that the stream has ended.
  if (onCompleted) completed = [ref, onCompleted]() { onCompleted(ref.get()); };
  // The handle will own the subscription, which may in turn hold the observer. A shared pointer
  // captured in the observer could close that ring and keep all of them alive, so it captures a
  // weak one.
  std::weak_ptr<rx::SingleAssignmentDisposable> weak = handle;
  auto observer = rx::CreateObserver<V>(
      [ref, write, weak](const V& v) {
        // Looked up again for each value, and the raw pointer is used only within this call.
        if (Target* t = ref.get()) {
          write(*t, v);
        } else if (auto h = weak.lock()) {
          // With the target gone, disposing the handle stops further values, and neither callback
          // is called from here. If the handle itself no longer exists, the value is simply
          // dropped.
          h->Dispose();
        }
      },
      std::move(error), std::move(completed));
  // Has to be a named local declared before Subscribe: plays started during that call find their
  // owner through it. An unnamed temporary would end at its own semicolon, before the subscription
  // is made.
  Tweener::OwnerScope scope(target);
  // Subscribe runs to its end first, and only then does the handle receive the result. If a value
  // delivered meanwhile has already disposed the handle, a single-assignment disposable disposes
  // what it is given at once, so that early stop is not lost.
  handle->Disposable(source.Subscribe(observer));
  return handle;
}

// source with each value written to target on its way through (skipped once target is destroyed);
// plays behind it are tied to the target.
template <class Target, class V>
rx::Observable<V> DoToWriter(const rx::Observable<V>& source, Target* target, void (*write)(Target&, const V&),
                             std::function<void(std::exception_ptr)> onError, std::function<void()> onCompleted) {
  // Held for the same reason as in SubscribeWriter: the write happens later, when the target may
  // be gone.
  engine::Ref<Target> ref(target);
  // Do acts only when the result is subscribed to, so calling this function alone writes nothing.
  // With two subscribers the write runs for both. The callbacks go to Do unchanged and, unlike
  // those of SubscribeWriter, receive no target.
  auto passing = source.Do(
      [ref, write](const V& v) {
        // A missing target skips only the write. The value still travels on to the subscriber, and
        // nothing is disposed here.
        if (Target* t = ref.get()) write(*t, v);
      },
      std::move(onError), std::move(onCompleted));
  // The subscription is made later by the caller, and an OwnerScope opened here would be closed by
  // then. TiedTo therefore attaches the target to the returned stream instead.
  return Tweener::TiedTo(passing, target);
}

// The writes themselves.
void WriteCanvasGroupAlpha(engine::CanvasGroup& t, const float& v);
// The signature is set by the write parameter of SubscribeWriter and DoToWriter, a plain function
// pointer. Both look the target up before calling, so a write receives a reference and makes no
// null test of its own.
void WriteImageColor(engine::Image& t, const engine::Color& v);
void WriteImageAlpha(engine::Image& t, const float& v);
// The value is passed on as it comes, so a tween that overshoots to 1.1 hands 1.1 to the image.
void WriteImageFill(engine::Image& t, const float& v);
void WriteSpriteColor(engine::SpriteRenderer& t, const engine::Color& v);
void WriteSpriteAlpha(engine::SpriteRenderer& t, const float& v);

// Transform properties as Vector3: whole, from a list (its first three elements), or one axis.
template <engine::Vector3 (engine::Transform::*Get)() const, void (engine::Transform::*Set)(const engine::Vector3&)>
struct TransformProperty {
  // Get and Set are overloads sharing one Transform name, such as localPosition; the signatures in
  // the template parameters select the getter and the setter. A whole write replaces all three
  // axes and so needs no read first.
  static void Whole(engine::Transform& t, const engine::Vector3& v) { (t.*Set)(v); }
  // The at() calls throw std::out_of_range for a list shorter than three, before the setter is
  // reached, so the transform keeps its old value. A list of 1, 2, 3, 4 writes (1, 2, 3).
  static void List(engine::Transform& t, const std::vector<float>& v) {
    (t.*Set)(engine::Vector3(v.at(0), v.at(1), v.at(2)));
  }
  // Axis 0 is x, 1 is y and 2 is z. With the property at (1, 2, 3), One<1> given 9 writes (1, 9,
  // 3).
  template <int Axis>
  static void One(engine::Transform& t, const float& v) {
    // Read afresh at each write, so separate streams on X and Y of one transform combine instead
    // of undoing each other. The getter returns a copy, and changing it has no effect until it is
    // passed to the setter.
    engine::Vector3 current = (t.*Get)();
    current[Axis] = v;
    (t.*Set)(current);
  }
};

using LocalPositionProperty = TransformProperty<&engine::Transform::localPosition, &engine::Transform::localPosition>;
using PositionProperty = TransformProperty<&engine::Transform::position, &engine::Transform::position>;
using LocalRotationProperty =
    TransformProperty<&engine::Transform::localEulerAngles, &engine::Transform::localEulerAngles>;
using RotationProperty = TransformProperty<&engine::Transform::eulerAngles, &engine::Transform::eulerAngles>;
using LocalScaleProperty = TransformProperty<&engine::Transform::localScale, &engine::Transform::localScale>;

// Lets the scene-object overloads accept a null object: it reaches the writers as a null transform
// instead of being dereferenced here.
inline engine::Transform* TransformOf(engine::SceneObject* obj) { return obj ? obj->transform() : nullptr; }

}  // namespace detail

// The four subscribe and four pass-through overloads of one property.
#define NW_UNITWEEN_WRITERS(Name, Target, V, Write)                                                              \
  static rx::DisposablePtr SubscribeTo##Name(const rx::Observable<V>& source, Target* target) {                  \
    return detail::SubscribeWriter<Target, V>(source, target, Write, {}, {});                                     \
  }                                                                                                              \
  static rx::DisposablePtr SubscribeTo##Name(const rx::Observable<V>& source, Target* target,                    \
                                             detail::WriterError<Target> onError) {                              \
    return detail::SubscribeWriter<Target, V>(source, target, Write, std::move(onError), {});                     \
  }                                                                                                              \
  static rx::DisposablePtr SubscribeTo##Name(const rx::Observable<V>& source, Target* target,                    \
                                             detail::WriterCompleted<Target> onCompleted) {                      \
    return detail::SubscribeWriter<Target, V>(source, target, Write, {}, std::move(onCompleted));                 \
  }                                                                                                              \
  static rx::DisposablePtr SubscribeTo##Name(const rx::Observable<V>& source, Target* target,                    \
                                             detail::WriterError<Target> onError,                                \
                                             detail::WriterCompleted<Target> onCompleted) {                      \
    return detail::SubscribeWriter<Target, V>(source, target, Write, std::move(onError), std::move(onCompleted)); \
  }                                                                                                              \
  static rx::Observable<V> DoTo##Name(const rx::Observable<V>& source, Target* target) {                         \
    return detail::DoToWriter<Target, V>(source, target, Write, {}, {});                                          \
  }                                                                                                              \
  static rx::Observable<V> DoTo##Name(const rx::Observable<V>& source, Target* target,                           \
                                      std::function<void(std::exception_ptr)> onError) {                         \
    return detail::DoToWriter<Target, V>(source, target, Write, std::move(onError), {});                          \
  }                                                                                                              \
  static rx::Observable<V> DoTo##Name(const rx::Observable<V>& source, Target* target,                           \
                                      std::function<void()> onCompleted) {                                       \
    return detail::DoToWriter<Target, V>(source, target, Write, {}, std::move(onCompleted));                      \
  }                                                                                                              \
  static rx::Observable<V> DoTo##Name(const rx::Observable<V>& source, Target* target,                           \
                                      std::function<void(std::exception_ptr)> onError,                           \
                                      std::function<void()> onCompleted) {                                       \
    return detail::DoToWriter<Target, V>(source, target, Write, std::move(onError), std::move(onCompleted));      \
  }

// A scene object's transform takes the writes.
#define NW_UNITWEEN_OBJECT_WRITERS(Name, V, Family)                                                            \
  static rx::DisposablePtr SubscribeTo##Name(const rx::Observable<V>& source, engine::SceneObject* target) {   \
    return Family::SubscribeTo##Name(source, detail::TransformOf(target));                                     \
  }                                                                                                            \
  static rx::DisposablePtr SubscribeTo##Name(const rx::Observable<V>& source, engine::SceneObject* target,     \
                                             detail::WriterError<engine::Transform> onError) {                 \
    return Family::SubscribeTo##Name(source, detail::TransformOf(target), std::move(onError));                 \
  }                                                                                                            \
  static rx::DisposablePtr SubscribeTo##Name(const rx::Observable<V>& source, engine::SceneObject* target,     \
                                             detail::WriterCompleted<engine::Transform> onCompleted) {         \
    return Family::SubscribeTo##Name(source, detail::TransformOf(target), std::move(onCompleted));             \
  }                                                                                                            \
  static rx::DisposablePtr SubscribeTo##Name(const rx::Observable<V>& source, engine::SceneObject* target,     \
                                             detail::WriterError<engine::Transform> onError,                   \
                                             detail::WriterCompleted<engine::Transform> onCompleted) {         \
    return Family::SubscribeTo##Name(source, detail::TransformOf(target), std::move(onError),                  \
                                     std::move(onCompleted));                                                  \
  }                                                                                                            \
  static rx::Observable<V> DoTo##Name(const rx::Observable<V>& source, engine::SceneObject* target) {          \
    return Family::DoTo##Name(source, detail::TransformOf(target));                                            \
  }                                                                                                            \
  static rx::Observable<V> DoTo##Name(const rx::Observable<V>& source, engine::SceneObject* target,            \
                                      std::function<void(std::exception_ptr)> onError) {                       \
    return Family::DoTo##Name(source, detail::TransformOf(target), std::move(onError));                        \
  }                                                                                                            \
  static rx::Observable<V> DoTo##Name(const rx::Observable<V>& source, engine::SceneObject* target,            \
                                      std::function<void()> onCompleted) {                                     \
    return Family::DoTo##Name(source, detail::TransformOf(target), std::move(onCompleted));                    \
  }                                                                                                            \
  static rx::Observable<V> DoTo##Name(const rx::Observable<V>& source, engine::SceneObject* target,            \
                                      std::function<void(std::exception_ptr)> onError,                         \
                                      std::function<void()> onCompleted) {                                     \
    return Family::DoTo##Name(source, detail::TransformOf(target), std::move(onError), std::move(onCompleted)); \
  }

// Whole property (Vector3 or a list of floats) and its three axes.
#define NW_UNITWEEN_TRANSFORM_FAMILY(Name, Property)                                        \
  NW_UNITWEEN_WRITERS(Name, engine::Transform, engine::Vector3, &Property::Whole)           \
  NW_UNITWEEN_WRITERS(Name, engine::Transform, std::vector<float>, &Property::List)         \
  NW_UNITWEEN_WRITERS(Name##X, engine::Transform, float, &Property::template One<0>)        \
  NW_UNITWEEN_WRITERS(Name##Y, engine::Transform, float, &Property::template One<1>)        \
  NW_UNITWEEN_WRITERS(Name##Z, engine::Transform, float, &Property::template One<2>)

// Family is the Transform class that does the work. It must come earlier in the header and use the
// same Name, because the forwarding calls are built as Family::SubscribeTo and Family::DoTo plus
// that name. One use produces 40 functions: eight overloads for each of five value forms.
#define NW_UNITWEEN_OBJECT_FAMILY(Name, Family)                  \
  NW_UNITWEEN_OBJECT_WRITERS(Name, engine::Vector3, Family)      \
  NW_UNITWEEN_OBJECT_WRITERS(Name, std::vector<float>, Family)   \
  NW_UNITWEEN_OBJECT_WRITERS(Name##X, float, Family)             \
  NW_UNITWEEN_OBJECT_WRITERS(Name##Y, float, Family)             \
  NW_UNITWEEN_OBJECT_WRITERS(Name##Z, float, Family)

// The group's opacity.
class CanvasGroupFadeExtensions {
 public:
  // Generates SubscribeToFade and DoToFade. A single lambda picks its overload by its parameters:
  // an exception pointer and a target for errors, the target alone for completion.
  NW_UNITWEEN_WRITERS(Fade, engine::CanvasGroup, float, &detail::WriteCanvasGroupAlpha)
};

// Writes all four channels, alpha included. When a Color stream and a Fade stream run on the same
// image, the alpha is whatever the later write left.
class ImageColorExtensions {
 public:
  NW_UNITWEEN_WRITERS(Color, engine::Image, engine::Color, &detail::WriteImageColor)
};

// The image's alpha; r, g and b stay as they are.
class ImageFadeExtensions {
 public:
  // The colour is read again for every value, so a colour change made elsewhere during the fade
  // keeps its r, g and b.
  NW_UNITWEEN_WRITERS(Fade, engine::Image, float, &detail::WriteImageAlpha)
};

// Takes a float stream straight to the fill amount; keeping the values in range is up to the tween
// that produces them.
class ImageFillAmountExtensions {
 public:
  NW_UNITWEEN_WRITERS(FillAmount, engine::Image, float, &detail::WriteImageFill)
};

// World sprites: colour, and alpha keeping r, g and b.
class SpriteRendererColorExtensions {
 public:
  // As with images, this replaces the alpha too, so a colour stream overrides a fade already
  // applied to the sprite.
  NW_UNITWEEN_WRITERS(Color, engine::SpriteRenderer, engine::Color, &detail::WriteSpriteColor)
};

// Can run beside other code that changes the sprite's r, g or b, since only the alpha comes from
// the stream.
class SpriteRendererFadeExtensions {
 public:
  NW_UNITWEEN_WRITERS(Fade, engine::SpriteRenderer, float, &detail::WriteSpriteAlpha)
};

// Position relative to the parent. The Vector3 and list forms share one name and are told apart by
// the stream's value type; the axis forms add X, Y or Z to the name and take floats.
class TransformLocalPositionExtensions {
 public:
  NW_UNITWEEN_TRANSFORM_FAMILY(LocalPosition, detail::LocalPositionProperty)
};

// Position in world space. An axis write reads the world position and sets it again, so the two
// other world coordinates stay as they were at that moment.
class TransformPositionExtensions {
 public:
  NW_UNITWEEN_TRANSFORM_FAMILY(Position, detail::PositionProperty)
};

// Local rotation as Euler angles in degrees.
class TransformLocalRotationExtensions {
 public:
  // Angles are written as plain numbers, with no search for the shorter turn: a stream that counts
  // from 350 down to 10 passes through 180.
  NW_UNITWEEN_TRANSFORM_FAMILY(LocalRotation, detail::LocalRotationProperty)
};

// World rotation as Euler angles in degrees.
class TransformRotationExtensions {
 public:
  // An orientation can be expressed by more than one set of Euler angles. The axis forms keep the
  // two other angles as the getter reports them at that moment.
  NW_UNITWEEN_TRANSFORM_FAMILY(Rotation, detail::RotationProperty)
};

// Scale has only this local form. A float stream drives a single axis, so scaling evenly takes a
// Vector3 or list stream with three equal values.
class TransformLocalScaleExtensions {
 public:
  NW_UNITWEEN_TRANSFORM_FAMILY(LocalScale, detail::LocalScaleProperty)
};

// The transform is looked up once, when the function is called, and is the real target from then
// on: the writes and the tie to a lifetime belong to it, and callbacks receive a Transform
// pointer, not the scene object.
class SceneObjectLocalPositionExtensions {
 public:
  NW_UNITWEEN_OBJECT_FAMILY(LocalPosition, TransformLocalPositionExtensions)
};

// World-space counterpart for scene objects, with the same forwarding and callback types.
class SceneObjectPositionExtensions {
 public:
  NW_UNITWEEN_OBJECT_FAMILY(Position, TransformPositionExtensions)
};

// Angles are in degrees, as in the Transform family that receives the calls.
class SceneObjectLocalRotationExtensions {
 public:
  NW_UNITWEEN_OBJECT_FAMILY(LocalRotation, TransformLocalRotationExtensions)
};

// Forwards to the world rotation writers, so the axis forms read and set world angles here too.
class SceneObjectRotationExtensions {
 public:
  NW_UNITWEEN_OBJECT_FAMILY(Rotation, TransformRotationExtensions)
};

// Forwards to the local scale writers; a list stream needs at least three elements here as well.
class SceneObjectLocalScaleExtensions {
 public:
  NW_UNITWEEN_OBJECT_FAMILY(LocalScale, TransformLocalScaleExtensions)
};

#undef NW_UNITWEEN_OBJECT_FAMILY
#undef NW_UNITWEEN_TRANSFORM_FAMILY
#undef NW_UNITWEEN_OBJECT_WRITERS
#undef NW_UNITWEEN_WRITERS

// Plays started from a plain value, and sums of value lists.
template <TweenValue V>
class VectorExtensions {
 public:
  // The default argument is evaluated at each call, so a play takes the scheduler that is the
  // default when the play is created.
  static rx::Observable<V> Play(V v, V to, TweenPtr tween, SchedulerPtr scheduler = Tweener::DefaultScheduler()) {
    return Tweener::Play(v, to, std::move(tween), std::move(scheduler));
  }
  // Along [v, path...]; an empty path holds v for the tween's time.
  static rx::Observable<V> Play(V v, const std::vector<V>& path, TweenPtr tween,
                                SchedulerPtr scheduler = Tweener::DefaultScheduler()) {
    // Built as a new list so that the caller's path stays unchanged. With v = 0 and a path of 5, 8
    // the points are 0, 5, 8.
    std::vector<V> points;
    points.reserve(path.size() + 1);
    // Must go in first, because the play begins at the first point.
    points.push_back(v);
    points.insert(points.end(), path.begin(), path.end());
    return Tweener::Play(std::move(points), std::move(tween), std::move(scheduler));
  }
  // Passes v and relative on as given and computes no end value here; that is left to
  // Tweener::PlayRelative.
  static rx::Observable<V> PlayRelative(V v, V relative, TweenPtr tween,
                                        SchedulerPtr scheduler = Tweener::DefaultScheduler()) {
    return Tweener::PlayRelative(v, relative, std::move(tween), std::move(scheduler));
  }
  // Component-wise sum of each list, from zero.
  static rx::Observable<V> Sum(const rx::Observable<std::vector<V>>& source) {
    // The sum restarts for every list, with nothing carried over: 1, 2, 3 gives 6, and an empty
    // list gives zero. Going through ValueKind lets one loop serve floats and vectors.
    return source.Select([](const std::vector<V>& values) {
      V sum{};
      for (const V& v : values) sum = detail::ValueKind<V>::Add(sum, v);
      return sum;
    });
  }
};

using Vector1Extensions = VectorExtensions<float>;
using Vector2Extensions = VectorExtensions<engine::Vector2>;
using Vector3Extensions = VectorExtensions<engine::Vector3>;
using Vector4Extensions = VectorExtensions<engine::Vector4>;

}  // namespace Skyloom::UniTween
