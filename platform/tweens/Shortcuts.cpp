/*
 * Makes ready-to-use tweens for transforms. Plain properties go through detail::Bind with a getter
 * and a setter, and single axes through Axis on top of it. Motions that are not a simple blend,
 * such as shakes, punches, jumps, paths and Euler rotations, use two functions: startup reads the
 * starting value when the tween begins, and apply computes the pose from that value on each draw.
 * The two share state through a shared pointer or captured references, and check that the target
 * still exists before touching it.
 */
#include "platform/tweens/Shortcuts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Random.h"

namespace tweens {

using engine::Quaternion;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// std::round takes halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
float Snap(float v, bool snapping) { return snapping ? std::round(v) : v; }
Vector3 Snap(const Vector3& v, bool snapping) {
  return snapping ? Vector3(std::round(v.x), std::round(v.y), std::round(v.z)) : v;
}
Vector2 Snap(const Vector2& v, bool snapping) { return snapping ? Vector2(std::round(v.x), std::round(v.y)) : v; }

// True means the caller must stop; the shortcuts then return an empty Tweener, so a null target
// costs a warning and not a crash.
bool Refuse(const void* obj, const char* what) {
  if (obj) return false;
  engine::Log::Warning(std::string("tweens: ") + what + " on a null object");
  return true;
}

// A tween drawn by functions over a shared state, tied to obj.
template <class Obj>
Tweener Custom(Obj* obj, float duration, std::function<void()> startup,
               std::function<void(float eased, float raw, int increments)> apply) {
  auto core = std::make_shared<detail::FunctionCore>();
  // Negative and NaN durations become 0, since neither passes the comparison.
  core->duration = duration > 0.0f ? duration : 0.0f;
  // apply receives the eased progress, the raw progress before easing, and the number of
  // increments. Both functions are set before the core is registered.
  core->startup = std::move(startup);
  core->apply = std::move(apply);
  detail::Register(core);
  return Tweener(core).SetTarget(obj);
}

// One axis of a Vector3 property.
template <class Obj, class Get, class Put>
Tweener Axis(Obj* t, int axis, float end, float duration, bool snapping, Get get, Put put, const char* what) {
  // The getter and setter handle the whole vector, while the tween itself runs on one float.
  return detail::Bind<float>(
      t, [get, axis](Obj& o) { return get(o)[axis]; },
      [get, put, axis, snapping](Obj& o, float v) {
        // Read afresh on each write, so the other axes keep what anything else has put there. That
        // lets an X tween and a Y tween run on the same object together.
        auto p = get(o);
        p[axis] = Snap(v, snapping);
        put(o, p);
      },
      end, duration, what);
}

// Reading and writing share one overloaded name on the transform, so these lambdas pick the right
// overload for Bind, Axis and SwingTween.
const auto kWorldPos = [](Transform& t) { return t.position(); };
const auto kPutWorldPos = [](Transform& t, const Vector3& v) { t.position(v); };
const auto kLocalPos = [](Transform& t) { return t.localPosition(); };
const auto kPutLocalPos = [](Transform& t, const Vector3& v) { t.localPosition(v); };
const auto kScale = [](Transform& t) { return t.localScale(); };
const auto kPutScale = [](Transform& t, const Vector3& v) { t.localScale(v); };
const auto kAnchor = [](RectTransform& t) { return t.anchoredPosition(); };
const auto kPutAnchor = [](RectTransform& t, const Vector2& v) { t.anchoredPosition(v); };

// Offsets a shake or punch passes through, ending on zero; drawn piecewise-linearly.
struct Swings {
  std::vector<Vector3> points;  // points[0] is zero (the start)
  // Spreads the steps between points evenly over u. With 5 points there are 4 steps, so u = 0.6
  // gives x = 2.4: 40% of the way from points[2] to points[3].
  Vector3 At(float u) const {
    const int n = static_cast<int>(points.size()) - 1;
    if (n <= 0) return Vector3::zero();
    const float x = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(n);
    // At u = 1, x equals n; holding i at n - 1 keeps i + 1 inside the list and gives a blend of 1,
    // the last point.
    const int i = std::min(static_cast<int>(x), n - 1);
    return Vector3::LerpUnclamped(points[static_cast<std::size_t>(i)], points[static_cast<std::size_t>(i) + 1],
                                  x - static_cast<float>(i));
  }
};

// vibrato counts swings per unit of duration: 10 over 0.5 gives 5. The minimum of 2 leaves at
// least one offset between the zero at the start and the zero at the end.
int SwingCount(float duration, int vibrato) {
  return std::max(2, static_cast<int>(std::lround(static_cast<float>(std::max(vibrato, 1)) * duration)));
}

// Builds n + 1 points: zero, n - 1 random swings, then zero. The swings are drawn once, here, so a
// tween that loops or rewinds retraces the same shake.
Swings MakeShake(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  const int n = SwingCount(duration, vibrato);
  // The share of a swing's size that chance may take away. Randomness 90 gives 0.5, so a random
  // value of 1 would halve the swing, while randomness 0 keeps the swings at full size.
  const float spread = std::clamp(randomness, 0.0f, 180.0f) / 180.0f;
  Swings s;
  s.points.push_back(Vector3::zero());
  float sign[3];
  // Each axis picks its own first direction, so the axes do not have to swing together.
  for (float& v : sign) v = engine::Random::value() < 0.5f ? -1.0f : 1.0f;
  for (int i = 0; i < n - 1; ++i) {
    // Fades in equal steps: with n = 5 the four swings have 1, 0.8, 0.6 and 0.4 of the strength.
    const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(n) : 1.0f;
    Vector3 p;
    for (int a = 0; a < 3; ++a) {
      const float size = 1.0f - spread * engine::Random::value();
      p[a] = strength[a] * fade * size * sign[a];
      // Changing side after each swing makes the object cross its resting place instead of
      // drifting to one side.
      sign[a] = -sign[a];
    }
    s.points.push_back(p);
  }
  // Ending on zero puts the target back at its starting value once the tween has run.
  s.points.push_back(Vector3::zero());
  return s;
}

// Like MakeShake with fading, but along one given direction and without chance.
Swings MakePunch(float duration, const Vector3& punch, int vibrato, float elasticity) {
  const int n = SwingCount(duration, vibrato);
  const float e = std::clamp(elasticity, 0.0f, 1.0f);
  Swings s;
  s.points.push_back(Vector3::zero());
  for (int i = 0; i < n - 1; ++i) {
    const float decay = 1.0f - static_cast<float>(i) / static_cast<float>(n);
    // Even swings go the way of the punch, and odd ones go back, scaled by elasticity. With n = 4
    // and elasticity 0.5 the offsets are 1, -0.375 and 0.5 times the punch; with elasticity 0 the
    // object does not swing past its start.
    const float side = i % 2 == 0 ? 1.0f : -e;
    s.points.push_back(punch * (decay * side));
  }
  s.points.push_back(Vector3::zero());
  return s;
}

// Draws a Swings table around the value the property had at startup. get reads that value and put
// combines it with the current offset, so one template serves positions, scales and rotations.
template <class Obj, class Get, class Put>
Tweener SwingTween(Obj* t, float duration, Swings swings, Get get, Put put, const char* what) {
  if (Refuse(t, what)) return {};
  struct State {
    engine::Ref<Obj> ref;
    // Takes the getter's return type: Vector3, Vector2 or Quaternion, depending on the property.
    decltype(std::declval<Get>()(std::declval<Obj&>())) start{};
    Swings swings;
  };
  auto st = std::make_shared<State>();
  st->ref = t;
  st->swings = std::move(swings);
  return Custom(
      t, duration,
      [st, get] {
        if (Obj* o = st->ref.get()) st->start = get(*o);
      },
      [st, put](float eased, float, int) {
        // Each draw starts again from the stored value and not from the current one, so offsets do
        // not add up and skipped frames do no harm.
        if (Obj* o = st->ref.get()) put(*o, st->start, st->swings.At(eased));
      });
}

Vector3 ShakeStrength2D(float s) { return {s, s, 0.0f}; }

// Turns by Euler angles in one of four modes, in world or local space. Fast and FastBeyond360
// blend angles from start to end; the two AxisAdd modes treat the given angles as an amount to
// turn and combine it with the starting rotation as quaternions.
Tweener Rotate(Transform* t, const Vector3& end, float duration, RotateMode mode, bool local, const char* what) {
  if (Refuse(t, what)) return {};
  struct State {
    engine::Ref<Transform> ref;
    Quaternion startRotation;
    Vector3 startEuler, endEuler, change;
    bool fromApplied = false;
  };
  auto st = std::make_shared<State>();
  st->ref = t;
  st->endEuler = end;
  auto read = [local](Transform& tr) { return local ? tr.localRotation() : tr.rotation(); };
  auto write = [local](Transform& tr, const Quaternion& q) {
    if (local) tr.localRotation(q);
    else tr.rotation(q);
  };
  auto core = std::make_shared<detail::FunctionCore>();
  // A plain pointer, because the core owns the function that captures it: a shared pointer there
  // would make the core keep itself alive.
  detail::FunctionCore* raw = core.get();
  core->duration = duration > 0.0f ? duration : 0.0f;
  core->startup = [st, read, mode, raw] {
    Transform* tr = st->ref.get();
    if (!tr) return;
    st->startRotation = read(*tr);
    // A from call has already set the start, end and change; reading them again here would lose
    // them.
    if (st->fromApplied) return;
    st->startEuler = st->startRotation.eulerAngles();
    if (mode == RotateMode::Fast || mode == RotateMode::FastBeyond360) {
      // A relative end is an offset from where the object stands now.
      if (raw->relative) st->endEuler = st->startEuler + st->endEuler;
      st->change = st->endEuler - st->startEuler;
      // Fast takes the short way on each axis: from 350 to 10 the change is 20, not -340.
      // FastBeyond360 keeps the plain difference, so it can make several full turns. Relative
      // values are also left as given.
      if (mode == RotateMode::Fast && !raw->relative)
        for (int a = 0; a < 3; ++a) st->change[a] = engine::Mathf::DeltaAngle(st->startEuler[a], st->endEuler[a]);
    } else {
      st->change = st->endEuler;
    }
  };
  core->apply = [st, write, mode](float eased, float, int increments) {
    Transform* tr = st->ref.get();
    if (!tr) return;
    // Each increment adds one more whole change, so incremental loops carry on from where the last
    // one ended: 2 increments and eased 0.5 give 2.5 times the change.
    const float k = eased + static_cast<float>(increments);
    switch (mode) {
      case RotateMode::Fast:
      case RotateMode::FastBeyond360: write(*tr, Quaternion::Euler(st->startEuler + st->change * k)); break;
      // The order of the product chooses the axes: on the left the turn is about the fixed axes of
      // the space being written, on the right about the object's own axes as it stood at the
      // start.
      case RotateMode::WorldAxisAdd: write(*tr, Quaternion::Euler(st->change * k) * st->startRotation); break;
      case RotateMode::LocalAxisAdd: write(*tr, st->startRotation * Quaternion::Euler(st->change * k)); break;
    }
  };
  // Makes the tween run from the given angles to the present ones. The two swap roles, and the
  // starting pose is written at once, so the object does not show its old pose until the first
  // draw.
  core->from = [st, read, write, mode](bool isRelative) {
    Transform* tr = st->ref.get();
    // The AxisAdd modes hold an amount and not an end angle, so there is nothing to swap.
    if (!tr || mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd) return;
    const Vector3 current = read(*tr).eulerAngles();
    st->startEuler = isRelative ? current + st->endEuler : st->endEuler;
    st->endEuler = current;
    st->change = st->endEuler - st->startEuler;
    // The short way has to be worked out again for the swapped ends, since startup will not get
    // that far.
    if (mode == RotateMode::Fast)
      for (int a = 0; a < 3; ++a) st->change[a] = engine::Mathf::DeltaAngle(st->startEuler[a], st->endEuler[a]);
    st->fromApplied = true;
    write(*tr, Quaternion::Euler(st->startEuler));
  };
  detail::Register(core);
  return Tweener(core).SetTarget(t);
}

// Moves in a straight line from the starting position to end, with hops added on y.
Tweener Jump(Transform* t, const Vector3& end, float power, int jumps, float duration, bool snapping, bool local,
             const char* what) {
  if (Refuse(t, what)) return {};
  struct State {
    engine::Ref<Transform> ref;
    Vector3 start;
  };
  auto st = std::make_shared<State>();
  st->ref = t;
  // Zero or fewer jumps would leave no arc, so there is at least one.
  jumps = std::max(1, jumps);
  return Custom(
      t, duration,
      [st, local] {
        if (Transform* tr = st->ref.get()) st->start = local ? tr->localPosition() : tr->position();
      },
      [st, end, power, jumps, snapping, local](float eased, float raw, int) {
        Transform* tr = st->ref.get();
        if (!tr) return;
        // Ground motion follows the ease; each hop is a parabola over an equal share of the time.
        Vector3 p = Vector3::LerpUnclamped(st->start, end, eased);
        // The whole part of phase counts finished hops and the fraction is the progress of the
        // current one. At the end it is set to 0, so the object lands on the ground line.
        const float phase = raw >= 1.0f ? 0.0f : raw * static_cast<float>(jumps);
        const float f = phase - std::floor(phase);
        // 4f(1 - f) is 0 at both ends of a hop and 1 in the middle, so power is the peak height.
        // With 2 jumps, raw 0.25 gives f = 0.5, the top of the first hop.
        p.y += power * 4.0f * f * (1.0f - f);
        // Snapped after the hop is added, so the height is rounded too.
        p = Snap(p, snapping);
        if (local) tr->localPosition(p);
        else tr->position(p);
      });
}

// Moves the target along path. build may be empty for a path that is ready; otherwise it fills the
// same shared path object at startup, before apply reads it.
Tweener PathTween(Transform* t, std::shared_ptr<BezierPath> path, std::function<void(Transform&)> build,
                  float duration, bool orient, bool local, const char* what) {
  if (Refuse(t, what)) return {};
  engine::Ref<Transform> ref(t);
  return Custom(
      t, duration,
      [ref, build] {
        if (Transform* tr = ref.get(); tr && build) build(*tr);
      },
      [ref, path, orient, local](float eased, float, int) {
        Transform* tr = ref.get();
        // A path without length gives no position to move to, so the target is left alone.
        if (!tr || path->length() <= 0.0f) return;
        // Progress is measured along the length and not per segment, so a linear ease moves at an
        // even speed even when segments differ in length.
        const float d = eased * path->length();
        // Stop holds the ends. Looping would send the finished tween, at d equal to the length,
        // back to the start, and an ease that overshoots would wrap around.
        const Vector3 p = path->GetPointAtDistance(d, EndOfPathInstruction::Stop);
        if (local) tr->localPosition(p);
        else tr->position(p);
        if (orient) {
          const Quaternion q = path->GetRotationAtDistance(d, EndOfPathInstruction::Stop);
          if (local) tr->localRotation(q);
          else tr->rotation(q);
        }
      });
}

// Checks the waypoints now, but builds the path at startup, because its first anchor is wherever
// the target stands at that moment.
Tweener WaypointPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, bool orient,
                     bool local, const char* what) {
  if (Refuse(t, what)) return {};
  // Each cubic segment takes three entries, so the count must divide by 3; this also keeps the
  // BezierPath constructor from throwing later, inside startup.
  if (waypoints.empty() || (type == PathType::CubicBezier && waypoints.size() % 3 != 0)) {
    engine::Log::Warning(std::string("tweens: ") + what +
                         (waypoints.empty() ? " needs waypoints" : " with cubic Bezier needs 3 points per segment"));
    return {};
  }
  // Starts empty and is shared: build assigns the real path into this object, and PathTween's
  // apply reads it from there.
  auto path = std::make_shared<BezierPath>();
  auto build = [path, waypoints = std::move(waypoints), type, local](Transform& tr) {
    const Vector3 start = local ? tr.localPosition() : tr.position();
    std::vector<Vector3> anchors{start};
    anchors.insert(anchors.end(), waypoints.begin(), waypoints.end());
    switch (type) {
      // A straight line as a cubic: controls at one and two thirds give even progress, for example
      // 3 and 6 between 0 and 9. Two samples per segment are enough, as there is no bend to
      // follow.
      case PathType::Linear: {
        std::vector<Vector3> pts{start};
        for (std::size_t i = 1; i < anchors.size(); ++i) {
          const Vector3 a = anchors[i - 1], b = anchors[i];
          pts.push_back(Vector3::LerpUnclamped(a, b, 1.0f / 3.0f));
          pts.push_back(Vector3::LerpUnclamped(a, b, 2.0f / 3.0f));
          pts.push_back(b);
        }
        *path = BezierPath(std::move(pts), false, 2);
        break;
      }
      // The start and at least one waypoint make the two anchors FromAnchors needs.
      case PathType::CatmullRom: *path = BezierPath::FromAnchors(anchors); break;
      case PathType::CubicBezier: {
        std::vector<Vector3> pts{start};
        // Waypoints come as end, first control, second control; the path wants the end last.
        // Entries E, A, B are therefore stored as A, B, E after the start.
        for (std::size_t i = 0; i + 2 < waypoints.size(); i += 3) {
          pts.push_back(waypoints[i + 1]);
          pts.push_back(waypoints[i + 2]);
          pts.push_back(waypoints[i]);
        }
        *path = BezierPath(std::move(pts));
        break;
      }
    }
  };
  return PathTween(t, path, std::move(build), duration, orient, local, what);
}

}  // namespace

