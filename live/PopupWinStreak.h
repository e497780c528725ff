// PopupWinStreak: the win-streak screen shown after a counted win. It shows the streak and the group
// of five wins the streak stands in: its places reached up to the streak, its bar moving from the
// previous win to this one over a second. When the streak stands on the group's last win and that
// rung is not collected, the collect screen opens for the group once the bar arrives. The continue
// button shows a second after opening.
//
// The screen is made once and reused: the places get their win numbers (1, 2, 3, ... group by group)
// and their rungs of the ladder on the first showing only. Closing drops a bar still moving, so a
// screen closed early opens no collect screen afterwards.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "live/StateWinStreak.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Label.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupWinStreak : public PopupBase {
 public:
  // Seconds before the continue button shows, and the bar's move to a new win.
  static constexpr float CONTINUE_DELAY = 1.0f;
  static constexpr float BAR_TIME = 1.0f;

  engine::Ref<engine::Label> txtCount;  // the streak
  engine::Ref<ButtonBase> btnContinue;
  std::vector<engine::Ref<Data::StateWinStreak>> states;  // the groups in win order
  engine::Ref<Data::StateWinStreak> stateCurrent;
  std::function<void()> actionClose;
  bool initialized = false;

  static void Fields(engine::FieldTable<PopupWinStreak>& t);

  // Keeps the close callback (replacing an earlier one), numbers the places on the first showing,
  // writes the streak, holds the continue button back and shows the group of the streak.
  void Initialize(std::function<void()> actionClose);
  // Shows only the group of the streak and moves its bar; see the header paragraph.
  void UpdateState();
  // The continue button: closes, then runs the close callback (which may open the screen again).
  void Back();

 protected:
  void OnCreate() override;
  void OnClosed() override;
};

}  // namespace Pellar_Tavlin::UI
