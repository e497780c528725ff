/*
 * Runs the engine's frame and the life of scene objects. Frame advances the clocks, then takes
 * starts, fixed steps, updates, waits, rendering, scene loads and destruction in a fixed order.
 * Enabling a behaviour puts it in live_ and, before its first Start, in startQueue_; the per-frame
 * passes call those that are live and started. Destroy queues a target, FlushDestroyed runs its
 * callbacks and nulls its anchor, and the memory waits in graveyard_ for FreeGraveyard. Callbacks
 * may create, disable or destroy objects at nearly every step, so loops work on copies or Refs and
 * test them again.
 */
#include "platform/engine/object/Runtime.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <set>
#include <stdexcept>

#include "platform/engine/object/Component.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/object/ProcessState.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/object/SceneObject.h"
#include "platform/engine/object/Transform.h"
#include "platform/rx/FrameRoutines.h"
#include "platform/rx/MainThread.h"

namespace engine {
namespace {

// Set before the constructor's ResetAll and cleared before the destructor's, so resets can reach a
// runtime in the first case and find none in the second.
Runtime* current = nullptr;

// Runs one lifecycle callback; an exception is logged with where it came from and the frame goes on.
template <class F>
void Guarded(Component* c, const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error(c->GetTypeName() + "." + what + " on '" + c->name() + "': " + e.what());
  } catch (...) {
    Log::Error(c->GetTypeName() + "." + what + " on '" + c->name() + "': unknown exception");
  }
}

template <class F>
void GuardedHook(const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error(std::string(what) + ": " + e.what());
  } catch (...) {
    Log::Error(std::string(what) + ": unknown exception");
  }
}

constexpr uint8_t kFixedUpdateHook = Behaviour::kFixedUpdateHook;
constexpr uint8_t kUpdateHook = Behaviour::kUpdateHook;
constexpr uint8_t kLateUpdateHook = Behaviour::kLateUpdateHook;