Tweener DOMove(Transform* t, const Vector3& endValue, float duration, bool snapping) {
  // Rounding happens in the setter, so the tween keeps blending exact values and just the written
  // position is whole.
  return detail::Bind<Vector3>(
      t, kWorldPos, [snapping](Transform& o, const Vector3& v) { o.position(Snap(v, snapping)); }, endValue, duration,
      "DOMove");
}
Tweener DOMoveX(Transform* t, float v, float d, bool s) { return Axis(t, 0, v, d, s, kWorldPos, kPutWorldPos, "DOMoveX"); }
Tweener DOMoveY(Transform* t, float v, float d, bool s) { return Axis(t, 1, v, d, s, kWorldPos, kPutWorldPos, "DOMoveY"); }
Tweener DOMoveZ(Transform* t, float v, float d, bool s) { return Axis(t, 2, v, d, s, kWorldPos, kPutWorldPos, "DOMoveZ"); }
Tweener DOLocalMove(Transform* t, const Vector3& endValue, float duration, bool snapping) {
  return detail::Bind<Vector3>(
      t, kLocalPos, [snapping](Transform& o, const Vector3& v) { o.localPosition(Snap(v, snapping)); }, endValue,
      duration, "DOLocalMove");
}
Tweener DOLocalMoveX(Transform* t, float v, float d, bool s) {
  return Axis(t, 0, v, d, s, kLocalPos, kPutLocalPos, "DOLocalMoveX");
}
Tweener DOLocalMoveY(Transform* t, float v, float d, bool s) {
  return Axis(t, 1, v, d, s, kLocalPos, kPutLocalPos, "DOLocalMoveY");
}
Tweener DOLocalMoveZ(Transform* t, float v, float d, bool s) {
  return Axis(t, 2, v, d, s, kLocalPos, kPutLocalPos, "DOLocalMoveZ");
}
Tweener DOAnchorPos(RectTransform* t, const Vector2& endValue, float duration, bool snapping) {
  return detail::Bind<Vector2>(
      t, kAnchor, [snapping](RectTransform& o, const Vector2& v) { o.anchoredPosition(Snap(v, snapping)); }, endValue,
      duration, "DOAnchorPos");
}
Tweener DOAnchorPosX(RectTransform* t, float v, float d, bool s) {
  // The getter returns a Vector2 here; Axis works the same way, since it merely indexes what it is
  // given.
  return Axis(t, 0, v, d, s, kAnchor, kPutAnchor, "DOAnchorPosX");
}
Tweener DOAnchorPosY(RectTransform* t, float v, float d, bool s) {
  return Axis(t, 1, v, d, s, kAnchor, kPutAnchor, "DOAnchorPosY");
}
Tweener DOSizeDelta(RectTransform* t, const Vector2& endValue, float duration, bool snapping) {
  return detail::Bind<Vector2>(
      t, [](RectTransform& o) { return o.sizeDelta(); },
      [snapping](RectTransform& o, const Vector2& v) { o.sizeDelta(Snap(v, snapping)); }, endValue, duration,
      "DOSizeDelta");
}

