// Press motions: the seven interchangeable scale animations a button or tab plays while pressed and
// released, the press-setting interfaces they share, and the rule that swaps in a fresh motion when
// the one set up is absent or of the wrong class.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/object/RectTransform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/rx/Disposable.h"
#include "tween/Easing.h"
#include "tween/ITween.h"

namespace engine {
class Label;
template <class R>
class FieldTable;
}  // namespace engine

namespace Skyloom::UniUI {

enum class EUIMotionType : int32_t {
  Immediate = 0,
  NormalEase = 1,
  NormalCurve = 4,
  UniformEase = 6,
  UniformCurve = 9,
  LateEase = 10,
  LateCurve = 11,
};

enum class EPivot : int32_t {
  UpperLeft = 1,
  UpperCenter = 2,
  UpperRight = 3,
  MiddleLeft = 4,
  MiddleCenter = 5,
  MiddleRight = 6,
  LowerLeft = 7,
  LowerCenter = 8,
  LowerRight = 9,
};

class IMotion {
 public:
  virtual ~IMotion() = default;
  virtual engine::Vector3 PercentScaleDown() const = 0;
  virtual void MotionUp(engine::Vector3 defaultScale, engine::RectTransform* affectObject) = 0;
  virtual void MotionDown(engine::Vector3 defaultScale, engine::RectTransform* affectObject) = 0;
  virtual UniTween::SchedulerPtr UnuseScaleScheduler() = 0;
};

// Jumps to the pressed scale and back.
class MotionImmediate : public IMotion {
 public:
  engine::Vector3 percentScaleDown{0.95f, 0.95f, 1.0f};

  engine::Vector3 PercentScaleDown() const override { return percentScaleDown; }
  void MotionUp(engine::Vector3 defaultScale, engine::RectTransform* affectObject) override;
  void MotionDown(engine::Vector3 defaultScale, engine::RectTransform* affectObject) override;
  UniTween::SchedulerPtr UnuseScaleScheduler() override { return _scheduler; }
  void UnuseScaleScheduler(UniTween::SchedulerPtr scheduler) { _scheduler = std::move(scheduler); }

  static void Fields(engine::FieldTable<MotionImmediate>& t);

 private:
  UniTween::SchedulerPtr _scheduler;
};

// What the tweened motions share: two stages on real time, each ending the other's running tween.
class TweenedMotion : public IMotion {
 public:
  engine::Vector3 percentScaleDown{0.92f, 0.92f, 1.0f};
  float durationDown = 0.1f;
  float durationUp = 0.1f;

  ~TweenedMotion() override;
  engine::Vector3 PercentScaleDown() const override { return percentScaleDown; }
  UniTween::SchedulerPtr UnuseScaleScheduler() override;

 protected:
  virtual UniTween::TweenPtr DownTween() = 0;
  virtual UniTween::TweenPtr UpTween() = 0;
  // The pressed scale; z is 0 except for the uniform curve motion.
  virtual engine::Vector3 Pressed(engine::Vector3 defaultScale) const;

  // Press and release as plain there-and-back stages.
  void StageDown(engine::Vector3 defaultScale, engine::RectTransform* target);
  void StageUp(engine::Vector3 defaultScale, engine::RectTransform* target);
  // A pop that returns by itself: to the pressed scale, then back.
  void TwoStages(engine::Vector3 defaultScale, engine::RectTransform* target);

  rx::DisposablePtr ScaleTo(engine::RectTransform* target, engine::Vector3 to, UniTween::TweenPtr tween,
                            std::function<void()> onCompleted = {});
  static void End(rx::DisposablePtr& d);

  UniTween::SchedulerPtr _scheduler;
  rx::DisposablePtr _disposableDown;
  rx::DisposablePtr _disposableUp;
};

// Shape holders: an easing type pair or a keyframed curve pair (a constant 1 by default).
class EaseShape {
 public:
  UniTween::Easing::Type easeDown = UniTween::Easing::Type::OutQuad;
  UniTween::Easing::Type easeUp = UniTween::Easing::Type::OutQuad;
};
class CurveShape {
 public:
  engine::AnimationCurve curveDown = engine::AnimationCurve::Linear(0, 1, 1, 1);
  engine::AnimationCurve curveUp = engine::AnimationCurve::Linear(0, 1, 1, 1);
};

class MotionEase : public TweenedMotion, public EaseShape {
 public:
  void MotionUp(engine::Vector3 defaultScale, engine::RectTransform* affectObject) override;
  void MotionDown(engine::Vector3 defaultScale, engine::RectTransform* affectObject) override;
  static void Fields(engine::FieldTable<MotionEase>& t);

