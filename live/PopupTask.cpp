/*
 * Drives the task screen from the answers of the connection check. Initialize either refreshes the
 * kept rows or clears them and starts the check, whose events then lead to the online, offline or
 * new-day handler. Two flags decide between these paths: isReload says this instance has built its
 * rows, and RoyalPassGame::IsReloadTask says the day's redraw is done. Rows report claims back
 * here, where they become pass experience and progress on the gift bar.
 */
#include "live/PopupTask.h"

#include <string>
#include <utility>

#include "data/Config.h"
#include "data/TimeManager.h"
#include "live/RoyalPassGame.h"
#include "live/TaskDataResources.h"
#include "platform/engine/system/Log.h"
#include "ui/GamePopup.h"

namespace Pellar_Tavlin::UI {

using Control::InternetCheck;
using Control::TimeManager;
using Data::RoyalPassGame;
using Data::TaskData;
using Data::TaskDataResources;

void PopupTask::Fields(engine::FieldTable<PopupTask>& t) {
  t.Inherit<PopupBase>();
  t.Ref("contentTask", &PopupTask::contentTask)
      .Field("taskItemPrefab", &PopupTask::taskItemPrefab)
      .Ref("processTask", &PopupTask::processTask)
      .Ref("fadeGift", &PopupTask::fadeGift)
      .Ref("timeRemaind", &PopupTask::timeRemaind)
      .Field("coinReward", &PopupTask::coinReward, 3000)
      .Ref("internetCheck", &PopupTask::internetCheck)
      .Ref("groupDebug", &PopupTask::groupDebug)
      .Ref("btnClose", &PopupTask::btnClose)
      .Ref("btnNextTest", &PopupTask::btnNextTest);
}

engine::DateTime PopupTask::timeCurrent() { return TimeManager::Instance()->TimeCurrentDay(); }

void PopupTask::OnCreate() {
  if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupTask::Back));
  if (ButtonBase* b = btnNextTest.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupTask::NextTest));
}

// Each call binds new action objects, so removal relies on two bindings of the same object and
// method comparing equal. Without an InternetCheck nothing is attached.
void PopupTask::Listen(bool on) {
  InternetCheck* check = internetCheck.get();
  if (!check) return;
  const auto newDay = engine::Action<>::Bind(this, &PopupTask::OnChangeNewDay);
  const auto online = engine::Action<>::Bind(this, &PopupTask::OnHaveInternet);
  const auto offline = engine::Action<>::Bind(this, &PopupTask::OnNotHaveInternet);
  // Removing first keeps one handler each, however often the screen is set up.
  check->ActionChangeNewDay -= newDay;
  check->ActionHaveInternet -= online;
  check->ActionNotHaveInternet -= offline;
  if (!on) return;
  check->ActionChangeNewDay += newDay;
  check->ActionHaveInternet += online;
  check->ActionNotHaveInternet += offline;
}

void PopupTask::Initialize(std::function<void()> actionClose) {
  _actionClose = std::move(actionClose);
  if (ProcessTask* bar = processTask.get()) {
    // The bar keeps these callbacks, so they hold a Ref and do nothing once the popup is gone.
    engine::Ref<PopupTask> self(this);
    bar->ActionOpenGift = [self] {
      if (PopupTask* me = self.get()) me->OnOpenGift();
    };
    bar->ActionOpenGiftComplete = [self] {
      if (PopupTask* me = self.get()) me->OnOpenGiftComplete();
    };
  }
  if (engine::SceneObject* debug = groupDebug.get()) debug->SetActive(Data::Config::IsTest());
  // The redraw flag is cleared when the trusted clock starts a new day; rows drawn before that
  // must go through the connection check again, which raises the day change.
  if (isReload && RoyalPassGame::IsReloadTask()) OnHaveInternet();
  else Default();
  Listen(true);
}

void PopupTask::Default() {
  Clear();
  if (InternetCheck* check = internetCheck.get()) check->Load();
}

// The counts must return to 0 together with the rows, because UpdateUI counts upwards from them
// while it builds. isReload is left as it is; OnNotHaveInternet clears it itself.
void PopupTask::Clear() {
  for (const engine::Ref<TaskItem>& ref : listItem)
    if (TaskItem* row = ref.get()) engine::Destroy(row->gameObject());
  listItem.clear();
  taskCompleteCurrent = 0;
  taskTotal = 0;
  if (TimeRemaind* countdown = timeRemaind.get()) countdown->gameObject()->SetActive(false);
  if (ProcessTask* bar = processTask.get()) bar->gameObject()->SetActive(false);
}

void PopupTask::OnHaveInternet() {
  if (ProcessTask* bar = processTask.get()) bar->gameObject()->SetActive(true);
  if (TimeRemaind* countdown = timeRemaind.get()) {
    countdown->gameObject()->SetActive(true);
    const engine::DateTime now = timeCurrent();
    // Date() drops the time of day, so at 21:30:00 the difference to the next midnight is 9000
    // seconds. Exactly at midnight it is a full day, 86400, never 0.
    const engine::DateTime midnight = now.Date().AddDays(1);
    countdown->UpdateTime(static_cast<int32_t>((midnight - now).TotalSeconds()));
  }
  UpdateUI();
}