Tweener DOScale(Transform* t, const Vector3& endValue, float duration) {
  return detail::Bind<Vector3>(t, kScale, kPutScale, endValue, duration, "DOScale");
}
Tweener DOScale(Transform* t, float endValue, float duration) {
  return DOScale(t, Vector3(endValue, endValue, endValue), duration);
}
// Scale axes pass false for snapping, as rounding a scale would make it jump between whole
// numbers.
Tweener DOScaleX(Transform* t, float v, float d) { return Axis(t, 0, v, d, false, kScale, kPutScale, "DOScaleX"); }
Tweener DOScaleY(Transform* t, float v, float d) { return Axis(t, 1, v, d, false, kScale, kPutScale, "DOScaleY"); }
Tweener DOScaleZ(Transform* t, float v, float d) { return Axis(t, 2, v, d, false, kScale, kPutScale, "DOScaleZ"); }

Tweener DORotate(Transform* t, const Vector3& endValue, float duration, RotateMode mode) {
  return Rotate(t, endValue, duration, mode, false, "DORotate");
}
Tweener DOLocalRotate(Transform* t, const Vector3& endValue, float duration, RotateMode mode) {
  return Rotate(t, endValue, duration, mode, true, "DOLocalRotate");
}
Tweener DORotateQuaternion(Transform* t, const Quaternion& endValue, float duration) {
  // Blends quaternions directly, without the Euler angles, modes and turn counting of Rotate.
  return detail::Bind<Quaternion>(
      t, [](Transform& o) { return o.rotation(); }, [](Transform& o, const Quaternion& q) { o.rotation(q); }, endValue,
      duration, "DORotateQuaternion");
}
Tweener DOLocalRotateQuaternion(Transform* t, const Quaternion& endValue, float duration) {
  return detail::Bind<Quaternion>(
      t, [](Transform& o) { return o.localRotation(); }, [](Transform& o, const Quaternion& q) { o.localRotation(q); },
      endValue, duration, "DOLocalRotateQuaternion");
}

