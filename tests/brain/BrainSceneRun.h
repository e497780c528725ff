// What the brain scene tests share: the shipped brain scene over an asset root of its own, whose
// levels are small brain levels written by the test (each a controller with its question and a few
// shapes), the menu as an empty scene, offline, with every log line recorded and frames stepped with
// a bound. The level templates are read once up front, so the flow's loads answer within a frame.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <functional>
#include <variant>
#include <vector>

#include "app/Components.h"
#include "app/SolutionPlayer.h"
#include "brain/BrainGameUIHandle.h"
#include "brain/BrainGamemanager.h"
#include "core/Catalogue.h"
#include "data/Config.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "flow/LevelMap3.h"
#include "flow/LevelSolution.h"
#include "live/RaceResource.h"
#include "platform/clients/AnalyticsClient.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/Network.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/l10n/Localization.h"
#include "platform/rx/MainThread.h"
#include "platform/skeleton/SkeletonData.h"
#include "tests/support/TemplateScene.h"
#include "ui/GamePopup.h"
#include "ui/PopupLose.h"
#include "brain/PopupReachEndBrainLevel.h"
#include "brain/PopupWinBrain.h"

namespace brain_test {

using Pellar_Tavlin::Control::BrainGameUIHandle;
using Pellar_Tavlin::Control::BrainGamemanager;
using Pellar_Tavlin::Control::EGameState;
using Pellar_Tavlin::Control::LevelMap3;
using Pellar_Tavlin::Data::Catalogue;
using Pellar_Tavlin::Data::Config;
using Pellar_Tavlin::Data::GameData;

constexpr int kBound = 900;  // frames: fifteen seconds of play, far past every delay of the flow
constexpr int kLevels = 6;   // LevelBrain_1 .. LevelBrain_6 exist; later numbers do not

inline const char* kKeyCurrent = "PELLAR.COM.GAME_BASE_KEY_LEVEL_BRAIN_CURRENT";
inline const char* kKeyClear = "PELLAR.COM.GAME_BASE_LEVEL_BRAIN_CLEAR";
inline const char* kKeySealed = "PELLAR.COM.GAME_BASE_LEVEL_BRAIN_SEALED_MAX";

// The numbers N of the shipped "LevelBrain_N.json" files, in order.
inline std::vector<int> ShippedBrainLevels() {
  std::vector<int> levels;
  const std::string prefix = "LevelBrain_";
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(NESTWICK_ASSETS_DIR) / "levels")) {
    const std::string file = e.path().filename().string();
    if (file.rfind(prefix, 0) != 0 || e.path().extension() != ".json") continue;
    const std::string number = file.substr(prefix.size(), file.size() - prefix.size() - 5);
    if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos)
      levels.push_back(std::stoi(number));
  }
  std::sort(levels.begin(), levels.end());
  return levels;
}

class BrainSceneRun : public ::testing::Test, protected gametest::TemplateScene {
 protected:
  std::filesystem::path dataDir;
  std::vector<std::pair<engine::LogLevel, std::string>> logged;
  int menuLoads = 0;
  BrainGamemanager* gm = nullptr;

