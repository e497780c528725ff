/*
 * Runs one showing of the win screen, from Initialize through a single payout to the next level.
 * Initialize resets the state, advances the gift bar and starts the lucky spin; NextLevel or
 * WatchVideo then ends in AddCoin, which credits the coins on landing and schedules the close.
 * Timers, tweens and ad results arrive later, so they reach the screen through a Ref that they
 * check again. Those that could disturb a later showing also compare the _showing number they
 * captured. The full-bar flag and the win count live in GameData, outside the screen.
 */
#include "brain/PopupWinBrain.h"

#include <string>
#include <vector>

#include "brain/BrainGamemanager.h"
#include "data/AudioManager.h"
#include "data/Config.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "data/util/Waits.h"
#include "flow/Gamemanager.h"
#include "flow/LevelMap3.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/system/Network.h"
#include "platform/engine/system/NumberText.h"
#include "platform/skeleton/Skeleton.h"
#include "services/AdjustLog.h"
#include "services/AdsManager.h"
#include "services/AppRatingManager.h"
#include "services/MyAnalytic.h"
#include "ui/CoinGeneration.h"
#include "ui/GamePopup.h"
#include "ui/LuckySpin.h"
#include "ui/SkinPinResources.h"

namespace Pellar_Tavlin::UI {

using Control::AdsManager;
using Control::AudioManager;
using Control::DataController;
using Data::Config;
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
// The cast drops the fraction, so 66.7 reads "66%".
std::string WholePercent(float value) { return std::to_string(static_cast<int32_t>(value)) + "%"; }

// A combined skin of the named skins the character's data has, worn from the setup pose.
void Dress(skeleton::SkeletonGraphic* graphic, const char* combinedName, std::initializer_list<const char*> names) {
  if (!graphic || !graphic->IsValid()) return;
  skeleton::Skeleton& body = *graphic->Skeleton();
  skeleton::Skin combined(combinedName);
  for (const char* name : names) {
    if (const skeleton::Skin* part = body.Data().FindSkin(name)) combined.AddSkin(part);
    else engine::Log::Warning(std::string("PopupWinBrain: the character has no skin '") + name + "'");
  }
  body.SetSkin(combined);
  body.SetSlotsToSetupPose();
}

}  // namespace

void PopupWinBrain::Fields(engine::FieldTable<PopupWinBrain>& t) {
  t.Inherit<PopupBase>();
  t.Ref("btnHome", &PopupWinBrain::btnHome)
      .Ref("btnReplay", &PopupWinBrain::btnReplay)
      .Ref("btnWatchVideo", &PopupWinBrain::btnWatchVideo)
      .Ref("btnNextLevel", &PopupWinBrain::btnNextLevel)
      .Ref("btnCrossAds", &PopupWinBrain::btnCrossAds)
      .Ref("txtLevel", &PopupWinBrain::txtLevel)
      .Ref("imgProcess", &PopupWinBrain::imgProcess)
      .Ref("txtProcess", &PopupWinBrain::txtProcess)
      .Ref("txtCoin", &PopupWinBrain::txtCoin)
      .Ref("txtCoinWatch", &PopupWinBrain::txtCoinWatch)
      .Ref("iconCoinDisplay", &PopupWinBrain::iconCoinDisplay)
      .Field("coinWin", &PopupWinBrain::coinWin, 100)
      .Ref("skeBox", &PopupWinBrain::skeBox)
      .Ref("mother", &PopupWinBrain::mother)
      .Ref("daughter", &PopupWinBrain::daughter)
      .Ref("luckySpin", &PopupWinBrain::luckySpin)
      .Field("_speedLoadProcess", &PopupWinBrain::_speedLoadProcess, 15.0f)
      .Ref("btnClose", &PopupWinBrain::btnClose);
}

void PopupWinBrain::OnCreate() {
  // The bar's progress is drawn through fillAmount, so the image is set up here as a horizontal
  // fill growing from the left, whatever the template says.
  if (engine::Image* bar = imgProcess.get()) {
    bar->type = engine::Image::Type::Filled;
    bar->fillMethod = engine::Image::FillMethod::Horizontal;
    bar->fillOrigin = static_cast<int>(engine::Image::OriginHorizontal::Left);
  }
}