Tweener DOJump(Transform* t, const Vector3& endValue, float jumpPower, int numJumps, float duration, bool snapping) {
  return Jump(t, endValue, jumpPower, numJumps, duration, snapping, false, "DOJump");
}
Tweener DOLocalJump(Transform* t, const Vector3& endValue, float jumpPower, int numJumps, float duration,
                    bool snapping) {
  return Jump(t, endValue, jumpPower, numJumps, duration, snapping, true, "DOLocalJump");
}
// The Vector2 counterpart of Jump, using the same hop formula on the anchored position.
Tweener DOJumpAnchorPos(RectTransform* t, const Vector2& endValue, float jumpPower, int numJumps, float duration,
                        bool snapping) {
  if (Refuse(t, "DOJumpAnchorPos")) return {};
  // Filled by startup and read by apply, so both lambdas need to share one value.
  auto start = std::make_shared<Vector2>();
  engine::Ref<RectTransform> ref(t);
  const int jumps = std::max(1, numJumps);
  return Custom(
      t, duration,
      [ref, start] {
        if (RectTransform* r = ref.get()) *start = r->anchoredPosition();
      },
      [ref, start, endValue, jumpPower, jumps, snapping](float eased, float raw, int) {
        RectTransform* r = ref.get();
        if (!r) return;
        Vector2 p = Vector2::LerpUnclamped(*start, endValue, eased);
        const float phase = raw >= 1.0f ? 0.0f : raw * static_cast<float>(jumps);
        const float f = phase - std::floor(phase);
        p.y += jumpPower * 4.0f * f * (1.0f - f);
        r->anchoredPosition(Snap(p, snapping));
      });
}