  // One asset root and database for the suite: the scene and its popups are read once.
  static std::filesystem::path& Root() {
    static std::filesystem::path root;
    return root;
  }
  static std::unique_ptr<engine::AssetDatabase>& Assets() {
    static std::unique_ptr<engine::AssetDatabase> db;
    return db;
  }
  static std::vector<int> WrittenLevels() {
    std::vector<int> levels;
    for (int n = 1; n <= kLevels; ++n) levels.push_back(n);
    return levels;
  }
  // A suite that plays the shipped brain levels sets this before BrainSceneRun::SetUpTestSuite: the
  // asset root then holds the game's own levels in place of the small written ones.
  static bool& UseShippedLevels() {
    static bool shipped = false;
    return shipped;
  }
  static void SetUpTestSuite() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nestwick-brain-assets-XXXXXX").string();
    SuiteError().clear();
    if (!::mkdtemp(pattern.data())) {
      SuiteError() = "no temporary asset root";
      return;
    }
    Root() = pattern;
    const std::filesystem::path game(NESTWICK_ASSETS_DIR);
    if (UseShippedLevels())
      std::filesystem::create_directory_symlink(game / "levels", Root() / "levels");
    else
      std::filesystem::create_directories(Root() / "levels");
    std::filesystem::create_directories(Root() / "scenes");
    for (const char* folder : {"templates", "resources", "sprites", "skeletons", "sounds", "i18n"})
      std::filesystem::create_directory_symlink(game / folder, Root() / folder);
    // The brain scene as shipped (index 4 here), and as index 3 the same scene whose popup registry
    // holds only the mode's own popups, so a flow test does not read every popup of the game. The
    // menu is an empty scene registered by each test.
    std::filesystem::create_symlink(game / "scenes" / "3_Brain.json", Root() / "scenes" / "4_BrainShipped.json");
    std::ifstream shipped(game / "scenes" / "3_Brain.json");
    std::string text((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
    const std::string registry = "\"template\": \"game_popup\"";
    const auto at = text.find(registry);
    if (at == std::string::npos) {
      SuiteError() = "the brain scene opens its popups through the game's registry";
      return;
    }
    text.replace(at, registry.size(),
                 R"("name": "GamePopup", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                    "components": [{"type": "GamePopup", "popupWinBrainPrefab": "popup_win_brain",
                      "popupLosePrefab": "popup_lose", "popupReachEndBrainLevelPrefab": "popup_reach_end_brain_level"}])");
    std::ofstream(Root() / "scenes" / "3_Brain.json") << text;
    if (!UseShippedLevels())
      for (int n = 1; n <= kLevels; ++n) WriteLevel(n);
    app::Components();
    engine::Sprites::SetRoot(NESTWICK_ASSETS_DIR);
    skeleton::SkeletonDataAssets::SetRoot(NESTWICK_ASSETS_DIR);
    Assets() = std::make_unique<engine::AssetDatabase>(Root().string(), engine::ComponentRegistry::Shared());
    // Riddle fields read their feedback asset through the catalogue database.
    engine::Application::SetPaths("", Root().string());
    Pellar_Tavlin::Data::Catalogues::UseDatabase(Assets().get());
    for (int n : UseShippedLevels() ? ShippedBrainLevels() : WrittenLevels()) {
      auto level = Assets()->LoadLevel("LevelBrain_" + std::to_string(n));
      if (!level) SuiteError() += std::to_string(n) + ": " + level.error + "\n";
    }
    Pellar_Tavlin::Data::Catalogues::UseDatabase(nullptr);
  }
  // Why the suite's set-up failed, or "". A fatal failure in a suite's set-up reports its tests as
  // skipped, so each test fails on this instead.
  static std::string& SuiteError() {
    static std::string error;
    return error;
  }
  static void TearDownTestSuite() {
    Assets().reset();
    std::error_code ec;
    std::filesystem::remove_all(Root(), ec);
  }

  void SetUp() override {
    ASSERT_EQ(SuiteError(), "");
    std::string pattern = (std::filesystem::temp_directory_path() / "nestwick-brain-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dataDir = pattern;
    const std::filesystem::path game(NESTWICK_ASSETS_DIR);
    engine::Application::SetPaths(dataDir.string(), Root().string());
    engine::PlayerPrefs::UseInMemory();
    engine::Sprites::SetRoot(NESTWICK_ASSETS_DIR);
    skeleton::SkeletonDataAssets::SetRoot(NESTWICK_ASSETS_DIR);
    engine::Audio::UseNullOutput();
    l10n::LocalizationManager::SourceFolder((game / "i18n").string());
    engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) { logged.emplace_back(level, line); });
    // No network: the race popup is never due, and nothing is asked of a server.
    engine::Network::reachability(engine::NetworkReachability::NotReachable);

    Catalogue<Config>::Set(std::make_unique<Config>());
    auto race = std::make_unique<Pellar_Tavlin::Data::RaceResource>();
    race->_goalLevel = 5;
    Catalogue<Pellar_Tavlin::Data::RaceResource>::Set(std::move(race));

    Pellar_Tavlin::Data::Catalogues::UseDatabase(Assets().get());
    Assets()->RegisterScenes(runtime);
    runtime.RegisterScene(1, "Menu", [](engine::SceneData&) {});
    runtime.sceneLoaded.push_back([this](const engine::Scene& s) { menuLoads += s.name() == "Menu"; });

    GameData::LevelCurrent(60);
    GameData::IsShowLevelTutorial(true);
    GameData::DayWeeklyStart(engine::DateTime::Now());
  }
  void TearDown() override {
    Pellar_Tavlin::Data::Catalogues::UseDatabase(nullptr);
    Config::IsTest(false);
    engine::Log::Reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }

  // A brain level: its controller, its question, and three shapes to look at.
  static void WriteLevel(int n) {
    std::ofstream(Root() / "levels" / ("LevelBrain_" + std::to_string(n) + ".json"))
        << R"({"name": "LevelBrain_)" << n << R"(", "components": [{"type": "LevelMap3",
  "levelDescription": "Which gift is different? )" << n << R"("}],
 "children": [
  {"name": "Left", "transform": {"position": [-2.5, -1, 0], "scale": [1.6, 1.6, 1]},
   "components": [{"type": "SpriteRenderer", "sprite": "ws_gift"}]},
  {"name": "Middle", "transform": {"position": [0, -1, 0], "scale": [1.6, 1.6, 1]},
   "components": [{"type": "SpriteRenderer", "sprite": "ws_gift"}]},
  {"name": "Right", "transform": {"position": [2.5, -1, 0], "scale": [1.6, 1.6, 1]},
   "components": [{"type": "SpriteRenderer", "sprite": "ws_item_on"}]}]})";
  }

  // The stored brain progress of a player.
  // A fresh process holds no template of an earlier visit.
  static void Progress(int sealed, int clear, int current) {
    GameData::LevelCurrentObj(nullptr);
    GameData::LevelBrainSealedMax(sealed);
    GameData::LevelBrainClear(clear);
    GameData::LevelBrainCurrent(current);
    Pellar_Tavlin::Control::DataController::SaveLevelBrainCurrent();
  }
  static int Stored(const char* key, int fallback) { return engine::PlayerPrefs::GetInt(key, fallback); }

  // Loads the brain scene (the shipped one with every popup when asked) and steps until its first
  // level is played.
  void StartScene(bool shipped = false) {
    gm = nullptr;
    runtime.LoadScene(shipped ? 4 : 3);
    ASSERT_TRUE(StepUntil(
        [this] {
          gm = engine::FindObjectOfType<BrainGamemanager>();
          return gm && gm->State() == EGameState::GAME_PLAYING;
        },
        kBound));
  }
  bool Playing() const { return gm && gm->State() == EGameState::GAME_PLAYING; }
  std::string LiveLevel() const {
    LevelMap3* map = gm ? gm->LevelMapCurrent() : nullptr;
    return map ? map->gameObject()->name() : std::string("(none)");
  }
  BrainGameUIHandle* Hud() const { return gm ? gm->gameUi.get() : nullptr; }
  std::string HudLevel() const {
    BrainGameUIHandle* hud = Hud();
    return hud && hud->txtLevel ? hud->txtLevel->text() : std::string("(none)");
  }
  static Pellar_Tavlin::UI::GamePopup* Popups() { return engine::FindObjectOfType<Pellar_Tavlin::UI::GamePopup>(); }
  template <class P>
  static P* Open() {
    Pellar_Tavlin::UI::GamePopup* popups = Popups();
    return popups ? popups->Get<P>() : nullptr;
  }

  // What the brain controller does when its riddle is solved: it records the win, then reports it.
  void WinLevel() {
    LevelMap3* map = gm->LevelMapCurrent();
    ASSERT_NE(map, nullptr);
    map->_isCheckWin = true;
    gm->UpdateLevelBrainCurrent();
    map->actionLevelWin.Invoke();
  }
  void LoseLevel() {
    LevelMap3* map = gm->LevelMapCurrent();
    ASSERT_NE(map, nullptr);
    map->actionLevelLose.Invoke();
  }

  static int Logged(const std::string& name) {
    int n = 0;
    for (const auto& e : clients::AnalyticsClient::Instance().Events()) n += e.name == name;
    return n;
  }
  static std::string LastValue(const std::string& name) {
    std::string value;
    for (const auto& e : clients::AnalyticsClient::Instance().Events())
      if (e.name == name && !e.parameters.empty())
        if (const auto* text = std::get_if<std::string>(&e.parameters.front().value)) value = *text;
    return value;
  }
  std::string ErrorLines() const {
    std::string out;
    for (const auto& [level, line] : logged)
      if (level == engine::LogLevel::Error) out += line + "\n";
    return out;
  }
};

