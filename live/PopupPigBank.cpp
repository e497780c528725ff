/*
 * Sells, upgrades and empties the piggy bank. Initialize attaches to the shared TimeBank, and
 * CheckInternet then picks the live view or the faded offline one, with coroutines waiting while
 * the bank's time is not yet up to date. In the live view of a bought bank, TimeBank's
 * ActionUpdate calls OnUpdateTime, which redraws timer, coins and bar. Claim and WatchVideo both
 * pay through AddCoin, where isCoinMoving admits one payout at a time.
 */
#include "live/PopupPigBank.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "data/AudioManager.h"
#include "data/Config.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "data/TimeManager.h"
#include "data/util/Waits.h"
#include "live/RoyalPassGame.h"
#include "services/AdsManager.h"
#include "services/MyAnalytic.h"
#include "ui/CoinGeneration.h"
#include "ui/CoinPayout.h"
#include "ui/DataParam.h"
#include "ui/GamePopup.h"

namespace Pellar_Tavlin::UI {

using Control::AudioManager;
using Control::DataController;
using Control::MyAnalytic;
using Control::TimeBank;
using Data::Config;
using Data::DataParam;
using Data::GameData;
using Data::PigBankUpgrade;

namespace {

void SetShown(const engine::Ref<engine::SceneObject>& o, bool shown) {
  if (engine::SceneObject* obj = o.get()) obj->SetActive(shown);
}

// For components: switches the whole object that carries the component, while the overload above
// takes the object itself.
template <class T>
void SetShown(const engine::Ref<T>& c, bool shown) {
  if (T* component = c.get()) component->gameObject()->SetActive(shown);
}

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
  if (engine::Label* l = label.get()) l->text(text);
}

int32_t Times(int32_t coin, int64_t factor) { return CoinPayout::Clamped(int64_t{coin} * factor); }

}  // namespace

void PopupPigBank::Fields(engine::FieldTable<PopupPigBank>& t) {
  t.Inherit<PopupBase>();
  t.Ref("txtCoin", &PopupPigBank::txtCoin)
      .Ref("txtCoinWatch", &PopupPigBank::txtCoinWatch)
      .Ref("txtTime", &PopupPigBank::txtTime)
      .Ref("timeUI", &PopupPigBank::timeUI)
      .Ref("contentBuy", &PopupPigBank::contentBuy)
      .Ref("contentUpgrade", &PopupPigBank::contentUpgrade)
      .Ref("btnBuyActive", &PopupPigBank::btnBuyActive)
      .Ref("btnUpgradeActive", &PopupPigBank::btnUpgradeActive)
      .Ref("groupClaim", &PopupPigBank::groupClaim)
      .Ref("groupUpgrade", &PopupPigBank::groupUpgrade)
      .Ref("txtPrice", &PopupPigBank::txtPrice)
      .Ref("txtPriceUpgrade", &PopupPigBank::txtPriceUpgrade)
      .Ref("fade", &PopupPigBank::fade)
      .Ref("iconCoinDisplay", &PopupPigBank::iconCoinDisplay)
      .Ref("iconPig", &PopupPigBank::iconPig)
      .Ref("processValue", &PopupPigBank::processValue)
      .Ref("txtProcess", &PopupPigBank::txtProcess)
      .Field("soundUpgrade", &PopupPigBank::soundUpgrade)
      .Field("soundFull", &PopupPigBank::soundFull)
      .Ref("btnBuy", &PopupPigBank::btnBuy)
      .Ref("btnUpgrade", &PopupPigBank::btnUpgrade)
      .Ref("btnClaim", &PopupPigBank::btnClaim)
      .Ref("btnWatchVideo", &PopupPigBank::btnWatchVideo)
      .Ref("btnClose", &PopupPigBank::btnClose);
}

void PopupPigBank::OnCreate() {
  auto wire = [this](const engine::Ref<ButtonBase>& button, void (PopupPigBank::*handler)()) {
    if (ButtonBase* b = button.get()) b->onClick.AddListener(engine::Action<>::Bind(this, handler));
  };
  wire(btnBuy, &PopupPigBank::BuyPig);
  wire(btnUpgrade, &PopupPigBank::Upgrade);
  wire(btnClaim, &PopupPigBank::Claim);
  wire(btnWatchVideo, &PopupPigBank::WatchVideo);
  wire(btnClose, &PopupPigBank::Back);
}

