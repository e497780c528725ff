// The tween library's internals shared by its units: the timeline state every tween has (delay, loops,
// callbacks, target), eased value tweens and sequences. Game code uses the handles in Tween.h instead.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/object/Object.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/tweens/Ease.h"

namespace tweens {

enum class LoopType { Restart, Yoyo, Incremental };

// Library-wide defaults, read when a tween is created; ResetTweens puts them back.
struct Settings {
  static inline Ease defaultEaseType = Ease::OutQuad;
  // NaN: each ease's own default overshoot or amplitude.
  static inline float defaultEaseOvershootOrAmplitude = std::numeric_limits<float>::quiet_NaN();
  static inline float defaultEasePeriod = 0.0f;
  // False: tweens run on scaled time; true: on unscaled time.
  static inline bool defaultTimeScaleIndependent = false;
  static inline LoopType defaultLoopType = LoopType::Restart;
  static inline bool defaultAutoKill = true;
  // Multiplies the time every tween advances by.
  static inline float timeScale = 1.0f;
  static void Reset();
};

// Back to the start: the settings' defaults and no running tween (the program's list of
// process-wide resets calls it, so each runtime starts clean).
void ResetTweens();

namespace detail {

struct EaseSpec {
  Ease ease = Ease::OutQuad;
  float overshootOrAmplitude = std::numeric_limits<float>::quiet_NaN();
  float period = 0.0f;
  std::shared_ptr<const engine::AnimationCurve> curve;  // evaluated over its keys' time span
  std::function<float(float)> function;
  float Evaluate(float t) const;
};

class SequenceCore;

class TweenCore {
 public:
  TweenCore();
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // Settings.
  std::string id;
  engine::Ref<engine::Object> target;
  uint64_t targetKey = 0;  // instance id of the target's scene object (0: no target)
  float delay = 0.0f;
  float duration = 0.0f;
  int loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  EaseSpec ease;
  bool unscaled = false;
  bool autoKill = true;
  bool relative = false;
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

  // State.
  bool killed = false;
  bool playing = true;
  bool backwards = false;
  bool startedUp = false;  // start values captured
  bool rendered = false;   // drawn at least once
  bool complete = false;
  float delayElapsed = 0.0f;
  float position = 0.0f;   // seconds since the start, delay excluded, across loops
  int completedLoops = 0;
  SequenceCore* parent = nullptr;  // set while nested in a sequence

  float FullDuration() const {
    return loops < 0 ? std::numeric_limits<float>::infinity() : duration * static_cast<float>(loops);
  }
  // The part of a sequence's timeline this tween takes (its delay included).
  float SpanInSequence() const { return delay + FullDuration(); }
  bool Infinite() const { return loops < 0; }
  bool TargetDead() const { return targetKey != 0 && !target.get(); }

  // Draws the tween at a position (delay excluded), capturing start values first and firing the
  // update, step-complete and complete callbacks. A tween whose target is gone is killed silently.
  void Goto(float newPosition);
  // Moves a top-level tween by dt seconds of its clock.
  void Advance(float dt);
  void Kill(bool completeFirst);
  void KillSilently();
  void CompleteNow();
  void Restart(bool includeDelay);
  void Rewind();

  void SetTarget(const engine::Object* object);
  virtual void MakeFrom(bool /*isRelative*/) {}

 protected:
  virtual void Startup() {}
  // Draws loop `loop` at `local` seconds into it; `first` on the first draw.
  virtual void Render(int loop, float local, bool first) = 0;
  virtual void OnKilled() {}

