// The settings screen's cloud backup, from the game's template through the registry, over the
// sign-in and online backend stand-ins: each showing starts with the flow hidden, a sign-in shows the
// backup panel or the error notice and is logged either way, leaving runs the opener's callback only
// after a backup sign-in, a second press while signing in starts nothing, and results that come
// after the screen was left or destroyed change nothing. Also the pictures of the board and panel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "core/Catalogue.h"
#include "data/Backup.h"
#include "data/BackupAdapter.h"
#include "live/RoyalPassGame.h"
#include "platform/clients/AnalyticsClient.h"
#include "platform/clients/ClientSettings.h"
#include "platform/clients/GameServicesClient.h"
#include "platform/clients/OnlineBackendClient.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/system/Network.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "services/GooglePlayGameManager.h"
#include "services/OnlineSettings.h"
#include "ui/GamePopup.h"
#include "ui/PopupSetting.h"

using namespace Pellar_Tavlin::UI;
using Pellar_Tavlin::Control::GooglePlayGameManager;
using Pellar_Tavlin::Data::BackupAdapter;
using Pellar_Tavlin::Data::BackupSnapshot;

namespace {

class PopupSettingTest : public uitest::ScreenTest {
 protected:
  GamePopup* registryPopup = nullptr;
  clients::ClientSettings settings;
  std::vector<BackupSnapshot> shippedSnapshots;
  int backs = 0;

  void SetUp() override {
    ScreenTest::SetUp();
    settings.signIn.answerSeconds = 0.05f;
    settings.backend.answerSeconds = 0.05f;
    clients::ClientSettings::Set(settings);
    engine::Network::reachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    auto online = std::make_unique<Pellar_Tavlin::Control::OnlineSettings>();
    online->titleId = "0A1B2";
    Pellar_Tavlin::Data::Catalogue<Pellar_Tavlin::Control::OnlineSettings>::Set(std::move(online));
    // One snapshot kind over a plain stored value: the screen is under test here, not the records.
    shippedSnapshots = BackupAdapter::Snapshots();
    BackupAdapter::Snapshots() = {{"KEY_A", "No a data", [] { return std::to_string(engine::PlayerPrefs::GetInt("A")); },
                                   nullptr, [](const std::string& t) { engine::PlayerPrefs::SetInt("A", std::stoi(t)); },
                                   nullptr}};
    engine::SceneObject* root = engine::SceneObject::CreateUI("GamePopup");
    root->AddComponent<engine::Canvas>();
    registryPopup = root->AddComponent<GamePopup>();
    registryPopup->popupSettingPrefab = GameTemplate("popup_setting");
    GooglePlayGameManager::Instance();
    Frames(1);  // the sign-in manager's Start activates its client
  }
  void TearDown() override {
    BackupAdapter::Snapshots() = shippedSnapshots;
    Pellar_Tavlin::Data::RoyalPassGame::ResetShared();
    ScreenTest::TearDown();
  }