void PopupPigBank::Initialize(std::function<void()> close) {
  actionClose = std::move(close);
  if (!timeBank) timeBank = TimeBank::Instance();
  TimeBank* bank = timeBank.get();
  if (bank) bank->Init();
  // A bank that is already full is announced at once; otherwise the screen listens for the moment
  // it fills. Removing the handler first keeps a second opening from playing the sound twice.
  if (Data().IsFull()) {
    AudioManager::Instance()->PlayAudio(soundFull);
  } else if (bank) {
    const auto full = engine::Action<>::Bind(this, &PopupPigBank::OnFullBank);
    bank->ActionFullBank -= full;
    bank->ActionFullBank += full;
  }
  // Both flags are cleared so that a payout or upgrade left unfinished by an earlier opening does
  // not block AddCoin or Upgrade in this one.
  isCoinMoving = false;
  isUpgrading = false;
  CheckInternet();
  UpdateDisplay();
}

void PopupPigBank::Update() {
  const engine::NetworkReachability now = engine::Network::reachability();
  // Polled on every update, but the view is redrawn only when the reachability changes.
  if (now == reachability) return;
  reachability = now;
  CheckInternet();
}

void PopupPigBank::OnDisable() {
  // Hidden: the waits stop with the screen, and the full announcement is no longer ours to hear.
  _waitingOnline = false;
  // If these flags stayed set, UpdateDisplayOnInternet would not start the waits again at the next
  // opening.
  _waitingError = false;
  if (TimeBank* bank = timeBank.get()) bank->ActionFullBank -= engine::Action<>::Bind(this, &PopupPigBank::OnFullBank);
  // No player is made for this (the screen may be going away with the scene).
  if (Data().IsFull())
    if (AudioManager* audio = engine::FindObjectOfType<AudioManager>()) audio->PauseAuido();
}

void PopupPigBank::OnFullBank() { AudioManager::Instance()->PlayAudio(soundFull); }

// Does not test the balance: callers must have checked that value is covered, as BuyPig and
// Upgrade do.
void PopupPigBank::BuyCoin(int32_t value) {
  GameData::CoinCurrent(GameData::CoinCurrent() - value);
  DataController::SaveCoinCurrent();
}

void PopupPigBank::BuyPig() {
  const PigBankUpgrade* first = Data().UpgradeNext();
  // Only a bank not yet owned is bought, and only for coins the player has.
  if (Data().IsBought() || !first || GameData::CoinCurrent() < first->price) return;
  AudioManager::Instance()->PlayAudioFx(soundUpgrade);
  BuyCoin(first->price);
  Data().Level(Data().Level() + 1);
  TimeBank* bank = timeBank.get();
  // Uses the bank's own time when it has one, and the engine's clock otherwise.
  Data().TimeClaim(bank && bank->IsHasInternet() ? bank->TimeCurrent() : engine::DateTime::Now());
  engine::Ref<PopupPigBank> self(this);
  UpdateDisplay();
  CheckInternet();
  if (self) MyAnalytic::LogEvent(MyAnalytic::PIGGY_BANK_BUY);
}

void PopupPigBank::Upgrade() {
  if (isUpgrading) return;
  const PigBankUpgrade* next = Data().UpgradeNext();
  if (!Data().IsBought() || Data().IsMax() || !next || GameData::CoinCurrent() < next->price) return;
  // Stays set until the scale effect reports its end, so a quick double tap buys one level, not
  // two.
  isUpgrading = true;
  AudioManager::Instance()->PlayAudioFx(soundUpgrade);
  BuyCoin(next->price);
  engine::Ref<PopupPigBank> self(this);
  auto done = [self] {
    if (PopupPigBank* me = self.get()) me->isUpgrading = false;
  };
  // Without a pig icon no effect would ever call done, so it is called directly; otherwise the
  // flag would block every later upgrade of this opening.
  if (engine::Transform* pig = iconPig.get()) Common::Extension::DoScale(pig->gameObject(), 1.25f, 0.25f, 0.15f, done);
  else done();
  Data().Updgrade();
  UpdateDisplay();
}

int32_t PopupPigBank::CoinsInside() {
  const float coins = Data().CoinCurrent;
  // Written as a negation so that NaN, for which the comparison is false, also gives 0.
  if (!(coins > 0.0f)) return 0;
  // Fractions are cut, not rounded: 12.9 coins inside count as 12 for both display and payout.
  return CoinPayout::Clamped(static_cast<int64_t>(std::trunc(static_cast<double>(coins))));
}

void PopupPigBank::Claim() {
  // An empty bank or a payout still in flight makes AddCoin return false, and then nothing is
  // logged.
  if (AddCoin(CoinsInside())) MyAnalytic::LogEvent(MyAnalytic::PIGGY_BANK_CLAIM);
}