Tweener DOShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness, bool snapping,
                        bool fadeOut) {
  // A single strength shakes x and y alone, leaving depth unchanged.
  return DOShakePosition(t, duration, ShakeStrength2D(strength), vibrato, randomness, snapping, fadeOut);
}
Tweener DOShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                        bool snapping, bool fadeOut) {
  // Tested here as well as in SwingTween, because MakeShake is an argument and would use up random
  // numbers before SwingTween could refuse.
  if (Refuse(t, "DOShakePosition")) return {};
  return SwingTween(
      t, duration, MakeShake(duration, strength, vibrato, randomness, fadeOut), kLocalPos,
      [snapping](Transform& o, const Vector3& start, const Vector3& off) { o.localPosition(Snap(start + off, snapping)); },
      "DOShakePosition");
}
Tweener DOShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  // Rotation shakes all three axes, unlike the position version that takes a single strength.
  return DOShakeRotation(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}
Tweener DOShakeRotation(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                        bool fadeOut) {
  if (Refuse(t, "DOShakeRotation")) return {};
  // The offsets are Euler angles, applied on the right of the starting rotation and so about the
  // object's own axes.
  return SwingTween(
      t, duration, MakeShake(duration, strength, vibrato, randomness, fadeOut),
      [](Transform& o) { return o.localRotation(); },
      [](Transform& o, const Quaternion& start, const Vector3& off) { o.localRotation(start * Quaternion::Euler(off)); },
      "DOShakeRotation");
}
Tweener DOShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return DOShakeScale(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}
Tweener DOShakeScale(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                     bool fadeOut) {
  if (Refuse(t, "DOShakeScale")) return {};
  // The offset is added to the scale, not multiplied: strength 0.5 means up to 0.5 either way,
  // whatever the starting scale.
  return SwingTween(
      t, duration, MakeShake(duration, strength, vibrato, randomness, fadeOut), kScale,
      [](Transform& o, const Vector3& start, const Vector3& off) { o.localScale(start + off); }, "DOShakeScale");
}
Tweener DOShakeAnchorPos(RectTransform* t, float duration, float strength, int vibrato, float randomness,
                         bool snapping, bool fadeOut) {
  if (Refuse(t, "DOShakeAnchorPos")) return {};
  // The table holds Vector3 offsets, so z is dropped when they are added to the anchored position.
  return SwingTween(
      t, duration, MakeShake(duration, ShakeStrength2D(strength), vibrato, randomness, fadeOut), kAnchor,
      [snapping](RectTransform& o, const Vector2& start, const Vector3& off) {
        o.anchoredPosition(Snap(start + Vector2(off.x, off.y), snapping));
      },
      "DOShakeAnchorPos");
}

