// ProcessTask: the task screen's big-gift bar. It counts the claimed tasks towards the gift; once
// every task is claimed the gift shakes and its claim button shows, until the gift is opened. The
// opened state is the stored RoyalPassGame::IsGiftClaimed, so it holds across openings and restarts
// until the next redraw of the tasks clears it.
#pragma once

#include <cstdint>
#include <functional>

#include "pieces/BallDisplays.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "ui/PopupBase.h"
#include "ui/ProcessUI.h"

namespace Pellar_Tavlin::UI {

class ProcessTask : public engine::Behaviour {
 public:
  engine::Ref<ProcessUI> processUI;
  engine::Ref<ButtonBase> btnClaim;
  engine::Ref<Gift> gift;
  int32_t valueMax = 10;
  int32_t valueCurrent = 0;
  bool isClaiming = false;  // the gift is opening: further taps are ignored
  std::function<void()> ActionOpenGift;
  std::function<void()> ActionOpenGiftComplete;

  static void Fields(engine::FieldTable<ProcessTask>& t);

  void Awake() override;

  bool isCompleted() const { return valueCurrent >= valueMax; }

  // The bar's and the gift's goal.
  void Init(int32_t max);
  void UpdateValue(int32_t value);
  // Animates the bar to the count; the claim button only while complete and not yet opened; the gift
  // idles below the goal, shakes at it and idles open once opened.
  void UpdateUI();
  // Opens the gift: ActionOpenGift at once, then the opening; when it has played the gift counts as
  // opened, the bar refreshes and ActionOpenGiftComplete runs. Ignored while opening, below the
  // goal or once opened (a stray tap never pays twice).
  void Claim();
  // Re-arms the gift (not opened).
  void Reset();
};

}  // namespace Pellar_Tavlin::UI