void PopupPigBank::WatchVideo() {
  engine::Ref<PopupPigBank> self(this);
  Control::AdsManager::Instance()->ShowAdsRewared([self](bool earned) {
    PopupPigBank* me = self.get();
    if (!earned || !me) return;
    // The coins are counted when the ad ends, so what gathered meanwhile is paid too. A bank
    // emptied meanwhile gives 0, which AddCoin refuses.
    if (!me->AddCoin(Times(CoinsInside(), Config::WatchVideoValue()))) return;
    MyAnalytic::LogEvent(MyAnalytic::PIGGY_BANK_COLLECT);
    Data::RoyalPassGame::UpdateCollectCoinFromBank(1);
  });
}

// value comes without the coin multiplier, which credit applies. With 100 coins inside, a video
// factor of 3 and a multiplier of 2, WatchVideo passes 300 and 600 are credited. True means the
// payout was accepted; the coins may still be in flight.
bool PopupPigBank::AddCoin(int32_t value) {
  if (value <= 0 || isCoinMoving) return false;
  isCoinMoving = true;
  engine::Ref<PopupPigBank> self(this);
  // Keeps the amount by value, because the bank is refreshed before this runs. The balance is
  // credited and saved even if the screen is gone; only the redraw and the flag need it.
  auto credit = [self, value] {
    GameData::CoinCurrent(CoinPayout::Clamped(int64_t{GameData::CoinCurrent()} + Times(value, DataParam::coinX2Value)));
    DataController::SaveCoinCurrent();
    PopupPigBank* me = self.get();
    if (!me) return;
    me->UpdateDisplay();
    me->isCoinMoving = false;
  };
  GamePopup* popups = GamePopup::Instance();
  Other::CoinGeneration* flight = popups ? popups->CoinGeneration() : nullptr;
  // The bank is empty from the moment the coins leave it.
  if (TimeBank* bank = timeBank.get()) bank->Refresh();
  // Redraws right after the bank's refresh, so the labels do not show the old amount while the
  // coins fly.
  UpdateText();
  UpdateProcess();
  // A flight of no coins never reports its end: the coins are credited at once then.
  if (!flight || flight->numberCoin <= 0) credit();
  else flight->GenerateCoin(nullptr, credit, iconPig.get(), iconCoinDisplay.get(), -1);
  return true;
}

void PopupPigBank::Refresh() {
  if (TimeBank* bank = timeBank.get()) bank->Refresh();
}

void PopupPigBank::Back() {
  if (TimeBank* bank = timeBank.get()) bank->ActionUpdate -= engine::Action<>::Bind(this, &PopupPigBank::OnUpdateTime);
  Close();
  // Taken out before the call, so a callback that opens the screen again keeps the one it passes
  // to Initialize.
  std::function<void()> action = std::move(actionClose);
  actionClose = nullptr;
  if (action) action();
}

void PopupPigBank::CheckInternet() {
  TimeBank* bank = timeBank.get();
  // Either sign is enough: a reachable network, or a bank that reports internet itself.
  const bool online = reachability != engine::NetworkReachability::NotReachable || (bank && bank->IsHasInternet());
  if (online) UpdateDisplayOnInternet();
  else UpdateDisplayNotInternet();
}

void PopupPigBank::UpdateDisplayOnInternet() {
  TimeBank* bank = timeBank.get();
  if (!bank) return;
  // With an up-to-date time the live view is drawn at once. Otherwise a time is requested and two
  // waits start: one ends in UpdateUI, the other in the offline view.
  if (bank->IsUpdateTime()) {
    UpdateUI();
    return;
  }
  bank->RequestTime();
  // Must come before the flags: setting one without a running coroutine would keep that wait from
  // starting later.
  if (!isActiveAndEnabled()) return;
  if (!_waitingOnline) {
    _waitingOnline = true;
    StartCoroutine(WaitClockOnline());
  }
  if (!_waitingError) {
    _waitingError = true;
    StartCoroutine(WaitClockError());
  }
}

engine::Coroutine PopupPigBank::WaitClockOnline() {
  engine::Ref<PopupPigBank> self(this);
  for (;;) {
    PopupPigBank* me = self.get();
    if (!me) co_return;
    TimeBank* bank = me->timeBank.get();
    if (bank && bank->IsHasInternet()) break;
    co_await engine::WaitForNextFrame{};
  }
  // There is no suspension between the loop's last check and this line, so the screen still
  // exists.
  PopupPigBank* me = self.get();
  me->_waitingOnline = false;
  me->UpdateUI();
}