int32_t PopupWinBrain::ProcessCount() {
  // The settings check refuses a count below 1; a value set at run time is still never divided by.
  const int32_t count = Config::ProcessCount();
  return count < 1 ? 1 : count;
}

// With 5 steps one win is worth 20 percent.
float PopupWinBrain::ProcessValueUp() { return 100.0f / static_cast<float>(ProcessCount()); }

float PopupWinBrain::TimeLoadProcess() const {
  // At 5 steps and the default speed of 15 percent per second, a step takes 20 / 15, about 1.33
  // seconds. A speed of zero or less gives 0 instead of a division by it.
  return _speedLoadProcess > 0.0f ? ProcessValueUp() / _speedLoadProcess : 0.0f;
}

bool PopupWinBrain::IsNotInternet() {
  // With the settings' check turned off this is false even when the network is unreachable.
  return Config::IsCheckInternet() && engine::Network::reachability() == engine::NetworkReachability::NotReachable;
}

int32_t PopupWinBrain::GiftIndex(int32_t count) {
  return count > 1 ? engine::Random::Range(0, count - 1) : 0;
}

void PopupWinBrain::Initialize(Callback actionClose, Callback actionNextLevel, Callback actionReplayLevel,
                               Callback actionBackToHome) {
  // A new number makes the delayed work of earlier showings stale: the showNext timer, a landing
  // coin flight and the step to the next level compare it with the one they captured.
  ++_showing;
  _isPaid = false;
  _isWatching = false;
  CancelInvoke("next");

  DressCharacters();

  _actionClose = std::move(actionClose);
  _actionNextLevel = std::move(actionNextLevel);
  _actionReplayLevel = std::move(actionReplayLevel);
  _actionBackToHome = std::move(actionBackToHome);
  // Released here because NextLevel sets it and nothing else clears it; without this the reused
  // screen would ignore its next button from the second showing on.
  isSellect = false;
  SetActive(btnHome, true);
  SetInteractable(btnHome, true);
  SetInteractable(btnReplay, true);
  SetInteractable(btnNextLevel, true);
  SetInteractable(btnWatchVideo, true);
  SetActive(btnCrossAds, Config::IsShowCrossAds());
  AudioManager::Instance()->PlayAudioGameWin();

  SetText(txtLevel, "LEVEL " + std::to_string(GameData::LevelBrainCurrent()));

  // Has to come before the next button is hidden below: on a partly filled bar it shows both
  // choices at once, and in the other order the button would appear without its delay.
  RunProcess();

  // Next pops in after a moment, unless a reward was taken by then.
  SetActive(btnNextLevel, false);
  SetActive(btnWatchVideo, true);
  engine::Ref<PopupWinBrain> self = this;
  const int32_t showing = _showing;
  Invoke("showNext", [self, showing] {
    PopupWinBrain* p = self.get();
    if (!p || p->_showing != showing || p->_isPaid) return;
    if (ButtonBase* next = p->btnNextLevel.get()) Util::ShowDelay(next->gameObject(), 0.0f, true);
  }, 2.5f);

  WireButtons();

  // Zeroed first, so that a missing manager or map does not leave the previous showing's bonus in
  // the sum. With coinWin at 100 and a map bonus of 20 the plain reward is 120.
  coinBonus = 0;
  if (auto* manager = engine::FindObjectOfType<Control::BrainGamemanager>())
    if (Control::LevelMap3* map = manager->LevelMapCurrent()) coinBonus = map->CoinBonus();
  coinWinValue = coinWin + coinBonus;
  SetText(txtCoin, "+" + std::to_string(coinWinValue));

  // Follows the computation of coinWinValue, since OnUpdateMoney multiplies that value for each
  // segment the pointer reports.
  if (Control::LuckySpin* spin = luckySpin.get()) {
    spin->Initialize();
    // Assigning replaces the previous showing's subscription.
    spin->ActionSelectItem = [self](int32_t value) {
      if (PopupWinBrain* p = self.get()) p->OnUpdateMoney(value);
    };
  }
}

