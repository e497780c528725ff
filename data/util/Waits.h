// Small timing helpers: act after a wait, reveal an object later with a scale pulse, act once a clip
// or a skeletal track entry has finished, read a named animator clip's length, and scale pulses that
// call back when done.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/engine/media/Animator.h"
#include "platform/engine/object/Coroutine.h"
#include "platform/engine/Engine.h"
#include "platform/rx/Task.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/tweens/Ease.h"

namespace Util {

// A routine, not yet started (hand it to StartCoroutine): waits `time` seconds of scaled time, then
// calls actionCompleted. It dies with the behaviour that runs it, and then never calls back.
engine::Coroutine WaitTime(float time, std::function<void()> actionCompleted);

// Hides obj now; after `time` seconds (the tween library's clock) optionally starts a 1.25 scale
// pulse and shows it. Nothing happens when obj was destroyed before the call comes due.
void ShowDelay(engine::SceneObject* obj, float time, bool isScale);

}  // namespace Util

namespace ObjectUtils {

namespace detail {
template <class Y>
engine::Coroutine YieldThen(Y yield, std::function<void()> onComplete) {
  co_await std::move(yield);
  if (onComplete) onComplete();
}
}  // namespace detail

// Starts on c a routine that awaits `yield` once (any wait the engine's coroutines understand) and
// then calls onComplete; returns its handle. Empty handle for a null behaviour.
template <class Y>
engine::CoroutineHandle TWLEWait(engine::Behaviour* c, Y yield, std::function<void()> onComplete) {
  if (!c) return {};
  return c->StartCoroutine(detail::YieldThen(std::move(yield), std::move(onComplete)));
}
// Nothing to yield: one frame.
inline engine::CoroutineHandle TWLEWait(engine::Behaviour* c, std::nullptr_t, std::function<void()> onComplete) {
  return TWLEWait(c, engine::WaitForNextFrame{}, std::move(onComplete));
}

}  // namespace ObjectUtils

namespace Pellar_Tavlin::Common::Extension {

// Runs actionCompleted when the clip's duration has gone by on the tween clock (1.5 s when there is
// no clip).
void OnCompleted(const std::shared_ptr<engine::AnimationClip>& animationClip, std::function<void()> actionCompleted);
// Subscribes once the pending entry arrives (at once when it has); a failed wait is swallowed.
void OnCompleted(const rx::Task<skeleton::TrackEntry*>& entry, std::function<void()> actionCompleted);
// Called on each completion the entry reports, so once per loop when it loops.
void OnCompleted(skeleton::TrackEntry* entry, std::function<void()> actionCompleted);

// Scale pulse: finishes what tweens go's transform, then up to `scale` times the rest scale over
// timeScale seconds with `ease`, back over timeBack with the library's default ease, then the action.
void DoScale(engine::SceneObject* go, float scale, float timeScale, float timeBack,
             std::function<void()> actionCompleted, tweens::Ease ease = tweens::Ease::InExpo);
// One tween to the uniform scale `scale` (absolute), then the action.
void ScaleOneTime(engine::SceneObject* go, float scale, float timeScale, std::function<void()> actionCompleted,
                  tweens::Ease ease = tweens::Ease::InExpo);

// The first clip of the animator's controller named exactly animationName: its length divided by
// speedAnimation; 4 when there is no such clip (or no animator).
float GetAnimationLenght(const engine::Animator* animator, const std::string& animationName, float speedAnimation);

}  // namespace Pellar_Tavlin::Common::Extension
