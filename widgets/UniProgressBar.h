// UniProgressBar: a bar for a value within a range, optionally over a second bar that lags behind and
// catches up after a short wait, so the size of each change can be seen. Changes
// are published tagged Do or Did; a display mode turns them into scale, fill or position tweens.
#pragma once

#include <array>
#include <memory>

#include "core/reactive/TenseSubject.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/object/Component.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/object/RectTransform.h"
#include "platform/rx/Disposable.h"
#include "tween/Easing.h"
#include "tween/ITween.h"

namespace Skyloom::UniUI {

enum class ProgressMode : int32_t { LocalScale = 0, FillAmount = 1, Position = 2 };
enum class BarDirections : int32_t { LeftToRight = 0, RightToLeft = 1, UpToDown = 2, DownToUp = 3 };

class ProgressHelper {
 public:
  // Changes up to one unit take a share of time; larger ones grow by percentIncreate per unit.
  static float CaculateDuration(float value, float oneUnitValue, float percentIncreate, float time);
};

// How one bar moves.
class IMotionProgressBar {
 public:
  virtual ~IMotionProgressBar() = default;
  virtual float Delay() const = 0;  // milliseconds
  virtual float Duration() const = 0;
  virtual float OneUnitValue() const = 0;
  virtual float PercentDurationIncrease() const = 0;
  virtual UniTween::TweenPtr Tween(float value) = 0;
};

class ProgressMotionBase : public IMotionProgressBar {
 public:
  float delay = 150.0f;
  float duration = 0.2f;
  float oneUnitValue = 10.0f;
  float percentDurationIncrease = 20.0f;

  float Delay() const override { return delay; }
  float Duration() const override { return duration; }
  float OneUnitValue() const override { return oneUnitValue; }
  float PercentDurationIncrease() const override { return percentDurationIncrease; }

 protected:
  float DurationFor(float value) const {
    return ProgressHelper::CaculateDuration(value, oneUnitValue, percentDurationIncrease, duration);
  }
};

class ProgressEase : public ProgressMotionBase {
 public:
  UniTween::Easing::Type ease = UniTween::Easing::Type::InQuad;
  UniTween::TweenPtr Tween(float value) override;
  static void Fields(engine::FieldTable<ProgressEase>& t);
};

class ProgressCurve : public ProgressMotionBase {
 public:
  engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 1, 1, 1);
  UniTween::TweenPtr Tween(float value) override;
  static void Fields(engine::FieldTable<ProgressCurve>& t);
};

// What a display mode reads and writes of its bar.
class IProgress {
 public:
  virtual ~IProgress() = default;
  virtual const ExtraReactive::TenseSubject<float>& Progress() const = 0;
  virtual float Current() const = 0;
  virtual void Current(float value) = 0;
  virtual float Min() const = 0;
  virtual float Max() const = 0;
  virtual BarDirections Direction() const = 0;
  virtual engine::RectTransform* ForegroundBar() const = 0;
  virtual void ForegroundBar(engine::RectTransform* value) = 0;
  virtual engine::RectTransform* DelayedBar() const = 0;
  virtual void DelayedBar(engine::RectTransform* value) = 0;
  virtual IMotionProgressBar* MotionForegroundBar() const = 0;
  virtual IMotionProgressBar* MotionDelayedBar() const = 0;
  // The running tween of each bar; a new update replaces it so no stale fill is left behind.
  virtual rx::SerialDisposable& ForegroundTween() = 0;
  virtual rx::SerialDisposable& DelayedTween() = 0;
};

using ProgressSubscriptions = std::array<rx::DisposablePtr, 4>;

class IProgressMode {
 public:
  virtual ~IProgressMode() = default;
  // Sets the starting look and returns: foreground follower, foreground immediate, delayed
  // immediate, delayed follower.
  virtual ProgressSubscriptions Initialized(IProgress* progress) = 0;
};

class ProgressScale : public IProgressMode {
 public:
  ProgressSubscriptions Initialized(IProgress* progress) override;
};
class ProgressFillAmount : public IProgressMode {
 public:
  ProgressSubscriptions Initialized(IProgress* progress) override;
};
class ProgressPosition : public IProgressMode {
 public:
  ProgressSubscriptions Initialized(IProgress* progress) override;
};

class UniProgressBar : public engine::Behaviour, public IProgress {
 public:
  float current = 0.0f;
  float max = 0.0f;
  BarDirections direction = BarDirections::LeftToRight;
  ProgressMode mode = ProgressMode::LocalScale;
  engine::Ref<engine::RectTransform> foregroundBar;
  engine::Ref<engine::RectTransform> delayedBar;
  bool curveForegroundBar = false;
  bool curveDelayBar = false;
  bool hasDelayBar = false;
  std::unique_ptr<IProgressMode> _progressMode;
  std::unique_ptr<IMotionProgressBar> _foregroundMotion = std::make_unique<ProgressEase>();
  std::unique_ptr<IMotionProgressBar> _delaybarMotion = std::make_unique<ProgressEase>();

  ~UniProgressBar() override;

  // Sets the bar up the first time only; repeated calls are ignored until ResetProgress.
  void Initialized(float min, float max);
  void ResetProgress();
  void ResetProgress(float min, float max);
  void Increase(float value);
  void IncreaseGuard(float value);
  void Decrease(float value);
  void DecreaseGuard(float value);

  const ExtraReactive::TenseSubject<float>& Progress() const override { return _progress; }
  void Progress(ExtraReactive::TenseSubject<float> value) { _progress = std::move(value); }
  float Current() const override { return current; }
  void Current(float value) override { current = value; }
  float Min() const override { return _min; }
  void Min(float value) { _min = value; }
  float Max() const override { return max; }
  void Max(float value) { max = value; }
  BarDirections Direction() const override { return direction; }
  engine::RectTransform* ForegroundBar() const override { return foregroundBar.get(); }
  void ForegroundBar(engine::RectTransform* value) override { foregroundBar = value; }
  engine::RectTransform* DelayedBar() const override { return delayedBar.get(); }
  void DelayedBar(engine::RectTransform* value) override { delayedBar = value; }
  IMotionProgressBar* MotionForegroundBar() const override { return _foregroundMotion.get(); }
  IMotionProgressBar* MotionDelayedBar() const override { return _delaybarMotion.get(); }
  rx::SerialDisposable& ForegroundTween() override { return _foregroundTween; }
  rx::SerialDisposable& DelayedTween() override { return _delayedTween; }

  static void Fields(engine::FieldTable<UniProgressBar>& t);

 private:
  void InitialzieForegroundMotion();
  void EndSubscriptions();

  ExtraReactive::TenseSubject<float> _progress;
  float _min = 0.0f;
  bool _isInitialized = false;
  rx::DisposablePtr _foregroundDid, _foregroundDo, _delayedDid, _delayedDo;
  rx::SerialDisposable _foregroundTween, _delayedTween;
};

class UniProgressBarRichText : public UniProgressBar {
 public:
  engine::Ref<engine::Label> text;
  engine::Label* Text() const { return text.get(); }
  void Text(engine::Label* value) { text = value; }
  static void Fields(engine::FieldTable<UniProgressBarRichText>& t);
};

}  // namespace Skyloom::UniUI
