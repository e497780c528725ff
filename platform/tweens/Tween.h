// The general tween library as screens and pieces use it: handles to running tweens with chainable
// settings (ease, delay, loops, clock, id, target, callbacks), control (kill, pause, play, restart,
// complete), value tweens from a getter and setter, delayed calls and kills by target or id.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/object/Coroutine.h"
#include "platform/engine/object/Object.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/TweenCore.h"

namespace tweens {

// A handle to a tween or sequence. Like engine::Ref it is safe to keep: once the tween was killed or
// ended, the handle reads as inactive and every call on it does nothing.
class TweenBase {
 public:
  TweenBase() = default;
  explicit TweenBase(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

  // Alive: neither killed nor ended (a completed tween without auto-kill stays active).
  bool IsActive() const { return Live() != nullptr; }
  bool IsPlaying() const;
  bool IsComplete() const;
  // True while the tween is nested in a sequence (the sequence drives it; its controls do nothing).
  bool IsNested() const;
  // Seconds of one loop, or of all loops (infinite for endless loops); delay excluded.
  float Duration(bool includeLoops = true) const;
  // Seconds played into the current loop, or in total; delay excluded.
  float Elapsed(bool includeLoops = true) const;
  float ElapsedPercentage(bool includeLoops = true) const;
  int CompletedLoops() const;
  int Loops() const;
  float Delay() const;
  std::string id() const;

  // Control. Nested tweens ignore these; their sequence decides.
  // Kills the tween, first sending it to its end (with OnComplete) when complete is true.
  void Kill(bool complete = false) const;
  void Pause() const;
  void Play() const;
  void TogglePause() const;
  // Back to the start and playing; with includeDelay the delay is waited again.
  void Restart(bool includeDelay = true) const;
  // Back to the start, paused.
  void Rewind() const;
  // To the end (fires OnComplete; then killed unless auto-kill is off). Endless loops ignore it.
  void Complete() const;
  // Draws the tween at `to` seconds (delay excluded, loops included) and pauses it unless andPlay.
  void Goto(float to, bool andPlay = false) const;
  void PlayForward() const;
  // Plays back towards the start, where it stops (paused, not killed).
  void PlayBackwards() const;

  // For coroutines: co_await tween.WaitForCompletion() resumes once it completed or was killed.
  engine::WaitUntil WaitForCompletion() const;

  explicit operator bool() const { return IsActive(); }
  friend bool operator==(const TweenBase& a, const TweenBase& b) {
    return !a.core_.owner_before(b.core_) && !b.core_.owner_before(a.core_);
  }

  // The tween behind the handle while it is alive (for the library's own units).
  detail::TweenCore* Live() const;
  std::shared_ptr<detail::TweenCore> Shared() const;
  const std::weak_ptr<detail::TweenCore>& Handle() const { return core_; }

 protected:
  // The tween when it can still be configured (alive); nested tweens are configurable until played.
  detail::TweenCore* Config() const { return Live(); }

  std::weak_ptr<detail::TweenCore> core_;
};

// The chainable settings, returning the handle's own type so calls can continue.
template <class Self>
class BasicTween : public TweenBase {
 public:
  using TweenBase::TweenBase;

  Self SetEase(Ease ease) const { return SetEase(ease, std::nanf(""), 0.0f); }
  Self SetEase(Ease ease, float overshoot) const { return SetEase(ease, overshoot, 0.0f); }
  Self SetEase(Ease ease, float amplitude, float period) const {
    if (auto* c = Config()) c->ease = detail::EaseSpec{ease, amplitude, period, nullptr, nullptr};
    return Me();
  }
  // The curve's value over its keys' time span replaces the ease.
  Self SetEase(const engine::AnimationCurve& curve) const {
    if (auto* c = Config()) {
      c->ease = detail::EaseSpec{};
      c->ease.curve = std::make_shared<const engine::AnimationCurve>(curve);
    }
    return Me();
  }
  Self SetEase(std::function<float(float)> function) const {
    if (auto* c = Config()) {
      c->ease = detail::EaseSpec{};
      c->ease.function = std::move(function);
    }
    return Me();
  }
  // Ignored once the tween started or joined a sequence.
  Self SetDelay(float seconds) const {
    if (auto* c = Config(); c && !c->rendered && !c->parent) c->delay = seconds > 0.0f ? seconds : 0.0f;
    return Me();
  }
  // loops: -1 loops forever, 0 reads as 1. The loop type defaults to Settings::defaultLoopType.
  // Ignored once the tween started or joined a sequence.
  Self SetLoops(int loops) const { return SetLoops(loops, Settings::defaultLoopType); }
  Self SetLoops(int loops, LoopType type) const {
    if (auto* c = Config(); c && !c->rendered && !c->parent) {
      c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
      c->loopType = type;
    }
    return Me();
  }
  // True: the tween runs on unscaled time (it keeps playing while timeScale is 0).
  Self SetUpdate(bool timeScaleIndependent) const {
    if (auto* c = Config()) c->unscaled = timeScaleIndependent;
    return Me();
  }
  Self SetId(std::string id) const {
    if (auto* c = Config()) c->id = std::move(id);
    return Me();
  }
  // Ties the tween to an engine object: kills by target find it and it stops when the object dies.
  Self SetTarget(const engine::Object* target) const {
    if (auto* c = Config()) c->SetTarget(target);
    return Me();
  }
  Self SetAutoKill(bool autoKill = true) const {
    if (auto* c = Config()) c->autoKill = autoKill;
    return Me();
  }
  // The end value is added to the start value captured when the tween starts.
  Self SetRelative(bool isRelative = true) const {
    if (auto* c = Config(); c && !c->startedUp) c->relative = isRelative;
    return Me();
  }