void PopupWinBrain::DressCharacters() {
  Dress(daughter.get(), "skin-daughter", {"Hat17", "Clothes17"});
  Dress(mother.get(), "skin-mother", {"Hat2", "Clothes3"});
  // Timers left from an earlier showing would start the gestures too early in this one.
  CancelInvoke("give");
  CancelInvoke("give2");
  engine::Ref<PopupWinBrain> self = this;
  Invoke("give", [self] {
    PopupWinBrain* p = self.get();
    if (p && p->mother && p->mother->IsValid()) p->mother->AnimationState()->SetAnimation(0, "Give", false);
  }, 1.5f);
  // Starts 1.6 seconds after "Give" on the same track 0, so it takes that one's place, and it
  // loops where "Give" plays once.
  Invoke("give2", [self] {
    PopupWinBrain* p = self.get();
    if (p && p->mother && p->mother->IsValid()) p->mother->AnimationState()->SetAnimation(0, "Give2", true);
  }, 1.5f + 1.6f);
}

void PopupWinBrain::WireButtons() {
  using engine::Action;
  auto wire = [](const engine::Ref<ButtonBase>& b, const Action<>& handler) {
    if (ButtonBase* button = b.get()) {
      // Initialize wires the buttons at each showing of the reused screen; handlers that piled up
      // would run several times for one press.
      button->onClick.AddListenerOnce(handler);
    }
  };
  wire(btnReplay, Action<>::Bind(this, &PopupWinBrain::ReplayLevel));
  wire(btnWatchVideo, Action<>::Bind(this, &PopupWinBrain::WatchVideo));
  wire(btnNextLevel, Action<>::Bind(this, &PopupWinBrain::NextLevel));
  wire(btnHome, Action<>::Bind(this, &PopupWinBrain::BackToHome));
  wire(btnCrossAds, Action<>::Bind(this, &PopupWinBrain::ShowLinkCrossAds));
  wire(btnClose, Action<>::Bind(this, &PopupWinBrain::Hide));
}

void PopupWinBrain::RunProcess() {
  // This win is counted before the bar's target is worked out, so the bar includes it.
  GameData::ProcessBrainCount(GameData::ProcessBrainCount() + 1);
  if (skeBox && skeBox->IsValid()) {
    // The idle box keys no lid: an earlier opening would leave it open.
    skeBox->Skeleton()->SetToSetupPose();
    skeBox->AnimationState()->SetAnimation(1, "Idle", true);
  }
  const int32_t count = ProcessCount();
  // With 5 steps, the 7th win leaves a remainder of 2 and a target of 40 percent; the 10th leaves
  // 0, which stands for a full bar and not an empty one.
  _processValueCurent = ProcessValueUp() * static_cast<float>(GameData::ProcessBrainCount() % count);

  // A fill still running from an earlier showing ends now, so its own end (a gift) is not lost.
  if (_fill) _fill.Kill(true);
  engine::Image* bar = imgProcess.get();
  engine::Ref<PopupWinBrain> self = this;
  // The running text is read back from the bar itself, so the number keeps pace with the fill.
  auto step = [self] {
    PopupWinBrain* p = self.get();
    if (p && p->imgProcess) SetText(p->txtProcess, WholePercent(p->imgProcess->fillAmount * 100.0f));
  };

  // The exact comparison is sound: a remainder of 0 gives exactly 0, and any other remainder gives
  // at least one step.
  if (_processValueCurent != 0.0f) {
    ShowChoices();
    const float value = _processValueCurent;
    auto done = [self, value] {
      if (PopupWinBrain* p = self.get()) SetText(p->txtProcess, engine::ToString(value) + "%");
      GameData::IsProcessBrainFull(false);
      DataController::SaveIsProcessBrainFull();
    };
    // The fill runs from 0 to 1, hence the division by 100. Without a bar there is no tween to
    // finish, so done runs at once and the full flag is still cleared and saved.
    if (bar) _fill = tweens::DOFillAmount(bar, value / 100.0f, TimeLoadProcess()).OnUpdate(step).OnComplete(done);
    else done();
    return;
  }

  // Every ProcessCount-th brain win fills the bar and opens the box.
  if (skeBox && skeBox->IsValid()) skeBox->AnimationState()->SetAnimation(1, "Open", false);
  auto full = [self] {
    if (PopupWinBrain* p = self.get()) p->OnProcessFull();
  };
  if (bar) _fill = tweens::DOFillAmount(bar, 1.0f, TimeLoadProcess()).OnUpdate(step).OnComplete(full);
  SetText(txtProcess, "100%");
  GameData::IsProcessBrainFull(true);
  DataController::SaveIsProcessBrainFull();
  // Without a bar no tween would call full, so the gift is given here, after the flag has been set
  // and saved.
  if (!bar) full();
}

