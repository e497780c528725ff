// AnimatorComponent: plays named animations of the skeleton among its object's children and hands
// back the new track entry, so that callers chain their next step on its completion.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/rx/Task.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace Pellar_Tavlin::Component {

class AnimatorComponent : public engine::Behaviour {
 public:
  bool isPlaying = false;  // never set by this component
  std::string animName;    // the last animation asked for
  engine::Ref<skeleton::SkeletonAnimation> skeletonAnimation;
  // Handlers of the skeleton's animation events, by exact event name.
  std::map<std::string, std::function<void()>> _cacheEvent;

  static void Fields(engine::FieldTable<AnimatorComponent>& t);

  // Finds the skeleton among the children (inactive ones too) when none is set, and listens to its
  // animation events.
  void Awake() override;
  void OnDestroy() override;

  // Sets animName on track index (replacing what plays there) at the given time scale and poses the
  // skeleton at once. When the skeleton is not ready yet the call waits for it, checking once a
  // frame; the task then completes with the entry. A missing skeleton or animation completes it with
  // null (after a warning), so a chained step never runs.
  rx::Task<skeleton::TrackEntry*> PlayAnimation(const std::string& animName, int32_t index, bool loop, float speed);

  // Queues animName on track index after what plays there: once, without delay. Null (after a
  // warning) without a ready skeleton or such an animation.
  skeleton::TrackEntry* AddAnimation(const std::string& animName, int32_t index);
  // Rebuilds the skeleton's pose and state (from its data with reload) and listens to the new state.
  void Initialize(bool reload);
  // Runs actionEvent for every later animation event of that name; replaces an earlier handler.
  void RegisterEvent(const std::string& eventName, std::function<void()> actionEvent);
  // After time seconds of game time (stopped with this component), runs actionEvent when it is set.
  void WaitTimeEvent(float time, std::function<void()> actionEvent);
  void StopAnimation() {}

  bool IsPlaying() const { return isPlaying; }
  const std::string& AnimName() const { return animName; }

 private:
  // Keyed, so listening again after a rebuild registers once.
  void ListenToEvents();
  void OnAnimationEvent(skeleton::TrackEntry* entry, skeleton::Event* e);
  engine::Coroutine WaitThenRun(float time, std::function<void()> actionEvent);
  skeleton::TrackEntry* SetNow(const std::string& name, int32_t index, bool loop, float speed);
  engine::Coroutine WaitReadyThenPlay(std::string name, int32_t index, bool loop, float speed,
                                      rx::TaskCompletionSource<skeleton::TrackEntry*> source);
};

}  // namespace Pellar_Tavlin::Component
