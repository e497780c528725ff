// PopupWin: the screen after a won level. It shows the level and the coin reward, lets the player take
// the plain reward or the reward times the multiplier under the bonus pointer by watching a rewarded
// ad (one or the other, never both), advances the gift-box bar that gives a pin skin on every full
// bar, may ask for a rating, flies the coins in, credits them on landing and starts the next level.
#pragma once

#include <functional>

#include "flow/LevelEnums.h"
#include "platform/engine/Engine.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::Control {
class LuckySpin;
}

namespace Pellar_Tavlin::UI {

using Common::EWinType;

class PopupWin : public PopupBase {
 public:
  using Callback = std::function<void()>;

  engine::Ref<ButtonBase> btnHome;
  engine::Ref<ButtonBase> btnReplay;
  engine::Ref<ButtonBase> btnWatchVideo;
  engine::Ref<ButtonBase> btnNextLevel;
  engine::Ref<ButtonBase> btnCrossAds;
  engine::Ref<engine::Label> txtLevel;
  engine::Ref<engine::Image> imgProcess;
  engine::Ref<engine::Label> txtProcess;
  engine::Ref<engine::Label> txtCoin;
  engine::Ref<engine::Label> txtCoinWatch;
  engine::Ref<engine::Transform> iconCoinDisplay;
  int32_t coinWin = 100;
  engine::Ref<skeleton::SkeletonGraphic> skeBox;
  engine::Ref<Control::LuckySpin> luckySpin;
  float _speedLoadProcess = 15.0f;

  Callback _actionClose, _actionNextLevel, _actionReplayLevel, _actionBackToHome;
  EWinType _type = EWinType::WIN_NORMAL;
  bool isSellect = false;
  int32_t coinWinValue = 0;
  int32_t coinBonus = 0;
  int32_t coinWinWatchValue = 300;
  float _processValueCurent = 0.0f;

  static void Fields(engine::FieldTable<PopupWin>& t);

  void Initialize(Callback actionClose, Callback actionNextLevel, Callback actionReplayLevel, Callback actionBackToHome,
                  EWinType type);

  void ReplayLevel();
  void WatchVideo();
  void NextLevel();
  void BackToHome();
  void Hide();
  void ShowLinkCrossAds();

  // The pointer entered a segment of multiplier value.
  void OnUpdateMoney(int32_t value);
  // The rewarded ad of WatchVideo closed: a watched ad pays the multiplied reward, else the pointer
  // runs again.
  void OnWatchVideoClosed(bool watched);
  // Shows the credit, flies the coins and, once they have landed, adds coin times the coin multiplier.
  void AddCoin(int32_t coin);

  // Percent one win adds to the bar: 100 / processCount in whole numbers, 0 when processCount is 0.
  static float ProcessValueUp();
  float TimeLoadProcess() const;
  static bool IsNotInternet();
  // The extra coins of the current level map (none while no map carries a bonus).
  // What a filled bag adds to a classic level's win.
  static constexpr int32_t kBagBonus = 100;
  static int32_t LevelCoinBonus();
  // Whether this win asks for a rating, by the stored rating flags and the level reached.
  static bool IsRateDue();

 private:
  void RunProcess();
  void UpdateView();
  void OnProcessFull();
  void RequestRate();
  void ResetProcess();
  void WireButtons();
  void SetButtonsForFlight(bool flying);
  bool _isCrediting = false;

 protected:
  // The bar fills from the left.
  void OnCreate() override;
};

}  // namespace Pellar_Tavlin::UI