Tweener DOPunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity,
                        bool snapping) {
  if (Refuse(t, "DOPunchPosition")) return {};
  // A punch table has no random part, so the same arguments give the same motion each time.
  return SwingTween(
      t, duration, MakePunch(duration, punch, vibrato, elasticity), kLocalPos,
      [snapping](Transform& o, const Vector3& start, const Vector3& off) { o.localPosition(Snap(start + off, snapping)); },
      "DOPunchPosition");
}
Tweener DOPunchScale(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
  if (Refuse(t, "DOPunchScale")) return {};
  return SwingTween(
      t, duration, MakePunch(duration, punch, vibrato, elasticity), kScale,
      [](Transform& o, const Vector3& start, const Vector3& off) { o.localScale(start + off); }, "DOPunchScale");
}
Tweener DOPunchRotation(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
  if (Refuse(t, "DOPunchRotation")) return {};
  return SwingTween(
      t, duration, MakePunch(duration, punch, vibrato, elasticity), [](Transform& o) { return o.localRotation(); },
      [](Transform& o, const Quaternion& start, const Vector3& off) { o.localRotation(start * Quaternion::Euler(off)); },
      "DOPunchRotation");
}
Tweener DOPunchAnchorPos(RectTransform* t, const Vector2& punch, float duration, int vibrato, float elasticity,
                         bool snapping) {
  if (Refuse(t, "DOPunchAnchorPos")) return {};
  // Lifted to a Vector3 with z at 0 to fit the shared swing table.
  return SwingTween(
      t, duration, MakePunch(duration, Vector3(punch.x, punch.y, 0.0f), vibrato, elasticity), kAnchor,
      [snapping](RectTransform& o, const Vector2& start, const Vector3& off) {
        o.anchoredPosition(Snap(start + Vector2(off.x, off.y), snapping));
      },
      "DOPunchAnchorPos");
}

Tweener DOPath(Transform* t, const BezierPath& path, float duration, bool orientToPath) {
  // The path is copied, so later changes to the caller's object do not affect the tween. It is
  // complete already, hence no build function.
  return PathTween(t, std::make_shared<BezierPath>(path), nullptr, duration, orientToPath, false, "DOPath");
}
Tweener DOLocalPath(Transform* t, const BezierPath& path, float duration, bool orientToPath) {
  // Here the path's coordinates are read as local positions, relative to the parent.
  return PathTween(t, std::make_shared<BezierPath>(path), nullptr, duration, orientToPath, true, "DOLocalPath");
}
Tweener DOPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, bool orientToPath) {
  // Unlike a ready BezierPath, waypoints do not include the starting point: the target's own
  // position is put in front when the tween starts.
  return WaypointPath(t, std::move(waypoints), duration, type, orientToPath, false, "DOPath");
}
Tweener DOLocalPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, bool orientToPath) {
  return WaypointPath(t, std::move(waypoints), duration, type, orientToPath, true, "DOLocalPath");
}

int DOKill(const engine::Object* target, bool complete) { return Kill(target, complete); }
int DOComplete(const engine::Object* target) { return Complete(target); }

}  // namespace tweens