// A snapshot, because callbacks may add or remove components while the caller loops. Entries
// destroyed meanwhile read as null, so callers test each one.
std::vector<Ref<Behaviour>> BehavioursOf(SceneObject* obj) {
  std::vector<Ref<Behaviour>> out;
  for (auto& c : obj->components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.emplace_back(b);
  return out;
}

std::vector<Ref<SceneObject>> ChildrenOf(SceneObject* obj) {
  std::vector<Ref<SceneObject>> out;
  out.reserve(obj->children().size());
  for (auto& c : obj->children()) out.emplace_back(c.get());
  return out;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Creation and teardown

Runtime::Runtime(RuntimeOptions options) : options_(options) {
  if (current) throw std::logic_error("a Runtime already exists in this process");
  current = this;
  rx::MainThread::BindToCurrentThread();
  rx::MainThread::Reset();
  // Must come before the seeding and the scheduler setup below: it reseeds Random from the tick
  // count and resets the Guid source and rx::Schedulers, which would undo them.
  ProcessState::ResetAll();
  if (options_.seeded) {
    Random::InitState(static_cast<int32_t>(options_.seed));
    Guid::Seed(options_.seed);
  }
  AddHook(FrameHook::Commit, [] { PlayerPrefs::Commit(); });
  rx::Schedulers::SetMainThread(&scaledScheduler_);
  rx::Schedulers::SetMainThreadIgnoreTimeScale(&unscaledScheduler_);
  active_ = std::make_unique<SceneData>();
  active_->handle = nextSceneHandle_++;
  active_->name = "Untitled";
  active_->isLoaded = true;
  survivors_ = std::make_unique<SceneData>();
  survivors_->handle = nextSceneHandle_++;
  survivors_->name = "DontDestroyOnLoad";
  survivors_->isLoaded = true;
  ProcessState::AttachFrameServices(*this);
}

Runtime::~Runtime() {
  inFrame_ = false;
  // Full lifecycle for what is left, so managers see OnDisable/OnDestroy.
  DestroySceneContents(*active_);
  DestroySceneContents(*survivors_);
  FlushDestroyed();
  // The remaining lists are emptied while `current` is still set, so destructors of captured
  // values and objects can still call Runtime::Current().
  for (auto& s : globalCoroutines_) s->Stop();
  globalCoroutines_.clear();
  timers_.clear();
  nextFrameWaits_.clear();
  secondsWaits_.clear();
  realtimeWaits_.clear();
  endOfFrameWaits_.clear();
  fixedWaits_.clear();
  predicateWaits_.clear();
  FreeGraveyard();
  // Written out before the final ResetAll, which resets the prefs store.
  PlayerPrefs::Commit();
  rx::MainThread::Reset();
  locals_.clear();
  current = nullptr;
  ProcessState::ResetAll();
}

Runtime& Runtime::Current() {
  if (!current) throw std::logic_error("no engine Runtime exists");
  return *current;
}

Runtime* Runtime::CurrentOrNull() { return current; }

// ---------------------------------------------------------------------------------------------------
// The frame

void Runtime::Frame(float dt) {
  if (inFrame_) throw std::logic_error("Runtime::Frame called from inside a frame");
  inFrame_ = true;
  TimeState& t = time_;
  // A NaN, infinite, zero or negative dt becomes 0; the frame still runs, with no time passing.
  // The cap applies to the scaled and unscaled clocks but not to realtime: dt 1.0 with a maximum
  // of 0.25 and timeScale 0.5 adds 0.125, 0.25 and 1.0.
  float raw = std::isfinite(dt) && dt > 0.0f ? dt : 0.0f;
  float clamped = std::min(raw, t.maximumDeltaTime);
  ++t.frameCount;
  t.unscaledDeltaTime = clamped;
  t.deltaTime = clamped * t.timeScale;
  t.time += t.deltaTime;
  t.unscaledTime += clamped;
  t.realtimeSinceStartup += raw;

  scaledScheduler_.AdvanceTo(t.time);
  unscaledScheduler_.AdvanceTo(t.unscaledTime);

  // 1. Input.
  RunHooks(FrameHook::Input);

  // Behaviours enabled before this frame began start now, before their first FixedUpdate and Update;
  // those enabled during this frame start in the next one.
  auto starting = std::move(startQueue_);
  // A moved-from vector has no guaranteed content, so it is cleared explicitly. Behaviours enabled
  // during RunStarts then collect here for the next frame.
  startQueue_.clear();
  RunStarts(starting);

  // 2. Fixed steps.
  t.fixedAccumulator += t.deltaTime;
  int steps = 0;
  // Read once, so a change of fixedDeltaTime made inside a step counts from the next frame. With a
  // step of 0.02 and 0.05 accumulated, two steps run and 0.01 carries over; the 1e-9 lets a sum
  // that rounding left just short still count as a full step.
  const double step = t.fixedDeltaTime;
  while (step > 0 && t.fixedAccumulator + 1e-9 >= step && steps < t.maxFixedStepsPerFrame) {
    t.fixedAccumulator -= step;
    ++steps;
    t.inFixedTimeStep = true;
    t.fixedTime += step;
    t.fixedUnscaledTime += step;
    ForEachLive(kFixedUpdateHook, [](Behaviour* b) { Guarded(b, "FixedUpdate", [b] { b->FixedUpdate(); }); });
    rx::FrameRoutines::Step(rx::FramePhase::Fixed);
    RunHooks(FrameHook::FixedRoutines);
    RunHooks(FrameHook::PhysicsStep);
    // No frame check here: a coroutine that waits for FixedUpdate again resumes in the next step,
    // which may belong to this same frame.
    ResumeWaits(fixedWaits_, false, false, false);
    t.inFixedTimeStep = false;
  }
  // Steps the cap cut off are dropped, so a slow frame does not snowball.
  if (step > 0 && t.fixedAccumulator >= step) t.fixedAccumulator = std::fmod(t.fixedAccumulator, step);

  // 3. Update, routines, coroutines and waits, tweens, LateUpdate.
  ForEachLive(kUpdateHook, [](Behaviour* b) { Guarded(b, "Update", [b] { b->Update(); }); });
  rx::FrameRoutines::Step(rx::FramePhase::Update);
  RunHooks(FrameHook::UpdateRoutines);
  rx::MainThread::Drain();
  RunTimers();
  // The flags are timed, realtime and frameBound. frameBound holds back waits made in this frame,
  // so a coroutine started in Update does not run on until the next one.
  ResumeWaits(nextFrameWaits_, false, false, true);
  ResumeWaits(secondsWaits_, true, false, true);
  ResumeWaits(realtimeWaits_, true, true, true);
  ResumeWaits(predicateWaits_, false, false, true);
  RunHooks(FrameHook::Tweens);
  ForEachLive(kLateUpdateHook, [](Behaviour* b) { Guarded(b, "LateUpdate", [b] { b->LateUpdate(); }); });

  // 4. Render, end of frame, scene loads, destruction, commit.
  RunHooks(FrameHook::Render);
  // Without the frame check, so a wait for the end of the frame made in Update ends in this same
  // frame.
  ResumeWaits(endOfFrameWaits_, false, false, false);
  rx::FrameRoutines::Step(rx::FramePhase::EndOfFrame);
  RunHooks(FrameHook::EndOfFrame);
  PerformSceneLoads();
  FlushDestroyed();
  // Comes after the loads and the flush, so objects destroyed earlier in the frame keep their
  // memory while callbacks that may still be using them unwind.
  FreeGraveyard();
  RunHooks(FrameHook::Commit);
  inFrame_ = false;
}

void Runtime::RunStarts(std::vector<Ref<Behaviour>>& queue) {
  for (auto& r : queue) {
    Behaviour* b = r.get();
    if (!b) continue;
    // Cleared even when the behaviour is skipped below; otherwise EnableBehaviour would take it as
    // still queued and Start would never run.
    b->startQueued_ = false;
    if (b->started_ || !b->live_) continue;  // a disabled one is queued again when re-enabled
    // Set before the call, so Start is not repeated when it throws or when it disables and
    // re-enables its own component.
    b->started_ = true;
    Guarded(b, "Start", [b] { b->Start(); });
  }
}

template <class F>
void Runtime::ForEachLive(uint8_t hookBit, F&& f) {
  // While iterating_ is above zero live_ is not compacted, so slots keep their place under this
  // loop and any nested one. Callbacks may append to live_, hence the index and the size read
  // again on each turn; a newly enabled behaviour is reached but skipped until it has started.
  ++iterating_;
  for (std::size_t i = 0; i < live_.size(); ++i) {
    Behaviour* b = live_[i];
    if (b && b->started_ && (b->frameHooks_ & hookBit)) f(b);
  }
  --iterating_;
  if (iterating_ == 0) CompactLive();
}

void Runtime::CompactLive() {
  // liveCount_ counts the non-null entries, so equal numbers mean there are no holes. Otherwise
  // entries move down in order and learn their new slot: [A, null, B] becomes [A, B] and B's slot
  // goes from 2 to 1.
  if (liveCount_ == live_.size()) return;
  std::size_t w = 0;
  for (std::size_t i = 0; i < live_.size(); ++i) {
    if (!live_[i]) continue;
    live_[w] = live_[i];
    live_[w]->updateSlot_ = static_cast<int>(w);
    ++w;
  }
  live_.resize(w);
}

int Runtime::AddHook(FrameHook where, std::function<void()> fn) {
  int id = nextHookId_++;
  hooks_.push_back({id, where, std::move(fn)});
  return id;
}

void Runtime::RemoveHook(int id) {
  for (auto& h : hooks_)
    if (h.id == id) h.fn = nullptr;
}

void Runtime::RunHooks(FrameHook where) {
  // Index loop: hooks added while running join from the next pass on. Removed hooks are only
  // cleared, and swept once no pass is under way (a hook may cause another pass, e.g. a pause).
  ++hookDepth_;
  const std::size_t n = hooks_.size();
  for (std::size_t i = 0; i < n && i < hooks_.size(); ++i) {
    if (hooks_[i].where != where || !hooks_[i].fn) continue;
    // Copied because the hook may add others, which can reallocate hooks_, or remove itself while
    // it runs.
    auto fn = hooks_[i].fn;
    GuardedHook("frame hook", fn);
  }
  if (--hookDepth_ == 0) std::erase_if(hooks_, [](const HookEntry& h) { return !h.fn; });
}

// ---------------------------------------------------------------------------------------------------
// Lifecycle

void Runtime::OnObjectCreated(SceneObject* obj) {
  obj->activeInHierarchy_ = obj->activeSelf_ && (obj->parent_ ? obj->parent_->activeInHierarchy_ : true);
}

void Runtime::OnComponentAdded(SceneObject* obj, Component* c) {
  auto* b = dynamic_cast<Behaviour*>(c);
  if (!b) return;
  if (InBatch()) {
    // Only a repeat of the last object is filtered out. Other duplicates do no harm, since
    // awakened_ and live_ keep a second pass from repeating the callbacks.
    if (batchRoots_.empty() || batchRoots_.back().get() != obj) batchRoots_.emplace_back(obj);
    return;
  }
  // On an inactive object Awake is put off until ActivateTree reaches it.
  if (!obj->activeInHierarchy_ || obj->destroying_) return;
  Ref<Behaviour> keep(b);
  b->awakened_ = true;
  Guarded(b, "Awake", [b] { b->Awake(); });
  // Awake may have destroyed or disabled the component, deactivated the object or already made the
  // behaviour live, so all of that is checked again.
  if (keep && b->enabled_ && !b->live_ && obj->activeInHierarchy_) EnableBehaviour(b);
}

void Runtime::ActivateTree(SceneObject* obj) {
  obj->activeInHierarchy_ = true;
  // Within a batch only the flags change here; the outermost batch wakes the recorded objects when
  // it ends.
  if (!InBatch()) AwakeAndEnable(obj);
  Ref<SceneObject> self(obj);
  for (auto& ch : ChildrenOf(obj)) {
    // Callbacks of this object or of an earlier child may have destroyed or deactivated it, and
    // the test below also skips children moved elsewhere.
    if (!self || !obj->activeInHierarchy_) return;
    SceneObject* c = ch.get();
    if (c && c->parent_ == obj && c->activeSelf_ && !c->destroying_) ActivateTree(c);
  }
}

// Two loops, so that the snapshot's Awake calls are done before its first OnEnable. A behaviour
// added by one of these callbacks is not in the snapshot; outside a batch OnComponentAdded wakes
// it.
void Runtime::AwakeAndEnable(SceneObject* obj) {
  Ref<SceneObject> self(obj);
  auto behaviours = BehavioursOf(obj);
  for (auto& r : behaviours) {
    if (!self || !obj->activeInHierarchy_) return;
    Behaviour* b = r.get();
    if (b && !b->awakened_) {
      b->awakened_ = true;
      Guarded(b, "Awake", [b] { b->Awake(); });
    }
  }
  for (auto& r : behaviours) {
    if (!self || !obj->activeInHierarchy_) return;
    Behaviour* b = r.get();
    if (b && b->enabled_ && !b->live_) EnableBehaviour(b);
  }
}

void Runtime::DeactivateTree(SceneObject* obj) {
  // Cleared before the callbacks, so that they see the object as inactive and an activation pass
  // further up the stack stops.
  obj->activeInHierarchy_ = false;
  for (auto& r : BehavioursOf(obj)) {
    Behaviour* b = r.get();
    if (!b) continue;
    if (b->live_) DisableBehaviour(b);
    else b->StopAllCoroutines();
  }
  for (auto& ch : ChildrenOf(obj)) {
    SceneObject* c = ch.get();
    if (c && c->parent_ == obj && c->activeInHierarchy_) DeactivateTree(c);
  }
}

void Runtime::EnableBehaviour(Behaviour* b) {
  // Marked live and registered before OnEnable, so a component that disables itself there is
  // properly taken out again by DisableBehaviour.
  b->live_ = true;
  RegisterLive(b);
  b->LiveChanged();
  if (!b->started_ && !b->startQueued_) {
    b->startQueued_ = true;
    startQueue_.emplace_back(b);
  }
  Guarded(b, "OnEnable", [b] { b->OnEnable(); });
}

void Runtime::DisableBehaviour(Behaviour* b) {
  if (!b->live_) return;
  // Cleared before OnDisable runs, so a nested disable returns at once and the callback is not
  // repeated.
  b->live_ = false;
  UnregisterLive(b);
  b->LiveChanged();
  b->StopAllCoroutines();
  Guarded(b, "OnDisable", [b] { b->OnDisable(); });
}

void Runtime::RegisterLive(Behaviour* b) {
  if (b->updateSlot_ >= 0) return;
  // updateSlot_ is the index in live_, or negative when the behaviour is not registered.
  b->updateSlot_ = static_cast<int>(live_.size());
  live_.push_back(b);
  ++liveCount_;
}

void Runtime::UnregisterLive(Behaviour* b) {
  if (b->updateSlot_ < 0) return;
  // Leaves a hole instead of erasing, since erasing would shift the slots of later entries and
  // upset a pass under way. With 10 behaviours left, compaction starts at 53 slots.
  live_[static_cast<std::size_t>(b->updateSlot_)] = nullptr;
  b->updateSlot_ = -1;
  --liveCount_;
  // Compacted once the holes outnumber the rest, so that removing many behaviours stays linear.
  if (iterating_ == 0 && live_.size() > 2 * liveCount_ + 32) CompactLive();
}

// Batches nest through the depth count; the inner ones wake nothing.
Runtime::LifecycleBatch::LifecycleBatch() { ++Runtime::Current().batchDepth_; }

Runtime::LifecycleBatch::~LifecycleBatch() {
  Runtime& rt = Runtime::Current();
  if (--rt.batchDepth_ > 0) return;
  // Taken out before any callback runs, because a callback may open a batch of its own and record
  // new objects.
  auto roots = std::move(rt.batchRoots_);
  rt.batchRoots_.clear();
  std::set<uint64_t> recorded;
  for (auto& r : roots)
    if (r) recorded.insert(r.id());
  for (auto& r : roots) {
    SceneObject* o = r.get();
    if (!o || !o->activeInHierarchy_) continue;
    bool covered = false;  // an ancestor's pass reaches this object
    // If a parent and its child were both recorded, only the parent is activated here; its pass
    // walks down to the child, so the parent wakes first.
    for (SceneObject* p = o->parent_; p && !covered; p = p->parent_) covered = recorded.count(p->GetInstanceID()) > 0;
    if (!covered) rt.ActivateTree(o);
  }
}

// ---------------------------------------------------------------------------------------------------
// Destruction

void Runtime::Destroy(Object* target, float delaySeconds) {
  if (!target || target->IsDestroyed()) return;
  if (dynamic_cast<Transform*>(target)) {
    Log::Error("Destroying the Transform component is not allowed; destroy the object instead");
    return;
  }
  if (delaySeconds > 0.0f) {
    // The timer holds a Ref, so it does nothing if the target is destroyed before the delay is
    // over. The target is not marked as pending until the timer fires.
    Ref<Object> r(target);
    After(delaySeconds, [this, r]() {
      if (Object* o = r.get()) Destroy(o, 0.0f);
    });
    return;
  }
  // A second Destroy before the flush adds nothing, so the target is queued once.
  if (target->destroyPending_) return;
  target->destroyPending_ = true;
  destroyQueue_.emplace_back(target);
}

void Runtime::DestroyImmediate(Object* target) {
  if (!target || target->IsDestroyed()) return;
  if (auto* so = dynamic_cast<SceneObject*>(target)) {
    DestroyObjectNow(so);
  } else if (dynamic_cast<Transform*>(target)) {
    Log::Error("Destroying the Transform component is not allowed; destroy the object instead");
  } else {
    // The cast relies on every Object being either a SceneObject or a Component; a new direct
    // subclass of Object would break it here and in FlushDestroyed.
    DestroyComponentNow(static_cast<Component*>(target));
  }
}

void Runtime::FlushDestroyed() {
  // Callbacks may destroy more; a bounded number of passes keeps a destroy loop from hanging.
  for (int pass = 0; pass < 64 && !destroyQueue_.empty(); ++pass) {
    // Destroy calls made by the callbacks land in the emptied queue and are taken by the next
    // pass. A child queued together with its parent reads as null once the parent has gone.
    auto batch = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& r : batch) {
      Object* o = r.get();
      if (!o) continue;
      if (auto* so = dynamic_cast<SceneObject*>(o)) DestroyObjectNow(so);
      else DestroyComponentNow(static_cast<Component*>(o));
    }
  }
  if (!destroyQueue_.empty()) Log::Warning("objects kept destroying others; the rest waits for the next frame");
}

void Runtime::DestroyObjectNow(SceneObject* obj) {
  // A callback that destroys the same object again ends here, so the teardown does not recurse
  // into itself.
  if (obj->destroying_ || obj->IsDestroyed()) return;
  obj->destroying_ = true;
  obj->destroyPending_ = true;
  Ref<SceneObject> self(obj);
  // Children first, in order; anything a callback adds meanwhile goes the same way. The destroyed
  // children leave the list in one sweep after each pass rather than one removal each, so a subtree
  // of n children costs n, not n squared.
  auto destroyChildren = [this, obj] {
    for (int guard = 0; guard < 16; ++guard) {
      bool any = false;
      for (auto& ch : ChildrenOf(obj))
        if (SceneObject* c = ch.get(); c && !c->destroying_ && c->parent_ == obj) {
          any = true;
          DestroyObjectNow(c);
        }
      auto& list = obj->children_;
      auto keep = list.begin();
      // Closes the gaps in place: from [dead, B, dead] B moves to the first slot and the erase
      // below drops the other two. The address test avoids moving an element onto itself before
      // the first gap.
      for (auto& ch : list) {
        if (ch->IsDestroyed()) {
          ch->parent_ = nullptr;
          graveyard_.push_back(std::move(ch));
        } else {
          if (&*keep != &ch) *keep = std::move(ch);
          ++keep;
        }
      }
      list.erase(keep, list.end());
      if (!any) break;
    }
  };
  destroyChildren();

  auto behaviours = BehavioursOf(obj);
  // OnDisable runs for the live behaviours of the snapshot before the first OnDestroy, so
  // OnDestroy finds its siblings already shut down.
  for (auto& r : behaviours) {
    Behaviour* b = r.get();
    if (!b) continue;
    if (b->live_) DisableBehaviour(b);
    b->StopAllCoroutines();
    b->CancelInvoke();
  }
  for (auto& r : behaviours) {
    Behaviour* b = r.get();
    // A behaviour that was never awakened gets no OnDestroy either.
    if (b && b->awakened_) Guarded(b, "OnDestroy", [b] { b->OnDestroy(); });
  }
  // Takes the children that OnDisable or OnDestroy added after the first sweep.
  destroyChildren();

  obj->activeInHierarchy_ = false;
  for (auto& c : obj->components_) {
    // Repeated because a callback may have enabled the behaviour again, and live_ holds raw
    // pointers that must not outlast it. Anchors are cleared only now, so Refs to the object still
    // resolve inside OnDestroy.
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) UnregisterLive(b);
    c->MarkDestroyed();
  }
  obj->MarkDestroyed();
  if (obj->parent_ && obj->parent_->destroying_) return;  // the parent's sweep takes it
  graveyard_.push_back(obj->DetachFromParent());
}

