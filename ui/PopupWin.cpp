/*
 * Runs the win screen from the bar's advance to the start of the next level. Initialize resets the
 * state of the last showing, moves the bar on by one win, works out the reward and connects the
 * bonus pointer. NextLevel and a watched ad both end in AddCoin, which lets only the first of them
 * pay, credits on landing, then closes the popup and calls the next-level callback. Callbacks that
 * may fire late hold a Ref to the popup and check it before use. The stored IsProcessFull flag
 * links the bar to the later steps, which empty a full bar before closing.
 */
#include "ui/PopupWin.h"

#include <string>

#include "data/AudioManager.h"
#include "data/Config.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "data/util/Waits.h"
#include "flow/Gamemanager.h"
#include "flow/LevelMap2.h"
#include "pieces/Target.h"
#include "live/RoyalPassGame.h"
#include "platform/engine/system/Network.h"
#include "platform/engine/math/Random.h"
#include "platform/tweens/Tweens.h"
#include "services/AdjustLog.h"
#include "services/AdsManager.h"
#include "services/MyAnalytic.h"
#include "ui/CoinGeneration.h"
#include "ui/DataParam.h"
#include "ui/GamePopup.h"
#include "ui/LuckySpin.h"
#include "ui/PopupLose.h"
#include "ui/SkinPinResources.h"

