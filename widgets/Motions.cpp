/*
 * Scales a UI element down and back up, either at once or through tweens, and picks the motion
 * object for a given type. The tweened motions share three sequences: down, up, or down followed
 * by up. They differ in whether easings or curves shape the tween and in which event starts which
 * sequence. Each motion holds one running tween per direction and ends the opposite one before
 * starting, so that two tweens do not write the same scale.
 */
#include "widgets/Motions.h"

#include <typeinfo>

#include "platform/engine/assets/ComponentRegistry.h"
#include "tween/PropertyTweens.h"
#include "tween/Schedulers.h"
#include "tween/TweenMotion.h"
#include "tween/Tweener.h"

namespace Skyloom::UniUI {

using engine::RectTransform;
using engine::Vector3;
using UniTween::Easing;
using UniTween::TweenMotion;
using UniTween::TweenPtr;

namespace {

// A default of (1, 1, 1) pressed by 0.9 in x and y becomes (0.9, 0.9, 0); z is always flattened.
Vector3 PressedFlat(Vector3 d, Vector3 p) { return {d.x * p.x, d.y * p.y, 0.0f}; }

template <class T>
void TweenedFields(engine::FieldTable<T>& t) {
  t.Field("percentScaleDown", &T::percentScaleDown).Field("durationDown", &T::durationDown);
  // Resolved at compile time: the branch not taken is discarded, so an ease motion needs no curve
  // members and a curve motion no ease members.
  if constexpr (std::is_base_of_v<EaseShape, T>) {
    t.Field("easeDown", &T::easeDown).Field("durationUp", &T::durationUp).Field("easeUp", &T::easeUp);
  } else {
    t.Field("curveDown", &T::curveDown).Field("durationUp", &T::durationUp).Field("curveUp", &T::curveUp);
  }
}

}  // namespace

// ---- MotionImmediate -------------------------------------------------------------------------------

void MotionImmediate::MotionUp(Vector3 defaultScale, RectTransform* affectObject) {
  if (affectObject) affectObject->localScale(defaultScale);
}
void MotionImmediate::MotionDown(Vector3 defaultScale, RectTransform* affectObject) {
  if (affectObject) affectObject->localScale(PressedFlat(defaultScale, percentScaleDown));
}
void MotionImmediate::Fields(engine::FieldTable<MotionImmediate>& t) {
  t.Field("percentScaleDown", &MotionImmediate::percentScaleDown);
}

// ---- TweenedMotion ---------------------------------------------------------------------------------

TweenedMotion::~TweenedMotion() {
  // The completion callback in TwoStages captures this, so a running tween must not outlive the
  // motion.
  End(_disposableDown);
  End(_disposableUp);
}

UniTween::SchedulerPtr TweenedMotion::UnuseScaleScheduler() {
  // Made on first use and then kept, so all tweens of this motion run on the same scheduler.
  if (!_scheduler) _scheduler = std::make_shared<UniTween::UnscaledTimeScheduler>();
  return _scheduler;
}

Vector3 TweenedMotion::Pressed(Vector3 defaultScale) const { return PressedFlat(defaultScale, percentScaleDown); }

void TweenedMotion::End(rx::DisposablePtr& d) {
  if (d) {
    // The field is emptied before Dispose runs, so code reached from there finds no tween to end a
    // second time.
    auto running = std::move(d);
    d.reset();
    running->Dispose();
  }
}

rx::DisposablePtr TweenedMotion::ScaleTo(RectTransform* target, Vector3 to, TweenPtr tween,
                                         std::function<void()> onCompleted) {
  // Without a target there is no tween, and onCompleted is never called.
  if (!target) return nullptr;
  // Starts from the scale the target has now, not from the default. A press from 1 towards 0.9
  // that is interrupted at 0.95 goes back up from 0.95 without a jump.
  auto play = UniTween::Tweener::Play<Vector3>(target->localScale(), to, std::move(tween), UnuseScaleScheduler());
  if (!onCompleted) return UniTween::TransformLocalScaleExtensions::SubscribeToLocalScale(play, target);
  return UniTween::TransformLocalScaleExtensions::SubscribeToLocalScale(
      play, target, UniTween::detail::WriterCompleted<engine::Transform>([onCompleted](engine::Transform*) {
        onCompleted();
      }));
}

// Calling it again during a press restarts the tween from the current scale with its full
// duration.
void TweenedMotion::StageDown(Vector3 defaultScale, RectTransform* target) {
  End(_disposableUp);
  TweenPtr tween = DownTween();
  End(_disposableDown);
  _disposableDown = ScaleTo(target, Pressed(defaultScale), std::move(tween));
}

void TweenedMotion::StageUp(Vector3 defaultScale, RectTransform* target) {
  End(_disposableDown);
  TweenPtr tween = UpTween();
  End(_disposableUp);
  _disposableUp = ScaleTo(target, defaultScale, std::move(tween));
}

// Plays the press and lets its completion start the way back. Ending _disposableDown before that
// point cancels the second stage too, as the callback belongs to the first tween.
void TweenedMotion::TwoStages(Vector3 defaultScale, RectTransform* target) {
  End(_disposableUp);
  TweenPtr tween = DownTween();
  End(_disposableDown);
  // The target may be destroyed between the stages; the reference then gives null and ScaleTo
  // starts nothing.
  engine::Ref<RectTransform> ref(target);
  _disposableDown = ScaleTo(target, Pressed(defaultScale), std::move(tween), [this, ref, defaultScale]() {
    // Built when the second stage begins, so it uses the up settings in force at that moment.
    TweenPtr up = UpTween();
    End(_disposableUp);
    // Kept in its own field, so that storing the first tween's handle cannot overwrite the
    // second's, even if the first completes inside ScaleTo.
    _disposableUp = ScaleTo(ref.get(), defaultScale, std::move(up));
  });
}

// ---- The concrete motions ------------------------------------------------------------------------

#define NW_EASE_TWEENS(Class)                                                              \
  TweenPtr Class::DownTween() { return Easing::Interpolate(easeDown, durationDown); }      \
  TweenPtr Class::UpTween() { return Easing::Interpolate(easeUp, durationUp); }            \
  void Class::Fields(engine::FieldTable<Class>& t) { TweenedFields(t); }
#define NW_CURVE_TWEENS(Class)                                                             \
  TweenPtr Class::DownTween() { return TweenMotion::From(curveDown, durationDown); }       \
  TweenPtr Class::UpTween() { return TweenMotion::From(curveUp, durationUp); }             \
  void Class::Fields(engine::FieldTable<Class>& t) { TweenedFields(t); }

// Each line defines DownTween, UpTween and Fields for one class. Tweens are built anew on each
// call, so a changed duration or shape applies from the next motion on.
NW_EASE_TWEENS(MotionEase)
NW_CURVE_TWEENS(MotionCurve)
NW_EASE_TWEENS(UniformMotionEase)
NW_CURVE_TWEENS(UniformMotionCurve)
NW_EASE_TWEENS(LateMotionEase)
NW_CURVE_TWEENS(LateMotionCurve)

#undef NW_EASE_TWEENS
#undef NW_CURVE_TWEENS

void MotionEase::MotionUp(Vector3 d, RectTransform* a) { StageUp(d, a); }
void MotionEase::MotionDown(Vector3 d, RectTransform* a) { StageDown(d, a); }
void MotionCurve::MotionUp(Vector3 d, RectTransform* a) { StageUp(d, a); }
void MotionCurve::MotionDown(Vector3 d, RectTransform* a) { StageDown(d, a); }
// The Uniform motions play both stages on the down event, so the element returns to its default
// scale without waiting for the up event.
void UniformMotionEase::MotionDown(Vector3 d, RectTransform* a) { TwoStages(d, a); }
void UniformMotionCurve::MotionDown(Vector3 d, RectTransform* a) { TwoStages(d, a); }
// Keeps z at 1 where the base version gives 0: (1, 1, 1) pressed by 0.9 becomes (0.9, 0.9, 1).
Vector3 UniformMotionCurve::Pressed(Vector3 d) const { return {d.x * percentScaleDown.x, d.y * percentScaleDown.y, 1.0f}; }
// The Late motions save the whole down-and-up sequence for the up event.
void LateMotionEase::MotionUp(Vector3 d, RectTransform* a) { TwoStages(d, a); }
void LateMotionCurve::MotionUp(Vector3 d, RectTransform* a) { TwoStages(d, a); }

// ---- Choosing the motion -------------------------------------------------------------------------

namespace {

template <class Required>
void Keep(std::unique_ptr<IMotion>& motion) {
  // Compares the exact type, so an object of a class derived from Required is replaced. A match is
  // kept along with its configured values; a replacement starts with the defaults.
  if (motion && typeid(*motion) == typeid(Required)) return;
  motion = std::make_unique<Required>();
}

}  // namespace

// Safe to repeat with the same type, since a matching motion stays untouched. A value outside the
// listed cases changes nothing, so an empty pointer then stays empty.
void EnsureMotion(std::unique_ptr<IMotion>& motion, EUIMotionType type) {
  switch (type) {
    case EUIMotionType::Immediate: return Keep<MotionImmediate>(motion);
    case EUIMotionType::NormalEase: return Keep<MotionEase>(motion);
    case EUIMotionType::NormalCurve: return Keep<MotionCurve>(motion);
    case EUIMotionType::UniformEase: return Keep<UniformMotionEase>(motion);
    case EUIMotionType::UniformCurve: return Keep<UniformMotionCurve>(motion);
    case EUIMotionType::LateEase: return Keep<LateMotionEase>(motion);
    case EUIMotionType::LateCurve: return Keep<LateMotionCurve>(motion);
  }
}

}  // namespace Skyloom::UniUI
