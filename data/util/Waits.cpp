/*
 * Runs callbacks after a delay, an animation or a scale tween, and looks up clip lengths. The
 * functions return at once and the work goes on in a coroutine, a tween or an event handler, so
 * callbacks are held by value and scene objects through Ref, which is checked again when the delay
 * ends. ShowDelay uses DoScale for its pulse, and the task form of OnCompleted hands its result to
 * the track entry form. An empty callback is allowed throughout.
 */
#include "data/util/Waits.h"

#include "platform/tweens/Tweens.h"

namespace Util {

engine::Coroutine WaitTime(float time, std::function<void()> actionCompleted) {
  co_await engine::WaitForSeconds(time);
  if (actionCompleted) actionCompleted();
}

void ShowDelay(engine::SceneObject* obj, float time, bool isScale) {
  if (!obj) return;
  obj->SetActive(false);
  // The object may be destroyed during the delay; the callback then finds null and does nothing.
  engine::Ref<engine::SceneObject> target(obj);
  tweens::DelayedCall(
      time,
      [target, isScale] {
        engine::SceneObject* o = target.get();
        if (!o) return;
        if (isScale) Pellar_Tavlin::Common::Extension::DoScale(o, 1.25f, 0.25f, 0.15f, nullptr, tweens::Ease::InExpo);
        o->SetActive(true);
      },
      tweens::Settings::defaultTimeScaleIndependent);
}

}  // namespace Util

namespace Pellar_Tavlin::Common::Extension {

void OnCompleted(const std::shared_ptr<engine::AnimationClip>& animationClip, std::function<void()> actionCompleted) {
  // Without a clip the callback still runs, after 1.5 seconds.
  const float delay = animationClip ? animationClip->length() : 1.5f;
  tweens::DelayedCall(
      delay,
      [actionCompleted = std::move(actionCompleted)] {
        if (actionCompleted) actionCompleted();
      },
      tweens::Settings::defaultTimeScaleIndependent);
}

void OnCompleted(const rx::Task<skeleton::TrackEntry*>& entry, std::function<void()> actionCompleted) {
  if (!entry.Valid()) return;
  entry.ContinueWith([actionCompleted = std::move(actionCompleted)](const rx::Task<skeleton::TrackEntry*>& done) {
    // A failed or cancelled task never runs the callback.
    if (!done.IsCompletedSuccessfully()) return;
    OnCompleted(done.Result(), actionCompleted);
  });
}

void OnCompleted(skeleton::TrackEntry* entry, std::function<void()> actionCompleted) {
  if (!entry) return;
  // Handlers add up, so registering twice runs both, and a looping entry completes once per loop.
  entry->Complete += [actionCompleted = std::move(actionCompleted)](skeleton::TrackEntry*) {
    if (actionCompleted) actionCompleted();
  };
}

// Pulses to rest * scale and back, then runs actionCompleted: a rest scale of 2 with 1.25 peaks at
// 2.5. Finishing an earlier pulse runs that pulse's callback within this call, and the limit of
// eight rounds ends the loop even if callbacks keep starting tweens. If the object is gone after
// the way up, actionCompleted is not run.
void DoScale(engine::SceneObject* go, float scale, float timeScale, float timeBack,
             std::function<void()> actionCompleted, tweens::Ease ease) {
  if (!go) return;
  engine::Transform* t = go->transform();
  // Completing the way up starts the way back; finish that too, so the rest scale measured below is
  // the real one and repeated pulses never leave the object grown.
  for (int round = 0; round < 8 && tweens::Kill(t, true) > 0; ++round) {
  }
  const engine::Vector3 rest = t->localScale();
  engine::Ref<engine::Transform> target(t);
  tweens::DOScale(t, rest * scale, timeScale)
      .SetEase(ease)
      .OnComplete([target, rest, timeBack, actionCompleted = std::move(actionCompleted)] {
        engine::Transform* tr = target.get();
        if (!tr) return;
        tweens::DOScale(tr, rest, timeBack).OnComplete([actionCompleted] {
          if (actionCompleted) actionCompleted();
        });
      });
}

// Here scale is the final local scale on all axes, not a factor as in DoScale, and there is no way
// back.
void ScaleOneTime(engine::SceneObject* go, float scale, float timeScale, std::function<void()> actionCompleted,
                  tweens::Ease ease) {
  if (!go) return;
  tweens::DOScale(go->transform(), engine::Vector3(scale, scale, scale), timeScale)
      .SetEase(ease)
      .OnComplete([actionCompleted = std::move(actionCompleted)] {
        if (actionCompleted) actionCompleted();
      });
}

// The first clip with the name wins: 3 seconds at speed 2 gives 1.5. The fallback of 4 is not
// divided by the speed, which must not be zero.
float GetAnimationLenght(const engine::Animator* animator, const std::string& animationName, float speedAnimation) {
  if (!animator || !animator->runtimeAnimatorController()) return 4.0f;
  for (const auto& clip : animator->runtimeAnimatorController()->animationClips())
    if (clip && clip->name() == animationName) return clip->length() / speedAnimation;
  return 4.0f;
}

}  // namespace Pellar_Tavlin::Common::Extension
