/*
 * Runs the settings screen on top of flags kept in GameData, and guards the sign-in that leads to
 * the backup panel. OnCreate wires the fixed buttons once, and Initialize resets everything that
 * belongs to a single showing. LoginGoogle starts a sign-in, OnLoginFBSuccess receives its
 * outcome, and Back leaves the screen. signingIn_ and signInAttempt_ together decide whether a
 * late answer still counts, while isBackup decides whether Back runs the opener's callback.
 */
#include "ui/PopupSetting.h"

#include "data/AudioManager.h"
#include "data/Config.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "platform/clients/Browser.h"
#include "platform/engine/system/Application.h"
#include "platform/l10n/Localize.h"
#include "services/AppRatingManager.h"
#include "services/MyAnalytic.h"
#include "ui/GamePopup.h"

namespace Pellar_Tavlin::UI {

using Control::MyAnalytic;
using Control::DataController;
using Data::GameData;

void PopupSetting::Fields(engine::FieldTable<PopupSetting>& t) {
  t.Inherit<PopupBase>();
  t.Ref("btnRateUs", &PopupSetting::btnRateUs)
      .Ref("audioSetting", &PopupSetting::audioSetting)
      .Ref("musicSetting", &PopupSetting::musicSetting)
      .Ref("vibrateSetting", &PopupSetting::vibrateSetting)
      .Ref("txtVersion", &PopupSetting::txtVersion)
      .Ref("language", &PopupSetting::language)
      .Ref("backup", &PopupSetting::backup)
      .Ref("fetchLogin", &PopupSetting::fetchLogin)
      .Ref("loginError", &PopupSetting::loginError)
      .Ref("loginBroad", &PopupSetting::loginBroad)
      .Ref("profileUI", &PopupSetting::profileUI)
      .Ref("googleBackup", &PopupSetting::googleBackup)
      .Field("isBackup", &PopupSetting::isBackup)
      .Ref("btnClose", &PopupSetting::btnClose)
      .Ref("btnAudio", &PopupSetting::btnAudio)
      .Ref("btnMusic", &PopupSetting::btnMusic)
      .Ref("btnVibrate", &PopupSetting::btnVibrate)
      .Ref("btnFacebook", &PopupSetting::btnFacebook)
      .Ref("btnBackup", &PopupSetting::btnBackup)
      .Ref("btnLoginGoogle", &PopupSetting::btnLoginGoogle)
      .Ref("btnCloseLoginBroad", &PopupSetting::btnCloseLoginBroad)
      .Ref("btnCloseLoginError", &PopupSetting::btnCloseLoginError)
      .Ref("btnCloseBackupUI", &PopupSetting::btnCloseBackupUI)
      .Ref("btnExport", &PopupSetting::btnExport)
      .Ref("btnImport", &PopupSetting::btnImport)
      .Ref("btnExportYes", &PopupSetting::btnExportYes)
      .Ref("btnExportNo", &PopupSetting::btnExportNo)
      .Ref("btnImportYes", &PopupSetting::btnImportYes)
      .Ref("btnImportNo", &PopupSetting::btnImportNo)
      .Ref("btnSuceesClose", &PopupSetting::btnSuceesClose)
      .Ref("btnErrorClose", &PopupSetting::btnErrorClose);
}

void PopupSetting::OnCreate() {
  // An empty reference is skipped, so a template that lacks a control still gets the others wired.
  auto wire = [](const engine::Ref<ButtonBase>& button, const engine::Action<>& action) {
    if (ButtonBase* b = button.get()) b->onClick.AddListener(action);
  };
  wire(btnClose, engine::Action<>::Bind(this, &PopupSetting::Back));
  wire(btnAudio, engine::Action<>::Bind(this, &PopupSetting::SelectAudio));
  wire(btnMusic, engine::Action<>::Bind(this, &PopupSetting::SelectMuzic));
  wire(btnVibrate, engine::Action<>::Bind(this, &PopupSetting::SelectVibrate));
  wire(btnFacebook, engine::Action<>::Bind(this, &PopupSetting::OpenFacebook));
  wire(btnBackup, engine::Action<>::Bind(this, &PopupSetting::Backup));
  wire(btnLoginGoogle, engine::Action<>::Bind(this, &PopupSetting::LoginGoogle));
  wire(btnCloseLoginBroad, engine::Action<>::Bind(this, &PopupSetting::CloseLoginBroad));
  wire(btnCloseLoginError, engine::Action<>::Bind(this, &PopupSetting::CloseLoginError));
  wire(btnCloseBackupUI, engine::Action<>::Bind(this, &PopupSetting::CloseBackupUI));
  // Bound to the panel itself: a press after the panel is gone does nothing.
  if (Data::Backup* panel = backup.get()) {
    using Data::Backup;
    // Inside this class the plain name Backup means the method PopupSetting::Backup; the
    // using-declaration makes it name the panel's type within this block.
    wire(btnExport, engine::Action<>::Bind(panel, &Backup::ShowExportWaring));
    wire(btnImport, engine::Action<>::Bind(panel, &Backup::ShowImportWaring));
    wire(btnExportYes, engine::Action<>::Bind(panel, &Backup::Export));
    wire(btnExportNo, engine::Action<>::Bind(panel, &Backup::CloseExportWaring));
    wire(btnImportYes, engine::Action<>::Bind(panel, &Backup::Import));
    wire(btnImportNo, engine::Action<>::Bind(panel, &Backup::CloseImportWaring));
    wire(btnSuceesClose, engine::Action<>::Bind(panel, &Backup::CloseSuceesStatus));
    wire(btnErrorClose, engine::Action<>::Bind(panel, &Backup::CloseErrorStatus));
  }
}

void PopupSetting::Show(const engine::Ref<engine::SceneObject>& o, bool on) {
  if (engine::SceneObject* p = o.get()) p->SetActive(on);
}

// Reads the flags afresh on each call. Initialize uses it for a new showing and CloseBackupUI uses
// it again because an import may have changed the flags while the screen stayed open.
void PopupSetting::ShowStored() {
  if (SettingItem* s = audioSetting.get()) s->UpdateStatus(GameData::AudioStatus());
  if (SettingItem* s = musicSetting.get()) s->UpdateStatus(GameData::MusicStatus());
  if (SettingItem* s = vibrateSetting.get()) s->UpdateStatus(GameData::VibrateStatus());
  if (engine::Label* label = txtVersion.get()) {
    engine::SceneObject* o = label->gameObject();
    auto* params = o->GetComponent<l10n::LocalizationParamsManager>();
    // Added only when the label has none, so repeated calls keep using one component instead of
    // stacking new ones.
    if (!params) params = o->AddComponent<l10n::LocalizationParamsManager>();
    params->SetParameterValue("VALUE", engine::Application::version());
  }
}

void PopupSetting::Initialize(std::function<void()> actionBack) {
  ShowStored();
  _actionBack = std::move(actionBack);
  if (ButtonBase* b = btnRateUs.get()) {
    const auto rate = engine::Action<>::Bind(this, &PopupSetting::RateUs);
    // Initialize runs for every showing, so a plain AddListener here would make one press open the
    // store page several times.
    b->onClick.AddListenerOnce(rate);
  }
  if (Language* l = language.get()) l->Init();
  // Comes before the indicator is hidden below: from here on, an answer to an earlier showing's
  // sign-in can no longer open the backup panel or the error notice in this one.
  DropSignIn();
  if (Data::Backup* panel = backup.get()) panel->gameObject()->SetActive(false);
  Show(fetchLogin, false);
  Show(loginError, false);
  Show(loginBroad, false);
  isBackup = false;
  if (ProfileUI* card = profileUI.get()) {
    engine::Ref<PopupSetting> self(this);
    card->ActionCreate = [self] {
      // The reference is checked at call time, because the card may ask for a profile after this
      // screen is gone.
      if (PopupSetting* me = self.get()) me->OnCreateProfile();
    };
  }
}

void PopupSetting::SelectAudio() {
  // The flag is flipped first because the steps after it are not given the new value: the switch
  // is redrawn from GameData, and the save and the setup take no argument. The music and vibration
  // switches follow the same order.
  GameData::AudioStatus(!GameData::AudioStatus());
  if (SettingItem* s = audioSetting.get()) s->UpdateStatus(GameData::AudioStatus());
  DataController::SaveAudioStatus();
  Control::SettingManager::Instance()->SetupAudio();
}

void PopupSetting::SelectMuzic() {
  GameData::MusicStatus(!GameData::MusicStatus());
  if (SettingItem* s = musicSetting.get()) s->UpdateStatus(GameData::MusicStatus());
  DataController::SaveMusicStatus();
  Control::SettingManager::Instance()->SetupMuzic();
}

void PopupSetting::SelectVibrate() {
  GameData::VibrateStatus(!GameData::VibrateStatus());
  if (SettingItem* s = vibrateSetting.get()) s->UpdateStatus(GameData::VibrateStatus());
  DataController::SaveVibrateStatus();
  Control::SettingManager::Instance()->SetupVibrate();
}

void PopupSetting::RateUs() { Control::AppRatingManager::Instance()->OpenApp(); }

void PopupSetting::OpenFacebook() { clients::Browser::OpenURL(Data::Config::LinkFB()); }

// Chains two popups: the login popup's callback opens the profile popup, and that one's callback
// refreshes the card. The innermost step checks both this screen and its card, since either may be
// gone by the time the player finishes.
void PopupSetting::OnCreateProfile() {
  engine::Ref<PopupSetting> self(this);
  GamePopup::Instance()->ShowPopupLogin(
      [self] {
        GamePopup::Instance()->ShowPopupProfile([self] {
          PopupSetting* me = self.get();
          if (ProfileUI* card = me ? me->profileUI.get() : nullptr) card->UpdateUICurrent();
        });
      },
      false);
}

void PopupSetting::Backup() { Show(loginBroad, true); }

void PopupSetting::CloseLoginBroad() { Show(loginBroad, false); }

void PopupSetting::LoginGoogle() {
  if (signingIn_) return;
  Show(loginBroad, false);
  Show(fetchLogin, true);
  signingIn_ = true;
  // The number tells this press from later ones, which signingIn_ alone cannot do. Say this press
  // is attempt 1 and the player leaves: DropSignIn moves the counter to 2 and the next press takes
  // 3. A late answer to attempt 1 then finds signingIn_ true again, but 1 differs from 3 and it is
  // dropped.
  const uint64_t attempt = ++signInAttempt_;
  Data::GoogleBackup* login = googleBackup.get();
  if (!login) {
    engine::Log::Warning("PopupSetting: no GoogleBackup to sign in with; the sign-in failed");
    // Takes the ordinary failure path, which clears signingIn_ and hides the indicator; returning
    // without it would leave the screen waiting and block every further press in this showing.
    OnLoginFBSuccess(false);
    return;
  }
  // Set before the sign-in starts, so even an answer given at once finds it. Each result belongs to
  // this press: a later press, a new showing or leaving the screen drops it.
  engine::Ref<PopupSetting> self(this);
  login->ActionLoginSuccess = [self, attempt](bool ok) {
    PopupSetting* me = self.get();
    // signingIn_ also stops a second answer to the same attempt, because OnLoginFBSuccess clears
    // it while the number still matches.
    if (!me || !me->signingIn_ || me->signInAttempt_ != attempt) return;
    me->OnLoginFBSuccess(ok);
  };
  login->Login();
}

void PopupSetting::OnLoginFBSuccess(bool isSuccess) {
  // Cleared on both outcomes, so the player can press sign-in again after a failure.
  signingIn_ = false;
  // Logged on every outcome, as before, but saying which: a failure must not read as a success.
  MyAnalytic::LogEvent(MyAnalytic::LOGIN_BACKUP_SUCCESS, "is_success", isSuccess ? "true" : "false");
  Show(fetchLogin, false);
  Data::Backup* panel = backup.get();
  // A failure also hides a panel left open by an earlier success, so the error notice does not
  // share the screen with it.
  if (panel) panel->gameObject()->SetActive(isSuccess);
  isBackup = isBackup || isSuccess;
  if (!isSuccess) {
    Show(loginError, true);
    return;
  }
  if (panel) {
    engine::Ref<PopupSetting> self(this);
    // isBackup is already true at this point, so leaving through the panel makes Back run the
    // opener's callback.
    panel->Init([self] {
      if (PopupSetting* me = self.get()) me->Back();
    });
  }
}

void PopupSetting::CloseLoginError() { Show(loginError, false); }

// Leaves isBackup as it is: closing the panel does not undo the sign-in, and the opener is still
// told when the screen is left.
void PopupSetting::CloseBackupUI() {
  if (Data::Backup* panel = backup.get()) panel->gameObject()->SetActive(false);
  ShowStored();
  if (Language* l = language.get()) {
    l->UpdateView();
    l->UpdateLanguageBackup();
  }
}

// Makes any pending answer stale without stopping the sign-in itself. Clearing the flag covers the
// time until the next press, and raising the counter covers the time after it, when the flag is
// true again.
void PopupSetting::DropSignIn() {
  signingIn_ = false;
  ++signInAttempt_;
}

// The opener's callback runs before Close, so this screen is still open while the callback works.
void PopupSetting::Back() {
  DropSignIn();
  Show(fetchLogin, false);
  // Cleared before the callback runs, so a callback that leaves the screen again runs it once.
  const bool backedUp = isBackup;
  isBackup = false;
  if (backedUp) {
    // Called through a local copy, so the function stays alive even if the callback shows this
    // screen again and Initialize replaces _actionBack.
    if (auto action = _actionBack) action();
  }
  Close();
}

}  // namespace Pellar_Tavlin::UI
