/*
 * Drives one task row. Init stores the shared task and finds the localiser, and UpdateUI then
 * redraws from the task's current state. Claim and Watch, bound to the buttons in Awake, change
 * the task first and redraw afterwards. Watch finishes in an ad callback that may outlive the row,
 * so it holds the task strongly and the row through a Ref.
 */
#include "live/TaskItem.h"

#include <string>
#include <utility>

#include "data/Config.h"
#include "live/TaskDataResources.h"
#include "platform/engine/system/NumberText.h"
#include "services/AdsManager.h"
#include "services/MyAnalytic.h"

namespace Pellar_Tavlin::UI {

using Data::TaskData;

namespace {
constexpr float kBarSeconds = 0.5f;
const std::string kDescTerm = "Txt_TaskItem_Desc_";
}  // namespace

void TaskItem::Fields(engine::FieldTable<TaskItem>& t) {
  t.Ref("processUI", &TaskItem::processUI)
      .Ref("groupNormal", &TaskItem::groupNormal)
      .Ref("groupComplete", &TaskItem::groupComplete)
      .Ref("btnClaim", &TaskItem::btnClaim)
      .Ref("btnWatch", &TaskItem::btnWatch)
      .Ref("txtDesc", &TaskItem::txtDesc)
      .Ref("txtReward", &TaskItem::txtReward);
}

void TaskItem::Awake() {
  if (ButtonBase* b = btnClaim.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &TaskItem::Claim));
  if (ButtonBase* b = btnWatch.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &TaskItem::Watch));
}

// Draws nothing itself; UpdateUI has to follow. The localiser is taken from the label's own
// object, so without one the description stays unchanged.
void TaskItem::Init(std::shared_ptr<TaskData> task) {
  taskData = std::move(task);
  if (engine::Label* l = txtDesc.get()) lTxtDesc = l->gameObject()->GetComponent<l10n::Localize>();
}

void TaskItem::UpdateUI() {
  TaskData* task = taskData.get();
  if (!task) return;
  const bool claimed = task->IsClaimed();
  const bool full = task->IsCompleted();
  if (ProcessUI* bar = processUI.get()) bar->gameObject()->SetActive(!claimed);
  if (engine::SceneObject* o = groupNormal.get()) o->SetActive(!claimed);
  if (engine::SceneObject* o = groupComplete.get()) o->SetActive(claimed);
  if (ButtonBase* b = btnClaim.get()) b->gameObject()->SetActive(full);
  if (ButtonBase* b = btnWatch.get()) b->gameObject()->SetActive(!full);
  if (l10n::Localize* term = lTxtDesc.get()) term->SetTerm(kDescTerm + task->Desc());
  if (ProcessUI* bar = processUI.get()) {
    // Count sets up the bar before Run moves it to Value: a task at 3 of 10 passes 10, then 3.
    bar->Init(static_cast<float>(task->Count()));
    bar->Run(static_cast<float>(task->Value()), kBarSeconds, nullptr);
  }
  if (engine::Label* l = txtReward.get()) l->text(engine::Format("{0}", task->Reward()));
}

void TaskItem::Claim() {
  // The local pointer keeps the task alive even if the callback below replaces or destroys the
  // row.
  std::shared_ptr<TaskData> task = taskData;
  // The button shows only on a full task; a stray tap on a claimed one must not pay twice.
  if (!task || !task->CanCollect()) return;
  task->Claim();
  UpdateUI();
  // Called through a copy, after the redraw, so the callback may reassign ActionClaim while it
  // runs.
  if (auto claimed = ActionClaim) claimed(*task);
}

void TaskItem::Watch() {
  std::shared_ptr<TaskData> task = taskData;
  if (!task) return;
  if (Data::Config::IsTest()) {
    task->AddFull();
    UpdateUI();
    return;
  }
  engine::Ref<TaskItem> self(this);
  Control::AdsManager::Instance()->ShowAdsRewared([self, task](bool earned) {
    if (!earned) return;
    task->AddFull();
    // A row that is gone skips only the redraw; the fill and the analytics event still happen.
    if (TaskItem* row = self.get()) row->UpdateUI();
    Control::MyAnalytic::LogEventTaskMissionSkip(task->Desc());
  });
}

}  // namespace Pellar_Tavlin::UI
