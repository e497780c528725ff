/*
 * Plays a transition and ties the level change to its "Open" event and the completion callback to
 * its end. If the animation can't start, both callbacks run at once in the same order, so the game
 * still moves on.
 */
#include "ui/ScreenTransition.h"

#include <memory>
#include <string>

#include "platform/engine/system/Log.h"

namespace Pellar_Tavlin::UI {

void PlayScreenTransition(skeleton::SkeletonGraphic* graphic, std::function<void()> action,
                          std::function<void()> actionCompleted, std::string_view owner) {
  skeleton::AnimationState* animation = graphic ? graphic->AnimationState() : nullptr;
  if (animation) animation->TimeScale(1.0f);
  skeleton::TrackEntry* entry = animation ? animation->SetAnimation(0, "animation", false) : nullptr;
  if (!entry) {
    engine::Log::Warning(std::string(owner) + ": no transition animation; the level changes at once");
    if (action) action();
    if (actionCompleted) actionCompleted();
    return;
  }
  entry->TimeScale(1.0f);
  // Shared flags, so copies of a handler see the same state and a repeated event can't run either
  // callback twice.
  auto opened = std::make_shared<bool>(false);
  auto ended = std::make_shared<bool>(false);
  entry->Event += [opened, action = std::move(action)](skeleton::TrackEntry*, skeleton::Event* e) {
    if (*opened || !e || e->Data().Name() != "Open") return;
    *opened = true;
    if (action) action();
  };
  entry->Complete += [ended, actionCompleted = std::move(actionCompleted)](skeleton::TrackEntry*) {
    if (*ended) return;
    *ended = true;
    if (actionCompleted) actionCompleted();
  };
}

}  // namespace Pellar_Tavlin::UI
