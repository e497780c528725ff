// The settings screen's cloud backup, from the game's template through the registry, over the
// sign-in and online backend stand-ins: each showing starts with the flow hidden, a sign-in shows the
// backup panel or the error notice and is logged either way, leaving runs the opener's callback only
// after a backup sign-in, a second press while signing in starts nothing, and results that come
// after the screen was left or destroyed change nothing. Also the switches, the version line, the
// outward links, the profile card's create offer, the language choice (first use, unknown ids, picks
// that re-localise every open screen and hold after a restart) and the pictures of the screen.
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
#include "data/AudioManager.h"
#include "data/Config.h"
#include "data/DataKey.h"
#include "data/GameData.h"
#include "platform/clients/Browser.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/system/Application.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/SetLanguage.h"
#include "services/AppRatingManager.h"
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
#include "ui/PopupLogin.h"
#include "ui/PopupProfile.h"
#include "ui/PopupSetting.h"

using namespace Pellar_Tavlin::UI;
using Pellar_Tavlin::Control::GooglePlayGameManager;
using Pellar_Tavlin::Data::BackupAdapter;
using Pellar_Tavlin::Data::BackupSnapshot;
using Pellar_Tavlin::Data::GameData;
using l10n::LocalizationManager;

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
    // The game's own term files; the device speaks a language the game has no terms for.
    LocalizationManager::ResetShared();
    LocalizationManager::SourceFolder(std::string(NESTWICK_ASSETS_DIR) + "/i18n");
    Device("de_DE.UTF-8");
    GooglePlayGameManager::Instance();
    Frames(1);  // the sign-in manager's Start activates its client
  }
  void TearDown() override {
    BackupAdapter::Snapshots() = shippedSnapshots;
    Pellar_Tavlin::Data::RoyalPassGame::ResetShared();
    LocalizationManager::ResetShared();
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
  static void Device(std::string locale) {
    LocalizationManager::EnvironmentReader([locale](std::string_view name) -> std::optional<std::string> {
      if (name == "LANG") return locale;
      return std::nullopt;
    });
  }
  static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
  static bool PanelShown(PopupSetting* p) { return p->backup && p->backup->gameObject()->activeInHierarchy(); }
  // The sign-in board's button, then frames until the outcome came.
  bool SignIn(PopupSetting* p) {
    p->btnBackup->Press();
    p->btnLoginGoogle->Press();
    return StepUntil([p] { return !p->IsSigningIn(); }, 600);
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
    const int before = uitest::LoggedEvents("login_backup_success");
    p->btnBackup->Press();
    p->btnLoginGoogle->Press();
    EXPECT_FALSE(Shown(p->loginBroad));
    EXPECT_TRUE(Shown(p->fetchLogin)) << "waiting while signing in";
    ASSERT_TRUE(StepUntil([p] { return !p->IsSigningIn(); }, 600));
    EXPECT_FALSE(Shown(p->fetchLogin));
    EXPECT_EQ(PanelShown(p), c.ok);
    EXPECT_EQ(Shown(p->loginError), !c.ok);
    EXPECT_EQ(p->isBackup, c.ok);
    EXPECT_EQ(uitest::LoggedEvents("login_backup_success"), before + 1);
    // A failure is logged under the same name, but never reads as a success.
    const auto& last = clients::AnalyticsClient::Instance().Events().back();
    ASSERT_EQ(last.name, "login_backup_success");
    ASSERT_EQ(last.parameters.size(), 1u);
    EXPECT_EQ(last.parameters[0].name, "is_success");
    EXPECT_EQ(std::get<std::string>(last.parameters[0].value), c.ok ? "true" : "false");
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
  EXPECT_EQ(uitest::LoggedEvents("login_backup_success"), 1);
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
    EXPECT_EQ(uitest::LoggedEvents("login_backup_success"), 0) << "the dropped result is no sign-in of this screen";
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
    EXPECT_EQ(uitest::LoggedEvents("export_data_success"), 0) << "no panel left to finish on";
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
  p->language->btnDown->Press();
  shoot("popup_setting_language.png");
  // The same screen in Spanish, the longest texts the game has for it.
  for (const auto& item : p->language->languageResource->Items())
    if (item && item->Data().ID() == "es") item->btnClick->Press();
  shoot("popup_setting_es.png");
  p->language->languageResource->Items().front()->Click();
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


// The three switches: each press flips the flag, shows it and stores it as "True" or "False". Music
// pauses and plays at once; toggled twice it plays again with the first value stored.
TEST_F(PopupSettingTest, SwitchesStoreTheirFlagAndMusicFollowsAtOnce) {
  engine::Audio::UseNullOutput();
  auto* audio = Pellar_Tavlin::Control::AudioManager::Instance();
  audio->audioResoures.audioBGGameMenu = {engine::AudioClip::Create("menu", 2000, 1, 1000), 0.3f};
  GameData::MusicStatus(true);
  audio->PlayAudioBackGroundGameMenu();
  engine::AudioSource* music = audio->audioSoureMusic.get();
  ASSERT_TRUE(music && music->isPlaying());

  PopupSetting* p = Open();
  ASSERT_NE(p, nullptr);
  struct Row {
    const char* what;
    engine::Ref<ButtonBase> PopupSetting::*button;
    engine::Ref<SettingItem> PopupSetting::*view;
    std::string_view key;
    bool (*flag)();
  };
  const Row rows[] = {
      {"sound", &PopupSetting::btnAudio, &PopupSetting::audioSetting, Pellar_Tavlin::Data::DataKey::KEY_AUDIO_STATUS.text, [] { return GameData::AudioStatus(); }},
      {"music", &PopupSetting::btnMusic, &PopupSetting::musicSetting, Pellar_Tavlin::Data::DataKey::KEY_MUSIC_STATUS.text, [] { return GameData::MusicStatus(); }},
      {"vibration", &PopupSetting::btnVibrate, &PopupSetting::vibrateSetting, Pellar_Tavlin::Data::DataKey::KEY_VIBRATE_STATUS.text,
       [] { return GameData::VibrateStatus(); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    SettingItem* view = (p->*r.view).get();
    ASSERT_NE(view, nullptr);
    const bool first = r.flag();
    EXPECT_EQ(Shown(view->SelectOn), first) << "shown as stored";
    EXPECT_EQ(Shown(view->SelectOff), !first);
    (p->*r.button)->Press();
    EXPECT_EQ(r.flag(), !first);
    EXPECT_EQ(Shown(view->SelectOn), !first);
    EXPECT_EQ(Shown(view->SelectOff), first);
    EXPECT_EQ(engine::PlayerPrefs::GetString(std::string(r.key), ""), first ? "False" : "True");
    if (std::string(r.what) == "music") {
      EXPECT_FALSE(music->isPlaying()) << "paused at once";
    }
    (p->*r.button)->Press();
    EXPECT_EQ(r.flag(), first);
    EXPECT_EQ(engine::PlayerPrefs::GetString(std::string(r.key), ""), first ? "True" : "False");
    EXPECT_TRUE(music->isPlaying());
  }
  // The next showing shows what was stored.
  p->btnMusic->Press();
  p->btnClose->Press();
  Open();
  EXPECT_FALSE(Shown(p->musicSetting->SelectOn));
  EXPECT_TRUE(Shown(p->musicSetting->SelectOff));
  EXPECT_EQ(Errors(), 0);
}

// The version line shows the version exactly as the application reports it; the rating button opens
// the store page and the fan page button the configured link, each once per press.
TEST_F(PopupSettingTest, TheVersionLineAndTheLinks) {
  engine::Application::SetIdentity("2.0.7 (beta 3)", "com.nestwick.test");
  Pellar_Tavlin::Control::AppRatingManager* rating = Pellar_Tavlin::Control::AppRatingManager::Instance();
  Frames(1);  // the rating manager starts and knows the store page
  PopupSetting* p = Open();
  ASSERT_NE(p, nullptr);
  ASSERT_NE(p->txtVersion.get(), nullptr);
  EXPECT_EQ(p->txtVersion->text(), "Version 2.0.7 (beta 3)");
  const std::size_t before = clients::Browser::Opened().size();
  p->btnRateUs->Press();
  ASSERT_EQ(clients::Browser::Opened().size(), before + 1);
  EXPECT_EQ(clients::Browser::Opened().back(), rating->url);
  p->btnFacebook->Press();
  ASSERT_EQ(clients::Browser::Opened().size(), before + 2);
  EXPECT_EQ(clients::Browser::Opened().back(), Pellar_Tavlin::Data::Config::LinkFB());
  // Shown again: the rating button still opens the page once.
  p->btnClose->Press();
  Open();
  p->btnRateUs->Press();
  EXPECT_EQ(clients::Browser::Opened().size(), before + 3);
  EXPECT_EQ(Errors(), 0);
}

// The profile card offers to create a profile while the player has no name: its create button opens
// the sign-in popup, whose close opens the profile popup, whose close shows the card with the name.
TEST_F(PopupSettingTest, TheProfileCardCreatesAProfileThroughSignInAndProfile) {
  registryPopup->popupLoginPrefab = GameTemplate("popup_login");
  registryPopup->popupProfilePrefab = GameTemplate("popup_profile");
  PopupSetting* p = Open();
  ASSERT_NE(p, nullptr);
  ProfileUI* card = p->profileUI.get();
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(Shown(card->groupInfo));
  EXPECT_TRUE(Shown(card->groupNotInfo));

  card->btnCreate->Press();
  PopupLogin* login = registryPopup->popupLoginHandler.get();
  ASSERT_NE(login, nullptr);
  EXPECT_TRUE(login->gameObject()->activeSelf());
  EXPECT_FALSE(login->_isShowRank);
  EXPECT_EQ(registryPopup->popupProfileHandler.get(), nullptr) << "not before the sign-in closes";
  GameData::UserName("Mira");
  login->Back();
  PopupProfile* profile = registryPopup->popupProfileHandler.get();
  ASSERT_NE(profile, nullptr);
  EXPECT_TRUE(profile->gameObject()->activeSelf());
  EXPECT_FALSE(Shown(card->groupInfo)) << "refreshed when the profile popup closes";
  profile->Back();
  EXPECT_TRUE(Shown(card->groupInfo));
  EXPECT_FALSE(Shown(card->groupNotInfo));
  EXPECT_EQ(card->textUI->txtModel->text(), "Mira");
  EXPECT_EQ(Errors(), 0);
}

// The language drop-down over the game's term files: English, Spanish, Vietnamese, English first.
class LanguageChoiceTest : public PopupSettingTest {
 protected:
  static std::string Shown(LanguageItem* item) { return item ? item->txtCountry->text() : "(none)"; }
  static LanguageItem* Entry(PopupSetting* p, const std::string& id) {
    for (const auto& item : p->language->languageResource->Items())
      if (item && item->Data().ID() == id) return item.get();
    return nullptr;
  }
  std::string Title(PopupSetting* p) {
    return p->content->gameObject()->transform()->Find("Ribbon/Title")->gameObject()->GetComponent<engine::Label>()->text();
  }
};

TEST_F(LanguageChoiceTest, TheListHoldsAFlagAndANamePerTermFileEnglishFirst) {
  PopupSetting* p = Open();
  ASSERT_NE(p, nullptr);
  ASSERT_NE(p->language.get(), nullptr);
  const auto& items = p->language->languageResource->Items();
  const std::vector<std::string> languages = LocalizationManager::GetAllLanguages();
  ASSERT_EQ(items.size(), languages.size()) << "one entry per term file";
  for (std::size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(languages[i]);
    ASSERT_TRUE(items[i]);
    EXPECT_EQ(LocalizationManager::GetSupportedLanguage(items[i]->i2SetLanguage->_Language), languages[i])
        << "in the term files' order";
    EXPECT_EQ(items[i]->Data().ID(), LocalizationManager::GetLanguageCode(languages[i]));
    EXPECT_NE(items[i]->Data().Icon(), nullptr) << "a drawn flag";
    EXPECT_EQ(items[i]->iconCountry->sprite, items[i]->Data().Icon());
    EXPECT_FALSE(Shown(items[i].get()).empty());
  }
  EXPECT_EQ(items.front()->Data().ID(), "en");
  EXPECT_TRUE(p->language->languageItemCurrent->isView);
  EXPECT_FALSE(p->language->view->activeSelf()) << "the list starts closed";
  p->language->btnDown->Press();
  EXPECT_TRUE(p->language->view->activeSelf());
  EXPECT_TRUE(p->language->isSellect);
  p->language->btnDown->Press();
  EXPECT_FALSE(p->language->view->activeSelf());
  // The display entry picks nothing.
  p->language->languageItemCurrent->Click();
  EXPECT_EQ(engine::PlayerPrefs::GetString(LocalizationManager::kLanguagePrefsKey, ""), "");
  EXPECT_EQ(Errors(), 0);
}

// First use: the entry the localisation runs in is shown and stored; without one, the first entry.
// Nothing is applied either way.
TEST_F(LanguageChoiceTest, FirstUseStoresTheRunningLanguageWithoutApplyingIt) {
  struct Case {
    const char* what;
    const char* device;
    bool extraGerman;  // the localisation runs in a language the list has no entry for
    const char* stored;
    const char* shown;
    const char* running;
  };
  const Case cases[] = {
      {"a device language with an entry", "es_ES.UTF-8", false, "es", "Español", "Spanish"},
      {"a device language without an entry", "de_DE.UTF-8", true, "en", "English", "German"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LocalizationManager::ResetShared();
    LocalizationManager::SourceFolder(std::string(NESTWICK_ASSETS_DIR) + "/i18n");
    Device(c.device);
    if (c.extraGerman) {
      ASSERT_EQ(LocalizationManager::LoadLanguageText(
                    R"({"name": "German", "code": "de", "order": 9, "terms": {"Play": "Spielen"}})"),
                "");
    }
    GameData::IDLanguageCurrent("");
    PopupSetting* p = Open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(GameData::IDLanguageCurrent(), c.stored);
    EXPECT_EQ(engine::PlayerPrefs::GetString("LANGUAGE_ID_CURRENT", ""), c.stored);
    EXPECT_EQ(Shown(p->language->languageItemCurrent.get()), c.shown);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), c.running) << "nothing applied";
    EXPECT_EQ(engine::PlayerPrefs::GetString(LocalizationManager::kLanguagePrefsKey, ""), "");
    p->btnClose->Press();
  }
  EXPECT_EQ(Errors(), 0);
}

// An id no entry has (from imported records): the first entry is shown, the id stays, and the
// refresh after an import applies nothing. A known id brought in by an import is applied there.
TEST_F(LanguageChoiceTest, AnUnknownStoredIdShowsTheFirstEntryAndAppliesNothing) {
  GameData::IDLanguageCurrent("fr");
  PopupSetting* p = Open();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Shown(p->language->languageItemCurrent.get()), "English");
  EXPECT_EQ(GameData::IDLanguageCurrent(), "fr");
  p->CloseBackupUI();
  EXPECT_EQ(GameData::IDLanguageCurrent(), "fr");
  EXPECT_EQ(engine::PlayerPrefs::GetString(LocalizationManager::kLanguagePrefsKey, ""), "") << "nothing applied";
  EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");

  GameData::IDLanguageCurrent("vi");  // as an import leaves it
  p->CloseBackupUI();
  EXPECT_EQ(LocalizationManager::CurrentLanguage(), "Vietnamese");
  EXPECT_EQ(Shown(p->language->languageItemCurrent.get()), "Tiếng Việt");
  EXPECT_FALSE(p->language->view->activeSelf());
  EXPECT_EQ(Errors(), 0);
}

// A pick re-localises the settings screen and every other open screen in the same call, stores its
// id, shows it and closes the list; picking the current language again applies it again.
TEST_F(LanguageChoiceTest, APickReLocalisesEveryOpenScreenAtOnce) {
  engine::SceneObject* other = engine::SceneObject::CreateUI("OtherScreen");
  other->AddComponent<engine::Canvas>();
  engine::SceneObject* play = engine::SceneObject::CreateUI("Play");
  play->transform()->SetParent(other->transform(), false);
  play->AddComponent<engine::Label>()->text("Play");
  play->AddComponent<l10n::Localize>()->Term("Play");
  PopupSetting* p = Open();
  ASSERT_NE(p, nullptr);
  Frames(2);
  ASSERT_EQ(Title(p), "SETTINGS");
  ASSERT_EQ(play->GetComponent<engine::Label>()->text(), "Play");

  p->language->btnDown->Press();
  ASSERT_TRUE(p->language->view->activeSelf());
  Entry(p, "es")->btnClick->Press();
  EXPECT_EQ(Title(p), "AJUSTES") << "no frame needed";
  EXPECT_EQ(play->GetComponent<engine::Label>()->text(), "Jugar");
  EXPECT_EQ(p->txtVersion->text().rfind("Versión ", 0), 0u) << p->txtVersion->text();
  EXPECT_EQ(GameData::IDLanguageCurrent(), "es");
  EXPECT_EQ(Shown(p->language->languageItemCurrent.get()), "Español");
  EXPECT_FALSE(p->language->view->activeSelf());
  EXPECT_FALSE(p->language->isSellect);

  p->language->btnDown->Press();
  Entry(p, "es")->btnClick->Press();
  EXPECT_EQ(LocalizationManager::CurrentLanguage(), "Spanish");
  EXPECT_EQ(GameData::IDLanguageCurrent(), "es");
  EXPECT_FALSE(p->language->view->activeSelf());
  EXPECT_EQ(Errors(), 0);
}

// A pick holds after a restart: the localisation comes back in the picked language and the
// drop-down shows it.
TEST_F(LanguageChoiceTest, APickHoldsAfterARestart) {
  PopupSetting* p = Open();
  ASSERT_NE(p, nullptr);
  p->language->btnDown->Press();
  Entry(p, "vi")->btnClick->Press();
  ASSERT_EQ(LocalizationManager::CurrentLanguage(), "Vietnamese");

  // The restart: screens gone, the localisation read again from its files; the stored values stay.
  runtime.DestroyImmediate(registryPopup->gameObject());
  LocalizationManager::ResetShared();
  LocalizationManager::SourceFolder(std::string(NESTWICK_ASSETS_DIR) + "/i18n");
  Device("de_DE.UTF-8");
  engine::SceneObject* root = engine::SceneObject::CreateUI("GamePopup");
  root->AddComponent<engine::Canvas>();
  registryPopup = root->AddComponent<GamePopup>();
  registryPopup->popupSettingPrefab = GameTemplate("popup_setting");

  PopupSetting* again = Open();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(LocalizationManager::CurrentLanguage(), "Vietnamese");
  EXPECT_EQ(GameData::IDLanguageCurrent(), "vi");
  EXPECT_EQ(Shown(again->language->languageItemCurrent.get()), "Tiếng Việt");
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
