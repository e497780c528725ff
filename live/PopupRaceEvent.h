// PopupRaceEvent: the daily race screen. Five lanes (the player's first, then the bots' lanes) show
// every racer's portrait, name, levels against the goal and rank, with a marker gliding up to the
// level reached; badges mark the first three places, and the prizes of those places and the time
// left today are shown. The race runs on the network clock: until the clock has the time, and
// whenever the device is offline, only the loading indicator and the no-connection panel show and
// nothing is set up or counted.
//
// Each showing moves the race on by its stored flags: the first showing of a day sets up a new race
// (names, looks and lanes drawn, everybody at 0); the next one starts the bots with their head
// starts; later ones advance the bots by the time since their start, up to the midnight that ends
// the race's day. Two seconds after the standings are shown the prize is offered once per race: at
// the goal for the rank then held, or for the final rank once the day is over, a new race following
// that prize. The screen hooks the clock's once-a-second tick while it is shown.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "live/RaceResource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/system/Network.h"
#include "platform/engine/ui/Label.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::Control {
class TimeManager;
}

namespace Pellar_Tavlin::UI {

class RaceItem;
class RaceGenerateName;

class PopupRaceEvent : public PopupBase {
 public:
  // Waits of the race, seconds.
  static constexpr float ResetDelay = 0.15f;
  static constexpr float RewardDelay = 2.0f;

  std::function<void()> _actionClose;
  std::vector<engine::Ref<RaceItem>> ListRaceItem;  // entry 0: the player's lane; 1 to 4: the bots'
  std::vector<Data::RaceBotData> _listBotData;  // the catalogue's bots, sorted at each refresh
  engine::Ref<engine::Label> txtNotiLanguage;  // localised by itself
  engine::Ref<engine::SceneObject> fetch;  // the loading indicator
  engine::Ref<engine::Label> txtRemaind;  // time left today
  engine::NetworkReachability reachability = engine::NetworkReachability::NotReachable;
  engine::Ref<RaceGenerateName> _generateBotName;
  engine::Ref<engine::RectTransform> Reward1;  // badges of ranks 1 to 3
  engine::Ref<engine::RectTransform> Reward2;
  engine::Ref<engine::RectTransform> Reward3;
  engine::Ref<engine::Label> txtReward1;  // coins of ranks 1 to 3
  engine::Ref<engine::Label> txtReward2;
  engine::Ref<engine::Label> txtReward3;
  bool _isCheckNewDay = true;  // false once this screen has seen that the race's day is over
  bool _isStartBot = false;  // the bots started in this refresh
  engine::Ref<engine::SceneObject> _popupNotInterNet;  // the no-connection panel
  engine::Ref<ButtonBase> btnClose;
  engine::Ref<ButtonBase> btnInfo;

  static void Fields(engine::FieldTable<PopupRaceEvent>& t);

  // Called by the registry before each showing: keeps the callback, forgets the last reachability
  // seen (so the first frame shown checks the connection), hooks OnUpdateRemind to the clock's tick
  // (once, however often the screen is opened) and shows the face for the connection.
  void Initialize(std::function<void()> actionClose);
  // A reachability other than the last one seen shows the face for it again.
  void Update() override;

  void UpdateDisplay();
  void UpdateDisplayOnInternet();
  // The loading indicator and the no-connection panel; a connection wait still running is stopped,
  // so a late clock answer never uncovers an offline screen.
  void UpdateDisplayNotInternet();
  // The clock's tick: the time left today.
  void OnUpdateRemind();

  // Moves the race on by its stored flags once the clock has the time (see the file comment).
  void SetUpContain();
  // A new race: names, lanes and looks drawn at once; after ResetDelay the day's flags and counts
  // start over and the standings are shown.
  void ResetNewDay();
  // Brings the bots' levels up to the clock, ranks everybody, fills the lanes and badges, and after
  // RewardDelay offers the prize (CheckRareReward). A newer refresh replaces a waiting offer.
  void Refresh();
  // Offers the race's prize for rankPlayer when it is due and not yet granted: at the goal during
  // the race's day (no follow-up), or once that day is over (a new race follows the prize).
  void CheckRareReward(int32_t rankPlayer);
  // Ranks 1 to 3 place their badge 100 below the top of the lane posItem and show it; other ranks
  // do nothing.
  void SetUpReward(int32_t rank, RaceItem* posItem);
  void TurnOffReward();
  // The info button: the race's rules.
  void ShowRateInfo();
  // The close button: stops the waits, unhooks the tick, closes, then runs the callback (taken out
  // first, so a callback that opens the screen again keeps its own).
  void Back();

  // The rank of the bot at position i (from 0) of the sorted list, at botLevel against the player's
  // playerLevel. Ties go to the bot once the bots run, except below the player's rank at the goal
  // once the prize is granted.
  static int32_t BotRank(std::size_t i, int32_t botLevel, int32_t playerLevel, bool botsStarted, bool rewardGranted,
                         int32_t rankRaceDay);

 protected:
  void OnCreate() override;
  void OnClosed() override;
  void OnDestroy() override;

 private:
  engine::Coroutine WaitConnection();
  engine::Coroutine WaitReset();
  engine::Coroutine WaitReward(int32_t rankPlayer);
  void StopWait(engine::CoroutineHandle& wait);
  void Unhook();

  engine::Ref<Control::TimeManager> _clock;
  engine::CoroutineHandle _connectionWait;
  engine::CoroutineHandle _resetWait;
  engine::CoroutineHandle _rewardWait;
};

}  // namespace Pellar_Tavlin::UI