void PopupWinBrain::OnProcessFull() {
  const std::vector<Data::SkinPinData*>& gifts = Data::SkinPinResources::Instance().GetSkinGitBox();
  Data::SkinPinData* skin = nullptr;
  // An empty gift list leaves skin null, which also avoids indexing into it.
  if (!gifts.empty()) skin = gifts[static_cast<size_t>(GiftIndex(static_cast<int32_t>(gifts.size())))];
  engine::Ref<PopupWinBrain> self = this;
  // On a full bar RunProcess does not call ShowChoices itself; it is left to this callback, after
  // the gift popup.
  GamePopup::Instance()->ShowPopupUnLockSkin(skin, [self] {
    if (PopupWinBrain* p = self.get()) p->ShowChoices();
  });
}

void PopupWinBrain::ShowChoices() {
  // Once a reward is being paid, both choices stay hidden.
  if (_isPaid) return;
  SetActive(btnNextLevel, true);
  SetActive(btnWatchVideo, true);
}

void PopupWinBrain::OnUpdateMoney(int32_t value) {
  // A multiplier of 3 on a plain reward of 120 offers 360. WatchVideo pays the value stored here,
  // so the label and the payout agree.
  coinWinWatchValue = value * coinWinValue;
  SetText(txtCoinWatch, "+" + std::to_string(coinWinWatchValue));
}

void PopupWinBrain::NextLevel() {
  // Checked before isSellect is set, so a press refused for lack of a connection does not use up
  // the player's choice.
  if (IsNotInternet()) {
    GamePopup::Instance()->ShowPopupInternet(nullptr);
    GameData::IsShowPopupInternet(true);
    return;
  }
  // The flag was set by a refused press; the first press that gets past the check clears it and
  // starts the ads again, once.
  if (GameData::IsShowPopupInternet()) {
    GameData::IsShowPopupInternet(false);
    AdsManager::Instance()->InitAds();
  }
  if (isSellect) return;
  isSellect = true;
  AddCoin(coinWinValue);
}

void PopupWinBrain::WatchVideo() {
  // _isWatching stops a second press from asking for another ad while the first is still pending.
  if (_isPaid || _isWatching) return;
  AdsManager* ads = AdsManager::Instance();
  // Leaves before _isWatching is set, so the button can be tried again once an ad has loaded.
  if (!ads->IsLoaded()) return;
  _isWatching = true;
  engine::Ref<PopupWinBrain> self = this;
  // Kept as a function because it runs either at once or after the spin's pointer has stopped; in
  // the second case the multiplier is settled before the ad starts.
  auto showAd = [self] {
    AdsManager::Instance()->ShowAdsRewared([self](bool watched) {
      if (PopupWinBrain* p = self.get()) p->OnWatchVideoClosed(watched);
    });
  };
  Control::LuckySpin* spin = luckySpin.get();
  // A stopped pointer would never report its stop.
  if (spin && spin->isRun) spin->OnPauseRun(showAd);
  else showAd();
}

void PopupWinBrain::OnWatchVideoClosed(bool watched) {
  _isWatching = false;
  // An unfinished ad pays nothing; since _isPaid is still false, the player may watch again or
  // take the plain reward.
  if (!watched) {
    if (Control::LuckySpin* spin = luckySpin.get()) spin->Reset();
    return;
  }
  Control::MyAnalytic::LogEvent("level_reward_bonus");
  Control::AdjustLog::AdjustLogEventAdsBonus();
  GameData::IsShowAds(true);
  AddCoin(coinWinWatchValue);
}