  // How the next sign-in goes; signed out first, so the player is asked again.
  void UseSignIn(const char* interactive, std::vector<std::string> failCalls = {}) {
    settings.signIn.interactive = interactive;
    settings.backend.failCalls = std::move(failCalls);
    clients::ClientSettings::Set(settings);
    clients::GameServicesClient::Instance().SignOut();
  }
  PopupSetting* Open() {
    registryPopup->ShowPopupSetting([this] { ++backs; });
    PopupSetting* p = registryPopup->popupSettingHandler.get();
    EXPECT_NE(p, nullptr);
    return p;
  }
  static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
  static bool PanelShown(PopupSetting* p) { return p->backup && p->backup->gameObject()->activeInHierarchy(); }
  // The sign-in board's button, then frames until the outcome came.
  bool SignIn(PopupSetting* p) {
    p->btnBackup->Press();
    p->btnLoginGoogle->Press();
    return StepUntil([p] { return !p->IsSigningIn(); }, 600);
  }
  int Logged(const std::string& event) const {
    int n = 0;
    for (const auto& e : clients::AnalyticsClient::Instance().Events()) n += e.name == event;
    return n;
  }
  // Waits for every backend request sent so far: the stand-in answers in order, so one more request
  // answered means the earlier ones were.
  bool BackendSettled() {
    bool done = false;
    clients::OnlineBackendClient::Instance().GetTime([&](const engine::DateTime&) { done = true; },
                                                     [&](const clients::BackendError&) { done = true; });
    return StepUntil([&] { return done; }, 600);
  }
  bool SignInSettled() {
    return StepUntil([] { return !GooglePlayGameManager::Instance()->IsSigningIn(); }, 600) && BackendSettled();
  }
};

TEST_F(PopupSettingTest, EachShowingStartsWithTheBackupFlowHidden) {
  PopupSetting* p = Open();
  ASSERT_NE(p, nullptr);
  auto allHidden = [p] {
    return !PanelShown(p) && !Shown(p->fetchLogin) && !Shown(p->loginError) && !Shown(p->loginBroad) && !p->isBackup;
  };
  EXPECT_TRUE(allHidden());
  EXPECT_TRUE(p->backup && p->fetchLogin && p->loginError && p->loginBroad && p->googleBackup)
      << "the template names every part of the flow";

  // Left with the panel open after a sign-in, and with a failure notice open: the next showing is clean.
  ASSERT_TRUE(SignIn(p));
  ASSERT_TRUE(PanelShown(p));
  p->btnClose->Press();
  Open();
  EXPECT_TRUE(allHidden());
  UseSignIn("fail");
  ASSERT_TRUE(SignIn(p));
  ASSERT_TRUE(Shown(p->loginError));
  p->btnClose->Press();
  Open();
  EXPECT_TRUE(allHidden());
  p->btnBackup->Press();
  EXPECT_TRUE(Shown(p->loginBroad));
  p->btnCloseLoginBroad->Press();
  EXPECT_FALSE(Shown(p->loginBroad));
  EXPECT_EQ(Errors(), 0);
}

TEST_F(PopupSettingTest, ASignInShowsThePanelOrTheNoticeAndIsLoggedEitherWay) {
  struct Case {
    const char* what;
    const char* interactive;
    std::vector<std::string> failCalls;
    bool ok;
  };
  const Case cases[] = {
      {"signed in", "success", {}, true},
      {"the player cancels", "cancel", {}, false},
      {"the platform refuses", "fail", {}, false},
      {"the backend refuses", "success", {"LoginWithSignInCode"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UseSignIn(c.interactive, c.failCalls);
    PopupSetting* p = Open();
    ASSERT_NE(p, nullptr);
    // A panel left open from before: the panel's set-up after a sign-in hides it.
    p->backup->popupErrorStatus->SetActive(true);
    const int before = Logged("login_backup_success");
    p->btnBackup->Press();
    p->btnLoginGoogle->Press();
    EXPECT_FALSE(Shown(p->loginBroad));
    EXPECT_TRUE(Shown(p->fetchLogin)) << "waiting while signing in";
    ASSERT_TRUE(StepUntil([p] { return !p->IsSigningIn(); }, 600));
    EXPECT_FALSE(Shown(p->fetchLogin));
    EXPECT_EQ(PanelShown(p), c.ok);
    EXPECT_EQ(Shown(p->loginError), !c.ok);
    EXPECT_EQ(p->isBackup, c.ok);
    EXPECT_EQ(Logged("login_backup_success"), before + 1);
    if (c.ok) {
      for (auto* panel : {&p->backup->popupImportWaring, &p->backup->popupExportWaring, &p->backup->popupSuceesStatus,
                          &p->backup->popupErrorStatus})
        EXPECT_FALSE((*panel)->activeSelf());
    } else {
      p->btnCloseLoginError->Press();
      EXPECT_FALSE(Shown(p->loginError));
    }
    p->btnClose->Press();
  }
  EXPECT_EQ(Errors(), 0);
}

// Leaving through the close button, or through the success panel after an export.
TEST_F(PopupSettingTest, LeavingRunsTheOpenersCallbackOnlyAfterABackupSignIn) {
  struct Case {
    const char* what;
    std::vector<const char*> signIns;  // the outcomes in order
    bool exportThenClose;              // leave through the export's success panel
    int backs;
  };
  const Case cases[] = {
      {"no sign-in", {}, false, 0},
      {"a failed sign-in", {"fail"}, false, 0},
      {"a sign-in", {"success"}, false, 1},
      {"a sign-in, then a failed one", {"success", "fail"}, false, 1},
      {"an export's success panel", {"success"}, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    backs = 0;
    PopupSetting* p = Open();
    ASSERT_NE(p, nullptr);
    for (const char* outcome : c.signIns) {
      UseSignIn(outcome);
      ASSERT_TRUE(SignIn(p));
      p->btnCloseLoginError->Press();
    }
    if (c.exportThenClose) {
      engine::PlayerPrefs::SetInt("A", 42);
      p->btnExport->Press();
      p->btnExportYes->Press();
      ASSERT_TRUE(StepUntil([p] { return !p->backup->IsBusy(); }, 600));
      ASSERT_TRUE(p->backup->popupSuceesStatus->activeSelf());
      EXPECT_EQ(backs, 0);
      p->btnSuceesClose->Press();
    } else {
      p->btnClose->Press();
    }
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_EQ(backs, c.backs);
    EXPECT_FALSE(p->isBackup);
  }
  EXPECT_EQ(Errors(), 0);
}

// Pressed again at once, and again once the platform sign-in is done and the backend's login still
// runs: one sign-in, one outcome.
TEST_F(PopupSettingTest, PressesWhileSigningInStartNothing) {
  PopupSetting* p = Open();
  ASSERT_NE(p, nullptr);
  GooglePlayGameManager* platform = GooglePlayGameManager::Instance();
  p->btnBackup->Press();
  p->btnLoginGoogle->Press();
  p->Backup();
  p->LoginGoogle();
  ASSERT_TRUE(StepUntil([platform] { return !platform->IsSigningIn(); }, 600));
  ASSERT_TRUE(p->IsSigningIn()) << "the backend's login is still running";
  p->LoginGoogle();
  EXPECT_FALSE(platform->IsSigningIn()) << "no second platform sign-in";
  ASSERT_TRUE(SignInSettled());
  EXPECT_FALSE(p->IsSigningIn());
  EXPECT_EQ(Logged("login_backup_success"), 1);
  EXPECT_TRUE(PanelShown(p));
  EXPECT_FALSE(Shown(p->fetchLogin));
  EXPECT_EQ(Errors(), 0);
}

// A sign-in or a backup request still running when the player leaves: what comes back later touches
// nothing, whether the screen was only closed or destroyed with everything on it.
TEST_F(PopupSettingTest, ResultsAfterLeavingOrDestroyingTheScreenChangeNothing) {
  {
    SCOPED_TRACE("sign-in, screen closed");
    PopupSetting* p = Open();
    ASSERT_NE(p, nullptr);
    p->btnBackup->Press();
    p->btnLoginGoogle->Press();
    p->btnClose->Press();
    ASSERT_TRUE(SignInSettled());
    EXPECT_FALSE(PanelShown(p));
    EXPECT_FALSE(p->isBackup);
    EXPECT_EQ(Logged("login_backup_success"), 0) << "the dropped result is no sign-in of this screen";
    Open();
    EXPECT_FALSE(p->backup->gameObject()->activeSelf());
    EXPECT_FALSE(p->fetchLogin->activeSelf());
    p->btnClose->Press();
    EXPECT_EQ(backs, 0);
  }
  {
    SCOPED_TRACE("sign-in, screen destroyed");
    PopupSetting* p = Open();
    ASSERT_NE(p, nullptr);
    p->btnBackup->Press();
    p->btnLoginGoogle->Press();
    runtime.DestroyImmediate(p->gameObject());
    EXPECT_EQ(registryPopup->popupSettingHandler.get(), nullptr);
    ASSERT_TRUE(SignInSettled());
  }
  {
    SCOPED_TRACE("sign-in through a login that outlives the screen, screen destroyed");
    PopupSetting* p = Open();
    ASSERT_NE(p, nullptr);
    p->googleBackup = engine::SceneObject::Create("Login")->AddComponent<Pellar_Tavlin::Data::GoogleBackup>();
    p->btnBackup->Press();
    p->btnLoginGoogle->Press();
    runtime.DestroyImmediate(p->gameObject());
    ASSERT_TRUE(SignInSettled());
  }
  {
    SCOPED_TRACE("export, screen destroyed");
    PopupSetting* p = Open();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(SignIn(p));
    ASSERT_TRUE(PanelShown(p));
    p->btnExport->Press();
    p->btnExportYes->Press();
    ASSERT_TRUE(p->backup->IsBusy());
    runtime.DestroyImmediate(p->gameObject());
    ASSERT_TRUE(BackendSettled());
    EXPECT_EQ(Logged("export_data_success"), 0) << "no panel left to finish on";
    // The screen is made again from its template, and works.
    PopupSetting* again = Open();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, p);
    ASSERT_TRUE(SignIn(again));
    EXPECT_TRUE(PanelShown(again));
  }
  EXPECT_EQ(backs, 0);
  EXPECT_EQ(Errors(), 0);
}

// The sign-in board and the backup panel with its export question, drawn offscreen for a look.
TEST_F(PopupSettingTest, TheBoardAndThePanelDraw) {
  auto renderer = engine::SdlRenderer::CreateOffscreen(1080, 1920);
  if (!renderer) GTEST_SKIP() << "no offscreen renderer here";
  PopupSetting* p = Open();
  ASSERT_NE(p, nullptr);
  auto shoot = [&](const char* name) {
    Frames(30);
    renderer->Render();
    const std::filesystem::path shot = dataDir / name;
    ASSERT_TRUE(renderer->SaveScreenshot(shot.string()));
    if (const char* keep = std::getenv("NESTWICK_KEEP_SHOTS"))
      std::filesystem::copy_file(shot, std::filesystem::path(keep) / shot.filename(),
                                 std::filesystem::copy_options::overwrite_existing);
  };
  shoot("popup_setting.png");
  p->btnBackup->Press();
  shoot("popup_setting_sign_in.png");
  p->btnLoginGoogle->Press();
  ASSERT_TRUE(StepUntil([p] { return !p->IsSigningIn(); }, 600));
  ASSERT_TRUE(PanelShown(p));
  shoot("popup_setting_backup.png");
  p->btnExport->Press();
  shoot("popup_setting_export.png");
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
