// What the screen tests share: a registry with the engine, skeleton, localisation, widget and game
// screen types; databases over the game's assets and the fixtures beside these tests; an in-memory
// prefs store and a fresh data directory; a log that records every line; frame stepping with a bound;
// a screenshot into $NESTWICK_SHOTS and a count of the analytics events logged under a name.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/clients/AnalyticsClient.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/l10n/Localize.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonPlayer.h"
#include "brain/BrainComponents.h"
#include "data/DataComponents.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "live/LiveComponents.h"
#include "ui/CoinGeneration.h"
#include "ui/GamePopup.h"
#include "ui/GameUIComponents.h"
#include "ui/PlayerSkin.h"
#include "widgets/Widgets.h"
#include "tests/support/Shots.h"
#include "tests/support/TemplateScene.h"

namespace uitest {

inline const std::string kFixtures = std::string(NESTWICK_TEST_DIR) + "/fixtures";
using gametest::kFrame;

// With NESTWICK_SHOTS naming a folder, draws the screen as it is into <folder>/<name>.png so the look
// can be checked by eye; does nothing otherwise.
inline void Shot(const std::string& name) { gametest::Shot(name); }

// The coins as the next start would read them from the store (the coins in memory are kept).
inline int32_t StoredCoins() {
  using Pellar_Tavlin::Data::GameData;
  const int32_t inMemory = GameData::CoinCurrent();
  Pellar_Tavlin::Control::DataController::LoadCoinCurrent();
  const int32_t stored = GameData::CoinCurrent();
  GameData::CoinCurrent(inMemory);
  return stored;
}

// How many analytics events have been logged under this name so far.
inline int LoggedEvents(const std::string& name) {
  int n = 0;
  for (const auto& e : clients::AnalyticsClient::Instance().Events()) n += e.name == name;
  return n;
}

class ScreenTest : public ::testing::Test, protected gametest::TemplateScene {
 protected:
  std::vector<std::pair<engine::LogLevel, std::string>> logged;
  std::filesystem::path dataDir;

  void SetUp() override {
    // Service stand-ins (analytics) write into the data directory: a fresh one per test.
    std::string pattern = (std::filesystem::temp_directory_path() / "nestwick-ui-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dataDir = pattern;
    engine::Application::SetPaths(dataDir.string(), NESTWICK_ASSETS_DIR);
    engine::PlayerPrefs::UseInMemory();
    engine::Sprites::SetRoot(NESTWICK_ASSETS_DIR);
    skeleton::SkeletonDataAssets::SetRoot(NESTWICK_ASSETS_DIR);
    static bool registered = false;
    if (!registered) {
      registered = true;
      engine::RegisterEngineComponents(registry);
      skeleton::RegisterSkeletonComponents(registry);
      l10n::RegisterL10nComponents(registry);
      RegisterWidgetComponents(registry);
      RegisterDataComponents(registry);
      RegisterGameUIComponents(registry);
      RegisterLiveComponents(registry);
      RegisterBrainComponents(registry);  // the level choice's cells
    }
    // The skin screen's previews; other suites of this binary may have registered them first.
    if (!registry.Find("PlayerSkinUI")) Pellar_Tavlin::Data::RegisterOutfitComponents(registry);
    engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) { logged.emplace_back(level, line); });
  }
  void TearDown() override {
    engine::Log::Reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }


  // A coin flight under the popup registry's root, numberCoin coins each (delay: the longest pause
  // before a coin, milliseconds; the flight's own when negative), handed to the registry.
  Pellar_Tavlin::Other::CoinGeneration* AddCoinFlight(engine::SceneObject* root, Pellar_Tavlin::UI::GamePopup* popups,
                                                      int32_t numberCoin, int32_t delay = -1) {
    engine::SceneObject* obj = engine::SceneObject::CreateUI("CoinFlight");
    obj->SetParent(root);
    auto* flight = obj->AddComponent<Pellar_Tavlin::Other::CoinGeneration>();
    flight->coinPrefab = GameTemplate("coin_fly");
    flight->content = obj->transform();
    flight->numberCoin = numberCoin;
    if (delay >= 0) flight->delay = delay;
    popups->coinGeneration = flight;
    return flight;
  }

  // Draws the screen into $NESTWICK_SHOTS/<name>.png once its entrance has settled; the frames are
  // stepped only when a picture is wanted, so the tests run the same either way.
  void SettledShot(const std::string& name) {
    if (!std::getenv("NESTWICK_SHOTS")) return;
    Frames(30);
    uitest::Shot(name);
  }
  // Every error line logged so far, one per line.
  std::string ErrorLines() const {
    std::string out;
    for (const auto& [level, line] : logged)
      if (level == engine::LogLevel::Error) out += line + "\n";
    return out;
  }
  int Errors() const {
    int n = 0;
    for (const auto& [level, _] : logged) n += level == engine::LogLevel::Error;
    return n;
  }
};

}  // namespace uitest