  // Callbacks (one of each; setting again replaces it).
  Self OnStart(std::function<void()> fn) const { return Set(&detail::TweenCore::onStart, std::move(fn)); }
  Self OnUpdate(std::function<void()> fn) const { return Set(&detail::TweenCore::onUpdate, std::move(fn)); }
  // After every loop.
  Self OnStepComplete(std::function<void()> fn) const {
    return Set(&detail::TweenCore::onStepComplete, std::move(fn));
  }
  Self OnComplete(std::function<void()> fn) const { return Set(&detail::TweenCore::onComplete, std::move(fn)); }
  Self OnKill(std::function<void()> fn) const { return Set(&detail::TweenCore::onKill, std::move(fn)); }

 private:
  Self Me() const { return Self(core_); }
  Self Set(std::function<void()> detail::TweenCore::*member, std::function<void()> fn) const {
    if (auto* c = Config()) c->*member = std::move(fn);
    return Me();
  }
};

// Any tween or sequence.
class Tween : public BasicTween<Tween> {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<detail::TweenCore> core) : BasicTween(std::move(core)) {}
  Tween(const TweenBase& other) : BasicTween(other.Handle()) {}  // NOLINT(google-explicit-constructor)
};

// A tween of one value.
class Tweener : public BasicTween<Tweener> {
 public:
  Tweener() = default;
  explicit Tweener(std::weak_ptr<detail::TweenCore> core) : BasicTween(std::move(core)) {}

  // Plays from the given end value to the current one instead (the value jumps there now). With
  // isRelative the start is the current value plus the end value. Only before the tween started.
  Tweener From(bool isRelative = false) const {
    if (auto* c = Config()) c->MakeFrom(isRelative);
    return *this;
  }
};

namespace detail {
template <class V, class G, class S>
Tweener MakeValueTween(G&& getter, S&& setter, const V& endValue, float duration) {
  auto core = std::make_shared<ValueCore<V>>();
  core->getter = std::forward<G>(getter);
  core->setter = [s = std::forward<S>(setter)](const V& v) { s(v); };
  core->endValue = endValue;
  core->duration = duration > 0.0f ? duration : 0.0f;
  Register(core);
  return Tweener(core);
}
}  // namespace detail

// Tweens whatever the getter reads and the setter writes, from its value when the tween starts to
// endValue. The value type is the getter's (float, int32_t, Vector2/3/4, Color, Quaternion...).
template <class G, class S, class E>
Tweener To(G&& getter, S&& setter, const E& endValue, float duration) {
  using V = std::decay_t<std::invoke_result_t<G&>>;
  return detail::MakeValueTween<V>(std::forward<G>(getter), std::forward<S>(setter), static_cast<V>(endValue),
                                   duration);
}

// A float from `from` to `to`, reported to onUpdate every frame.
Tweener Float(float from, float to, float duration, std::function<void(float)> onUpdate);
// Calls back after delay seconds; on unscaled time unless ignoreTimeScale is false.
Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);

// Kills the running tweens of a target (a transform, its object or any of its components name the
// same target) or with an id; returns how many. complete sends each to its end first.
int Kill(const engine::Object* target, bool complete = false);
int Kill(std::string_view id, bool complete = false);
int KillAll(bool complete = false);
// Sends them to their end; returns how many.
int Complete(const engine::Object* target);
int Complete(std::string_view id);
int Pause(const engine::Object* target);
int Play(const engine::Object* target);
bool IsTweening(const engine::Object* target, bool alsoCheckIfIsPlaying = false);
bool IsTweening(std::string_view id, bool alsoCheckIfIsPlaying = false);
// Running top-level tweens (nested ones count with their sequence).
int TotalActiveTweens();
int TotalPlayingTweens();

}  // namespace tweens
