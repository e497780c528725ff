// PopupLostStreak: offered after a loss broke a win streak of two or more. It shows the streak that
// was lost; one rewarded ad watched to the end gives that streak back with its groups' collected
// marks, the give-up button leaves the streak broken. Either way the screen closes and the close
// callback continues the lose flow. An ad not watched to the end changes nothing and leaves the
// screen open; while an ad runs, further taps ask for no second ad, and an ad reporting after the
// screen closed gives nothing.
#pragma once

#include <functional>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Label.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupLostStreak : public PopupBase {
 public:
  std::function<void()> actionClose;
  engine::Ref<engine::Label> txtCount;   // the streak the loss broke
  engine::Ref<ButtonBase> btnVideo;      // WatchVideo
  engine::Ref<ButtonBase> btnClose;      // the give-up button: Back

  static void Fields(engine::FieldTable<PopupLostStreak>& t);

  // Keeps the close callback (replacing an earlier one) and shows the lost streak.
  void Initialize(std::function<void()> actionClose);
  // Asks for one rewarded ad; GiveWinStreak when it reports watched.
  void WatchVideo();
  // The streak and the collected marks come back; "keep_win_streak" is logged; closes, then runs
  // the close callback.
  void GiveWinStreak();
  // Closes with the streak broken, then runs the close callback.
  void Back();

 protected:
  void OnCreate() override;

 private:
  bool _open = false;       // this opening still decides
  bool _adShowing = false;  // an ad asked for by this opening has not reported yet
};

}  // namespace Pellar_Tavlin::UI
