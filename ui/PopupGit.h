// PopupGit: a coin gift. Opening it flies the coins from the amount to the coin counter; only when
// the last coin has landed are the coins (times the coin multiplier) added and stored, and the popup
// closes half a second later. One opening pays once, however often Open is called.
#pragma once

#include <cstdint>

#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupGit : public PopupBase {
 public:
  static constexpr float kCloseDelay = 0.5f;

  engine::Ref<engine::SceneObject> model;
  engine::Ref<engine::Label> txtCoin;
  engine::Ref<engine::Transform> iconCoinDisplay;  // where the coins fly to
  engine::Ref<ButtonBase> btnOpen;
  int32_t coin = 1000;

  static void Fields(engine::FieldTable<PopupGit>& t);

  // Keeps the amount, shows it ("+amount") and offers the open button again.
  void Initialize(int32_t coin);
  // Claims the gift: the first call of an opening only.
  void Open();

 private:
  bool _isOpened = false;
  int32_t _opening = 0;  // counts openings, so a late landing never closes a later one
};

}  // namespace Pellar_Tavlin::UI