void PopupWinBrain::AddCoin(int32_t coin) {
  // One reward per showing: the plain and the watched reward are alternatives.
  if (_isPaid) return;
  _isPaid = true;
  SetText(txtCoin, "+" + std::to_string(coin));
  // Home and replay are withheld until the coins land, and the two reward buttons stay away for
  // the rest of the showing.
  SetActive(btnHome, false);
  SetInteractable(btnReplay, false);
  SetActive(btnNextLevel, false);
  SetActive(btnWatchVideo, false);

  engine::Ref<PopupWinBrain> self = this;
  const int32_t showing = _showing;
  auto landed = [self, coin, showing] {
    // The coins are the player's once they land, whatever became of the screen meanwhile.
    GameData::CoinCurrent(GameData::CoinCurrent() + coin);
    DataController::SaveCoinCurrent();
    PopupWinBrain* p = self.get();
    // If the flight began in showing 3 and Hide has raised the number to 4, the coins are credited
    // above but the buttons and the next level are left alone.
    if (!p || p->_showing != showing) return;
    SetActive(p->btnHome, true);
    SetInteractable(p->btnHome, true);
    SetInteractable(p->btnReplay, true);
    // The name lets Initialize and Hide cancel this step while it waits.
    p->Invoke("next", [self, showing] {
      PopupWinBrain* w = self.get();
      if (!w || w->_showing != showing) return;
      // A full bar is emptied before the screen closes, which also ends a running fill.
      if (GameData::IsProcessBrainFull()) w->ResetProcess();
      w->Close();
      if (Callback next = w->_actionNextLevel) next();
    }, 0.5f);
  };
  Other::CoinGeneration* flight = GamePopup::Instance()->CoinGeneration();
  engine::Label* source = txtCoin.get();
  // Without a coin flight the landing runs directly, so the reward is still credited and the game
  // still moves on.
  if (flight) flight->GenerateCoin(nullptr, landed, source ? source->transform() : nullptr, iconCoinDisplay.get(), -1);
  else landed();
}

void PopupWinBrain::ResetProcess() {
  // A fill still running ends first, so a full bar's gift still comes.
  if (_fill) _fill.Kill(true);
  SetText(txtProcess, "0%");
  // Emptied so that the next win's fill grows from zero instead of shrinking from a full bar.
  if (engine::Image* bar = imgProcess.get()) bar->fillAmount = 0.0f;
}

void PopupWinBrain::ReplayLevel() {
  if (GameData::IsProcessBrainFull()) GameData::IsProcessBrainFull(false);
  if (Callback replay = _actionReplayLevel) replay();
  // Hide also runs the close callback, so a replay triggers both callbacks, the replay one first.
  Hide();
}

void PopupWinBrain::BackToHome() {
  // Closing is left to the callback; the screen stays open if none is set.
  if (Callback home = _actionBackToHome) home();
}

void PopupWinBrain::Hide() {
  if (GameData::IsProcessBrainFull()) ResetProcess();
  // A flight still under way credits its coins but leads nowhere.
  ++_showing;
  // A step to the next level that is already waiting must not fire after the player has left by
  // another way.
  CancelInvoke("next");
  Close();
  if (Callback close = _actionClose) close();
}

void PopupWinBrain::ShowLinkCrossAds() { Control::AppRatingManager::Instance()->ShowCrossAdsNestwick(); }

void PopupWinBrain::ShowPopupRate() {
  GamePopup::Instance()->ShowPopupRate();
  GameData::IsShowRated(true);
}

void PopupWinBrain::ShowPopupDaily() {
  GamePopup::Instance()->ShowPopupDailyReward([] {
    // The normal game's manager is looked up when the callback runs, and the skin update is
    // skipped if there is none.
    if (auto* manager = engine::FindObjectOfType<Control::Gamemanager>()) manager->UpdateSkinPlayers();
  });
}

}  // namespace Pellar_Tavlin::UI
