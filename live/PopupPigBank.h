// PopupPigBank: the piggy bank screen. Without a bank it offers the bank for its first level's price;
// with one it shows the coins inside against the capacity, the time until it is full, the two claims
// (the coins inside, or after a rewarded ad the settings' video factor times as many, both times the
// coin multiplier) and the next level's upgrade. The bank fills by the internet time: until the bank's
// clock has it, a fade covers the screen and the buy button (no bank) or the claims and the timer
// (a bank) are hidden; a change of the device's reachability checks again.
//
// A claim empties the bank at once and pays when the coin flight has landed; a claim during a flight,
// or of no coins, pays nothing. Buying or upgrading needs the price in coins; the top level offers no
// upgrade. The screen hooks the clock's tick while it is open and the full announcement while shown.
#pragma once

#include <cstdint>
#include <functional>

#include "data/Sound.h"
#include "live/PigBankData.h"
#include "live/TimeBank.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/system/Network.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "ui/PopupBase.h"
#include "ui/ProcessUI.h"

namespace Pellar_Tavlin::UI {

class PopupPigBank : public PopupBase {
 public:
  engine::Ref<engine::Label> txtCoin;       // a plain claim's coins
  engine::Ref<engine::Label> txtCoinWatch;  // the ad claim's coins
  engine::Ref<engine::Label> txtTime;       // time until the bank is full
  engine::Ref<engine::SceneObject> timeUI;
  engine::Ref<engine::SceneObject> contentBuy;      // shown while no bank is owned
  engine::Ref<engine::SceneObject> contentUpgrade;  // shown once a bank is owned
  engine::Ref<ButtonActive> btnBuyActive;
  engine::Ref<ButtonActive> btnUpgradeActive;
  engine::Ref<engine::SceneObject> groupClaim;
  engine::Ref<engine::SceneObject> groupUpgrade;
  engine::Ref<engine::Label> txtPrice;
  engine::Ref<engine::Label> txtPriceUpgrade;
  engine::Ref<engine::SceneObject> fade;             // the offline cover
  engine::Ref<engine::Transform> iconCoinDisplay;    // the coin counter's icon: where claimed coins fly
  engine::Ref<engine::Transform> iconPig;            // where they fly from; the upgrade pulses it
  engine::Ref<engine::Image> processValue;           // fill bar
  engine::Ref<engine::Label> txtProcess;             // "coins/capacity"
  Data::Sound soundUpgrade;
  Data::Sound soundFull;
  engine::Ref<ButtonBase> btnBuy;
  engine::Ref<ButtonBase> btnUpgrade;
  engine::Ref<ButtonBase> btnClaim;
  engine::Ref<ButtonBase> btnWatchVideo;
  engine::Ref<ButtonBase> btnClose;
  std::function<void()> actionClose;
  bool isCoinMoving = false;
  bool isUpgrading = false;
  engine::Ref<Control::TimeBank> timeBank;
  engine::NetworkReachability reachability = engine::NetworkReachability::NotReachable;

  static void Fields(engine::FieldTable<PopupPigBank>& t);

  // The bank asset, read afresh on every call.
  static Data::PigBankData& Data() { return Data::PigBankData::Instance(); }

  // Called by the registry once the screen is shown: keeps the callback, takes the bank's clock,
  // plays the full sound at once for a full bank or else hooks the clock's full announcement, then
  // checks the connection and lays out the face.
  void Initialize(std::function<void()> actionClose);
  // A reachability other than the last one seen checks the connection again.
  void Update() override;

  // Buys the first level for its price; refused without the coins or with the bank owned. The bank
  // is claimed at the internet time when the clock has it, else at the device's time.
  void BuyPig();
  // One level up for its price, with a pulse of the pig; nothing during the pulse, at the top level
  // or without the coins. The coins inside and the claim time stay.
  void Upgrade();
  // Pays the coins inside (whole coins).
  void Claim();
  // A rewarded ad; watched to its end it pays the video factor times the coins inside and counts a
  // bank collection for the season tasks.
  void WatchVideo();
  // Empties the bank now and flies coins from the pig to the coin counter; value times the coin
  // multiplier is credited when the last coin lands. False (and nothing happens) for value <= 0 or
  // while a flight runs.
  bool AddCoin(int32_t value);
  // Empties the bank through the clock without paying.
  void Refresh();
  // Takes value coins from the player and stores the purse.
  static void BuyCoin(int32_t value);
  // The close button: unhooks the tick, closes, then runs the opener's callback (taken out first, so
  // a callback that opens the screen again keeps its own).
  void Back();

  void CheckInternet();
  void UpdateDisplayOnInternet();
  void UpdateDisplayNotInternet();
  void UpdateUI();
  // The face for the owned level: buy or upgrade, the prices and the buttons' looks.
  void UpdateDisplay();
  // The clock's tick: timer, amounts, fill bar.
  void OnUpdateTime();
  void OnFullBank();
  void UpdateText();
  void UpdateProcess();
  // "hh:mm:ss" of the hours within the day (whole days are not shown), minutes and seconds.
  static std::string ConvertSecondToTime(double seconds);
  // Whole coins in the bank; a bank behind its claim time (negative coins) reads 0.
  static int32_t CoinsInside();

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  engine::Coroutine WaitClockOnline();
  engine::Coroutine WaitClockError();
  bool _waitingOnline = false;
  bool _waitingError = false;
};

}  // namespace Pellar_Tavlin::UI
