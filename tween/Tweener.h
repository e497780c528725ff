// Tweener: plays tweens as cold streams stepped once per frame against a clock, for numbers, vectors,
// colours and paths (eased in, out, relative, chained), plus timed waits. Each play is tied to the
// object it animates when it is subscribed under an OwnerScope (the property writers open one).
#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Exceptions.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/object/Object.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"
#include "platform/rx/Observable.h"
#include "tween/Easing.h"
#include "tween/ITween.h"
#include "tween/TweenMotion.h"

namespace Skyloom::UniTween {

namespace detail {

// What the typed plays need of a value kind: the distance between two values and the unclamped
// per-component blend a + (b - a) * p.
template <class V>
struct ValueKind;

template <>
struct ValueKind<float> {
  static float Distance(float a, float b) { return std::fabs(a - b); }
  static float Map(float a, float b, float p) { return a + (b - a) * p; }
  static float Add(float a, float b) { return a + b; }
};

template <>
struct ValueKind<engine::Vector2> {
  using V = engine::Vector2;
  static float Distance(V a, V b) {
    const float x = a.x - b.x, y = a.y - b.y;
    return std::sqrt(x * x + y * y);
  }
  static V Map(V a, V b, float p) { return {a.x + (b.x - a.x) * p, a.y + (b.y - a.y) * p}; }
  static V Add(V a, V b) { return {a.x + b.x, a.y + b.y}; }
};

template <>
struct ValueKind<engine::Vector3> {
  using V = engine::Vector3;
  static float Distance(V a, V b) {
    const float x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
    return std::sqrt(x * x + y * y + z * z);
  }
  static V Map(V a, V b, float p) {
    return {a.x + (b.x - a.x) * p, a.y + (b.y - a.y) * p, a.z + (b.z - a.z) * p};
  }
  static V Add(V a, V b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
};

template <>
struct ValueKind<engine::Vector4> {
  using V = engine::Vector4;
  static float Distance(V a, V b) {
    const float x = a.x - b.x, y = a.y - b.y, z = a.z - b.z, w = a.w - b.w;
    return std::sqrt(x * x + y * y + z * z + w * w);
  }
  static V Map(V a, V b, float p) {
    return {a.x + (b.x - a.x) * p, a.y + (b.y - a.y) * p, a.z + (b.z - a.z) * p, a.w + (b.w - a.w) * p};
  }
  static V Add(V a, V b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
};

// Colours measure all four channels, alpha included; channels may leave [0, 1] on overshoot.
template <>
struct ValueKind<engine::Color> {
  using V = engine::Color;
  static float Distance(V a, V b) {
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return std::sqrt(r * r + g * g + bl * bl + al * al);
  }
  static V Map(V a, V b, float p) {
    return {a.r + (b.r - a.r) * p, a.g + (b.g - a.g) * p, a.b + (b.b - a.b) * p, a.a + (b.a - a.a) * p};
  }
  static V Add(V a, V b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
};

template <class T>
concept WaitValue = !std::is_convertible_v<T, SchedulerPtr> && !rx::IsObservable<T>::value;

}  // namespace detail

// The value kinds the typed plays accept: float, Vector2, Vector3, Vector4 and Color.
template <class V>
concept TweenValue = requires(V a, V b) {
  { detail::ValueKind<V>::Distance(a, b) } -> std::same_as<float>;
};

class Tweener {
 public:
  // Probe step of the velocity estimates, and the gap under which two velocities count as equal.
  static constexpr double TIME_DELTA = 0.00001;
  static constexpr double EQUAL_DELTA = 0.02;

  // Scaled game time, made on first use and kept for the process.
  static const SchedulerPtr& DefaultScheduler();

  // While open, every play or wait subscribed on this thread is tied to owner: it keeps running while
  // the object is hidden and ends silently (no completion) once the object is destroyed. Plays that a
  // tied play starts from its own steps (chained continuations) inherit the tie. A null owner unties.
  class OwnerScope {
   public:
    explicit OwnerScope(const engine::Object* owner);
    explicit OwnerScope(engine::Ref<engine::Object> owner);
    ~OwnerScope();
    OwnerScope(const OwnerScope&) = delete;
    OwnerScope& operator=(const OwnerScope&) = delete;