namespace Pellar_Tavlin::UI {

using Control::AdsManager;
using Control::AudioManager;
using Control::DataController;
using Data::Config;
using Data::DataParam;
using Data::GameData;

namespace {

void SetActive(const engine::Ref<ButtonBase>& b, bool active) {
  if (ButtonBase* button = b.get()) button->gameObject()->SetActive(active);
}
void SetInteractable(const engine::Ref<ButtonBase>& b, bool value) {
  if (ButtonBase* button = b.get()) button->interactable(value);
}
void SetText(const engine::Ref<engine::Label>& l, std::string text) {
  if (engine::Label* label = l.get()) label->text(std::move(text));
}
// Cuts off the fraction instead of rounding: 66.9 reads "66%".
std::string Percent(float value) { return std::to_string(static_cast<int32_t>(value)) + "%"; }

}  // namespace

void PopupWin::Fields(engine::FieldTable<PopupWin>& t) {
  t.Inherit<PopupBase>();
  t.Ref("btnHome", &PopupWin::btnHome)
      .Ref("btnReplay", &PopupWin::btnReplay)
      .Ref("btnWatchVideo", &PopupWin::btnWatchVideo)
      .Ref("btnNextLevel", &PopupWin::btnNextLevel)
      .Ref("btnCrossAds", &PopupWin::btnCrossAds)
      .Ref("txtLevel", &PopupWin::txtLevel)
      .Ref("imgProcess", &PopupWin::imgProcess)
      .Ref("txtProcess", &PopupWin::txtProcess)
      .Ref("txtCoin", &PopupWin::txtCoin)
      .Ref("txtCoinWatch", &PopupWin::txtCoinWatch)
      .Ref("iconCoinDisplay", &PopupWin::iconCoinDisplay)
      .Field("coinWin", &PopupWin::coinWin, 100)
      .Ref("skeBox", &PopupWin::skeBox)
      .Ref("luckySpin", &PopupWin::luckySpin)
      .Field("_speedLoadProcess", &PopupWin::_speedLoadProcess, 15.0f);
}

void PopupWin::OnCreate() {
  if (engine::Image* bar = imgProcess.get()) {
    bar->type = engine::Image::Type::Filled;
    bar->fillMethod = engine::Image::FillMethod::Horizontal;
    bar->fillOrigin = static_cast<int>(engine::Image::OriginHorizontal::Left);
  }
}

float PopupWin::ProcessValueUp() {
  const int32_t count = Config::ProcessCount();
  return count == 0 ? 0.0f : static_cast<float>(100 / count);
}

// Seconds for one win's step at _speedLoadProcess percent per second: a step of 33 at speed 15
// takes 2.2 s. A speed of 0 or less gives 0 and avoids the division.
float PopupWin::TimeLoadProcess() const {
  return _speedLoadProcess > 0.0f ? ProcessValueUp() / _speedLoadProcess : 0.0f;
}

bool PopupWin::IsNotInternet() {
  return Config::IsCheckInternet() && engine::Network::reachability() == engine::NetworkReachability::NotReachable;
}

int32_t PopupWin::LevelCoinBonus() {
  // A classic level pays 100 for a filled bag and its own bonus; a hero level its bonus stars.
  auto* manager = engine::FindObjectOfType<Control::Gamemanager>();
  if (!manager) return 0;
  // The classic map is asked first and the hero map only when there is none. A missing target
  // fails the cast and simply adds no bag bonus.
  if (Control::LevelMap* map = manager->LevelMapCurrent())
    return (dynamic_cast<Bag*>(map->target.get()) ? kBagBonus : 0) + map->CoinBonus();
  if (Control::LevelMap2* map2 = manager->LevelMapCurrent2()) return map2->CoinBonus();
  return 0;
}

void PopupWin::Initialize(Callback actionClose, Callback actionNextLevel, Callback actionReplayLevel,
                          Callback actionBackToHome, EWinType type) {
  _actionClose = std::move(actionClose);
  _actionNextLevel = std::move(actionNextLevel);
  _actionReplayLevel = std::move(actionReplayLevel);
  _actionBackToHome = std::move(actionBackToHome);
  _type = type;
  // Both guards stay set once a reward is taken, so a new showing has to clear them or it could
  // never pay.
  isSellect = false;
  _isCrediting = false;

  SetActive(btnHome, true);
  SetInteractable(btnReplay, true);
  SetInteractable(btnNextLevel, true);
  SetInteractable(btnWatchVideo, true);
  SetActive(btnCrossAds, Config::IsShowCrossAds());
  AudioManager::Instance()->PlayAudioGameWin();
  SetText(txtLevel, "LEVEL " + std::to_string(GameData::LevelCurrent() - 1));

  // Must come before the buttons are hidden below: on a partly filled bar RunProcess calls
  // UpdateView at once, which shows btnNextLevel and would defeat the 2.5 second delay.
  RunProcess();

  SetActive(btnNextLevel, false);
  SetActive(btnWatchVideo, true);
  if (ButtonBase* next = btnNextLevel.get()) Util::ShowDelay(next->gameObject(), 2.5f, true);

  WireButtons();

  // Set before the pointer is connected, because OnUpdateMoney multiplies by coinWinValue. The
  // value is kept without coinX2Value, which AddCoin applies itself: coinWin 100 plus a filled
  // bag's 100 is stored as 200, and with a coinX2Value of 2 the label shows "+400".
  coinBonus = LevelCoinBonus();
  coinWinValue = coinBonus + coinWin;
  SetText(txtCoin, "+" + std::to_string(coinWinValue * DataParam::coinX2Value));
  SetText(txtCoinWatch, "+ " + std::to_string(coinWinWatchValue));

  if (Control::LuckySpin* spin = luckySpin.get()) {
    spin->Initialize();
    engine::Ref<PopupWin> self = this;
    spin->ActionSelectItem = [self](int32_t value) {
      if (PopupWin* p = self.get()) p->OnUpdateMoney(value);
    };
  }

  GamePopup* registry = GamePopup::Instance();
  if (PopupBase* lose = registry->Get<PopupLose>()) lose->Close();
  // The camera frames the character the level ended on (when a level is being played).
  if (auto* manager = engine::FindObjectOfType<Control::Gamemanager>()) manager->CameraRoom(gameObject());
}

void PopupWin::WireButtons() {
  using engine::Action;
  auto wire = [](const engine::Ref<ButtonBase>& b, const Action<>& handler) {
    if (ButtonBase* button = b.get()) {
      button->onClick.AddListenerOnce(handler);
    }
  };
  wire(btnReplay, Action<>::Bind(this, &PopupWin::ReplayLevel));
  wire(btnWatchVideo, Action<>::Bind(this, &PopupWin::WatchVideo));
  wire(btnNextLevel, Action<>::Bind(this, &PopupWin::NextLevel));
  wire(btnHome, Action<>::Bind(this, &PopupWin::BackToHome));
}

void PopupWin::RunProcess() {
  GameData::ProcessCount(GameData::ProcessCount() + 1);
  if (skeBox) skeBox->AnimationState()->SetAnimation(1, "Idle", true);
  const int32_t count = Config::ProcessCount();
  // The remainder places this win within the current round. With a count of 4 each win is worth
  // 25: the fifth win gives 5 % 4 = 1, so 25, and the eighth gives 0, which stands for a full bar.
  // A count of 0 also yields 0 and takes the full branch below.
  _processValueCurent = count == 0 ? 0.0f : ProcessValueUp() * static_cast<float>(GameData::ProcessCount() % count);

  engine::Image* bar = imgProcess.get();
  engine::Ref<PopupWin> self = this;
  auto step = [self] {
    PopupWin* p = self.get();
    if (p && p->imgProcess) SetText(p->txtProcess, Percent(p->imgProcess->fillAmount * 100.0f));
  };
  if (_processValueCurent != 0.0f) {
    UpdateView();
    const float target = _processValueCurent;
    auto done = [self, target] {
      PopupWin* p = self.get();
      if (!p) return;
      // Writes the exact target, since cutting the fraction off the tweened fill could leave the
      // label one percent short.
      SetText(p->txtProcess, Percent(target));
      GameData::IsProcessFull(false);
      DataController::SaveIsProcessFull();
    };
    if (bar) tweens::DOFillAmount(bar, target / 100.0f, TimeLoadProcess()).OnUpdate(step).OnComplete(done);
    else done();
    return;
  }
  // Uses the same track as "Idle", so the opening replaces the loop.
  if (skeBox) skeBox->AnimationState()->SetAnimation(1, "Open", false);
  auto full = [self] {
    if (PopupWin* p = self.get()) p->OnProcessFull();
  };
  if (bar) tweens::DOFillAmount(bar, 1.0f, TimeLoadProcess()).OnUpdate(step).OnComplete(full);
  SetText(txtProcess, Percent(100.0f));
  // The flag is set and saved as the fill starts, not when it ends, so it is already in place if
  // the popup is left during the animation.
  GameData::IsProcessFull(true);
  DataController::SaveIsProcessFull();
  if (!bar) full();
}

void PopupWin::OnProcessFull() {
  const std::vector<Data::SkinPinData*>& gifts = Data::SkinPinResources::Instance().GetSkinGitBox();
  Data::SkinPinData* skin = nullptr;
  if (!gifts.empty()) {
    // The last skin of the list is never drawn; with one skin the draw is index 0.
    const int32_t count = static_cast<int32_t>(gifts.size());
    const int32_t index = count > 1 ? engine::Random::Range(0, count - 1) : 0;
    skin = gifts[static_cast<size_t>(index)];
  }
  engine::Ref<PopupWin> self = this;
  // With no gift skins left, skin stays null and the box offers coins instead. UpdateView is
  // passed on as the callback, so on a full bar the rating check waits for the gift screen.
  GamePopup::Instance()->ShowPopupUnLockSkin(skin, [self] {
    if (PopupWin* p = self.get()) p->UpdateView();
  });
}

// The first request is due on any level above LevelShowRate. Once shown, it repeats only while the
// player has not clicked it, above LevelShowRateLate, and at a fixed distance from LevelShowRate.
// With 5, 10 and a repeat of 3, it returns at levels 11, 14 and 17, whose distances are 6, 9 and
// 12.
bool PopupWin::IsRateDue() {
  const int32_t level = GameData::LevelCurrent();
  if (!GameData::IsShowRated()) return level > Config::LevelShowRate();
  if (GameData::IsClickRated()) return false;
  if (level <= Config::LevelShowRateLate()) return false;
  const int32_t distance = level - Config::LevelShowRate();
  const int32_t every = Config::LevelShowRateLateCount();
  // A repeat of 0 would divide by zero, so it is handled apart.
  return every == 0 ? distance == 0 : distance % every == 0;
}

void PopupWin::UpdateView() {
  if (IsRateDue()) {
    engine::Ref<PopupWin> self = this;
    Invoke("rate", [self] {
      if (PopupWin* p = self.get()) p->RequestRate();
    }, 0.5f);
  }
  SetActive(btnNextLevel, true);
  SetActive(btnWatchVideo, true);
}

void PopupWin::RequestRate() {
  GamePopup::Instance()->ShowPopupRate();
  // From here on IsRateDue follows its rule for repeated requests.
  GameData::IsShowRated(true);
}

void PopupWin::OnUpdateMoney(int32_t value) {
  // Holds the segment reported last, and that is what a watched ad pays: segment 3 on a win of 200
  // gives 600.
  coinWinWatchValue = value * coinWinValue;
  SetText(txtCoinWatch, "+ " + std::to_string(coinWinWatchValue));
}

void PopupWin::NextLevel() {
  // Leaves before isSellect is set, so the player can press again once the connection is back.
  if (IsNotInternet()) {
    GameData::IsShowPopupInternet(true);
    GamePopup::Instance()->ShowPopupInternet(nullptr);
    return;
  }
  // The flag is left from an earlier press without a connection; the ads are initialized again
  // once and the flag is cleared.
  if (GameData::IsShowPopupInternet()) {
    GameData::IsShowPopupInternet(false);
    AdsManager::Instance()->InitAds();
  }
  if (isSellect) return;
  isSellect = true;
  AddCoin(coinWinValue);
}

void PopupWin::WatchVideo() {
  AdsManager* ads = AdsManager::Instance();
  if (!ads->IsLoaded()) return;
  engine::Ref<PopupWin> self = this;
  auto showAd = [self] {
    AdsManager::Instance()->ShowAdsRewared([self](bool watched) {
      if (PopupWin* p = self.get()) p->OnWatchVideoClosed(watched);
    });
  };
  // The ad is handed to the pointer as the callback of its pause, so the pointer stops before the
  // ad is asked for. Without a pointer the ad is shown directly.
  if (Control::LuckySpin* spin = luckySpin.get()) spin->OnPauseRun(showAd);
  else showAd();
}

void PopupWin::OnWatchVideoClosed(bool watched) {
  if (!watched) {
    if (Control::LuckySpin* spin = luckySpin.get()) spin->Reset();
    return;
  }
  Control::MyAnalytic::LogEvent("level_reward_bonus");
  Control::AdjustLog::AdjustLogEventAdsBonus();
  GameData::IsShowAds(true);
  AddCoin(coinWinWatchValue);
}

void PopupWin::SetButtonsForFlight(bool flying) {
  if (flying) {
    SetActive(btnHome, false);
    SetInteractable(btnReplay, false);
    SetActive(btnNextLevel, false);
    SetActive(btnWatchVideo, false);
  } else {
    // The next and video buttons stay hidden after landing, since AddCoin closes the popup half a
    // second later.
    SetActive(btnHome, true);
    SetInteractable(btnHome, true);
    SetInteractable(btnReplay, true);
  }
}

void PopupWin::AddCoin(int32_t coin) {
  // One credit per showing: the plain and the watched reward are alternatives.
  if (_isCrediting) return;
  _isCrediting = true;
  // Fixed now and captured by value, so the label and the later credit agree: 500 coins with a
  // coinX2Value of 2 make 1000, which also meets the pass threshold below.
  const int32_t amount = coin * DataParam::coinX2Value;
  SetText(txtCoin, "+" + std::to_string(amount));
  SetButtonsForFlight(true);
  engine::Ref<PopupWin> self = this;
  auto landed = [self, amount] {
    if (amount >= 1000) Data::RoyalPassGame::UpdateGet1000CoinInALevel(1);
    // Credited and saved before the popup is looked up, so the coins arrive even if the popup has
    // gone during the flight. Only the button changes and the next level depend on it.
    GameData::CoinCurrent(GameData::CoinCurrent() + amount);
    DataController::SaveCoinCurrent();
    PopupWin* p = self.get();
    if (!p) return;
    p->SetButtonsForFlight(false);
    p->Invoke("next", [self] {
      PopupWin* w = self.get();
      if (!w) return;
      if (GameData::IsProcessFull()) w->ResetProcess();
      w->Close();
      if (w->_actionNextLevel) w->_actionNextLevel();
    }, 0.5f);
  };
  Other::CoinGeneration* flight = GamePopup::Instance()->CoinGeneration();
  engine::Label* source = txtCoin.get();
  if (flight) flight->GenerateCoin(nullptr, landed, source ? source->transform() : nullptr, iconCoinDisplay.get(), -1);
  else landed();
}

// A full bar has to go back to 0, because the next fill animation starts from the amount the bar
// holds.
void PopupWin::ResetProcess() {
  SetText(txtProcess, Percent(0.0f));
  if (engine::Image* bar = imgProcess.get()) bar->fillAmount = 0.0f;
}

void PopupWin::ReplayLevel() {
  if (GameData::IsProcessFull()) GameData::IsProcessFull(false);
  // The replay callback runs while the popup is still open; Hide then closes it and calls the
  // close callback.
  if (_actionReplayLevel) _actionReplayLevel();
  Hide();
}

void PopupWin::Hide() {
  if (GameData::IsProcessFull()) ResetProcess();
  Close();
  if (_actionClose) _actionClose();
}

void PopupWin::BackToHome() {
  // Does not close the popup; that is left to the callback.
  if (_actionBackToHome) _actionBackToHome();
}

void PopupWin::ShowLinkCrossAds() {
  // The cross-promotion link belongs to the rating service, which this build does not carry yet.
  engine::Log::Warning("PopupWin: no cross-promotion link is configured");
}

}  // namespace Pellar_Tavlin::UI
