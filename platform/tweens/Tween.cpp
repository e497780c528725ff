/*
 * Runs the life of tweens: a frame hook steps a shared list, and each tween turns elapsed time
 * into a position, draws it and fires its callbacks. Advance handles delay and direction, Goto
 * does the drawing and completion, and the kill paths mark a tween dead before the list lets go of
 * it. Handles hold weak pointers, so a call on a dead tween does nothing or returns a default.
 * Tweens with a parent are skipped here, since their sequence moves them. Callbacks may add, kill
 * or restart tweens, so the code rechecks `killed` after running them.
 */
#include "platform/tweens/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/system/Log.h"
#include "platform/engine/object/Runtime.h"
#include "platform/engine/object/SceneObject.h"
#include "platform/engine/object/Time.h"

namespace tweens {

// The defaults are copied into a tween when it is constructed, so resetting them leaves existing
// tweens as they are. timeScale differs: it is read each frame and so affects running tweens at
// once.
void Settings::Reset() {
  defaultEaseType = Ease::OutQuad;
  defaultEaseOvershootOrAmplitude = std::numeric_limits<float>::quiet_NaN();
  defaultEasePeriod = 0.0f;
  defaultTimeScaleIndependent = false;
  defaultLoopType = LoopType::Restart;
  defaultAutoKill = true;
  timeScale = 1.0f;
}

namespace detail {
namespace {

// Callbacks past this many loops in one step are dropped (a tiny loop and a long frame).
constexpr int kMaxStepCallbacksPerDraw = 64;

struct Manager {
  std::vector<std::shared_ptr<TweenCore>> running;
  int updating = 0;