  struct Split {
    int loop;
    float local;
  };
  Split SplitPosition(float p) const;
  int CompletedLoopsAt(float p) const;
  void Fire(std::function<void()>& fn);
  void ReleaseCallbacks();
};

// A tween of one eased value: Apply gets the eased and the plain fraction of the loop and, for
// incremental loops, the number of whole changes to add.
class TweenerCore : public TweenCore {
 protected:
  void Render(int loop, float local, bool first) override;
  virtual void Apply(float eased, float raw, int increments) = 0;
};

// How values of a type are combined by value tweens.
template <class T>
struct ValueOps {
  static T Add(const T& a, const T& b) { return a + b; }
  static T Sub(const T& a, const T& b) { return a - b; }
  static T At(const T& start, const T& change, float t) { return start + change * t; }
};
template <>
struct ValueOps<int32_t> {
  static int32_t Add(int32_t a, int32_t b) { return a + b; }
  static int32_t Sub(int32_t a, int32_t b) { return a - b; }
  // Rounded to the nearest, halves to even.
  static int32_t At(int32_t start, int32_t change, float t) {
    return static_cast<int32_t>(std::nearbyint(static_cast<double>(start) + static_cast<double>(change) * t));
  }
};
template <>
struct ValueOps<engine::Quaternion> {
  using Q = engine::Quaternion;
  static Q Add(const Q& a, const Q& b) { return a * b; }
  static Q Sub(const Q& a, const Q& b) { return Q::Inverse(b) * a; }
  static Q At(const Q& start, const Q& change, float t) {
    return start * Q::SlerpUnclamped(Q::identity(), change, t);
  }
};

template <class T>
class ValueCore final : public TweenerCore {
 public:
  std::function<T()> getter;
  std::function<void(const T&)> setter;
  T startValue{}, endValue{}, changeValue{};
  bool fromApplied = false;

  void MakeFrom(bool isRelative) override {
    if (startedUp || rendered) return;
    const T current = getter();
    startValue = isRelative ? ValueOps<T>::Add(current, endValue) : endValue;
    endValue = current;
    relative = false;
    fromApplied = true;
    startedUp = true;
    changeValue = ValueOps<T>::Sub(endValue, startValue);
    setter(startValue);
  }

 protected:
  void Startup() override {
    if (fromApplied) return;
    startValue = getter();
    if (relative) endValue = ValueOps<T>::Add(startValue, endValue);
    changeValue = ValueOps<T>::Sub(endValue, startValue);
  }
  void Apply(float eased, float /*raw*/, int increments) override {
    setter(ValueOps<T>::At(startValue, changeValue, eased + static_cast<float>(increments)));
  }
  void OnKilled() override {
    getter = nullptr;
    setter = nullptr;
  }
};

// A tween whose start-up and drawing are given as functions (jumps, shakes, paths, rotations).
class FunctionCore final : public TweenerCore {
 public:
  std::function<void()> startup;
  std::function<void(float eased, float raw, int increments)> apply;
  std::function<void(bool isRelative)> from;

  void MakeFrom(bool isRelative) override {
    if (!from || startedUp || rendered) return;
    from(isRelative);
    startedUp = true;
  }

 protected:
  void Startup() override {
    if (startup) startup();
  }
  void Apply(float eased, float raw, int increments) override {
    if (apply) apply(eased, raw, increments);
  }
  void OnKilled() override {
    startup = nullptr;
    apply = nullptr;
    from = nullptr;
  }
};

// A timeline of tweens, intervals and callbacks. Its own ease (Linear unless set) maps its timeline.
class SequenceCore final : public TweenCore {
 public:
  SequenceCore();

  struct Item {
    float start = 0.0f;
    std::shared_ptr<TweenCore> tween;  // or a callback
    std::function<void()> callback;
    float End() const { return tween ? start + tween->SpanInSequence() : start; }
  };
  std::vector<Item> items;
  float lastStart = 0.0f;  // where the last added piece starts (Join places there)

  // False (with a warning) when the sequence already started or the tween cannot be nested.
  bool Insert(float at, const std::shared_ptr<TweenCore>& tween);
  bool InsertCallback(float at, std::function<void()> fn);
  // Moves everything later by span (the prepend forms).
  bool Shift(float span);
  // Lengthens the timeline by span (AppendInterval).
  bool Extend(float span);
  // True once the sequence started playing: it can no longer be changed.
  bool Locked() const;

 protected:
  void Render(int loop, float local, bool first) override;
  void OnKilled() override;

 private:
  void Add(Item item);
  // Moves the playhead inside one pass of the timeline, drawing what it crosses.
  void Move(float from, float to);
  float Effective(int loop, float local) const;
  float playhead_ = -1.0f;  // -1: before the start
  int lastLoop_ = 0;
};

// The library's list of running tweens and its frame hook.
void Register(const std::shared_ptr<TweenCore>& tween);
// Takes a tween out of the running list (it is being nested); false when it is not there.
bool Unregister(const TweenCore* tween);
// The running instance of a handle's tween, or null.
std::shared_ptr<TweenCore> Find(const std::weak_ptr<TweenCore>& handle);
// The instance id of the scene object a target stands for (the object of a component).
uint64_t TargetKey(const engine::Object* object);

}  // namespace detail
}  // namespace tweens