    // The owner plays subscribed now are tied to (empty when none).
    static std::optional<engine::Ref<engine::Object>> Current();

   private:
    std::optional<engine::Ref<engine::Object>> previous_;
  };

  // source with every subscription made under an OwnerScope of owner.
  template <class T>
  static rx::Observable<T> TiedTo(rx::Observable<T> source, const engine::Object* owner) {
    engine::Ref<engine::Object> ref(const_cast<engine::Object*>(owner));
    return rx::Observable<T>::Create([source, ref](const rx::ObserverPtr<T>& o) {
      OwnerScope scope(ref);
      return source.Subscribe(o);
    });
  }

  // ---- Normalised plays and waits ----------------------------------------------------------------

  // The tween over the distance 1: its normalised positions.
  static rx::Observable<float> Play(TweenPtr tween, SchedulerPtr scheduler = DefaultScheduler());
  // Emits once when subscribed and once per unpaused step; completes at the first step past duration.
  static rx::Observable<rx::Unit> Sleep(float duration, SchedulerPtr scheduler = DefaultScheduler());

  // ---- Typed plays -------------------------------------------------------------------------------

  template <TweenValue V>
  static rx::Observable<V> Play(V from, V to, TweenPtr tween, SchedulerPtr scheduler = DefaultScheduler()) {
    using K = detail::ValueKind<V>;
    return PlayInternal(std::move(tween), K::Distance(from, to), std::move(scheduler)).Select([from, to](float p) {
      return K::Map(from, to, p);
    });
  }

  // Along the points, at the tween's pace over the whole length. A single point is held for the
  // tween's time; an empty path fails with IndexOutOfRangeException.
  template <TweenValue V>
  static rx::Observable<V> Play(std::vector<V> path, TweenPtr tween, SchedulerPtr scheduler = DefaultScheduler()) {
    using K = detail::ValueKind<V>;
    const size_t n = path.size();
    if (n == 0) return rx::Throw<V>(std::make_exception_ptr(IndexOutOfRangeException()));
    if (n == 1) {
      V only = path[0];
      return PlayInternal(std::move(tween), 0.0f, std::move(scheduler)).Select([only](float) { return only; });
    }
    auto points = std::make_shared<const std::vector<V>>(std::move(path));
    auto totals = std::make_shared<std::vector<float>>();
    totals->reserve(n - 1);
    float total = 0.0f;
    for (size_t i = 0; i + 1 < n; ++i) {
      total += K::Distance((*points)[i], (*points)[i + 1]);
      totals->push_back(total);
    }
    return PlayInternal(std::move(tween), total, std::move(scheduler))
        .Select([points, totals, total](float p) { return MapOnPath<V>(*points, *totals, total, p); });
  }

  // Eased up to inEnd, then on to `to` at the speed it arrived with.
  template <TweenValue V>
  static rx::Observable<V> PlayIn(V from, V inEnd, V to, TweenPtr inTween, SchedulerPtr scheduler = DefaultScheduler()) {
    using K = detail::ValueKind<V>;
    const float d1 = K::Distance(from, inEnd);
    const Velocity v = TweenExtensions::CalculateFinishVelocity(*inTween, d1);
    auto composite = std::make_shared<CompositeTween>(std::vector<CompositeTween::Segment>{
        {std::move(inTween), d1}, {Easing::Linear(v), K::Distance(inEnd, to)}});
    return Play(std::vector<V>{from, inEnd, to}, composite, std::move(scheduler));
  }

  // At constant speed up to outStart (the speed outTween starts with), then eased out.
  template <TweenValue V>
  static rx::Observable<V> PlayOut(V from, V outStart, V to, TweenPtr outTween,
                                   SchedulerPtr scheduler = DefaultScheduler()) {
    using K = detail::ValueKind<V>;
    const float d2 = K::Distance(outStart, to);
    const Velocity v = TweenExtensions::CalculateStartVelocity(*outTween, d2);
    auto composite = std::make_shared<CompositeTween>(std::vector<CompositeTween::Segment>{
        {Easing::Linear(v), K::Distance(from, outStart)}, {std::move(outTween), d2}});
    return Play(std::vector<V>{from, outStart, to}, composite, std::move(scheduler));
  }

