#include "ui/PopupSetting.h"

#include "services/MyAnalytic.h"

namespace Pellar_Tavlin::UI {

using Control::MyAnalytic;

void PopupSetting::Fields(engine::FieldTable<PopupSetting>& t) {
  t.Inherit<PopupBase>();
  t.Ref("backup", &PopupSetting::backup)
      .Ref("fetchLogin", &PopupSetting::fetchLogin)
      .Ref("loginError", &PopupSetting::loginError)
      .Ref("loginBroad", &PopupSetting::loginBroad)
      .Ref("googleBackup", &PopupSetting::googleBackup)
      .Field("isBackup", &PopupSetting::isBackup)
      .Ref("btnClose", &PopupSetting::btnClose)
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
  auto wire = [](const engine::Ref<ButtonBase>& button, const engine::Action<>& action) {
    if (ButtonBase* b = button.get()) b->onClick.AddListener(action);
  };
  wire(btnClose, engine::Action<>::Bind(this, &PopupSetting::Back));
  wire(btnBackup, engine::Action<>::Bind(this, &PopupSetting::Backup));
  wire(btnLoginGoogle, engine::Action<>::Bind(this, &PopupSetting::LoginGoogle));
  wire(btnCloseLoginBroad, engine::Action<>::Bind(this, &PopupSetting::CloseLoginBroad));
  wire(btnCloseLoginError, engine::Action<>::Bind(this, &PopupSetting::CloseLoginError));
  wire(btnCloseBackupUI, engine::Action<>::Bind(this, &PopupSetting::CloseBackupUI));
  // Bound to the panel itself: a press after the panel is gone does nothing.
  if (Data::Backup* panel = backup.get()) {
    using Data::Backup;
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

void PopupSetting::Initialize(std::function<void()> actionBack) {
  _actionBack = std::move(actionBack);
  DropSignIn();
  if (Data::Backup* panel = backup.get()) panel->gameObject()->SetActive(false);
  Show(fetchLogin, false);
  Show(loginError, false);
  Show(loginBroad, false);
  isBackup = false;
}

void PopupSetting::Backup() { Show(loginBroad, true); }

void PopupSetting::CloseLoginBroad() { Show(loginBroad, false); }

void PopupSetting::LoginGoogle() {
  if (signingIn_) return;
  Show(loginBroad, false);
  Show(fetchLogin, true);
  signingIn_ = true;
  const uint64_t attempt = ++signInAttempt_;
  Data::GoogleBackup* login = googleBackup.get();
  if (!login) {
    engine::Log::Warning("PopupSetting: no GoogleBackup to sign in with; the sign-in failed");
    OnLoginFBSuccess(false);
    return;
  }
  // Set before the sign-in starts, so even an answer given at once finds it. Each result belongs to
  // this press: a later press, a new showing or leaving the screen drops it.
  engine::Ref<PopupSetting> self(this);
  login->ActionLoginSuccess = [self, attempt](bool ok) {
    PopupSetting* me = self.get();
    if (!me || !me->signingIn_ || me->signInAttempt_ != attempt) return;
    me->OnLoginFBSuccess(ok);
  };
  login->Login();
}

void PopupSetting::OnLoginFBSuccess(bool isSuccess) {
  signingIn_ = false;
  MyAnalytic::LogEvent(MyAnalytic::LOGIN_BACKUP_SUCCESS);
  Show(fetchLogin, false);
  Data::Backup* panel = backup.get();
  if (panel) panel->gameObject()->SetActive(isSuccess);
  isBackup = isBackup || isSuccess;
  if (!isSuccess) {
    Show(loginError, true);
    return;
  }
  if (panel) {
    engine::Ref<PopupSetting> self(this);
    panel->Init([self] {
      if (PopupSetting* me = self.get()) me->Back();
    });
  }
}

void PopupSetting::CloseLoginError() { Show(loginError, false); }

void PopupSetting::CloseBackupUI() {
  if (Data::Backup* panel = backup.get()) panel->gameObject()->SetActive(false);
  // Nothing else of the screen shows stored values yet; they are refreshed here once they do.
}

void PopupSetting::DropSignIn() {
  signingIn_ = false;
  ++signInAttempt_;
}

void PopupSetting::Back() {
  DropSignIn();
  Show(fetchLogin, false);
  // Cleared before the callback runs, so a callback that leaves the screen again runs it once.
  const bool backedUp = isBackup;
  isBackup = false;
  if (backedUp) {
    if (auto action = _actionBack) action();
  }
  Close();
}

}  // namespace Pellar_Tavlin::UI
