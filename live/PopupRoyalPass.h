// PopupRoyalPass: the season pass screen. It lists the season's levels as rows, each with its free
// and premium reward cells, shows the player's pass level with a bar of the experience towards the
// next one, and counts down to the end of the season. The rows are built once per screen (on its
// first opening) and refreshed on every opening after that. A help button plays the pass tutorial.
// Test builds (settings' test mode) show a field and a button that add experience.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "live/RoyalPassItem.h"
#include "live/RoyalPassTutorial.h"
#include "live/TimeRemaind.h"
#include "platform/engine/ui/InputField.h"
#include "ui/PopupBase.h"
#include "ui/ProcessUI.h"

namespace Pellar_Tavlin::UI {

class PopupRoyalPass : public PopupBase {
 public:
  std::shared_ptr<const engine::Template> itemPrefab;  // a level row
  engine::Ref<engine::Transform> contentBroad;          // the rows' parent
  engine::Ref<ProcessUI> processUI;
  engine::Ref<engine::Label> txtLevel;
  engine::Ref<RoyalPassTutorial> tutorial;
  engine::Ref<engine::SceneObject> groupDebug;
  engine::Ref<engine::InputField> ifCount;
  engine::Ref<engine::Transform> iconCoin;  // the coin counter's icon: where claimed coins fly
  engine::Ref<TimeRemaind> timeRemaind;
  engine::Ref<ButtonBase> btnClose;
  engine::Ref<ButtonBase> btnTutorial;
  engine::Ref<ButtonBase> btnAdd;
  std::function<void()> actionClose;
  std::vector<engine::Ref<RoyalPassItem>> listItem;  // the rows, in level order

  static void Fields(engine::FieldTable<PopupRoyalPass>& t);

  // Keeps the callback. The first time (no rows yet) points the pass's coin flights at iconCoin and
  // builds one row per level. Every time: the countdown restarts from the seconds left in the season,
  // the tutorial is hidden, the test controls show only in test mode, and the level is shown.
  void Initialize(std::function<void()> actionClose);
  // Level L of N: below N the bar runs to the cost of level L, holds the experience and the label
  // shows L + 1; at N (or past it) the bar is full and the label shows L. Then every row refreshes.
  void CheckLevel();
  void UpdateUI();
  void ShowTutorial();
  // Test mode only: a whole number above 0 in the field is added to the pass experience (which
  // completes the levels it covers); then the level is shown again.
  void Add();
  // Closes, then runs the opener's callback.
  void Back();

 protected:
  void OnCreate() override;
};

}  // namespace Pellar_Tavlin::UI