  // Eased in, a middle that turns the arrival speed into the leaving speed, eased out.
  template <TweenValue V>
  static rx::Observable<V> PlayInOut(V from, V inEnd, V outStart, V to, TweenPtr inTween, TweenPtr outTween,
                                     SchedulerPtr scheduler = DefaultScheduler()) {
    using K = detail::ValueKind<V>;
    const float d1 = K::Distance(from, inEnd);
    const double vIn = TweenExtensions::CalculateFinishVelocity(*inTween, d1).PerSecond();
    const float d3 = K::Distance(outStart, to);
    const double vOut = TweenExtensions::CalculateStartVelocity(*outTween, d3).PerSecond();
    const float dm = K::Distance(inEnd, outStart);
    TweenPtr middle = MiddleTween(vIn, vOut, dm);
    auto composite = std::make_shared<CompositeTween>(std::vector<CompositeTween::Segment>{
        {std::move(inTween), d1}, {std::move(middle), dm}, {std::move(outTween), d3}});
    return Play(std::vector<V>{from, inEnd, outStart, to}, composite, std::move(scheduler));
  }

  template <TweenValue V>
  static rx::Observable<V> PlayRelative(V from, V relative, TweenPtr tween, SchedulerPtr scheduler = DefaultScheduler()) {
    return Play(from, detail::ValueKind<V>::Add(from, relative), std::move(tween), std::move(scheduler));
  }

  // ---- Chained plays: self first, then the play ---------------------------------------------------

  template <TweenValue V>
  static rx::Observable<V> Play(const rx::Observable<V>& self, V from, V to, TweenPtr tween,
                                SchedulerPtr scheduler = DefaultScheduler()) {
    return self.Concat(Play(from, to, std::move(tween), std::move(scheduler)));
  }

  template <TweenValue V>
  static rx::Observable<V> Play(const rx::Observable<V>& self, V from, const std::vector<V>& path, TweenPtr tween,
                                SchedulerPtr scheduler = DefaultScheduler()) {
    return self.Concat(Play(Prepend(from, path), std::move(tween), std::move(scheduler)));
  }

  // From the last value of self to `to`; a self that completes without a value completes the result
  // without a play.
  template <TweenValue V>
  static rx::Observable<V> Play(const rx::Observable<V>& self, V to, TweenPtr tween,
                                SchedulerPtr scheduler = DefaultScheduler()) {
    return ContinueFromLast<V>(self, [to, tween, scheduler](const V& last) { return Play(last, to, tween, scheduler); });
  }

  // Every value x of self restarts a play along [x, path...], dropping the previous one; x itself is
  // passed on at once.
  template <TweenValue V>
  static rx::Observable<V> Play(const rx::Observable<V>& self, const std::vector<V>& path, TweenPtr tween,
                                SchedulerPtr scheduler = DefaultScheduler()) {
    return self
        .Select([path, tween, scheduler](const V& x) {
          return rx::Return(x).Concat(Play(Prepend(x, path), tween, scheduler));
        })
        .Switch();
  }

  template <TweenValue V>
  static rx::Observable<V> PlayRelative(const rx::Observable<V>& self, V from, V relative, TweenPtr tween,
                                        SchedulerPtr scheduler = DefaultScheduler()) {
    return self.Concat(PlayRelative(from, relative, std::move(tween), std::move(scheduler)));
  }

  template <TweenValue V>
  static rx::Observable<V> PlayRelative(const rx::Observable<V>& self, V relative, TweenPtr tween,
                                        SchedulerPtr scheduler = DefaultScheduler()) {
    return ContinueFromLast<V>(self, [relative, tween, scheduler](const V& last) {
      return PlayRelative(last, relative, tween, scheduler);
    });
  }

