// Catalogues load once by path from the asset database, keep their records wired after the copy,
// and fall back to defaults (with a log line) when an asset is missing or broken.
#include "core/Catalogue.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "home/HomeCardDataResources.h"
#include "live/WinStreakResource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "ui/SkinResources.h"

using namespace Pellar_Tavlin::Data;

namespace {

// Each test gets its own small asset folder, a database over it and a sink that collects log
// lines. Catalogues load from that database when Instance is first called, so a test can still
// change the files until then.
class CatalogueTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("nw-catalogues-" + std::to_string(::getpid()));
  std::unique_ptr<engine::AssetDatabase> db;
  std::vector<std::pair<engine::LogLevel, std::string>> lines;

  void SetUp() override {
    // Clears what an interrupted run with the same process id may have left behind.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "resources");
    Write("WinStreakResource", R"({"datas": [{"id": "a", "isCoin": true, "coinValue": 50}, {"id": "b"}]})");
    Write("SkinResources", R"({"skinDefaut": {"id": "base"},
      "listSkinHat": [{"id": "h1", "clotherType": 0}], "listSkinShirt": [{"id": "s1", "clotherType": 1}],
      "listSkinShoes": [{"id": "f1", "clotherType": 3}, {"id": "f2", "clotherType": 3}]})");
    Write("HomeCardDataResources", R"({"cardTokenExchangeCount": "many"})");
    db = std::make_unique<engine::AssetDatabase>(root.string());
    Catalogues::UseDatabase(db.get());
    engine::Log::SetSink([this](engine::LogLevel l, const std::string& m) { lines.emplace_back(l, m); });
  }
  void TearDown() override {
    // The sink captures this fixture, so it has to go before the fixture is destroyed.
    engine::Log::SetSink(nullptr);
    std::filesystem::remove_all(root);
  }
  void Write(const std::string& path, const std::string& text) {
    std::ofstream(root / "resources" / (path + ".json")) << text;
  }
};

TEST_F(CatalogueTest, LoadsOnceByPathAndWiresTheWholeList) {
  WinStreakResource& ladder = WinStreakResource::Instance();
  EXPECT_EQ(ladder.Count(), 2);
  EXPECT_EQ(ladder.datas[0].coinValue, 50);
  // The same address shows that the second call reuses the first load.
  EXPECT_EQ(&WinStreakResource::Instance(), &ladder);

  SkinResources& skins = SkinResources::Instance();
  // One hat, one shirt and two shoes make four; the default skin isn't counted. The check is fatal
  // because entry 3 is read next.
  ASSERT_EQ(skins.GetAllSkin().size(), 4u);
  EXPECT_EQ(skins.GetAllSkin()[3]->id, "f2");  // hats, shirts, then shoes
  // Comparing addresses, not ids, proves that the lookup points into this instance's own list and
  // not into the object it was copied from.
  EXPECT_EQ(skins.GetSkinByID("s1"), &skins.listSkinShirt[0]);
  // Called for its side effect: it leaves "False" stored under the hat's id.
  skins.GetSkinDefaut();
  EXPECT_EQ(engine::PlayerPrefs::GetString("h1"), "False");
}

TEST_F(CatalogueTest, MissingOrBrokenAssetsGiveDefaultsAndAreLogged) {
  EXPECT_EQ(HomeCardDataResources::Instance().CardTokenExchangeCount(), 250);  // broken: a text count
  // Drops any ladder already loaded, since Instance would otherwise return it and never notice the
  // missing file.
  Catalogue<WinStreakResource>::Set(nullptr);
  std::filesystem::remove(root / "resources" / "WinStreakResource.json");
  // The database keeps its own cache, which could still answer for the deleted file.
  db->ClearCache();
  EXPECT_EQ(WinStreakResource::Instance().Count(), 0);
  bool error = false, warning = false;
  // The sink has recorded both loads. An error line is expected among them, and the missing asset
  // must be named in a warning.
  for (const auto& [level, message] : lines) {
    error |= level == engine::LogLevel::Error;
    warning |= level == engine::LogLevel::Warning && message.find("WinStreakResource") != std::string::npos;
  }
  EXPECT_TRUE(error);
  EXPECT_TRUE(warning);
}

}  // namespace
