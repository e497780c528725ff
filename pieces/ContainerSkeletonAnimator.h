// The animator of a container whose body is drawn by a skeleton. Containers reach for it while they
// are created, which is before their children have woken up, so the skeleton is built here when it
// is not yet: the first animation then shows in the same frame.
#pragma once

#include "pieces/AnimatorComponent.h"
#include "platform/engine/Engine.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace container_skeleton {

// Finds the animator's skeleton among its children when it has none yet, and builds it (a skeleton
// that is already built is kept as it is).
inline void Ready(Pellar_Tavlin::Component::AnimatorComponent* animator) {
  if (!animator) return;
  if (!animator->skeletonAnimation)
    animator->skeletonAnimation = animator->GetComponentInChildren<skeleton::SkeletonAnimation>(true);
  if (skeleton::SkeletonAnimation* sa = animator->skeletonAnimation.get()) sa->Initialize(false);
}

// The AnimatorComponent among model's children (inactive ones too), ready to play; null without one.
inline Pellar_Tavlin::Component::AnimatorComponent* FindUnder(engine::SceneObject* model) {
  auto* animator = model ? model->GetComponentInChildren<Pellar_Tavlin::Component::AnimatorComponent>(true) : nullptr;
  Ready(animator);
  return animator;
}

}  // namespace container_skeleton