engine::Coroutine PopupPigBank::WaitClockError() {
  engine::Ref<PopupPigBank> self(this);
  for (;;) {
    PopupPigBank* me = self.get();
    if (!me) co_return;
    TimeBank* bank = me->timeBank.get();
    if (bank && bank->IsError()) break;
    co_await engine::WaitForNextFrame{};
  }
  PopupPigBank* me = self.get();
  // Cleared before redrawing, so a later request can start a new wait for an error.
  me->_waitingError = false;
  me->UpdateDisplayNotInternet();
}

void PopupPigBank::UpdateDisplayNotInternet() {
  SetShown(fade, true);
  // Before the purchase only the buy button is taken away; afterwards the claim group and the
  // timer are. The upgrade controls are left as UpdateDisplay set them.
  if (!Data().IsBought()) {
    SetShown(btnBuy, false);
    return;
  }
  SetShown(groupClaim, false);
  SetShown(timeUI, false);
}

void PopupPigBank::UpdateUI() {
  SetShown(fade, false);
  if (!Data().IsBought()) {
    SetShown(btnBuy, true);
    return;
  }
  if (TimeBank* bank = timeBank.get()) {
    const auto tick = engine::Action<>::Bind(this, &PopupPigBank::OnUpdateTime);
    // This method runs again whenever the connection returns, so the handler is removed first;
    // otherwise each return would add another redraw per tick.
    bank->ActionUpdate -= tick;
    bank->ActionUpdate += tick;
  }
  // The timer too, so it never shows a stale count until the next tick.
  OnUpdateTime();
  SetShown(groupClaim, true);
  SetShown(timeUI, true);
}

void PopupPigBank::UpdateDisplay() {
  Data::PigBankData& data = Data();
  const PigBankUpgrade* next = data.UpgradeNext();
  // A balance equal to the price is enough, matching BuyPig and Upgrade, which refuse only below
  // it. With no next step this is false and the price text is empty.
  const bool affordable = next && GameData::CoinCurrent() >= next->price;
  const std::string price = next ? std::to_string(next->price) : std::string();
  if (!data.IsBought()) {
    if (ButtonActive* b = btnBuyActive.get()) b->UpdateView(affordable);
    SetText(txtPrice, price);
    SetShown(contentUpgrade, false);
    SetShown(contentBuy, true);
  } else {
    SetShown(contentUpgrade, true);
    SetShown(contentBuy, false);
    if (data.IsMax()) {
      SetShown(groupUpgrade, false);
    } else {
      if (ButtonActive* b = btnUpgradeActive.get()) b->UpdateView(affordable);
      SetShown(groupUpgrade, true);
      SetText(txtPriceUpgrade, price);
    }
    UpdateText();
    UpdateProcess();
  }
  // Silences the full-bank sound once the bank is no longer full, for example when the credit step
  // of AddCoin calls this after a payout.
  if (!data.IsFull()) AudioManager::Instance()->PauseAuido();
}

void PopupPigBank::OnUpdateTime() {
  if (TimeBank* bank = timeBank.get()) SetText(txtTime, ConvertSecondToTime(bank->TimeCountRemaind()));
  UpdateText();
  UpdateProcess();
}

void PopupPigBank::UpdateText() {
  // Both labels include the coin multiplier and so show what AddCoin will credit, whereas the
  // progress text shows the plain count inside.
  const int32_t paid = Times(CoinsInside(), DataParam::coinX2Value);
  SetText(txtCoin, std::to_string(paid));
  SetText(txtCoinWatch, std::to_string(Times(paid, Config::WatchVideoValue())));
}

void PopupPigBank::UpdateProcess() {
  const PigBankUpgrade* current = Data().UpgradeCurrent();
  if (!current) return;
  // With 250 coins of 1000 the bar is at 0.25. A capacity of 0 gives an empty bar instead of a
  // division by zero, and an overfull bank stays at 1.
  if (engine::Image* bar = processValue.get())
    bar->fillAmount = current->value > 0 ? std::clamp(Data().CoinCurrent / static_cast<float>(current->value), 0.0f, 1.0f) : 0.0f;
  SetText(txtProcess, std::to_string(CoinsInside()) + "/" + std::to_string(current->value));
}

std::string PopupPigBank::ConvertSecondToTime(double seconds) { return Control::TimeManager::ConvertSecondToTime(seconds); }

}  // namespace Pellar_Tavlin::UI
