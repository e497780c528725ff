// PopupLose: the screen after a lost level. It offers a replay and a skip by rewarded ad, forwards each
// choice to its opener's callbacks and ignores further presses while a choice is in progress.
#pragma once

#include <functional>

#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupLose : public PopupBase {
 public:
  using Callback = std::function<void()>;
  using SkipRequest = std::function<void(std::function<void(bool)>, std::function<void()>)>;

  engine::Ref<engine::Image> image;
  engine::Ref<ButtonBase> btnReplay;
  engine::Ref<ButtonBase> btnSkip;
  engine::Ref<ButtonBase> btnCrossAds;
  engine::Ref<ButtonBase> btnHome;  // wired to BackHome
  engine::Ref<engine::Label> txtLevel;
  Callback _actionReplay;
  SkipRequest _actionSkip;
  Callback _actionClose;
  Callback _actionNextLevel;
  Callback _actionBackToHome;
  bool isSellected = false;

  static void Fields(engine::FieldTable<PopupLose>& t);

  void Initialize(Callback actionClose, Callback actionReplay, SkipRequest actionSkip, Callback actionNextLevel,
                  Callback actionBackToHome);
  void ReplayLevel();
  // Asks the opener to skip by a rewarded ad. Only a ready ad holds the buttons until its outcome;
  // a watched skip closes the popup, an unwatched or unshown one frees the buttons again.
  void SkipLevel();
  void NextLevel();
  void BackHome();
  void Hide();
  void ShowLinkCrossAds();
  void ShowPopupLostStreak(Callback actionClose);
};

}  // namespace Pellar_Tavlin::UI