void Runtime::DestroyComponentNow(Component* c) {
  if (c->IsDestroyed()) return;
  c->destroyPending_ = true;
  SceneObject* obj = c->gameObject();
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    // OnDisable or OnDestroy may destroy this same component. The inner call then finishes the
    // work, keep reads null and the outer call stops.
    Ref<Behaviour> keep(b);
    if (b->live_) DisableBehaviour(b);
    b->StopAllCoroutines();
    b->CancelInvoke();
    if (keep && b->awakened_) Guarded(b, "OnDestroy", [b] { b->OnDestroy(); });
    if (!keep) return;
    UnregisterLive(b);
  }
  c->MarkDestroyed();
  auto& list = obj->components_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == c) {
      graveyard_.push_back(std::move(*it));
      list.erase(it);
      ++SceneObject::componentListVersion_;
      break;
    }
  }
}

void Runtime::FreeGraveyard() {
  // Freeing may run destructors that free more; loop until empty.
  while (!graveyard_.empty()) {
    // Moved to a local first, because destructors may push to graveyard_ while these entries are
    // being freed.
    auto dead = std::move(graveyard_);
    graveyard_.clear();
    dead.clear();
  }
}

void Runtime::DontDestroyOnLoad(SceneObject* obj) {
  if (!obj || obj->IsDestroyed()) return;
  // The whole tree moves, even when obj is a child deep inside it.
  SceneObject* root = obj->root();
  if (root->scene_ == survivors_.get()) return;
  auto owned = root->DetachFromParent();
  root->AttachTo(nullptr, survivors_.get(), std::move(owned));
}

