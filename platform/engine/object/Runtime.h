// Runtime: owns the scenes, the lifecycle of every object, the clocks, coroutines and timers of one
// process or one test. Frame(dt) is the one entry point that the window loop and tests call.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/object/Action.h"
#include "platform/engine/object/Coroutine.h"
#include "platform/engine/object/Object.h"
#include "platform/engine/object/Scene.h"
#include "platform/engine/object/Time.h"
#include "platform/rx/Scheduler.h"

namespace engine {

class SceneObject;
class Component;
class Behaviour;

// Places in the frame where other parts of the platform plug in their work.
enum class FrameHook {
  Input,           // 1. platform events become pointer and key state, UI events dispatched
  FixedRoutines,   // 2. after FixedUpdate, in every fixed step
  PhysicsStep,     // 2. the physics step, contact dispatch and deferred physics changes
  UpdateRoutines,  // 3. after Update
  Tweens,          // 3. tween libraries advance, after coroutines
  Render,          // 4. drawing
  EndOfFrame,      // 4. after end-of-frame waits
  Commit,          // 4. last: stores commit what changed in this frame
};

enum class TimeKind { Scaled, Unscaled };

struct RuntimeOptions {
  // Seeds the engine's random generator and the GUID source when set.
  bool seeded = false;
  uint64_t seed = 0;
};

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime of this process or test; throws std::logic_error when there is none.
  static Runtime& Current();
  static Runtime* CurrentOrNull();

  // Every runtime starts and ends from the process-wide start values (ProcessState::ResetAll). This
  // adds a reset after the engine's named ones; only kept for the few engine files not yet moved to
  // the list in ProcessState.cpp. New state names its reset there instead.
  static void OnReset(std::function<void()> reset);

  // State of an engine service kept per runtime (input, pointer routing): made on first use and
  // destroyed with the runtime, so no runtime sees another's.
  template <class T>
  T& Local() {
    static const char key = 0;
    for (auto& [k, p] : locals_)
      if (k == &key) return *static_cast<T*>(p.get());
    auto made = std::make_shared<T>();
    T& ref = *made;
    locals_.emplace_back(&key, std::move(made));
    return ref;
  }