  // Erasing shifts the indices Update is walking, so nothing is removed during a pass; Update
  // calls this again once the pass is over.
  void Sweep() {
    // Nested tweens leave too: their sequence owns them now.
    if (updating == 0)
      std::erase_if(running, [](const std::shared_ptr<TweenCore>& t) { return t->killed || t->parent; });
  }
  void Update() {
    const float scaled = engine::Time::deltaTime() * Settings::timeScale;
    const float unscaled = engine::Time::unscaledDeltaTime() * Settings::timeScale;
    ++updating;
    // Tweens added by callbacks during this pass first move in the next frame.
    const std::size_t n = running.size();
    for (std::size_t i = 0; i < n && i < running.size(); ++i) {
      // A copy, not a reference: callbacks may grow the list and move its storage, and the tween
      // has to outlive its own Advance.
      std::shared_ptr<TweenCore> t = running[i];
      if (t->killed) continue;
      if (t->TargetDead()) {
        t->KillSilently();
        continue;
      }
      t->Advance(t->unscaled ? unscaled : scaled);
    }
    --updating;
    Sweep();
  }
};

// One list for the whole process, built on first use. It outlives any single runtime, which is why
// EnsureHooked clears it for a new one.
Manager& M() {
  static Manager m;
  return m;
}

// Drops the running tweens (they belonged to an earlier runtime).
void ForgetRunning() {
  Manager& m = M();
  auto old = std::move(m.running);
  m.running.clear();
  m.updating = 0;
  // Handles still held elsewhere now see these tweens as dead. No onKill runs.
  for (auto& t : old) t->killed = true;
}

// Marks the runtime our frame hook was added to: a runtime made later, even at the same address,
// has no mark and gets the hook anew.
struct Attached {
  bool done = false;
};

// Register calls this before adding its tween, so the clearing done for a new runtime can't drop
// the tween being registered.
void EnsureHooked() {
  engine::Runtime& rt = engine::Runtime::Current();
  Attached& attached = rt.Local<Attached>();
  if (attached.done) return;
  attached.done = true;
  ForgetRunning();
  rt.AddHook(engine::FrameHook::Tweens, [] { M().Update(); });
}

}  // namespace

// A custom function wins over a curve, and a curve over the named ease. A curve is stretched over
// its own key times: with keys from 2 to 6, t = 0.25 samples it at 3. A curve without keys acts as
// linear.
float EaseSpec::Evaluate(float t) const {
  if (function) return function(t);
  if (curve) {
    const auto& keys = curve->keys();
    if (keys.empty()) return t;
    const float a = keys.front().time();
    const float b = keys.back().time();
    return curve->Evaluate(a + (b - a) * t);
  }
  return EaseValue(ease, t, overshootOrAmplitude, period);
}

TweenCore::TweenCore() {
  ease.ease = Settings::defaultEaseType;
  ease.overshootOrAmplitude = Settings::defaultEaseOvershootOrAmplitude;
  ease.period = Settings::defaultEasePeriod;
  unscaled = Settings::defaultTimeScaleIndependent;
  loopType = Settings::defaultLoopType;
  autoKill = Settings::defaultAutoKill;
}

// Gives the loop index and the time within that loop. With duration 2 and 3 loops, position 5 is
// loop 2 at 1, and position 4 is loop 2 at 0. The end, 6, gives loop 2 at 2 rather than loop 3 at
// 0, so the last loop rests on its final value. The 2.0e9 cap keeps the cast within int for
// endless tweens.
TweenCore::Split TweenCore::SplitPosition(float p) const {
  if (duration <= 0.0f) return {std::max(loops, 1) - 1, 0.0f};
  if (!Infinite() && p >= FullDuration()) return {loops - 1, duration};
  const float n = std::floor(p / duration);
  const int loop = static_cast<int>(std::min(n, 2.0e9f));
  return {loop, std::clamp(p - n * duration, 0.0f, duration)};
}

// Counts finished loops, unlike the index from SplitPosition: with duration 2 and 3 loops,
// position 4 gives 2 and position 6 gives 3. A zero-length tween has all its loops done at any
// position.
int TweenCore::CompletedLoopsAt(float p) const {
  if (duration <= 0.0f) return std::max(loops, 1);
  if (!Infinite() && p >= FullDuration()) return loops;
  return static_cast<int>(std::min(std::floor(p / duration), 2.0e9f));
}

void TweenCore::Fire(std::function<void()>& fn) {
  if (!fn || killed) return;
  auto copy = fn;  // the callback may replace itself or kill the tween
  copy();
}

// Every move passes through here: start up once, draw, then fire onUpdate, onStepComplete and
// onComplete in that order. It neither applies autoKill nor changes `playing`; the callers do. The
// caller must hold a shared pointer, since a callback may kill the tween and make the list drop
// it.
void TweenCore::Goto(float newPosition) {
  if (killed) return;
  if (TargetDead()) {
    KillSilently();
    return;
  }
  // An endless tween of zero length would never reach an end, so it becomes a single loop.
  if (duration <= 0.0f && Infinite()) loops = 1;
  const float full = FullDuration();
  // Written as a negated test so that NaN also becomes 0.
  if (!(newPosition > 0.0f)) newPosition = 0.0f;
  if (newPosition > full) newPosition = full;
  // Startup waits for the first move, so it comes after any delay that was played through, not at
  // creation.
  if (!startedUp) {
    startedUp = true;
    Startup();
  }
  const bool first = !rendered;
  if (first) {
    rendered = true;
    Fire(onStart);
    if (killed) return;
  }
  position = newPosition;
  const Split s = SplitPosition(newPosition);
  Render(s.loop, s.local, first);
  if (killed) return;

  const int before = completedLoops;
  completedLoops = CompletedLoopsAt(newPosition);
  Fire(onUpdate);
  // Moving back fires no steps. completedLoops already holds the new count, so steps beyond the
  // limit are not made up later: a jump from 0 to 100 loops fires 64.
  for (int i = before; i < completedLoops && i < before + kMaxStepCallbacksPerDraw && !killed; ++i) Fire(onStepComplete);
  if (killed) return;
  const bool atEnd = !Infinite() && newPosition >= full;
  if (atEnd && !complete) {
    // Set before the callback, so a Goto to the end from inside onComplete doesn't fire it again.
    complete = true;
    Fire(onComplete);
  } else if (!atEnd) {
    complete = false;
  }
}

void TweenCore::Advance(float dt) {
  if (killed || !playing || parent) return;
  // Playing backwards ignores the delay and stops at 0 without completing or being killed.
  if (backwards) {
    Goto(position - dt);
    if (!killed && position <= 0.0f) playing = false;
    return;
  }
  if (delayElapsed < delay) {
    delayElapsed += dt;
    if (delayElapsed < delay) return;
    // Time left over from the delay goes into the motion: with delay 0.5, 0.4 elapsed and a step
    // of 0.2, the tween moves on by 0.1.
    dt = delayElapsed - delay;
    delayElapsed = delay;
  }
  Goto(position + dt);
  if (killed || !complete) return;
  playing = false;
  if (autoKill) Kill(false);
}

// Dropping the callbacks also frees whatever they captured, even while handles or other owners
// keep the core itself alive.
void TweenCore::ReleaseCallbacks() {
  onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
  OnKilled();
}

// Used when the target is gone: neither onComplete nor onKill runs. Sweep comes last because it
// may release the list's hold on this tween.
void TweenCore::KillSilently() {
  if (killed) return;
  killed = true;
  ReleaseCallbacks();
  M().Sweep();
}

// With completeFirst, a finite tween jumps to its end first, so onComplete runs before onKill. An
// endless one is killed where it stands.
void TweenCore::Kill(bool completeFirst) {
  if (killed) return;
  if (completeFirst && !Infinite() && !complete) {
    delayElapsed = delay;
    Goto(FullDuration());
    if (killed) return;
  }
  // Taken out first and called directly, because Fire refuses a killed tween. `killed` is set
  // before the call, so a Kill from inside onKill returns at once.
  auto onKilled = std::move(onKill);
  killed = true;
  if (onKilled) onKilled();
  ReleaseCallbacks();
  M().Sweep();
}

// Does nothing on an endless tween. With autoKill on, onKill follows onComplete; otherwise the
// tween stays at its end and can be restarted.
void TweenCore::CompleteNow() {
  if (killed || Infinite()) return;
  delayElapsed = delay;
  backwards = false;
  Goto(FullDuration());
  if (killed) return;
  playing = false;
  if (autoKill) Kill(false);
}

void TweenCore::Restart(bool includeDelay) {
  if (killed) return;
  backwards = false;
  delayElapsed = includeDelay ? 0.0f : delay;
  // A tween that was never drawn has nothing to put back. Goto counts a zero-length tween's loops
  // as done even at 0, so the count and flag are cleared afterwards to let it run again.
  if (rendered) {
    Goto(0.0f);
    completedLoops = 0;
    complete = false;
  }
  playing = true;
}

void TweenCore::Rewind() {
  if (killed) return;
  backwards = false;
  delayElapsed = 0.0f;
  if (rendered) {
    Goto(0.0f);
    completedLoops = 0;
    complete = false;
  }
  playing = false;
}

// A null or destroyed object leaves the tween without a target. Key 0 then keeps it out of every
// search by target.
void TweenCore::SetTarget(const engine::Object* object) {
  if (!object || object->IsDestroyed()) {
    target.reset();
    targetKey = 0;
    return;
  }
  target = engine::Ref<engine::Object>(const_cast<engine::Object*>(object));
  targetKey = TargetKey(object);
}

void TweenerCore::Render(int loop, float local, bool /*first*/) {
  float t = duration > 0.0f ? local / duration : 1.0f;
  // Odd loops run time backwards before the ease is applied, so the way back retraces the way out:
  // a quarter into loop 1, t is 0.75.
  if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1.0f - t;
  const int increments = loopType == LoopType::Incremental ? loop : 0;
  Apply(ease.Evaluate(t), t, increments);
}

void Register(const std::shared_ptr<TweenCore>& tween) {
  EnsureHooked();
  M().running.push_back(tween);
}

// Returns false when the tween is not in the list, for instance because it was already swept out.
bool Unregister(const TweenCore* tween) {
  auto& list = M().running;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& t) { return t.get() == tween; });
  if (it == list.end()) return false;
  // During a pass the list keeps its shape; the sweep after it drops the nested tween.
  if (M().updating == 0) list.erase(it);
  return true;
}