// ---------------------------------------------------------------------------------------------------
// Scenes

void Runtime::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
  sceneNames_[buildIndex] = std::move(name);
  sceneBuilders_[buildIndex] = std::move(builder);
}

void Runtime::SetSceneSource(std::function<SceneBuilder(int, const std::string&)> source) {
  sceneSource_ = std::move(source);
}

std::string Runtime::SceneName(int buildIndex) const {
  auto it = sceneNames_.find(buildIndex);
  return it == sceneNames_.end() ? std::string() : it->second;
}

int Runtime::SceneIndex(const std::string& name) const {
  for (auto& [i, n] : sceneNames_)
    if (n == name) return i;
  return -1;
}

void Runtime::LoadScene(int buildIndex) {
  if (!sceneNames_.count(buildIndex))
    throw std::out_of_range("Scene with build index " + std::to_string(buildIndex) + " is not registered");
  // Replacing the scene now would tear down objects whose callbacks are still on the stack, so the
  // load waits for the end of the frame.
  if (inFrame_) {
    pendingLoads_.push_back({buildIndex, AsyncOperation(), false, 0});
    return;
  }
  ReplaceActiveScene(buildIndex);
}

AsyncOperation Runtime::LoadSceneAsync(int buildIndex) {
  if (!sceneNames_.count(buildIndex))
    throw std::out_of_range("Scene with build index " + std::to_string(buildIndex) + " is not registered");
  AsyncOperation op;
  pendingLoads_.push_back({buildIndex, op, true, 0});
  return op;
}