 protected:
  UniTween::TweenPtr DownTween() override;
  UniTween::TweenPtr UpTween() override;
};

class MotionCurve : public TweenedMotion, public CurveShape {
 public:
  void MotionUp(engine::Vector3 defaultScale, engine::RectTransform* affectObject) override;
  void MotionDown(engine::Vector3 defaultScale, engine::RectTransform* affectObject) override;
  static void Fields(engine::FieldTable<MotionCurve>& t);

 protected:
  UniTween::TweenPtr DownTween() override;
  UniTween::TweenPtr UpTween() override;
};

// Pops when the press begins; the release does nothing.
class UniformMotionEase : public TweenedMotion, public EaseShape {
 public:
  UniformMotionEase() { percentScaleDown = {1.15f, 1.15f, 1.0f}; }
  void MotionUp(engine::Vector3, engine::RectTransform*) override {}
  void MotionDown(engine::Vector3 defaultScale, engine::RectTransform* affectObject) override;
  static void Fields(engine::FieldTable<UniformMotionEase>& t);

 protected:
  UniTween::TweenPtr DownTween() override;
  UniTween::TweenPtr UpTween() override;
};

class UniformMotionCurve : public TweenedMotion, public CurveShape {
 public:
  UniformMotionCurve() { percentScaleDown = {1.15f, 1.15f, 1.15f}; }
  void MotionUp(engine::Vector3, engine::RectTransform*) override {}
  void MotionDown(engine::Vector3 defaultScale, engine::RectTransform* affectObject) override;
  static void Fields(engine::FieldTable<UniformMotionCurve>& t);

 protected:
  UniTween::TweenPtr DownTween() override;
  UniTween::TweenPtr UpTween() override;
  engine::Vector3 Pressed(engine::Vector3 defaultScale) const override;
};

// Pops when the press ends; the press itself does nothing.
class LateMotionEase : public TweenedMotion, public EaseShape {
 public:
  LateMotionEase() { percentScaleDown = {1.15f, 1.15f, 1.0f}; }
  void MotionUp(engine::Vector3 defaultScale, engine::RectTransform* affectObject) override;
  void MotionDown(engine::Vector3, engine::RectTransform*) override {}
  static void Fields(engine::FieldTable<LateMotionEase>& t);

 protected:
  UniTween::TweenPtr DownTween() override;
  UniTween::TweenPtr UpTween() override;
};

class LateMotionCurve : public TweenedMotion, public CurveShape {
 public:
  LateMotionCurve() { percentScaleDown = {1.15f, 1.15f, 1.0f}; }
  void MotionUp(engine::Vector3 defaultScale, engine::RectTransform* affectObject) override;
  void MotionDown(engine::Vector3, engine::RectTransform*) override {}
  static void Fields(engine::FieldTable<LateMotionCurve>& t);

 protected:
  UniTween::TweenPtr DownTween() override;
  UniTween::TweenPtr UpTween() override;
};

// Keeps motion when it is exactly the class type selects; otherwise puts a fresh default one in
// its place. A type outside the enumeration changes nothing.
void EnsureMotion(std::unique_ptr<IMotion>& motion, EUIMotionType type);

// The press settings of buttons and tabs.
class IUniDynamic {
 public:
  virtual ~IUniDynamic() = default;
  virtual EPivot Pivot() const = 0;
  virtual bool IsMotion() const = 0;
  virtual void IsMotion(bool value) = 0;
  virtual bool AllowMotionDisable() const = 0;
  virtual bool IsRelease() const = 0;
  virtual bool IsPrevent() const = 0;
  virtual EUIMotionType MotionType() const = 0;
  virtual EUIMotionType MotionTypeDisable() const = 0;
  virtual IMotion* Motion() const = 0;
  virtual IMotion* MotionDisable() const = 0;
};

// What a press animates.
class IAffect {
 public:
  virtual ~IAffect() = default;
  virtual engine::Vector3 DefaultScale() const = 0;
  virtual void DefaultScale(engine::Vector3 value) = 0;
  virtual bool IsAffectToSelf() const = 0;
  virtual engine::RectTransform* AffectObject() const = 0;
};

class IUniRichText {
 public:
  virtual ~IUniRichText() = default;
  virtual engine::Label* Text() const = 0;
};

}  // namespace Skyloom::UniUI
