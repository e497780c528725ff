// PopupSetting: the settings screen: the sound, music and vibration switches (stored at once; music
// plays or pauses at once), the game's version line, the language drop-down, a link to the store page
// and one to the fan page, the player's profile card, and the cloud backup: a sign-in board, a
// waiting indicator while the platform sign-in and the backend login run, a notice when they fail,
// and the backup panel (export and import) once they succeed. Leaving the screen after a successful
// sign-in runs the opener's callback, so records an import brought in show at once; leaving without
// one does not. Every control is wired once, when the screen is first made.
//
// Callbacks that come back late are safe: a sign-in result belongs to the press that started it and
// is dropped once the screen was left, shown again or destroyed; while one sign-in runs, further
// presses are ignored.
#pragma once

#include <cstdint>
#include <functional>

#include "data/Backup.h"
#include "live/ProfileUI.h"
#include "ui/Language.h"
#include "ui/PopupBase.h"
#include "ui/SettingItem.h"

namespace Pellar_Tavlin::UI {

class PopupSetting : public PopupBase {
 public:
  engine::Ref<ButtonBase> btnRateUs;             // opens the game's store page
  engine::Ref<SettingItem> audioSetting;         // sound effects on or off
  engine::Ref<SettingItem> musicSetting;
  engine::Ref<SettingItem> vibrateSetting;
  engine::Ref<engine::Label> txtVersion;         // its term takes the version as "VALUE"
  engine::Ref<Language> language;                // the language drop-down
  engine::Ref<Data::Backup> backup;              // the backup panel, shown after a successful sign-in
  engine::Ref<engine::SceneObject> fetchLogin;   // waiting indicator while signing in
  engine::Ref<engine::SceneObject> loginError;   // sign-in failure notice
  engine::Ref<engine::SceneObject> loginBroad;   // sign-in choice board
  engine::Ref<ProfileUI> profileUI;              // the player's profile card
  engine::Ref<Data::GoogleBackup> googleBackup;  // platform sign-in, then the backend's login
  std::function<void()> _actionBack;             // the opener's; run on leaving after a backup sign-in
  bool isBackup = false;                         // a backup sign-in succeeded during this showing

  // The screen's controls and the operation each is wired to.
  engine::Ref<ButtonBase> btnClose;            // Back
  engine::Ref<ButtonBase> btnAudio;            // SelectAudio
  engine::Ref<ButtonBase> btnMusic;            // SelectMuzic
  engine::Ref<ButtonBase> btnVibrate;          // SelectVibrate
  engine::Ref<ButtonBase> btnFacebook;         // OpenFacebook
  engine::Ref<ButtonBase> btnBackup;           // Backup
  engine::Ref<ButtonBase> btnLoginGoogle;      // LoginGoogle
  engine::Ref<ButtonBase> btnCloseLoginBroad;  // CloseLoginBroad
  engine::Ref<ButtonBase> btnCloseLoginError;  // CloseLoginError
  engine::Ref<ButtonBase> btnCloseBackupUI;    // CloseBackupUI
  // The backup panel's controls, wired to the panel's own operations.
  engine::Ref<ButtonBase> btnExport;          // Backup::ShowExportWaring
  engine::Ref<ButtonBase> btnImport;          // Backup::ShowImportWaring
  engine::Ref<ButtonBase> btnExportYes;       // Backup::Export
  engine::Ref<ButtonBase> btnExportNo;        // Backup::CloseExportWaring
  engine::Ref<ButtonBase> btnImportYes;       // Backup::Import
  engine::Ref<ButtonBase> btnImportNo;        // Backup::CloseImportWaring
  engine::Ref<ButtonBase> btnSuceesClose;     // Backup::CloseSuceesStatus
  engine::Ref<ButtonBase> btnErrorClose;      // Backup::CloseErrorStatus

  static void Fields(engine::FieldTable<PopupSetting>& t);

  // Called by the registry before the push: shows the switches as stored and the version line,
  // keeps actionBack, wires the rating button, shows the language choice (list closed) and starts the
  // showing with the backup panel, the waiting indicator, the error notice and the sign-in board
  // hidden. A sign-in still running from an earlier showing no longer reaches this one.
  void Initialize(std::function<void()> actionBack);

  // Each switch: inverts its flag, shows and stores it, then applies it (music plays or pauses now;
  // sound effects and vibration read their flags when they play).
  void SelectAudio();
  void SelectMuzic();
  void SelectVibrate();
  void RateUs();        // the game's store page
  void OpenFacebook();  // the fan page of the game's configuration
  // The profile card asks for a profile: the sign-in popup, then the profile popup, then the card
  // shows what was made.
  void OnCreateProfile();
  // Does nothing: there is no sign-in of that kind.
  void LoginFB() {}

  void Backup();           // shows the sign-in board
  void CloseLoginBroad();  // hides it
  // Hides the board, shows the waiting indicator and starts the sign-in. Ignored while one runs.
  void LoginGoogle();
  void CloseLoginError();
  // Hides the backup panel and shows what is stored now (an import may have changed it): the
  // switches, the version line, and the language, shown and applied.
  void CloseBackupUI();
  // Runs the opener's callback when a backup sign-in succeeded during this showing, then closes.
  // A sign-in still running is dropped.
  void Back();

  // The sign-in's outcome: logs "login_backup_success" whatever it is, with "is_success" giving the
  // outcome ("true" or "false"), and hides the waiting indicator; on success shows the backup panel, set up so that closing its success panel leaves the
  // screen; on failure shows the error notice. A failure after an earlier success in the same showing
  // keeps isBackup: that backup may have imported records the opener must show.
  void OnLoginFBSuccess(bool isSuccess);

  // True while a sign-in started here waits for its result.
  bool IsSigningIn() const { return signingIn_; }

 protected:
  void OnCreate() override;

 private:
  // The switches and the version line as stored and reported now.
  void ShowStored();
  // Ends the current sign-in, if any: its result, when it comes, is dropped.
  void DropSignIn();
  static void Show(const engine::Ref<engine::SceneObject>& o, bool on);

  bool signingIn_ = false;
  uint64_t signInAttempt_ = 0;
};

}  // namespace Pellar_Tavlin::UI