void Runtime::PerformSceneLoads() {
  if (pendingLoads_.empty()) return;
  // At most one load is done per frame, in order of request. An async load whose activation is not
  // allowed yet holds back those queued behind it.
  PendingLoad& load = pendingLoads_.front();
  if (load.async) {
    ++load.framesWaited;
    load.op.SetProgress(0.9f);
    if (!load.op.allowSceneActivation()) return;
  }
  // Copied because the reference points into pendingLoads_, which the erase below and loads
  // requested by the new scene change.
  PendingLoad done = load;
  pendingLoads_.erase(pendingLoads_.begin());
  ReplaceActiveScene(done.buildIndex);
  done.op.Complete();
}

void Runtime::ReplaceActiveScene(int buildIndex) {
  DestroySceneContents(*active_);
  FlushDestroyed();
  active_->isLoaded = false;
  auto scene = std::make_unique<SceneData>();
  scene->handle = nextSceneHandle_++;
  scene->buildIndex = buildIndex;
  scene->name = SceneName(buildIndex);
  scene->isLoaded = true;
  active_ = std::move(scene);

  SceneBuilder builder;
  // The scene source is asked first; the registered builder is used when the source is unset or
  // returns an empty function.
  if (sceneSource_) builder = sceneSource_(buildIndex, active_->name);
  if (!builder) {
    auto it = sceneBuilders_.find(buildIndex);
    if (it != sceneBuilders_.end()) builder = it->second;
  }
  if (builder) {
    // The batch ends after the builder, so Awake and OnEnable see the finished scene, and before
    // the sceneLoaded listeners. If the builder throws, what it had built is still awakened.
    LifecycleBatch batch;
    GuardedHook("building scene", [&] { builder(*active_); });
  }
  Scene loaded(active_.get());
  // A copy, so a listener may change the list while it is being called.
  auto listeners = sceneLoaded;
  for (auto& fn : listeners)
    if (fn) GuardedHook("sceneLoaded", [&] { fn(loaded); });
}

