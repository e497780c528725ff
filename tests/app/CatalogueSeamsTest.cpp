// The start-up wiring: with the game's components registered, the data layer's hooks reach the pin
// catalogue (default pin skin), the decor pick (puzzle levels) and the first room's window (menu
// music), in every new runtime.
#include "app/CatalogueSeams.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/Components.h"
#include "core/Catalogue.h"
#include "data/AudioManager.h"
#include "data/Config.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "home/DecorResource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/system/PlayerPrefs.h"

using namespace Pellar_Tavlin::Data;
using Pellar_Tavlin::Control::AudioManager;
using Pellar_Tavlin::Control::DataController;

namespace {

// Runs the real start-up wiring over a small asset tree with two pin skins and one room. The tests
// call the data layer and never set a hook themselves, so a hook that is not wired shows up as a
// wrong answer.
class CatalogueSeamsTest : public ::testing::Test {
 protected:
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("nw-seams-" + std::to_string(::getpid()));
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<engine::AssetDatabase> db;

  void SetUp() override {
    // Called for its effect, the result is not needed here: the components and the wiring must be
    // in place before the first runtime is made.
    app::Components();
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "resources");
    Write("SkinPinResources", R"({"skins": [{"id": "pin_first"}, {"id": "pin_second"}]})");
    Write("DecorResource", R"({"decorSources": [
      {"id": "hall", "decorDatas": [
        {"decorName": "Door", "id": "hall_door", "puzzles": [{"id": "door_p1"}], "upgrades": [{}, {}]},
        {"decorName": "Window", "id": "hall_window", "puzzles": [{"id": "window_p1"}], "upgrades": [{}, {}]}]}]})");
    Fresh();
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  void Write(const std::string& path, const std::string& text) {
    std::ofstream(root / "resources" / (path + ".json")) << text;
  }
  // A new runtime clears every hook; the start-up wiring puts its own back.
  void Fresh() {
    // The old database goes before the old runtime, and the new runtime exists before the new
    // database. The catalogues receive a plain pointer, so UseDatabase must be called again after
    // every rebuild.
    db.reset();
    runtime.reset();
    runtime = std::make_unique<engine::Runtime>();
    db = std::make_unique<engine::AssetDatabase>(root.string(), app::Components());
    Catalogues::UseDatabase(db.get());
  }
};

TEST_F(CatalogueSeamsTest, TheFirstPinSkinIsTheStartingOneAndBecomesOwned) {
  // The second round runs in a rebuilt runtime and shows that the hooks come back, not just that
  // they were set once.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    DataController::LoadIDPinSKinCurrent();
    EXPECT_EQ(GameData::IDPinSkinCurrent(), "pin_first");
    EXPECT_EQ(engine::PlayerPrefs::GetString("pin_first"), "True");
    Fresh();
  }
}

TEST_F(CatalogueSeamsTest, PuzzleLevelsNeedAnItemStillMissingPieces) {
  Config c;
  c.isShowLevelCollection = true;
  Catalogue<Config>::Set(std::make_unique<Config>(c));
  GameData::LevelCurrent(10);
  EXPECT_TRUE(Config::IsLevelCollection());
  EXPECT_NE(GameData::RandomDecorIndexCurrent(), -1);  // the pick was made on that first need

  for (const DecorData& d : DecorResource::Instance().decorDatas()) d.UnlockAllPuzzle();
  // Both remembered picks are cleared, so the question cannot be answered from the earlier choice.
  // A new pick has to be made, and with every puzzle unlocked there is nothing left to choose.
  GameData::RandomDecorIndexCurrent(-1);
  GameData::RandomDecorIndexOther(-1);
  EXPECT_FALSE(Config::IsLevelCollection());
}

TEST_F(CatalogueSeamsTest, TheMenuMusicReadsWhetherTheFirstRoomsWindowWasShown) {
  const auto& windowShown = AudioManager::MenuMusic().windowShown;
  // An unset hook stops the test here; calling an empty function would throw instead.
  ASSERT_TRUE(windowShown);
  // The answer has three states: true or false for a window that was shown or not, and no value
  // when the room has no window.
  EXPECT_EQ(windowShown(), std::optional<bool>(false));
  DecorResource::Instance().decorSources[0].GetDecorByName("Window")->IsSHowed(true);
  EXPECT_EQ(windowShown(), std::optional<bool>(true));

  // Rewriting the file is not enough, as the catalogue is already loaded. Fresh makes a new
  // database that reads the room with only a door.
  Write("DecorResource", R"({"decorSources": [{"id": "hall", "decorDatas": [{"decorName": "Door", "id": "hall_door"}]}]})");
  Fresh();
  EXPECT_EQ(AudioManager::MenuMusic().windowShown(), std::nullopt);  // no window in the first room
}

}  // namespace
