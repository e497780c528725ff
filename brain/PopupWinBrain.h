// PopupWinBrain: the reward screen after a solved brain level. Mother and daughter, dressed for the
// occasion, hand over the reward; the screen shows the level and the coins, lets the player take the
// plain reward or the reward times the lucky spin's multiplier by watching a rewarded ad (one or the
// other, once per showing), and fills the brain gift bar one step per brain win; a full bar opens the
// box and gives a pin skin. The coins fly into the coin counter and are credited when they land, then
// the screen closes and the next level starts. The registry creates the screen once and reuses it.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/Engine.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/tweens/Tweens.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::Control {
class LuckySpin;
}

namespace Pellar_Tavlin::UI {

class PopupWinBrain : public PopupBase {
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
  engine::Ref<skeleton::SkeletonGraphic> mother;
  engine::Ref<skeleton::SkeletonGraphic> daughter;
  engine::Ref<Control::LuckySpin> luckySpin;
  Callback _actionClose, _actionNextLevel, _actionReplayLevel, _actionBackToHome;
  bool isSellect = false;
  int32_t coinWinValue = 0;
  int32_t coinBonus = 0;
  int32_t coinWinWatchValue = 300;
  float _processValueCurent = 0.0f;
  float _speedLoadProcess = 15.0f;
  // The template's close control (optional): it leaves through Hide.
  engine::Ref<ButtonBase> btnClose;

  static void Fields(engine::FieldTable<PopupWinBrain>& t);

  void Initialize(Callback actionClose, Callback actionNextLevel, Callback actionReplayLevel,
                  Callback actionBackToHome);

  void NextLevel();
  void WatchVideo();
  void ReplayLevel();
  void BackToHome();
  void Hide();
  void ShowLinkCrossAds();
  // The lucky spin's pointer entered a segment of this multiplier.
  void OnUpdateMoney(int32_t value);
  void ShowPopupRate();
  void ShowPopupDaily();

  // The bar's step count: the settings' ProcessCount, at least 1.
  static int32_t ProcessCount();
  // Percent one brain win adds to the bar.
  static float ProcessValueUp();
  // Seconds one bar step takes.
  float TimeLoadProcess() const;
  static bool IsNotInternet();
  // The gift draw over count skins: uniform in 0..count-2 (the last skin is never drawn), 0 for a
  // single skin.
  static int32_t GiftIndex(int32_t count);

 protected:
  void OnCreate() override;

 private:
  void DressCharacters();
  void RunProcess();
  void OnProcessFull();
  void ShowChoices();
  void WireButtons();
  void OnWatchVideoClosed(bool watched);
  void AddCoin(int32_t coin);
  void ResetProcess();

  // Counts the showings (and the exits through Hide), so a flight of an earlier showing does not
  // lead on from a later one.
  int32_t _showing = 0;
  bool _isPaid = false;
  bool _isWatching = false;
  tweens::Tweener _fill;
};

}  // namespace Pellar_Tavlin::UI