void Runtime::DestroySceneContents(SceneData& scene) {
  // Callbacks may create objects while the scene goes; a few passes take those too.
  for (int pass = 0; pass < 8 && !scene.roots.empty(); ++pass) {
    std::vector<Ref<SceneObject>> roots;
    for (auto& r : scene.roots) roots.emplace_back(r.get());
    for (auto& r : roots)
      if (SceneObject* o = r.get()) DestroyObjectNow(o);
  }
  if (scene.roots.empty()) return;
  // Whatever is still there (an object whose destruction is already under way further up the stack)
  // leaves the scene without further callbacks.
  Log::Warning("scene '" + scene.name + "' still had objects after teardown; they are dropped");
  for (auto& r : scene.roots) {
    r->MarkDestroyed();
    for (auto& c : r->components_) {
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) UnregisterLive(b);
      c->MarkDestroyed();
    }
    graveyard_.push_back(std::move(r));
  }
  scene.roots.clear();
}

std::vector<SceneData*> Runtime::LoadedScenes() { return {active_.get(), survivors_.get()}; }

SceneData* Runtime::FindScene(uint64_t handle) {
  if (active_ && active_->handle == handle) return active_.get();
  if (survivors_ && survivors_->handle == handle) return survivors_.get();
  return nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Timers and waits

namespace {
double Now(const TimeState& t, TimeKind kind) { return kind == TimeKind::Scaled ? t.time : t.unscaledTime; }
}  // namespace

uint64_t Runtime::After(float seconds, std::function<void()> fn, TimeKind kind, const Object* owner) {
  uint64_t id = nextTimerId_++;
  // The due time is absolute on the chosen clock: 2.5 seconds asked for at time 10 gives 12.5, and
  // a negative delay counts as 0. The interval of -1 marks a timer that fires once.
  Timer tm{id, Now(time_, kind) + std::max(0.0f, seconds), -1.0, kind, nullptr, owner != nullptr, std::move(fn)};
  if (owner) tm.owner = owner->Anchor();
  timers_.push_back(std::move(tm));
  return id;
}

uint64_t Runtime::Every(float delay, float interval, std::function<void()> fn, TimeKind kind, const Object* owner) {
  uint64_t id = After(delay, std::move(fn), kind, owner);
  // Relies on After having just appended this timer at the back. An interval of 0 still repeats,
  // once per frame.
  timers_.back().interval = std::max(0.0f, interval);
  return id;
}

void Runtime::CancelTimer(uint64_t id) {
  // Only the function is cleared; RunTimers sweeps the entry later, so a callback can cancel
  // timers while they are being run.
  for (auto& t : timers_)
    if (t.id == id) t.fn = nullptr;
}

bool Runtime::TimerPending(uint64_t id) const {
  for (auto& t : timers_)
    if (t.id == id) return static_cast<bool>(t.fn);
  return false;
}

rx::Task<void> Runtime::Delay(int milliseconds, TimeKind kind) {
  rx::TaskCompletionSource<void> source;
  auto task = source.GetTask();
  After(static_cast<float>(std::max(0, milliseconds)) / 1000.0f,
        [source]() mutable { source.TrySetResult(); }, kind);
  return task;
}

void Runtime::RunTimers() {
  // Ids are collected first because callbacks may add timers and reallocate the list. Each id is
  // looked up again, as an earlier callback may have cancelled it, and timers added meanwhile wait
  // for the next run.
  std::vector<uint64_t> due;
  for (auto& t : timers_)
    if (t.fn && t.due <= Now(time_, t.kind)) due.push_back(t.id);
  for (uint64_t id : due) {
    auto it = std::find_if(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; });
    if (it == timers_.end() || !it->fn) continue;
    if (it->hasOwner && (!it->owner || !it->owner->object)) {
      it->fn = nullptr;
      continue;
    }
    auto fn = it->fn;
    // Updated before the call, so a callback can cancel its own repetition. With due 1.0 and
    // interval 0.1, running at 1.05 gives 1.1, while running at 1.35 gives a moment just after
    // 1.35 and drops the missed ticks.
    if (it->interval >= 0) {
      // Repeating: keep the cadence, but never fire more than once a frame.
      it->due = std::max(it->due + it->interval, Now(time_, it->kind) + 1e-9);
    } else {
      it->fn = nullptr;
    }
    GuardedHook("timer", fn);
  }
  std::erase_if(timers_, [](const Timer& t) { return !t.fn; });
}

