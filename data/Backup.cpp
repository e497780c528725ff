#include "data/Backup.h"

#include "data/BackupAdapter.h"
#include "data/GameData.h"
#include "live/RoyalPassGame.h"
#include "services/GooglePlayGameManager.h"
#include "services/MyAnalytic.h"
#include "services/PlayFabManager.h"

namespace Pellar_Tavlin::Data {

using Control::MyAnalytic;

void Backup::Fields(engine::FieldTable<Backup>& t) {
  t.Field("popupImportWaring", &Backup::popupImportWaring)
      .Field("popupExportWaring", &Backup::popupExportWaring)
      .Field("popupSuceesStatus", &Backup::popupSuceesStatus)
      .Field("popupErrorStatus", &Backup::popupErrorStatus);
}

void Backup::Show(const engine::Ref<engine::SceneObject>& panel, bool on) {
  if (engine::SceneObject* p = panel.get()) p->SetActive(on);
}

void Backup::Init(std::function<void()> onBackupSuccess) {
  actionBackupSuccess = std::move(onBackupSuccess);
  Show(popupImportWaring, false);
  Show(popupExportWaring, false);
  Show(popupSuceesStatus, false);
  Show(popupErrorStatus, false);
}

void Backup::ShowImportWaring() { Show(popupImportWaring, true); }
void Backup::CloseImportWaring() { Show(popupImportWaring, false); }
void Backup::ShowExportWaring() { Show(popupExportWaring, true); }
void Backup::CloseExportWaring() { Show(popupExportWaring, false); }
void Backup::ShowSuceesStatus() { Show(popupSuceesStatus, true); }
void Backup::ShowErrorStatus() { Show(popupErrorStatus, true); }
void Backup::CloseErrorStatus() { Show(popupErrorStatus, false); }

void Backup::CloseSuceesStatus() {
  Show(popupSuceesStatus, false);
  if (actionBackupSuccess) actionBackupSuccess();
}

void Backup::Export() {
  if (busy_) return;
  busy_ = true;
  engine::Ref<Backup> self(this);
  BackupAdapter::UpdateUserInternalData([self](bool ok) {
    if (Backup* me = self.get()) me->Completed(ok, false);
  });
}

void Backup::Import() {
  if (busy_) return;
  busy_ = true;
  engine::Ref<Backup> self(this);
  BackupAdapter::GetUserInternalData([self](bool ok) {
    // The rollover sees the imported day, not the one the fetch started on.
    GameData::CheckNewDay();
    if (Backup* me = self.get()) me->Completed(ok, true);
  });
}

void Backup::Completed(bool ok, bool isImport) {
  busy_ = false;
  if (isImport) CloseImportWaring();
  else CloseExportWaring();
  if (ok) {
    MyAnalytic::LogEvent(isImport ? MyAnalytic::IMPORT_DATA_SUCCESS : MyAnalytic::EXPORT_DATA_SUCCESS);
    ShowSuceesStatus();
    RoyalPassGame::UpdateSaveTheProgress(1);
  } else {
    ShowErrorStatus();
  }
  (isImport ? ActionImportDataSuccess : ActionExportDataSuccess).Invoke(ok);
}

// ---- GoogleBackup ---------------------------------------------------------------------------------

void GoogleBackup::Login() {
  Control::GooglePlayGameManager* signIn = Control::GooglePlayGameManager::Instance();
  engine::Ref<GoogleBackup> self(this);
  // A late answer of an earlier login is not this login's outcome.
  const uint64_t attempt = ++attempt_;
  signIn->ActionLoginSuccess = [self, attempt](const std::string& code) {
    if (GoogleBackup* me = self.get(); me && me->attempt_ == attempt) me->LoginSusscess(code);
  };
  signIn->ActionLoginFail = [self, attempt] {
    if (GoogleBackup* me = self.get(); me && me->attempt_ == attempt) me->LoginFail();
  };
  signIn->LoginGooglePlayGames();
}

void GoogleBackup::LoginFail() {
  if (ActionLoginSuccess) ActionLoginSuccess(false);
}

void GoogleBackup::LoginSusscess(const std::string& code) {
  token = code;
  Control::PlayFabManager::Instance()->UpdateTitleId();
  engine::Ref<GoogleBackup> self(this);
  const uint64_t attempt = attempt_;
  clients::OnlineBackendClient::Instance().LoginWithSignInCode(
      code, true,
      [self, attempt](const clients::BackendLoginResult& result) {
        if (GoogleBackup* me = self.get(); me && me->attempt_ == attempt) me->OnLoginSuccess(result);
      },
      [self, attempt](const clients::BackendError& error) {
        if (GoogleBackup* me = self.get(); me && me->attempt_ == attempt) me->OnLoginFailure(error);
      });
}

void GoogleBackup::OnLoginSuccess(const clients::BackendLoginResult& result) { OnLoginGoogleSusscess(result); }

void GoogleBackup::OnLoginGoogleSusscess(const clients::BackendLoginResult&) {
  // A sign-in secret: kept in the protected token file, never in the store or the log.
  GameData::GoogleToken(token);
  if (ActionLoginSuccess) ActionLoginSuccess(true);
}

void GoogleBackup::OnLoginFailure(const clients::BackendError& error) {
  engine::Log::Warning("Backup sign-in refused by the backend: " + error.ErrorMessage);
  if (ActionLoginSuccess) ActionLoginSuccess(false);
}

}  // namespace Pellar_Tavlin::Data