std::shared_ptr<TweenCore> Find(const std::weak_ptr<TweenCore>& handle) {
  auto p = handle.lock();
  if (!p || p->killed) return nullptr;
  return p;
}

// A component maps to its game object's id, so a search given one component also finds tweens set
// on its siblings or on the object itself.
uint64_t TargetKey(const engine::Object* object) {
  if (!object) return 0;
  if (auto* c = dynamic_cast<const engine::Component*>(object))
    if (c->gameObject()) return c->gameObject()->GetInstanceID();
  return object->GetInstanceID();
}

}  // namespace detail

void ResetTweens() {
  Settings::Reset();
  detail::ForgetRunning();
}

// ---------------------------------------------------------------------------------------------------
// Handles

detail::TweenCore* TweenBase::Live() const {
  auto p = core_.lock();
  // The running list or a sequence owns the tween, so the raw pointer outlives this call.
  return p && !p->killed ? p.get() : nullptr;
}
std::shared_ptr<detail::TweenCore> TweenBase::Shared() const { return detail::Find(core_); }

bool TweenBase::IsPlaying() const {
  auto* c = Live();
  return c && c->playing && !c->complete;
}
bool TweenBase::IsComplete() const {
  auto* c = Live();
  return c && c->complete;
}
bool TweenBase::IsNested() const {
  auto* c = Live();
  return c && c->parent;
}
float TweenBase::Duration(bool includeLoops) const {
  auto* c = Live();
  if (!c) return 0.0f;
  return includeLoops ? c->FullDuration() : c->duration;
}
// Without loops, this is the time within the current loop: position 5 with duration 2 gives 1. A
// completed tween reports the full 2, where the remainder would give 0.
float TweenBase::Elapsed(bool includeLoops) const {
  auto* c = Live();
  if (!c) return 0.0f;
  if (includeLoops || c->duration <= 0.0f) return c->position;
  if (c->complete) return c->duration;
  return c->position - std::floor(c->position / c->duration) * c->duration;
}
float TweenBase::ElapsedPercentage(bool includeLoops) const {
  const float d = Duration(includeLoops);
  // A zero or infinite duration has no usable fraction, so the answer is 1 when complete and 0
  // otherwise.
  if (!(d > 0.0f) || std::isinf(d)) return IsComplete() ? 1.0f : 0.0f;
  return Elapsed(includeLoops) / d;
}
int TweenBase::CompletedLoops() const {
  auto* c = Live();
  return c ? c->completedLoops : 0;
}
int TweenBase::Loops() const {
  auto* c = Live();
  return c ? c->loops : 0;
}
float TweenBase::Delay() const {
  auto* c = Live();
  return c ? c->delay : 0.0f;
}
std::string TweenBase::id() const {
  auto* c = Live();
  return c ? c->id : std::string();
}

