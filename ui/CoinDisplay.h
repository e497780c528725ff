// CoinDisplay: the coin counter of the menu and the levels. It follows the player's coin count,
// counting up or down to it over a quarter second whenever it changes (whoever changed it), and
// opens the shop when tapped. A reward screen that stores its coins at once may hold them back from
// every counter until its coin flight has landed, so the count never rises before the coins arrive.
#pragma once

#include <functional>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"

namespace Pellar_Tavlin::Other {

class CoinDisplay : public engine::Behaviour {
 public:
  engine::Ref<engine::Label> txtCoin;
  int32_t _coinValue = 0;
  bool _isUpdate = false;

  static void Fields(engine::FieldTable<CoinDisplay>& t);

  // Called when the shop opened from this counter is left.
  const std::function<void()>& ActionClose() const { return _actionClose; }
  void ActionClose(std::function<void()> value) { _actionClose = std::move(value); }
  // Called each time a count ends.
  const std::function<void()>& ActionUpdate() const { return _actionUpdate; }
  void ActionUpdate(std::function<void()> value) { _actionUpdate = std::move(value); }

  // Coins owned (and stored) that the counters do not show yet, kept per runtime. HoldBack adds to
  // them, Release takes back at most what is held (never below 0).
  static int32_t HeldBack();
  static void HoldBack(int32_t coins);
  static void Release(int32_t coins);
  // The count every counter heads for: the coins less those held back.
  static int32_t ShownCoins();

  // Shows the count without animation.
  void Awake() override;
  // Starts a count when the shown number differs from the coins and no count is running.
  void Update() override;

  void ShowPopupShop();
  void Hide();

 private:
  void ShowNumber(int32_t value);

  std::function<void()> _actionClose;
  std::function<void()> _actionUpdate;
};

}  // namespace Pellar_Tavlin::Other