  // One frame: input, fixed steps, starts and updates, coroutines, tweens, late updates, render,
  // end of frame, scene loads, destruction and commit. dt is the real time since the last frame.
  void Frame(float dt);
  bool InFrame() const { return inFrame_; }
  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }

  int AddHook(FrameHook where, std::function<void()> fn);
  void RemoveHook(int id);

  // Destruction (see Destroy in Engine.h for the rules).
  void Destroy(Object* target, float delaySeconds = 0.0f);
  void DestroyImmediate(Object* target);
  // Runs the end-of-frame destruction now (tests that step no frame).
  void FlushDestroyed();

  // Objects marked here live in a scene of their own that no load replaces.
  void DontDestroyOnLoad(SceneObject* obj);

  // Scenes.
  using SceneBuilder = std::function<void(SceneData&)>;
  // Where scene contents come from: a builder per build index (the asset database installs a source
  // that reads scene files). Scene names are fixed when registered.
  void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
  void SetSceneSource(std::function<SceneBuilder(int buildIndex, const std::string& name)> source);
  int SceneCount() const { return static_cast<int>(sceneNames_.size()); }
  std::string SceneName(int buildIndex) const;
  int SceneIndex(const std::string& name) const;
  // Replaces the active scene (surviving objects stay). Inside a frame the load happens at the end of
  // the frame; outside one, at once. An unknown index throws std::out_of_range.
  void LoadScene(int buildIndex);
  // Loads at the end of a later frame: progress reaches 0.9, then waits while activation is held.
  AsyncOperation LoadSceneAsync(int buildIndex);
  SceneData& ActiveScene() { return *active_; }
  SceneData& SurvivorScene() { return *survivors_; }
  std::vector<SceneData*> LoadedScenes();
  SceneData* FindScene(uint64_t handle);
  // Called after each scene load with the new scene.
  std::vector<std::function<void(const Scene&)>> sceneLoaded;
  // Raised when an object's layer changes (physics refilters its contacts).
  Action<SceneObject*> layerChanged;

  // Timers: a one-shot call after a delay; with an owner it is dropped when the owner dies.
  uint64_t After(float seconds, std::function<void()> fn, TimeKind kind = TimeKind::Scaled,
                 const Object* owner = nullptr);
  uint64_t Every(float delay, float interval, std::function<void()> fn, TimeKind kind = TimeKind::Scaled,
                 const Object* owner = nullptr);
  void CancelTimer(uint64_t id);
  bool TimerPending(uint64_t id) const;
  // A task that completes after the given milliseconds of scaled (or unscaled) time.
  rx::Task<void> Delay(int milliseconds, TimeKind kind = TimeKind::Scaled);

  // Application state.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  bool paused() const { return paused_; }
  bool focused() const { return focused_; }
  // Delivers OnApplicationQuit and commits; the window loop stops when quitRequested is set.
  void Quit();
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  int exitCode() const { return exitCode_; }
  void exitCode(int code) { exitCode_ = code; }

  // Suspends Awake/OnEnable while a tree is being built; the outermost batch delivers them, object by
  // object in pre-order, once every field is set.
  class LifecycleBatch {
   public:
    LifecycleBatch();
    ~LifecycleBatch();
    LifecycleBatch(const LifecycleBatch&) = delete;
    LifecycleBatch& operator=(const LifecycleBatch&) = delete;
  };
  bool InBatch() const { return batchDepth_ > 0; }

  // Coroutine scheduling (used by Coroutine's awaiters).
  void ScheduleWait(detail::CoroutineState* state, detail::WaitKind kind, double wakeTime,
                    std::function<bool()> predicate);
  std::vector<std::shared_ptr<detail::CoroutineState>>& GlobalCoroutines() { return globalCoroutines_; }

  // Number of behaviours receiving Update (for tests and benchmarks).
  std::size_t LiveBehaviourCount() const { return liveCount_; }

 private:
  friend class SceneObject;
  friend class Behaviour;
  friend class Component;

  struct Timer {
    uint64_t id;
    double due;
    double interval;  // < 0: one shot
    TimeKind kind;
    std::shared_ptr<detail::Anchor> owner;
    bool hasOwner;
    std::function<void()> fn;
  };
  struct Wait {
    std::weak_ptr<detail::CoroutineState> state;
    double wakeTime;
    std::function<bool()> predicate;
    int frame = 0;  // frame in which the wait began
  };
  struct PendingLoad {
    int buildIndex;
    AsyncOperation op;
    bool async;
    int framesWaited;
  };

  // Lifecycle.
  void OnObjectCreated(SceneObject* obj);
  void OnComponentAdded(SceneObject* obj, Component* c);
  void ActivateTree(SceneObject* obj);
  void DeactivateTree(SceneObject* obj);
  void AwakeAndEnable(SceneObject* obj);
  void EnableBehaviour(Behaviour* b);
  void DisableBehaviour(Behaviour* b);
  void RegisterLive(Behaviour* b);
  void UnregisterLive(Behaviour* b);
  void DestroyObjectNow(SceneObject* obj);
  void DestroyComponentNow(Component* c);
  void CompactLive();
  void RunStarts(std::vector<Ref<Behaviour>>& queue);
  // Calls f on every started live behaviour whose class overrides the hook in hookBit.
  template <class F>
  void ForEachLive(uint8_t hookBit, F&& f);
  void RunHooks(FrameHook where);
  // frameBound: a wait begun in this frame resumes in a later one at the earliest.
  void ResumeWaits(std::vector<Wait>& list, bool timed, bool realtime, bool frameBound);
  void RunTimers();
  void PerformSceneLoads();
  void ReplaceActiveScene(int buildIndex);
  void DestroySceneContents(SceneData& scene);
  void FreeGraveyard();

  RuntimeOptions options_;
  TimeState time_;
  // Time-based reactive operators run on these, advanced to the scaled and unscaled clocks.
  rx::VirtualTimeScheduler scaledScheduler_;
  rx::VirtualTimeScheduler unscaledScheduler_;
  bool inFrame_ = false;
  bool paused_ = false;
  bool focused_ = true;
  bool quitRequested_ = false;
  bool quitDelivered_ = false;
  int exitCode_ = 0;
  int batchDepth_ = 0;
  std::vector<Ref<SceneObject>> batchRoots_;

  std::unique_ptr<SceneData> active_;
  std::unique_ptr<SceneData> survivors_;
  uint64_t nextSceneHandle_ = 1;
  std::map<int, std::string> sceneNames_;
  std::map<int, SceneBuilder> sceneBuilders_;
  std::function<SceneBuilder(int, const std::string&)> sceneSource_;
  std::vector<PendingLoad> pendingLoads_;

  std::vector<Behaviour*> live_;  // behaviours that are enabled and active; holes are nullptr
  std::size_t liveCount_ = 0;
  int iterating_ = 0;
  std::vector<Ref<Behaviour>> startQueue_;

  std::vector<Ref<Object>> destroyQueue_;
  std::vector<std::unique_ptr<Object>> graveyard_;

  std::vector<Timer> timers_;
  uint64_t nextTimerId_ = 1;

  std::vector<Wait> nextFrameWaits_, secondsWaits_, realtimeWaits_, endOfFrameWaits_, fixedWaits_,
      predicateWaits_;
  std::vector<std::shared_ptr<detail::CoroutineState>> globalCoroutines_;

  struct HookEntry {
    int id;
    FrameHook where;
    std::function<void()> fn;
  };
  std::vector<HookEntry> hooks_;
  int nextHookId_ = 1;
  std::vector<std::pair<const void*, std::shared_ptr<void>>> locals_;
  int hookDepth_ = 0;
};

}  // namespace engine