namespace {
// The tween when it may be controlled: alive and not nested. Held by a shared pointer because
// callbacks run during the call may kill it.
std::shared_ptr<detail::TweenCore> Controllable(const std::weak_ptr<detail::TweenCore>& h) {
  auto p = detail::Find(h);
  return p && !p->parent ? p : nullptr;
}
}  // namespace

void TweenBase::Kill(bool complete) const {
  if (auto c = Controllable(core_)) c->Kill(complete);
}
void TweenBase::Pause() const {
  if (auto c = Controllable(core_)) c->playing = false;
}
void TweenBase::Play() const {
  // A finished tween stays stopped; Restart, Rewind or PlayBackwards must clear `complete` first.
  if (auto c = Controllable(core_); c && !(c->complete && !c->backwards)) c->playing = true;
}
void TweenBase::TogglePause() const {
  if (auto c = Controllable(core_)) {
    if (c->playing) c->playing = false;
    else Play();
  }
}
void TweenBase::Restart(bool includeDelay) const {
  if (auto c = Controllable(core_)) c->Restart(includeDelay);
}
void TweenBase::Rewind() const {
  if (auto c = Controllable(core_)) c->Rewind();
}
void TweenBase::Complete() const {
  if (auto c = Controllable(core_)) c->CompleteNow();
}
void TweenBase::Goto(float to, bool andPlay) const {
  if (auto c = Controllable(core_)) {
    // Skips the rest of the delay; otherwise the tween would sit at the new position until the
    // delay ran out. A jump to the end leaves the tween complete and stopped, without autoKill.
    c->delayElapsed = c->delay;
    c->Goto(to);
    if (!c->killed) c->playing = andPlay && !c->complete;
  }
}
void TweenBase::PlayForward() const {
  if (auto c = Controllable(core_)) {
    c->backwards = false;
    if (!c->complete) c->playing = true;
  }
}
void TweenBase::PlayBackwards() const {
  if (auto c = Controllable(core_)) {
    c->backwards = true;
    c->delayElapsed = c->delay;
    // At position 0 there is nothing to play back, so only the direction changes. Elsewhere
    // `complete` is cleared so that a finished tween, kept because autoKill is off, counts as
    // playing again.
    if (c->position > 0.0f) {
      c->playing = true;
      c->complete = false;
    }
  }
}

// A killed tween also ends the wait, so the waiter can't hang on it. An endless tween ends it only
// by being killed. The weak pointer keeps the wait from prolonging the tween's life.
engine::WaitUntil TweenBase::WaitForCompletion() const {
  std::weak_ptr<detail::TweenCore> h = core_;
  return engine::WaitUntil([h] {
    auto p = detail::Find(h);
    return !p || p->complete;
  });
}

