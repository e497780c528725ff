/*
 * Animates a progress bar, and optionally a delayed second bar, from signed changes published on
 * _progress. Initialized chooses the display mode and motions, sets the starting look and
 * subscribes; after that, Increase and Decrease only publish, and the subscriptions add the change
 * to Current and call Update to start a tween. The three Look structs hold what differs between
 * modes and are passed as template arguments. Nothing listens before Initialized has run.
 */
#include "widgets/UniProgressBar.h"

#include <cmath>
#include <typeinfo>

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "tween/PropertyTweens.h"
#include "tween/TweenMotion.h"
#include "tween/Tweener.h"

namespace Skyloom::UniUI {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using ExtraReactive::TenseObservableExtensions;
using ExtraReactive::TenseObserverExtensions;
using UniTween::Tweener;

// Up to one unit the time grows in proportion to the change; beyond that it is the full time plus
// a percentage for each unit. With a unit of 10, 20 percent and a time of 0.5, a change of 5 takes
// 0.25, while a change of 30 gives r = 3, a factor of 1.6 and 0.8.
float ProgressHelper::CaculateDuration(float value, float oneUnitValue, float percentIncreate, float time) {
  const float r = std::fabs(value) / oneUnitValue;
  const float factor = r > 1.0f ? r * percentIncreate / 100.0f + 1.0f : r;
  return factor * time;
}

UniTween::TweenPtr ProgressEase::Tween(float value) {
  return UniTween::Easing::Interpolate(ease, DurationFor(value));
}
UniTween::TweenPtr ProgressCurve::Tween(float value) { return UniTween::TweenMotion::From(curve, DurationFor(value)); }

namespace {

template <class T>
void MotionFields(engine::FieldTable<T>& t) {
  t.Field("delay", &T::delay)
      .Field("duration", &T::duration)
      .Field("oneUnitValue", &T::oneUnitValue)
      .Field("percentDurationIncrease", &T::percentDurationIncrease);
}

bool Horizontal(BarDirections d) { return d == BarDirections::LeftToRight || d == BarDirections::RightToLeft; }
bool StartsEmpty(BarDirections d) { return d == BarDirections::LeftToRight || d == BarDirections::DownToUp; }

// What differs between the display modes: the starting look of a bar, the animated property's
// present value, its target for a fraction, and how a play is written to it.
struct ScaleLook {
  static void Start(RectTransform* bar, BarDirections d) {
    // The pivot is 0 on the axis that scales, which pins one edge so that only the opposite edge
    // moves.
    switch (d) {
      case BarDirections::RightToLeft: bar->localScale({1, 1, 1}); bar->pivot({0, 0.5f}); break;
      case BarDirections::UpToDown: bar->localScale({1, 1, 1}); bar->pivot({0.5f, 0}); break;
      case BarDirections::DownToUp: bar->localScale({1, 0, 0}); bar->pivot({0.5f, 0}); break;
      default: bar->localScale({0, 1, 0}); bar->pivot({0, 0.5f}); break;
    }
  }
  static float From(RectTransform* bar, IProgress* p) {
    return Horizontal(p->Direction()) ? bar->localScale().x : bar->localScale().y;
  }
  static float To(float f, IProgress*) { return f; }
  static rx::DisposablePtr Write(const rx::Observable<float>& play, RectTransform* bar, IProgress* p) {
    using W = UniTween::TransformLocalScaleExtensions;
    return Horizontal(p->Direction()) ? W::SubscribeToLocalScaleX(play, bar) : W::SubscribeToLocalScaleY(play, bar);
  }
};

struct FillLook {
  static void Start(RectTransform* bar, BarDirections d) {
    bar->localScale({1, 1, 1});
    bar->pivot({0.5f, 0.5f});
    if (auto* image = bar->GetComponent<engine::Image>()) image->fillAmount = StartsEmpty(d) ? 0.0f : 1.0f;
  }
  static float From(RectTransform* bar, IProgress*) {
    auto* image = bar->GetComponent<engine::Image>();
    return image ? image->fillAmount : 0.0f;
  }
  static float To(float f, IProgress*) { return f; }
  static rx::DisposablePtr Write(const rx::Observable<float>& play, RectTransform* bar, IProgress*) {
    auto* image = bar->GetComponent<engine::Image>();
    // A bar without an Image has nothing to animate; the null result leaves its tween slot empty,
    // while Current still changes.
    if (!image) return nullptr;
    return UniTween::ImageFillAmountExtensions::SubscribeToFillAmount(play, image);
  }
};

struct PositionLook {
  // The size of the foreground bar serves both bars.
  static float Span(IProgress* p) {
    const engine::Rect r = p->ForegroundBar()->rect();
    return Horizontal(p->Direction()) ? r.width() : r.height();
  }
  static void Start(RectTransform* bar, BarDirections d, float w, float h) {
    bar->localScale({1, 1, 0});
    bar->pivot({0.5f, 0.5f});
    if (d == BarDirections::LeftToRight) bar->localPosition({-w, 0, 0});
    else if (d == BarDirections::DownToUp) bar->localPosition({0, -h, 0});
    else bar->localPosition({0, 0, 0});
  }
  static float From(RectTransform* bar, IProgress* p) {
    return Horizontal(p->Direction()) ? bar->localPosition().x : bar->localPosition().y;
  }
  // Full is position 0 and empty is one span below it: with a span of 200, a fraction of 0.25
  // gives 50 - 200 = -150. Start uses the same two end points.
  static float To(float f, IProgress* p) { return f * Span(p) - Span(p); }
  static rx::DisposablePtr Write(const rx::Observable<float>& play, RectTransform* bar, IProgress* p) {
    using W = UniTween::TransformLocalPositionExtensions;
    return Horizontal(p->Direction()) ? W::SubscribeToLocalPositionX(play, bar)
                                      : W::SubscribeToLocalPositionY(play, bar);
  }
};

// Tweens one bar from where it now stands to the fraction Current / Max. The change v only sets
// the length of the tween, so Current must already include it. Starting from the present look lets
// a new change take over from an unfinished tween without a jump.
template <class Look>
void Update(IProgress* p, bool foreground, float v) {
  RectTransform* bar = foreground ? p->ForegroundBar() : p->DelayedBar();
  IMotionProgressBar* motion = foreground ? p->MotionForegroundBar() : p->MotionDelayedBar();
  if (!bar || !motion) return;
  const float from = Look::From(bar, p);
  const float to = Look::To(p->Current() / p->Max(), p);
  auto play = Tweener::Play<float>(from, to, motion->Tween(v), Tweener::DefaultScheduler());
  rx::SerialDisposable& running = foreground ? p->ForegroundTween() : p->DelayedTween();
  running.Disposable(nullptr);  // the previous tween of this bar stops before the new one starts
  running.Disposable(Look::Write(play, bar, p));
}

// Converts milliseconds to seconds, so 250 becomes 0.25; a missing motion means no delay. Wire
// reads this once, so a changed delay takes effect only at the next ResetProgress.
double DelayOf(IMotionProgressBar* motion) { return motion ? motion->Delay() / 1000.0 : 0.0; }

// With both bars present, each signal has exactly one subscription that adds v to Current, so a
// change counts once. On Did the delayed bar adds it and moves first, and the foreground follows
// after its delay; on Do the roles are swapped. A follower reads Current when it runs, so it heads
// for the latest value. The lambdas hold p as a plain pointer, so the subscriptions must end
// before it is destroyed.
template <class Look>
ProgressSubscriptions Wire(IProgress* p) {
  ProgressSubscriptions subs{};
  const auto& progress = p->Progress();
  subs[0] = TenseObservableExtensions::WhenDid<float>(progress)
                .Throttle(DelayOf(p->MotionForegroundBar()))
                .Subscribe([p](const float& v) { Update<Look>(p, true, v); });
  subs[1] = TenseObservableExtensions::WhenDo<float>(progress).Subscribe([p](const float& v) {
    p->Current(p->Current() + v);
    Update<Look>(p, true, v);
  });
  if (p->DelayedBar()) {
    subs[2] = TenseObservableExtensions::WhenDid<float>(progress).Subscribe([p](const float& v) {
      p->Current(p->Current() + v);
      Update<Look>(p, false, v);
    });
    subs[3] = TenseObservableExtensions::WhenDo<float>(progress)
                  .Throttle(DelayOf(p->MotionDelayedBar()))
                  .Subscribe([p](const float& v) { Update<Look>(p, false, v); });
  }
  return subs;
}

void StartValue(IProgress* p) {
  // Initialized has set Current to the maximum, which suits the directions that start full. For a
  // range of 0 to 100, LeftToRight starts at 0 and RightToLeft stays at 100.
  if (StartsEmpty(p->Direction())) p->Current(p->Min());
}

template <class Required, class Base>
void Keep(std::unique_ptr<Base>& strategy) {
  // Compares the exact class, so a derived strategy is replaced too. A match is kept along with
  // its settings; a replacement starts from defaults.
  if (strategy && typeid(*strategy) == typeid(Required)) return;
  strategy = std::make_unique<Required>();
}

}  // namespace

ProgressSubscriptions ProgressScale::Initialized(IProgress* p) {
  // Without a foreground bar the four slots come back null, and published changes then reach no
  // subscriber.
  if (!p->ForegroundBar()) return {};
  StartValue(p);
  ScaleLook::Start(p->ForegroundBar(), p->Direction());
  if (p->DelayedBar()) ScaleLook::Start(p->DelayedBar(), p->Direction());
  return Wire<ScaleLook>(p);
}

ProgressSubscriptions ProgressFillAmount::Initialized(IProgress* p) {
  if (!p->ForegroundBar()) return {};
  StartValue(p);
  FillLook::Start(p->ForegroundBar(), p->Direction());
  if (p->DelayedBar()) FillLook::Start(p->DelayedBar(), p->Direction());
  return Wire<FillLook>(p);
}

ProgressSubscriptions ProgressPosition::Initialized(IProgress* p) {
  if (!p->ForegroundBar()) return {};
  StartValue(p);
  const engine::Rect r = p->ForegroundBar()->rect();
  PositionLook::Start(p->ForegroundBar(), p->Direction(), r.width(), r.height());
  if (p->DelayedBar()) PositionLook::Start(p->DelayedBar(), p->Direction(), r.width(), r.height());
  return Wire<PositionLook>(p);
}

// ---- UniProgressBar --------------------------------------------------------------------------------

UniProgressBar::~UniProgressBar() {
  // Subscriptions end first, so that no late change can start a tween after the two slots are
  // disposed.
  EndSubscriptions();
  _foregroundTween.Dispose();
  _delayedTween.Dispose();
}

void UniProgressBar::EndSubscriptions() {
  for (rx::DisposablePtr* d : {&_foregroundDid, &_foregroundDo, &_delayedDid, &_delayedDo}) {
    if (*d) (*d)->Dispose();
    d->reset();
  }
}

void UniProgressBar::InitialzieForegroundMotion() {
  if (curveForegroundBar) Keep<ProgressCurve>(_foregroundMotion);
  else Keep<ProgressEase>(_foregroundMotion);
  // Without a delay bar its motion is dropped, and Update skips a bar that has no motion.
  if (!hasDelayBar) {
    _delaybarMotion.reset();
    return;
  }
  if (curveDelayBar) Keep<ProgressCurve>(_delaybarMotion);
  else Keep<ProgressEase>(_delaybarMotion);
}

void UniProgressBar::Initialized(float minValue, float maxValue) {
  if (_isInitialized) return;
  _isInitialized = true;
  _progress = ExtraReactive::TenseSubject<float>();
  EndSubscriptions();
  _min = minValue;
  // Set before the mode is initialized, because StartValue may lower it to the minimum.
  current = maxValue;
  max = maxValue;
  switch (mode) {
    case ProgressMode::FillAmount: Keep<ProgressFillAmount>(_progressMode); break;
    case ProgressMode::Position: Keep<ProgressPosition>(_progressMode); break;
    default: Keep<ProgressScale>(_progressMode); break;
  }
  // The motions must exist before the mode subscribes, since Wire takes the delays from them.
  InitialzieForegroundMotion();
  ProgressSubscriptions subs = _progressMode->Initialized(this);
  _foregroundDid = subs[0];
  _foregroundDo = subs[1];
  _delayedDid = subs[2];
  _delayedDo = subs[3];
}

void UniProgressBar::ResetProgress() { ResetProgress(_min, max); }

void UniProgressBar::ResetProgress(float minValue, float maxValue) {
  // Initialized returns at once while this flag is set, so it has to be cleared first.
  _isInitialized = false;
  _progressMode.reset();
  Initialized(minValue, maxValue);
}

void UniProgressBar::Increase(float value) {
  // Did leaves the adding to the delayed bar's subscription, so a bar without one must publish Do
  // for Current to change.
  if (hasDelayBar) TenseObserverExtensions::Did(_progress, value);
  else TenseObserverExtensions::Do(_progress, value);
}

void UniProgressBar::IncreaseGuard(float value) {
  // Trims the change to the room left: at 90 of 100, adding 25 publishes 10. At the maximum
  // nothing is published.
  if (current + value > max) {
    value = max - current;
    if (value <= 0.0f) return;
  }
  Increase(value);
}

void UniProgressBar::Decrease(float value) { TenseObserverExtensions::Do(_progress, -value); }

void UniProgressBar::DecreaseGuard(float value) {
  // The same trim at the lower end: at 8 with a minimum of 0, taking 20 publishes -8.
  if (current - value < _min) {
    value = current - _min;
    if (value <= 0.0f) return;
  }
  TenseObserverExtensions::Do(_progress, -value);
}

void ProgressEase::Fields(engine::FieldTable<ProgressEase>& t) {
  MotionFields(t);
  t.Field("ease", &ProgressEase::ease);
}
void ProgressCurve::Fields(engine::FieldTable<ProgressCurve>& t) {
  MotionFields(t);
  t.Field("curve", &ProgressCurve::curve);
}

void UniProgressBar::Fields(engine::FieldTable<UniProgressBar>& t) {
  // Initialized overwrites current and max with its own arguments, whatever was set here.
  t.Field("current", &UniProgressBar::current)
      .Field("max", &UniProgressBar::max)
      .Field("direction", &UniProgressBar::direction)
      .Field("mode", &UniProgressBar::mode)
      .Ref("foregroundBar", &UniProgressBar::foregroundBar)
      .Ref("delayedBar", &UniProgressBar::delayedBar)
      .Field("curveForegroundBar", &UniProgressBar::curveForegroundBar)
      .Field("curveDelayBar", &UniProgressBar::curveDelayBar)
      .Field("hasDelayBar", &UniProgressBar::hasDelayBar)
      .Field("_foregroundMotion", &UniProgressBar::_foregroundMotion)
      .Field("_delaybarMotion", &UniProgressBar::_delaybarMotion);
}

void UniProgressBarRichText::Fields(engine::FieldTable<UniProgressBarRichText>& t) {
  t.Inherit<UniProgressBar>().Ref("text", &UniProgressBarRichText::text);
}

}  // namespace Skyloom::UniUI
