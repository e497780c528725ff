// AnimatorComponent: plays named animations of the skeleton among its object's children and hands
// back the new track entry, so that callers chain their next step on its completion.
#pragma once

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

  static void Fields(engine::FieldTable<AnimatorComponent>& t);

  // Finds the skeleton among the children (inactive ones too) when none is set.
  void Awake() override;

  // Sets animName on track index (replacing what plays there) at the given time scale and poses the
  // skeleton at once. When the skeleton is not ready yet the call waits for it, checking once a
  // frame; the task then completes with the entry. A missing skeleton or animation completes it with
  // null (after a warning), so a chained step never runs.
  rx::Task<skeleton::TrackEntry*> PlayAnimation(const std::string& animName, int32_t index, bool loop, float speed);

  bool IsPlaying() const { return isPlaying; }
  const std::string& AnimName() const { return animName; }

 private:
  skeleton::TrackEntry* SetNow(const std::string& name, int32_t index, bool loop, float speed);
  engine::Coroutine WaitReadyThenPlay(std::string name, int32_t index, bool loop, float speed,
                                      rx::TaskCompletionSource<skeleton::TrackEntry*> source);
};

}  // namespace Pellar_Tavlin::Component
