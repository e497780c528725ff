/*
 * Plays skeleton animations by name and passes the skeleton's events on to handlers registered by
 * event name. PlayAnimation goes through SetNow at once when the skeleton is ready, or through a
 * coroutine that waits for it and then completes the caller's task. The event subscription sits on
 * the skeleton's animation state, which may not exist yet or may be rebuilt, so playing, queueing
 * and Initialize all renew it.
 */
#include "pieces/AnimatorComponent.h"

namespace Pellar_Tavlin::Component {

void AnimatorComponent::Fields(engine::FieldTable<AnimatorComponent>& t) {
  t.Field("isPlaying", &AnimatorComponent::isPlaying)
      .Field("animName", &AnimatorComponent::animName)
      .Field("skeletonAnimation", &AnimatorComponent::skeletonAnimation);
}

void AnimatorComponent::Awake() {
  if (!skeletonAnimation) skeletonAnimation = GetComponentInChildren<skeleton::SkeletonAnimation>(true);
  ListenToEvents();
}

void AnimatorComponent::OnDestroy() {
  // Either may be absent by now. Unsubscribing keeps the state from calling into a destroyed
  // component.
  skeleton::SkeletonAnimation* sa = skeletonAnimation.get();
  if (sa && sa->AnimationState())
    sa->AnimationState()->Event -= skeleton::TrackEntry::EventCallback::Bind(this, &AnimatorComponent::OnAnimationEvent);
}

void AnimatorComponent::ListenToEvents() {
  skeleton::SkeletonAnimation* sa = skeletonAnimation.get();
  // Without a state there is nothing to subscribe to yet; the next play or queue call tries again.
  if (!sa || !sa->AnimationState()) return;
  auto handler = skeleton::TrackEntry::EventCallback::Bind(this, &AnimatorComponent::OnAnimationEvent);
  // Removing first keeps a single subscription however often this runs; adding alone could run a
  // handler several times for one event.
  sa->AnimationState()->Event -= handler;
  sa->AnimationState()->Event += handler;
}

void AnimatorComponent::OnAnimationEvent(skeleton::TrackEntry* /*entry*/, skeleton::Event* e) {
  if (!e) return;
  // A copy: a handler may register or replace handlers while this runs.
  const std::map<std::string, std::function<void()>> handlers = _cacheEvent;
  // Map keys are unique, so at most one handler runs per event; an empty function is skipped.
  for (const auto& [name, action] : handlers)
    if (name == e->Data().Name() && action) action();
}

void AnimatorComponent::RegisterEvent(const std::string& eventName, std::function<void()> actionEvent) {
  _cacheEvent[eventName] = std::move(actionEvent);
}

void AnimatorComponent::WaitTimeEvent(float time, std::function<void()> actionEvent) {
  StartCoroutine(WaitThenRun(time, std::move(actionEvent)));
}

// Takes its function by value, so it lives in the coroutine across the wait, after the caller's
// own copy is gone.
engine::Coroutine AnimatorComponent::WaitThenRun(float time, std::function<void()> actionEvent) {
  co_await engine::WaitForSeconds(time);
  if (actionEvent) actionEvent();
}

void AnimatorComponent::Initialize(bool reload) {
  if (skeleton::SkeletonAnimation* sa = skeletonAnimation.get()) {
    sa->Initialize(reload);
    ListenToEvents();
  }
}

skeleton::TrackEntry* AnimatorComponent::AddAnimation(const std::string& name, int32_t index) {
  skeleton::SkeletonAnimation* sa = skeletonAnimation.get();
  if (!sa || !sa->IsValid()) {
    engine::Log::Warning("AnimatorComponent on '" + gameObject()->name() + "': no skeleton to queue '" + name + "'");
    return nullptr;
  }
  ListenToEvents();
  skeleton::TrackEntry* entry = sa->AnimationState()->AddAnimation(index, name, false, 0.0f);
  if (!entry) engine::Log::Warning("AnimatorComponent on '" + gameObject()->name() + "': no animation '" + name + "'");
  return entry;
}

skeleton::TrackEntry* AnimatorComponent::SetNow(const std::string& name, int32_t index, bool loop, float speed) {
  skeleton::SkeletonAnimation* sa = skeletonAnimation.get();
  if (!sa || !sa->IsValid()) return nullptr;
  ListenToEvents();
  // Applies to the whole skeleton, not just this track, and stays until the next SetNow, so a
  // queued animation plays at this speed too.
  sa->timeScale = speed;
  skeleton::TrackEntry* entry = sa->AnimationState()->SetAnimation(index, name, loop);
  if (!entry) {
    engine::Log::Warning("AnimatorComponent on '" + gameObject()->name() + "': no animation '" + name + "'");
    return nullptr;
  }
  // A step of zero time applies the new pose now, without moving the animation on.
  sa->Advance(0.0f);
  return entry;
}

rx::Task<skeleton::TrackEntry*> AnimatorComponent::PlayAnimation(const std::string& name, int32_t index, bool loop,
                                                                 float speed) {
  // Recorded before the checks, so it holds the requested name even when nothing plays.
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

// The name is a copy because PlayAnimation receives it by reference and returns before this
// finishes waiting.
engine::Coroutine AnimatorComponent::WaitReadyThenPlay(std::string name, int32_t index, bool loop, float speed,
                                                       rx::TaskCompletionSource<skeleton::TrackEntry*> source) {
  engine::Ref<AnimatorComponent> self(this);
  engine::Ref<skeleton::SkeletonAnimation> sa = skeletonAnimation;
  // A skeleton that is gone also ends the wait; SetNow then returns null and the task completes,
  // where waiting for IsValid alone would leave it pending.
  auto ready = [sa]() { return !sa || sa->IsValid(); };
  co_await engine::WaitUntil(ready);
  AnimatorComponent* me = self.get();
  source.TrySetResult(me ? me->SetNow(name, index, loop, speed) : nullptr);
}

}  // namespace Pellar_Tavlin::Component