void Runtime::ScheduleWait(detail::CoroutineState* state, detail::WaitKind kind, double wakeTime,
                           std::function<bool()> predicate) {
  // The weak pointer does not keep the coroutine alive; a wait whose coroutine has gone is dropped
  // by ResumeWaits.
  Wait w{state->weak_from_this(), wakeTime, std::move(predicate), time_.frameCount};
  switch (kind) {
    case detail::WaitKind::NextFrame: nextFrameWaits_.push_back(std::move(w)); break;
    case detail::WaitKind::Seconds: secondsWaits_.push_back(std::move(w)); break;
    case detail::WaitKind::SecondsRealtime: realtimeWaits_.push_back(std::move(w)); break;
    case detail::WaitKind::EndOfFrame: endOfFrameWaits_.push_back(std::move(w)); break;
    case detail::WaitKind::FixedUpdate: fixedWaits_.push_back(std::move(w)); break;
    case detail::WaitKind::Predicate: predicateWaits_.push_back(std::move(w)); break;
  }
}

void Runtime::ResumeWaits(std::vector<Wait>& list, bool timed, bool realtime, bool frameBound) {
  if (list.empty()) return;
  // Waits scheduled by resumed coroutines go into the emptied list and are not visited in this
  // pass; those not ready yet are put back.
  auto waits = std::move(list);
  list.clear();
  const double now = realtime ? time_.realtimeSinceStartup : time_.time;
  for (auto& w : waits) {
    auto s = w.state.lock();
    if (!s || s->Done()) continue;
    // A wait made in frame 7 is ready in frame 8 at the earliest. The predicate is not called
    // until this test passes, and one that throws stops its coroutine.
    bool ready = !(frameBound && w.frame >= time_.frameCount);
    if (ready && timed) ready = w.wakeTime <= now + 1e-9;
    if (ready && w.predicate) {
      try {
        ready = w.predicate();
      } catch (const std::exception& e) {
        Log::Error(std::string("coroutine wait condition failed: ") + e.what());
        s->Stop();
        continue;
      }
    }
    if (ready) s->Resume();
    else list.push_back(std::move(w));
  }
}

