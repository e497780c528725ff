// PopupRank: the leaderboard. Each opening signs in to the online backend again, reads the server time
// and the weekly version, settles the player's weekly count against the backend's week, submits the
// three scores and fetches the world, country, current-week and previous-week boards; then it lists
// up to maxLeaderRequest rows with the player's own row pinned below. Two watchdogs bound the wait
// (sign-in and time: timeWaitLogin seconds; boards: timeWaitLoad seconds after the submissions) and
// turn the "connecting" notice into a hint when they run out. The opening that sees a new week offers
// the chest won on last week's board (ranks up to maxRankReward3), once.
//
// Every wait is a coroutine of this screen, so closing or hiding it mid-fetch leaves nothing running;
// each re-reads the screen through a Ref after its wait.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/PlayerDataAdapter.h"
#include "live/PlayerInfo.h"
#include "live/PlayerInfoItem.h"
#include "live/ProfleData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/l10n/Localize.h"
#include "services/PlayFabManager.h"
#include "ui/ClosingPopup.h"

namespace Pellar_Tavlin::UI {

class PopupRank : public ClosingPopup {
 public:
  // Rows are this far apart on the board; find-me centres a row this far below the top.
  static constexpr float kRowHeight = 118.0f;
  static constexpr float kFindMeOffset = 590.0f;

  engine::Ref<ButtonBase> btnWorld;
  engine::Ref<ButtonBase> btnCountry;
  engine::SpriteRef imgActiveTab;
  engine::SpriteRef imgNotActiveTab;
  engine::Ref<ButtonBase> btnAllTime;
  engine::Ref<ButtonBase> btnWeek;
  engine::SpriteRef imgWeekActiveTab;
  engine::SpriteRef imgWeekNotActiveTab;
  int32_t maxLeaderRequest = 100;
  std::vector<engine::Ref<PlayerInfoItem>> listPlayerItems;
  std::shared_ptr<const engine::Template> playerItemPrefab;
  engine::Ref<engine::SceneObject> containItem;
  engine::Ref<PlayerInfoItem> playerInfo;  // the player's own row, pinned
  engine::Ref<ButtonBase> btnBackPage;
  engine::Ref<engine::Label> txtPageCurrent;
  engine::Ref<ButtonBase> btnNextPage;
  engine::Ref<engine::Label> txtPlayerName;
  engine::Ref<engine::Label> txtPlayerRank;  // "#VALUE"
  engine::Ref<Data::PlayerDataAdapter> adapter;
  engine::Ref<engine::SceneObject> fetch;  // the loading indicator
  engine::Ref<engine::Label> txtNoti;
  engine::Ref<engine::SceneObject> objClock;
  engine::Ref<engine::Label> txtRemaind;
  engine::Ref<engine::ScrollRect> scrollView;
  engine::Ref<engine::SceneObject> fadeRewardWeek;
  engine::Ref<engine::SceneObject> txtRank1;
  engine::Ref<engine::SceneObject> txtRank2;
  engine::Ref<engine::SceneObject> txtRank3;
  engine::Ref<engine::SceneObject> txtRankTh;  // "Value": the rank
  engine::Ref<engine::Image> imgChest;
  engine::Ref<engine::Transform> containFade;
  engine::SpriteRef spriteChest1;
  engine::SpriteRef spriteChest2;
  engine::SpriteRef spriteChest3;
  int32_t maxRankReward1 = 5;
  int32_t maxRankReward2 = 15;
  int32_t maxRankReward3 = 30;
  // The find-me and the overlay's claim buttons.
  engine::Ref<ButtonBase> btnFindMe;
  engine::Ref<ButtonBase> btnClaimWeek;

  bool isWorld = true;
  bool isWeek = false;
  std::vector<Data::PlayerInfo> listPlayerWorld;
  std::vector<Data::PlayerInfo> listPlayerCountry;
  std::vector<Data::PlayerInfo> listPlayerWeekCurrent;
  std::vector<Data::PlayerInfo> listPlayerWeekPrevious;
  engine::Ref<Control::PlayFabManager> playFabManager;
  float timeWaitLogin = 10.0f;
  float timeWaitLoad = 15.0f;
  bool isRequesting = false;
  bool isCheckTimeServer = false;
  bool isCheckRewardWeek = false;
  bool isGetDataSucess = false;
  engine::CoroutineHandle seqLogin;
  engine::CoroutineHandle seqLoad;
  engine::Ref<l10n::LocalizationParamsManager> txtPlayerRankParam;
  engine::Ref<l10n::Localize> txtNotiLanguage;
  // Other players' portraits by name + flag name, kept for the life of the screen.
  std::map<std::string, Data::AvatarData> dicAvatar;
  std::map<std::string, Data::FrameData> dicFrame;

  static void Fields(engine::FieldTable<PopupRank>& t);

  // Binds the tabs (once, however often the screen opens), shows the period tabs from
  // Config.LevelShowAlbum on, makes the rows, keeps the close callback and fetches.
  void Initialize(std::function<void()> actionClose);
  // Hides every row, then makes hidden rows under containItem until there are maxLeaderRequest.
  void InstantiatePlayerItem();
  // The whole chain of one opening; see the header comment.
  void Fetch();
  void Login();
  // The world and country scores, the clock offset, the week (moving LevelWeekySession on a new
  // week), the weekly score and the time left in the week.
  void Submit();
  // The three boards' rows from the adapter, and the player's rank of last week.
  void LoadData();
  void UpdateDisplay();
  // The rows and the pinned own row of one board.
  void UpdatePlayeInfo(const std::vector<Data::PlayerInfo>& listPlayer);
  void ButtonWorldPressed();
  void ButtonCountryPressed();
  void ButtonWeekPressed();
  void ButtonAllTimePressed();
  void UpdateMyPlayerRank(int32_t rank);
  // "3d 4h" (isDay) or "5h 7m" of whole minutes.
  static std::string ConvertMinuteToTime(int64_t minutes, bool isDay);
  // Find-me: scrolls the player's row into view; nothing before the boards arrived or when the
  // player is not on the shown board.
  void ShowPositionPlayer();
  // The overlay's button: hides it and opens the chest won on last week's board.
  void ClaimWeekReward();
  // Stops both watchdogs.
  void Hide();

  // The player's rank on the shown board as the adapter found it (0 when absent), and the count of
  // the shown board's rows.
  int32_t ShownRank() const;
  const std::vector<Data::PlayerInfo>& ShownList() const;

 protected:
  void OnCreate() override;
  void OnClosed() override { Hide(); }
  void OnDisable() override { Hide(); }

 private:
  engine::Coroutine LoginWatch();
  engine::Coroutine LoadWatch();
  engine::Coroutine ShowAfter(float seconds);
  engine::Coroutine ScrollTopAfter(float seconds);
  engine::Coroutine FindMeAfter(float seconds, int32_t rank, int32_t count);
  void ShowData();
  void ShowRewardWeek();
  void SetNotice(const char* term);
  void SetTabsInteractable(bool interactable);
  void SetTabLooks(const engine::Ref<ButtonBase>& active, const engine::Ref<ButtonBase>& inactive,
                   const engine::SpriteRef& activeLook, const engine::SpriteRef& inactiveLook);
  Data::PlayerInfo OwnRow() const;
  Control::PlayFabManager* Backend();
};

}  // namespace Pellar_Tavlin::UI
