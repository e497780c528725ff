// Backup: the backup panel of the settings screen. Its buttons ask to confirm an export or an import;
// the request runs with the confirmation open, then a success or an error panel shows until closed.
// While one request runs, further presses are ignored. GoogleBackup signs the player in with the
// platform's game services and logs into the online backend with the code the sign-in gives.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/clients/OnlineBackendClient.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Data {

class Backup : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> popupImportWaring;
  engine::Ref<engine::SceneObject> popupExportWaring;
  engine::Ref<engine::SceneObject> popupSuceesStatus;
  engine::Ref<engine::SceneObject> popupErrorStatus;
  engine::Action<bool> ActionExportDataSuccess{engine::EventName{"ActionExportDataSuccess"}};
  engine::Action<bool> ActionImportDataSuccess{engine::EventName{"ActionImportDataSuccess"}};
  std::function<void()> actionBackupSuccess;

  static void Fields(engine::FieldTable<Backup>& t);

  // Keeps the callback for the success panel's close and hides every panel.
  void Init(std::function<void()> onBackupSuccess);
  void ShowImportWaring();
  void CloseImportWaring();
  void ShowExportWaring();
  void CloseExportWaring();
  void ShowSuceesStatus();
  void CloseSuceesStatus();
  void ShowErrorStatus();
  void CloseErrorStatus();
  void Export();
  // The daily rollover check runs once the import has ended, whatever its outcome.
  void Import();

  bool IsBusy() const { return busy_; }

 private:
  void Completed(bool ok, bool isImport);
  static void Show(const engine::Ref<engine::SceneObject>& panel, bool on);
  bool busy_ = false;
};

class GoogleBackup : public engine::Behaviour {
 public:
  // The outcome of the whole login: the platform sign-in, then the backend's.
  std::function<void(bool)> ActionLoginSuccess;
  std::string token;  // the code of the last platform sign-in

  static void Fields(engine::FieldTable<GoogleBackup>& t) { (void)t; }

  void Login();
  void LoginSusscess(const std::string& code);
  void LoginFail();
  void OnLoginSuccess(const clients::BackendLoginResult& result);
  void OnLoginGoogleSusscess(const clients::BackendLoginResult& result);
  void OnLoginFailure(const clients::BackendError& error);

 private:
  uint64_t attempt_ = 0;  // the login whose answers still count
};

}  // namespace Pellar_Tavlin::Data
