/*
 * Shows the lost level and turns a button press into one of the opener's callbacks. Initialize
 * stores the callbacks and clears isSellected; replay and skip share that flag, so a choice that
 * sets it locks out both. Closing is left to _actionClose, as no method here closes this popup
 * itself. A skip stays undecided until the opener answers through one of the two functions it is
 * given.
 */
#include "ui/PopupLose.h"

#include <string>

#include "data/AudioManager.h"
#include "data/Config.h"
#include "data/GameData.h"
#include "flow/Gamemanager.h"
#include "services/AdjustLog.h"
#include "services/AdsManager.h"
#include "ui/GamePopup.h"
#include "ui/PopupWin.h"

namespace Pellar_Tavlin::UI {

using Data::Config;
using Data::GameData;

void PopupLose::Fields(engine::FieldTable<PopupLose>& t) {
  t.Inherit<PopupBase>();
  t.Ref("image", &PopupLose::image)
      .Ref("btnReplay", &PopupLose::btnReplay)
      .Ref("btnSkip", &PopupLose::btnSkip)
      .Ref("btnCrossAds", &PopupLose::btnCrossAds)
      .Ref("btnHome", &PopupLose::btnHome)
      .Ref("txtLevel", &PopupLose::txtLevel);
}

// Each of the five callbacks may be empty; they are tested before they are called.
void PopupLose::Initialize(Callback actionClose, Callback actionReplay, SkipRequest actionSkip, Callback actionNextLevel,
                           Callback actionBackToHome) {
  _actionClose = std::move(actionClose);
  _actionReplay = std::move(actionReplay);
  _actionSkip = std::move(actionSkip);
  _actionNextLevel = std::move(actionNextLevel);
  _actionBackToHome = std::move(actionBackToHome);
  // Cleared for each opening; otherwise a replay chosen last time would leave both replay and skip
  // dead.
  isSellected = false;
  if (ButtonBase* b = btnCrossAds.get()) b->gameObject()->SetActive(Config::IsShowCrossAds());
  Control::AudioManager::Instance()->PlayAudioGameLose();
  if (engine::Label* l = txtLevel.get()) l->text("LEVEL " + std::to_string(GameData::LevelCurrent()));

  const auto replay = engine::Action<>::Bind(this, &PopupLose::ReplayLevel);
  const auto skip = engine::Action<>::Bind(this, &PopupLose::SkipLevel);
  if (ButtonBase* b = btnReplay.get()) {
    b->onClick.AddListenerOnce(replay);
  }
  if (ButtonBase* b = btnSkip.get()) {
    b->onClick.AddListenerOnce(skip);
  }
  const auto home = engine::Action<>::Bind(this, &PopupLose::BackHome);
  if (ButtonBase* b = btnHome.get()) {
    b->onClick.AddListenerOnce(home);
  }
  // A win popup that exists is closed, so the two results do not show together.
  if (PopupWin* win = GamePopup::Instance()->Get<PopupWin>()) win->Close();
  // The camera frames the character the level ended on (when a level is being played).
  if (auto* manager = engine::FindObjectOfType<Control::Gamemanager>()) manager->CameraRoom(gameObject());
}

// Takes the lock before running a callback, so a second tap, or one on skip, does nothing. The
// opener closes the popup before the level is replayed.
void PopupLose::ReplayLevel() {
  if (isSellected) return;
  isSellected = true;
  if (_actionClose) _actionClose();
  if (_actionReplay) _actionReplay();
}

void PopupLose::SkipLevel() {
  if (isSellected) return;
  // Only a loaded ad takes the lock; with none ready, replay stays available while the request is
  // made.
  if (Control::AdsManager::Instance()->IsLoaded()) isSellected = true;
  if (!_actionSkip) return;
  engine::Ref<PopupLose> self = this;
  // The opener answers through the first function with an outcome, or through the second without
  // one. An outcome of true closes the popup, logs the skip and keeps a lock taken above; false
  // and the second function release it, so the player can choose again. Either may come after the
  // popup is gone, hence the Ref.
  _actionSkip(
      [self](bool skipped) {
        PopupLose* p = self.get();
        if (!p) return;
        if (skipped) {
          if (p->_actionClose) p->_actionClose();
          Control::AdjustLog::AdjustLogEventSkip();
        } else {
          p->isSellected = false;
        }
      },
      [self] {
        if (PopupLose* p = self.get()) p->isSellected = false;
      });
}

// The next level is requested before the close callback, the reverse of the order in ReplayLevel.
void PopupLose::NextLevel() {
  if (_actionNextLevel) _actionNextLevel();
  if (_actionClose) _actionClose();
}

// Does not run _actionClose, so any closing on the way home is up to the opener's callback.
void PopupLose::BackHome() {
  if (_actionBackToHome) _actionBackToHome();
}

// Only asks the opener to close; without a callback nothing happens.
void PopupLose::Hide() {
  if (_actionClose) _actionClose();
}

void PopupLose::ShowLinkCrossAds() {
  engine::Log::Warning("PopupLose: no cross-promotion link is configured");
}

void PopupLose::ShowPopupLostStreak(Callback actionClose) {
  GamePopup::Instance()->ShowPopupLostStreak(std::move(actionClose));
}

}  // namespace Pellar_Tavlin::UI