// The shipped brain levels, each opened as a player who has every level unlocked and played by
// recorded steps through the input source.
class ShippedLevelRun : public BrainSceneRun {
 public:
  static void SetUpTestSuite() {
    UseShippedLevels() = true;
    BrainSceneRun::SetUpTestSuite();
  }

 protected:
  using BrainSceneRun::Open;
  // Brain level n shown in the scene.
  LevelMap3* Open(int n) {
    Progress(ShippedBrainLevels().back(), n - 1, n - 1);
    StartScene();
    LevelMap3* map = gm ? gm->LevelMapCurrent() : nullptr;
    EXPECT_NE(map, nullptr);
    if (map) {
      EXPECT_EQ(LiveLevel(), "LevelBrain_" + std::to_string(n));
    }
    return map;
  }

  struct Played {
    bool won = false;      // the level was solved
    bool stopped = false;  // `stop` held
    std::string error;     // a move that could not be made
  };
  // Plays steps on the level frame by frame until it is solved or `stop()` holds, or the moves are
  // made and `afterSeconds` (the solution's outcome time when negative) have passed; a frame bound
  // ends a hang. `each(frame)` runs after every frame. A pointer a move still holds is lifted.
  Played Play(LevelMap3* map, const std::vector<Pellar_Tavlin::Control::SolutionStep>& steps,
              const std::function<bool()>& stop = {}, const std::function<void(int)>& each = {},
              float afterSeconds = -1.0f) {
    Played out;
    engine::Ref<LevelMap3> held(map);
    auto* solution = map->GetComponent<Pellar_Tavlin::Control::LevelSolution>();
    app::SolutionPlayer player(solution, steps);
    const float after = afterSeconds < 0.0f ? solution->outcomeSeconds : afterSeconds;
    const int afterBound = static_cast<int>(after * 60.0f);
    int waited = 0;
    for (int frame = 0; frame < 60 * 600; ++frame) {
      const LevelMap3* live = held.get();
      if (!live || live->state == Pellar_Tavlin::Common::ELevelState::LEVEL_WIN) break;
      if (stop && stop()) {
        out.stopped = true;
        break;
      }
      if (player.Finished() && ++waited > afterBound) break;
      player.BeforeFrame(gametest::kFrame);
      runtime.Frame(gametest::kFrame);
      if (each) each(frame);
    }
    out.error = player.error();
    const LevelMap3* live = held.get();
    out.won = live && live->state == Pellar_Tavlin::Common::ELevelState::LEVEL_WIN;
    // A win in the middle of a drag leaves the pointer down: lifted before the next play.
    player.Stop();
    runtime.Frame(gametest::kFrame);
    return out;
  }
};

}  // namespace brain_test
