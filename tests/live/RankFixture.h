// What the leaderboard tests share: the game's own popup registry and templates over the backend
// stand-in with quick answers, its server clock pinned by the test (a Wednesday noon, UTC, in a week
// that began on Monday 00:00), the device's trusted clock on the same time, and a field of rivals
// whose places are known: rival i has world level 2000 - 10 i (120 of them) and, for the first 40,
// weekly value 1000 - 10 i, so a player's value picks the rank exactly (see WorldLevelFor).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Catalogue.h"
#include "data/Config.h"
#include "data/GameData.h"
#include "data/TimeManager.h"
#include "live/PopupRank.h"
#include "platform/clients/ClientSettings.h"
#include "platform/clients/OnlineBackendClient.h"
#include "platform/engine/system/Network.h"
#include "platform/engine/system/WallClock.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/l10n/Localization.h"
#include "services/OnlineSettings.h"
#include "tests/support/LevelComponents.h"
#include "tests/support/TestClock.h"
#include "tests/support/TimeServer.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/GamePopup.h"

namespace ranktest {

using Pellar_Tavlin::Data::GameData;
using Pellar_Tavlin::UI::PopupRank;

inline const engine::DateTime kWeekStart(2026, 6, 15, 0, 0, 0);  // a Monday, UTC
inline const engine::DateTime kServerNoon = kWeekStart.AddDays(2).AddHours(12);

class RankFixture : public uitest::ScreenTest {
 protected:
  std::unique_ptr<engine::AssetDatabase> assets;
  Pellar_Tavlin::UI::GamePopup* popups = nullptr;
  clients::ClientSettings settings;
  engine::DateTime serverNow = kServerNoon;
  int closes = 0;

  void SetUp() override {
    ScreenTest::SetUp();
    testsupport::RegisterLevelComponents(registry);
    assets = std::make_unique<engine::AssetDatabase>(NESTWICK_ASSETS_DIR, registry);
    Pellar_Tavlin::Data::Catalogues::UseDatabase(assets.get());
    l10n::LocalizationManager::SourceFolder(std::string(NESTWICK_ASSETS_DIR) + "/i18n");
    engine::WallClock::SetTimeZoneOffset(engine::TimeSpan(0, 0, 0));
    testsupport::ClockAtLocal(serverNow, engine::TimeSpan(0, 0, 0));
    engine::Network::reachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    settings.backend.answerSeconds = 0.05f;
    clients::ClientSettings::Set(settings);
    clients::OnlineBackendClient::Instance().ServerClock([this] { return serverNow; });

    auto online = std::make_unique<Pellar_Tavlin::Control::OnlineSettings>();
    online->titleId = "0A1B2";
    for (int i = 0; i < 120; ++i)
      online->rivals.push_back({"Rival" + std::to_string(i), i % 3 == 0 ? "VN" : "US", 2000 - 10 * i,
                                i < 40 ? 1000 - 10 * i : 0});
    Pellar_Tavlin::Data::Catalogue<Pellar_Tavlin::Control::OnlineSettings>::Set(std::move(online));

    Pellar_Tavlin::Control::TimeManager* clock = Pellar_Tavlin::Control::TimeManager::Instance();
    clock->url = testsupport::ClosedPortUrl();
    clock->TimeCurrentDay(serverNow);

    GameData::UserName("Ann");
    GameData::CountryCode("US");
    GameData::LevelCurrent(60);
    GameData::DayWeeklyStart(kWeekStart);
    GameData::TimeSubPlayfabAndDevice(0);

    engine::SceneObject* root = engine::Instantiate(GameTemplate("game_popup"));
    ASSERT_NE(root, nullptr);
    root->AddComponent<engine::Canvas>();
    popups = root->GetComponent<Pellar_Tavlin::UI::GamePopup>();
    ASSERT_NE(popups, nullptr);
  }
  void TearDown() override {
    EXPECT_EQ(Errors(), 0) << ErrorLines();
    clients::OnlineBackendClient::Instance().ServerClock(nullptr);
    clients::ClientSettings::Set(clients::ClientSettings{});
    engine::Network::ResetReachability();
    engine::WallClock::Reset();
    Pellar_Tavlin::Data::Catalogues::UseDatabase(nullptr);
    ScreenTest::TearDown();
  }

  // The world level that puts the player at this 1-based world rank among the rivals (ties go to
  // the rival, who was there first; 121 and above is last).
  static int32_t WorldLevelFor(int32_t rank) { return 2005 - 10 * (rank - 1); }
  // The weekly value for this 1-based weekly rank (up to 41).
  static int32_t WeeklyFor(int32_t rank) { return 1005 - 10 * (rank - 1); }

  PopupRank* Open() {
    popups->ShowPopupRank([this] { ++closes; });
    return popups->popupRankHandler.get();
  }
  // Steps frames until the boards are shown; the bound only ends a hang.
  bool AwaitBoards(PopupRank* p) {
    return StepUntil([p] { return p->isGetDataSucess; }, 60 * 60);
  }
  PopupRank* OpenAndLoad() {
    PopupRank* p = Open();
    EXPECT_NE(p, nullptr);
    if (!p) return nullptr;
    EXPECT_TRUE(AwaitBoards(p)) << "the boards never came; notice " << Notice(p);
    return p;
  }
  // Steps whole seconds of engine time.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  static std::string Notice(PopupRank* p) {
    return p && p->txtNotiLanguage ? p->txtNotiLanguage->Term() : std::string("(no notice)");
  }
  static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
  template <class T>
  static bool Shown(const engine::Ref<T>& c) {
    return c && c->gameObject()->activeInHierarchy();
  }
  bool LoggedInfo(const std::string& line) const {
    for (const auto& [level, text] : logged)
      if (level == engine::LogLevel::Info && text == line) return true;
    return false;
  }
  int CountInfo(const std::string& line) const {
    int n = 0;
    for (const auto& [level, text] : logged) n += level == engine::LogLevel::Info && text == line;
    return n;
  }
};

}  // namespace ranktest