// ---------------------------------------------------------------------------------------------------
// Application state

void Runtime::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  // A copy of live_, whose holes become empty Refs and are skipped. started_ is not tested, so a
  // behaviour may get this callback before its Start.
  std::vector<Ref<Behaviour>> targets(live_.begin(), live_.end());
  for (auto& r : targets)
    if (Behaviour* b = r.get()) Guarded(b, "OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); });
  // Commits at once instead of leaving it to the end of a frame, which may not come while paused.
  if (paused) RunHooks(FrameHook::Commit);
}

void Runtime::SetFocused(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  std::vector<Ref<Behaviour>> targets(live_.begin(), live_.end());
  for (auto& r : targets)
    if (Behaviour* b = r.get()) Guarded(b, "OnApplicationFocus", [b, focused] { b->OnApplicationFocus(focused); });
}

void Runtime::Quit() {
  // Repeated calls deliver OnApplicationQuit once; quitRequested_ is set after the callbacks and
  // the commit.
  if (!quitDelivered_) {
    quitDelivered_ = true;
    std::vector<Ref<Behaviour>> targets(live_.begin(), live_.end());
    for (auto& r : targets)
      if (Behaviour* b = r.get()) Guarded(b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); });
    RunHooks(FrameHook::Commit);
  }
  quitRequested_ = true;
}

}  // namespace engine