void PopupTask::OnNotHaveInternet() {
  // Makes the next Initialize start over through Default, since the rows it would otherwise
  // refresh are removed here.
  isReload = false;
  // The check is not started over from here: with a device clock that disagrees it would ask the
  // time server again at every answer. It runs again on the next change of the network or the next
  // opening of the screen.
  Clear();
  if (InternetCheck* check = internetCheck.get()) check->ShowOverlay(true);
}

void PopupTask::OnChangeNewDay() {
  // The day flag makes a repeated event harmless: once it is set, a further day change neither
  // clears the rows nor draws tasks again.
  if (RoyalPassGame::IsReloadTask()) return;
  // Removing the rows is what lets the new tasks appear: UpdateUI builds only when listItem is
  // empty, so kept rows would go on showing the old draw.
  Default();
  RoyalPassGame::IsReloadTask(true);
  TaskDataResources::Instance().Reset();
  if (ProcessTask* bar = processTask.get()) bar->Reset();
}

void PopupTask::UpdateUI() {
  if (engine::SceneObject* fade = fadeGift.get()) fade->SetActive(false);
  TaskDataResources& tasks = TaskDataResources::Instance();
  // Runs before the list is read below, so that there are current tasks to build rows from.
  tasks.CheckTask();
  if (listItem.empty()) {
    engine::Transform* content = contentTask.get();
    if (content) {
      // Clears children that listItem does not know of, such as ones placed in the scene. Going
      // from the last to the first keeps the remaining indices valid even if a child leaves at
      // once.
      for (int i = content->childCount() - 1; i >= 0; --i) engine::Destroy(content->GetChild(i)->gameObject());
    }
    if (!content || !taskItemPrefab) {
      engine::Log::Error("PopupTask: no taskItemPrefab or contentTask on " + gameObject()->name());
      return;
    }
    engine::Ref<PopupTask> self(this);
    for (const std::shared_ptr<TaskData>& task : tasks.ListTaskDataCurrent()) {
      // A null task gets no row and is not counted, so it cannot keep the bar from filling.
      if (!task) continue;
      engine::SceneObject* obj = engine::Instantiate(taskItemPrefab, content->gameObject());
      TaskItem* row = obj ? obj->GetComponent<TaskItem>() : nullptr;
      if (!row) {
        engine::Log::Error("PopupTask: the taskItemPrefab has no TaskItem at its root");
        if (obj) engine::Destroy(obj);
        // The same template would fail for every other task. The bar's total then covers the rows
        // built so far.
        break;
      }
      row->ActionClaim = [self](TaskData& claimed) {
        if (PopupTask* me = self.get()) me->OnClaimItem(claimed);
      };
      row->Init(task);
      // Tasks claimed before this build count at once: with 5 tasks of which 2 are claimed, the
      // bar is set up for 5 and then shows 2.
      if (task->IsClaimed()) ++taskCompleteCurrent;
      listItem.emplace_back(row);
      ++taskTotal;
    }
    // The total has to be set before UpdateProcessUI passes the claimed count. On a refresh of
    // kept rows the bar keeps its earlier total.
    if (ProcessTask* bar = processTask.get()) bar->Init(taskTotal);
    isReload = true;
  }
  UpdateTaskItemUI();
  UpdateProcessUI();
}

void PopupTask::UpdateTaskItemUI() {
  for (const engine::Ref<TaskItem>& ref : listItem)
    if (TaskItem* row = ref.get()) row->UpdateUI();
}

void PopupTask::UpdateProcessUI() {
  if (ProcessTask* bar = processTask.get()) bar->UpdateValue(taskCompleteCurrent);
}

void PopupTask::OnClaimItem(TaskData& task) {
  // The setter takes the new total, not an increase: experience 130 and a reward of 20 store 150.
  RoyalPassGame::ExpCurrent(RoyalPassGame::ExpCurrent() + static_cast<float>(task.Reward()));
  // Counted up rather than recounted from the list, so this must run exactly once for each claim.
  ++taskCompleteCurrent;
  UpdateProcessUI();
}

void PopupTask::OnOpenGift() {
  if (engine::SceneObject* fade = fadeGift.get()) fade->SetActive(true);
}

void PopupTask::OnOpenGiftComplete() {
  // The fade goes first, so it does not lie over the screen while the coin gift is shown.
  if (engine::SceneObject* fade = fadeGift.get()) fade->SetActive(false);
  GamePopup::Instance()->ShowPopupGit(coinReward);
  UpdateProcessUI();
}

void PopupTask::Back() {
  // Closing comes before the callback; the other way round, a screen reopened by the callback
  // would be closed again.
  Close();
  // Taken before the call: the callback may open the screen again with a new one.
  std::function<void()> action = std::move(_actionClose);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly; a second
  // press then finds no callback to run.
  _actionClose = nullptr;
  if (action) action();
}

void PopupTask::OnClosed() { Listen(false); }

void PopupTask::NextTest() {
  if (!Data::Config::IsTest()) return;
  // OnChangeNewDay returns at once while this flag is set, so it is cleared to force the redraw.
  RoyalPassGame::IsReloadTask(false);
  OnChangeNewDay();
}

}  // namespace Pellar_Tavlin::UI
