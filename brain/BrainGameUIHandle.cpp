#include "brain/BrainGameUIHandle.h"

namespace Pellar_Tavlin::Control {

void BrainGameUIHandle::Fields(engine::FieldTable<BrainGameUIHandle>& t) {
  t.Ref("container", &BrainGameUIHandle::container)
      .Ref("txtLevel", &BrainGameUIHandle::txtLevel)
      .Ref("txtLevelTarget", &BrainGameUIHandle::txtLevelTarget)
      .Ref("transition", &BrainGameUIHandle::transition)
      .Ref("cameraUI", &BrainGameUIHandle::cameraUI);
}

void BrainGameUIHandle::Initialize() {}
void BrainGameUIHandle::UpdateLevelText() {}
void BrainGameUIHandle::UpdateLevelTargetText(const std::string&) {}
void BrainGameUIHandle::Default() {}
void BrainGameUIHandle::UIDefaut() {}
void BrainGameUIHandle::UIMove() {}
void BrainGameUIHandle::Transition(std::function<void()> action, std::function<void()> actionCompleted) {
  if (action) action();
  if (actionCompleted) actionCompleted();
}
void BrainGameUIHandle::ReplayLevel() {}
void BrainGameUIHandle::SkipLevel() {}
void BrainGameUIHandle::BackToHome() {}

}  // namespace Pellar_Tavlin::Control