  // Maps each normalised position of self from `from` to `to`; plays nothing itself.
  template <TweenValue V>
  static rx::Observable<V> Lerp(const rx::Observable<float>& self, V from, V to) {
    return self.Select([from, to](float p) { return detail::ValueKind<V>::Map(from, to, p); });
  }

  // ---- Typed waits -------------------------------------------------------------------------------

  template <detail::WaitValue T>
  static rx::Observable<T> Sleep(float duration, T value, SchedulerPtr scheduler = DefaultScheduler()) {
    return SleepInternal(duration, std::move(scheduler)).Select([value](const rx::Unit&) { return value; });
  }

  template <detail::WaitValue T>
  static rx::Observable<T> Sleep(const rx::Observable<T>& self, float duration, T value,
                                 SchedulerPtr scheduler = DefaultScheduler()) {
    return self.Concat(Sleep(duration, std::move(value), std::move(scheduler)));
  }

  // self, then its last value held for duration.
  template <detail::WaitValue T>
  static rx::Observable<T> Sleep(const rx::Observable<T>& self, float duration,
                                 SchedulerPtr scheduler = DefaultScheduler()) {
    return ContinueFromLast<T>(self, [duration, scheduler](const T& last) { return Sleep(duration, last, scheduler); });
  }

  template <detail::WaitValue T>
  static rx::Observable<T> Stay(T value) {
    return rx::Return(std::move(value));
  }
  template <detail::WaitValue T>
  static rx::Observable<T> Stay(const rx::Observable<T>& self, T value) {
    return self.Concat(Stay(std::move(value)));
  }

 private:
  static rx::Observable<float> PlayInternal(TweenPtr tween, float distance, SchedulerPtr scheduler);
  static rx::Observable<rx::Unit> SleepInternal(float duration, SchedulerPtr scheduler);
  static TweenPtr MiddleTween(double vIn, double vOut, float dm);

  template <class V>
  static std::vector<V> Prepend(const V& first, const std::vector<V>& rest) {
    std::vector<V> points;
    points.reserve(rest.size() + 1);
    points.push_back(first);
    points.insert(points.end(), rest.begin(), rest.end());
    return points;
  }

  // The value at normalised position p of a path of at least two points with running totals C.
  // Outside [0, 1] the first segment extends backwards and the last one forwards. A segment of zero
  // length sits at its point.
  template <class V>
  static V MapOnPath(const std::vector<V>& path, const std::vector<float>& totals, float total, float p) {
    const size_t n = path.size();
    const float target = total * p;
    size_t k = n - 2;
    for (size_t i = 0; i + 2 < n; ++i) {
      if (target < totals[i]) {
        k = i;
        break;
      }
    }
    const float prev = k == 0 ? 0.0f : totals[k - 1];
    const float length = totals[k] - prev;
    const float local = length == 0.0f ? 0.0f : (target - prev) / length;
    return detail::ValueKind<V>::Map(path[k], path[k + 1], local);
  }

  // self passed through, then the stream next(last) once self completes after a value.
  template <class V, class F>
  static rx::Observable<V> ContinueFromLast(const rx::Observable<V>& self, F next) {
    return rx::Observable<V>::Create([self, next](const rx::ObserverPtr<V>& o) -> rx::DisposablePtr {
      struct State {
        std::optional<V> last;
        rx::SerialDisposable continuation;
      };
      auto st = std::make_shared<State>();
      auto head = self.Subscribe(rx::MakeObserver<V>(
          [o, st](const V& v) {
            st->last = v;
            o->OnNext(v);
          },
          [o](std::exception_ptr e) { o->OnError(e); },
          [o, st, next]() {
            if (!st->last) {
              o->OnCompleted();
              return;
            }
            st->continuation.Disposable(next(*st->last).Subscribe(o));
          }));
      return std::make_shared<rx::CompositeDisposable>(std::initializer_list<rx::DisposablePtr>{
          head, rx::Disposable::Create([st]() { st->continuation.Dispose(); })});
    });
  }
};

}  // namespace Skyloom::UniTween
