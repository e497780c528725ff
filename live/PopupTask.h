// PopupTask: the season pass's task screen. Behind a connection overlay until the device is online,
// the trusted time has arrived and the device clock agrees with it; then it shows the current tasks
// as rows, a countdown to the trusted clock's next midnight and the big-gift bar, which counts the
// claimed tasks and opens a gift of coins once all are claimed. The first time it goes online on a
// new server day it redraws the tasks (once per day, guarded by RoyalPassGame::IsReloadTask) and
// re-arms the gift. The instance is reused: its rows are kept between openings of the same day.
// Test builds (settings' test mode) show a button that forces the next day's redraw.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/InternetCheck.h"
#include "live/ProcessTask.h"
#include "live/TaskItem.h"
#include "live/TimeRemaind.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/system/DateTime.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::Data {
class TaskData;
}

namespace Pellar_Tavlin::UI {

class PopupTask : public PopupBase {
 public:
  engine::Ref<engine::Transform> contentTask;                // the rows' parent
  std::shared_ptr<const engine::Template> taskItemPrefab;  // a row
  engine::Ref<ProcessTask> processTask;
  engine::Ref<engine::SceneObject> fadeGift;  // over the screen while the big gift opens
  engine::Ref<TimeRemaind> timeRemaind;
  int32_t coinReward = 3000;
  engine::Ref<Control::InternetCheck> internetCheck;
  engine::Ref<engine::SceneObject> groupDebug;
  engine::Ref<ButtonBase> btnClose;
  engine::Ref<ButtonBase> btnNextTest;
  std::function<void()> _actionClose;
  std::vector<engine::Ref<TaskItem>> listItem;  // the rows, in the current list's order
  int32_t taskCompleteCurrent = 0;               // claimed current tasks
  int32_t taskTotal = 0;                         // current tasks
  bool isReload = false;                         // the rows were built online in this screen's life

  static void Fields(engine::FieldTable<PopupTask>& t);

  // The trusted clock's current time.
  static engine::DateTime timeCurrent();

  // Keeps the callback, wires the gift and shows the test controls only in test mode. Rows built
  // online on this server day are kept and refreshed; otherwise the screen starts over behind its
  // overlay (a new server day since then must reach the redraw). Then listens to the connection
  // check, once however often the screen opens.
  void Initialize(std::function<void()> actionClose);
  // No rows, counts 0, the countdown and the bar hidden, and the connection check started over.
  void Default();
  // Shows the bar and the countdown to the trusted clock's next midnight, and the rows.
  void OnHaveInternet();
  // Offline or a device clock off the trusted one: no rows, behind the overlay until the network
  // changes or the screen opens again.
  void OnNotHaveInternet();
  // Once per server day (while RoyalPassGame::IsReloadTask is clear): starts over, draws new tasks
  // and re-arms the gift.
  void OnChangeNewDay();
  // Builds the rows when there are none (drawing a current list first if none exists), then
  // refreshes the rows and the bar.
  void UpdateUI();
  void UpdateTaskItemUI();
  void UpdateProcessUI();
  // A claimed task's reward goes to the pass experience and the bar counts one more.
  void OnClaimItem(Data::TaskData& task);
  void OnOpenGift();
  // The gift's coins arrive through the coin gift screen.
  void OnOpenGiftComplete();
  // The close button: closes, then runs the opener's callback once (it may open the screen again).
  void Back();
  // Test mode only: the next day's redraw now.
  void NextTest();

 protected:
  void OnCreate() override;
  // However the screen was closed, it stops listening to the connection check.
  void OnClosed() override;

 private:
  void Listen(bool on);
  // The rows and counts gone, the countdown and the bar hidden.
  void Clear();
};

}  // namespace Pellar_Tavlin::UI
