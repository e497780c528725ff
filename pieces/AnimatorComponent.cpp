#include "pieces/AnimatorComponent.h"

namespace Pellar_Tavlin::Component {

void AnimatorComponent::Fields(engine::FieldTable<AnimatorComponent>& t) {
  t.Field("isPlaying", &AnimatorComponent::isPlaying)
      .Field("animName", &AnimatorComponent::animName)
      .Field("skeletonAnimation", &AnimatorComponent::skeletonAnimation);
}

void AnimatorComponent::Awake() {
  if (!skeletonAnimation) skeletonAnimation = GetComponentInChildren<skeleton::SkeletonAnimation>(true);
}

skeleton::TrackEntry* AnimatorComponent::SetNow(const std::string& name, int32_t index, bool loop, float speed) {
  skeleton::SkeletonAnimation* sa = skeletonAnimation.get();
  if (!sa || !sa->IsValid()) return nullptr;
  sa->timeScale = speed;
  skeleton::TrackEntry* entry = sa->AnimationState()->SetAnimation(index, name, loop);
  if (!entry) {
    engine::Log::Warning("AnimatorComponent on '" + gameObject()->name() + "': no animation '" + name + "'");
    return nullptr;
  }
  sa->Advance(0.0f);
  return entry;
}

rx::Task<skeleton::TrackEntry*> AnimatorComponent::PlayAnimation(const std::string& name, int32_t index, bool loop,
                                                                 float speed) {
  animName = name;
  skeleton::SkeletonAnimation* sa = skeletonAnimation.get();
  if (!sa) {
    engine::Log::Warning("AnimatorComponent on '" + gameObject()->name() + "': no skeleton to play '" + name + "'");
    return rx::Task<skeleton::TrackEntry*>::FromResult(nullptr);
  }
  if (sa->IsValid()) return rx::Task<skeleton::TrackEntry*>::FromResult(SetNow(name, index, loop, speed));
  rx::TaskCompletionSource<skeleton::TrackEntry*> source;
  rx::Task<skeleton::TrackEntry*> task = source.GetTask();
  StartCoroutine(WaitReadyThenPlay(name, index, loop, speed, source));
  return task;
}

engine::Coroutine AnimatorComponent::WaitReadyThenPlay(std::string name, int32_t index, bool loop, float speed,
                                                       rx::TaskCompletionSource<skeleton::TrackEntry*> source) {
  engine::Ref<AnimatorComponent> self(this);
  engine::Ref<skeleton::SkeletonAnimation> sa = skeletonAnimation;
  auto ready = [sa]() { return !sa || sa->IsValid(); };
  co_await engine::WaitUntil(ready);
  AnimatorComponent* me = self.get();
  source.TrySetResult(me ? me->SetNow(name, index, loop, speed) : nullptr);
}

}  // namespace Pellar_Tavlin::Component
