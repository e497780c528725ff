// TaskItem: one current task as a row of the task screen: its description, a bar of its progress,
// its reward in pass experience, and one of three looks: in progress (a button that fills the task
// for a rewarded ad), full (the claim button) or claimed (the complete mark).
#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Label.h"
#include "platform/l10n/Localize.h"
#include "ui/PopupBase.h"
#include "ui/ProcessUI.h"

namespace Pellar_Tavlin::Data {
class TaskData;
}

namespace Pellar_Tavlin::UI {

class TaskItem : public engine::Behaviour {
 public:
  engine::Ref<ProcessUI> processUI;
  engine::Ref<engine::SceneObject> groupNormal;
  engine::Ref<engine::SceneObject> groupComplete;
  engine::Ref<ButtonBase> btnClaim;
  engine::Ref<ButtonBase> btnWatch;
  engine::Ref<engine::Label> txtDesc;
  engine::Ref<l10n::Localize> lTxtDesc;
  engine::Ref<engine::Label> txtReward;
  // The catalogue's task; shared so an ad that ends after the row is gone still fills it.
  std::shared_ptr<Data::TaskData> taskData;
  // Runs after a claim, with the claimed task.
  std::function<void(Data::TaskData&)> ActionClaim;

  static void Fields(engine::FieldTable<TaskItem>& t);

  void Awake() override;

  // Keeps the task and finds the description's localisation.
  void Init(std::shared_ptr<Data::TaskData> task);
  // Shows the task's state, its description term, its progress (animated over half a second) and
  // its reward.
  void UpdateUI();
  // Claims a full, unclaimed task, refreshes and runs ActionClaim; anything else does nothing.
  void Claim();
  // Fills the task for a rewarded ad watched to the end (at once in test mode); the player still
  // claims it. A skip never raises the task's completion.
  void Watch();
};

}  // namespace Pellar_Tavlin::UI