// ---------------------------------------------------------------------------------------------------
// Free functions

Tweener Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
  // Getter and setter share this value, so the getter returns the last value written.
  auto value = std::make_shared<float>(from);
  return To([value] { return *value; },
            [value, fn = std::move(onUpdate)](float v) {
              *value = v;
              if (fn) fn(v);
            },
            to, duration);
}

// The wait is the tween's duration, not its delay. Completing it early therefore runs the callback
// at once, while killing it without completing drops the callback. Zero, negative or NaN waits run
// it on the next pass that moves the tween.
Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
  auto core = std::make_shared<detail::FunctionCore>();
  core->duration = delay > 0.0f ? delay : 0.0f;
  core->unscaled = ignoreTimeScale;
  core->ease = detail::EaseSpec{Ease::Linear};
  core->onComplete = std::move(callback);
  detail::Register(core);
  return Tween(core);
}

namespace {

// Returns how many tweens matched, not how many changed: an endless tween is counted by Complete
// though CompleteNow leaves it running. `killed` is tested at each turn, since an earlier action
// may have killed a later tween.
template <class Pred, class Act>
int ForEachRunning(Pred&& pred, Act&& act) {
  // A snapshot: acting may run callbacks that add or kill tweens.
  auto list = detail::M().running;
  int n = 0;
  for (auto& t : list) {
    if (t->killed || t->parent || !pred(*t)) continue;
    ++n;
    act(t);
  }
  detail::M().Sweep();
  return n;
}

// Key 0 is refused, so a null target doesn't match all the tweens that have no target.
auto ByTarget(const engine::Object* target) {
  const uint64_t key = detail::TargetKey(target);
  return [key](const detail::TweenCore& t) { return key != 0 && t.targetKey == key; };
}
// Tweens without an id never match, even when an empty id is asked for. The view is not copied, so
// the predicate must not outlive the caller's string.
auto ById(std::string_view id) {
  return [id](const detail::TweenCore& t) { return !t.id.empty() && t.id == id; };
}

}  // namespace

int Kill(const engine::Object* target, bool complete) {
  return ForEachRunning(ByTarget(target), [complete](auto& t) { t->Kill(complete); });
}
int Kill(std::string_view id, bool complete) {
  return ForEachRunning(ById(id), [complete](auto& t) { t->Kill(complete); });
}
int KillAll(bool complete) {
  return ForEachRunning([](const detail::TweenCore&) { return true; }, [complete](auto& t) { t->Kill(complete); });
}
int Complete(const engine::Object* target) {
  return ForEachRunning(ByTarget(target), [](auto& t) { t->CompleteNow(); });
}
int Complete(std::string_view id) {
  return ForEachRunning(ById(id), [](auto& t) { t->CompleteNow(); });
}
int Pause(const engine::Object* target) {
  return ForEachRunning(ByTarget(target), [](auto& t) { t->playing = false; });
}
int Play(const engine::Object* target) {
  return ForEachRunning(ByTarget(target), [](auto& t) {
    if (!t->complete) t->playing = true;
  });
}
// Without the second check, paused tweens and finished ones kept alive also count.
bool IsTweening(const engine::Object* target, bool alsoCheckIfIsPlaying) {
  auto match = ByTarget(target);
  for (auto& t : detail::M().running)
    if (!t->killed && !t->parent && match(*t) && (!alsoCheckIfIsPlaying || (t->playing && !t->complete))) return true;
  return false;
}
bool IsTweening(std::string_view id, bool alsoCheckIfIsPlaying) {
  auto match = ById(id);
  for (auto& t : detail::M().running)
    if (!t->killed && !t->parent && match(*t) && (!alsoCheckIfIsPlaying || (t->playing && !t->complete))) return true;
  return false;
}
// Killed and nested tweens can linger in the list until the sweep after a pass, so they are
// filtered out here.
int TotalActiveTweens() {
  int n = 0;
  for (auto& t : detail::M().running)
    if (!t->killed && !t->parent) ++n;
  return n;
}
int TotalPlayingTweens() {
  int n = 0;
  for (auto& t : detail::M().running)
    if (!t->killed && !t->parent && t->playing && !t->complete) ++n;
  return n;
}

}  // namespace tweens
