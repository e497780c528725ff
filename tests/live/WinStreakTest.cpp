// The win-streak ladder: the collected flags stored under each rung's id, kept aside when a streak
// breaks and given back; the asset check of the ladder and of the streak screen's groups, each fault
// named with its file and entry, and the game's checker failing a broken ladder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "app/Components.h"
#include "app/Game.h"
#include "live/WinStreakCheck.h"
#include "live/WinStreakResource.h"
#include "platform/engine/assets/AssetChecker.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/render/MaterialAssets.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/skeleton/SkeletonData.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Pellar_Tavlin::Data::WinStreakItemData;
using Pellar_Tavlin::Data::WinStreakResource;

namespace {

// The ids must differ, because each rung's collected flag is stored under its id.
WinStreakResource LadderOf(int n) {
  WinStreakResource ladder;
  for (int i = 0; i < n; ++i) {
    WinStreakItemData rung;
    rung.id = "rung" + std::to_string(i);
    ladder.datas.push_back(rung);
  }
  return ladder;
}

std::vector<bool> Flags(const WinStreakResource& ladder) {
  std::vector<bool> out;
  for (const WinStreakItemData& d : ladder.datas) out.push_back(d.IsCollect());
  return out;
}

TEST(WinStreakLadderTest, ABrokenStreakKeepsTheCollectedFlagsAsideAndRestoresThem) {
  // The flags go to a store held in memory, so the test does not touch saved settings.
  engine::PlayerPrefs::UseInMemory();
  WinStreakResource ladder = LadderOf(4);
  EXPECT_TRUE(ladder.CanCollect());
  ladder.datas[0].Collect();
  ladder.datas[2].Collect();
  // The flag's key is the rung's id followed by a fixed suffix.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("rung2WIN_STREAK_ITEM_IS_COLLECT", 0), 1);
  // MakeupData has to come before Reset: it sets the current flags aside, and Reset then clears
  // them. The other way round there would be only cleared flags to keep.
  ladder.MakeupData();
  ladder.Reset();
  EXPECT_EQ(Flags(ladder), (std::vector<bool>{false, false, false, false}));
  ladder.datas[1].Collect();  // a rung collected after the break is dropped by the restore
  ladder.Restore();
  // The restore puts the kept state back whole instead of merging: rungs 0 and 2 return, and rung
  // 1, collected in between, is cleared again.
  EXPECT_EQ(Flags(ladder), (std::vector<bool>{true, false, true, false}));

  for (WinStreakItemData& d : ladder.datas) d.Collect();
  EXPECT_FALSE(ladder.CanCollect()) << "every rung collected";
  // An empty ladder has no rung left to collect, so the answer is false here as well.
  EXPECT_FALSE(LadderOf(0).CanCollect());
}

// ---- the check ---------------------------------------------------------------------------------

class WinStreakCheckTest : public ::testing::Test {
 protected:
  fs::path tree;
  void SetUp() override {
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Process id and test name keep the directories of parallel runs apart.
    tree = fs::temp_directory_path() / ("nestwick-winstreak-" + std::to_string(::getpid()) + "-" + test);
    fs::remove_all(tree);
    app::SetAssetRoots(NESTWICK_ASSETS_DIR);  // the screen's sprites and fonts
  }
  void TearDown() override {
    std::error_code ec;
    // The overload with an error code does not throw, so a failed removal cannot break the
    // teardown.
    fs::remove_all(tree, ec);
  }
  // A file that cannot be read yields empty text, on which parse throws, so the test fails at
  // once. The ordered JSON type keeps the members in file order when the document is written
  // again.
  static Json Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
  }
  static Json ShippedLadder() { return Read(fs::path(NESTWICK_ASSETS_DIR) / "resources" / "WinStreakResource.json"); }
  static Json ShippedScreen() { return Read(fs::path(NESTWICK_ASSETS_DIR) / "templates" / "popup_win_streak.json"); }
  // The screen's component on the template's root.
  static Json& Screen(Json& t) {
    // Returns a reference into the document, so that a case's edits change the template itself. A
    // missing component throws, since there is nothing to return.
    for (Json& c : t["components"])
      if (c["type"] == "PopupWinStreak") return c;
    throw std::runtime_error("no PopupWinStreak");
  }
  // The StateWinStreak of group g (from 1).
  static Json& Group(Json& t, int g) {
    // Goes down from the root through "Content" and "Groups" to "Group" plus the number, then
    // looks among that node's components. Groups count from 1 here, while the check's messages
    // count states from 0: group 3 is states[2].
    for (Json& child : t["children"])
      if (child["name"] == "Content")
        for (Json& part : child["children"])
          if (part["name"] == "Groups")
            for (Json& group : part["children"])
              if (group["name"] == "Group" + std::to_string(g))
                for (Json& c : group["components"])
                  if (c["type"] == "StateWinStreak") return c;
    throw std::runtime_error("no group " + std::to_string(g));
  }
};

TEST_F(WinStreakCheckTest, BadRungsAndGroupsFailNamingTheFileAndTheEntry) {
  const std::string ladderFile = (tree / "resources" / "WinStreakResource.json").string();
  const std::string screenFile = (tree / "templates" / "popup_win_streak.json").string();
  struct Case {
    const char* what;
    std::function<void(Json& ladder, Json& screen)> damage;
    std::string file;      // where the fault is named
    std::string expected;  // "" when sound
  };
  // Returns a reference, so assigning to a member of the result edits the ladder in place.
  auto rung = [](Json& l, int k) -> Json& { return l["datas"][static_cast<size_t>(k)]; };
  auto more = [&](Json& l, int n) {
    for (int i = 0; i < n; ++i) {
      // A copy, not a reference: push_back may move the array's elements while it grows. The new
      // id keeps the added rung from failing as a repeat.
      Json r = rung(l, 1);
      r["id"] = "extra_" + std::to_string(i);
      l["datas"].push_back(r);
    }
  };
  // A group holds 5 rungs, and a group only partly used still counts. So 20 rungs need 4 groups,
  // 16 need 4 as well (three hold just 15), and 21 need 5. Each damaged case has one fault, which
  // ties the message to it.
  const std::vector<Case> cases = {
      {"the shipped ladder and screen", [](Json&, Json&) {}, "", ""},
      {"16 rungs still need four groups", [](Json& l, Json&) { l["datas"].erase(l["datas"].begin() + 16, l["datas"].end()); },
       "", ""},
      {"an empty id", [&](Json& l, Json&) { rung(l, 3)["id"] = ""; }, ladderFile, "datas[3] () has an empty id"},
      {"a repeated id", [&](Json& l, Json&) { rung(l, 7)["id"] = "win_streak_3"; }, ladderFile,
       "datas[7] (win_streak_3) uses the id 'win_streak_3' of an earlier rung"},
      {"a coin rung without coins", [&](Json& l, Json&) { rung(l, 1)["coinValue"] = 0; }, ladderFile,
       "datas[1] (win_streak_2) is a coin rung with coinValue 0"},
      {"a group of four", [&](Json&, Json& s) { Group(s, 3)["items"].erase(Group(s, 3)["items"].end() - 1); },
       screenFile, "states[2] has 4 items; every group has 5"},
      {"three groups for 20 rungs", [&](Json&, Json& s) { Screen(s)["states"].erase(Screen(s)["states"].end() - 1); },
       screenFile, "states has 3 groups but the ladder's 20 rungs need 4"},
      {"21 rungs for four groups", [&](Json& l, Json&) { more(l, 1); }, screenFile,
       "states has 4 groups but the ladder's 21 rungs need 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::create_directories(tree / "resources");
    fs::create_directories(tree / "templates");
    // Both documents are read afresh for every case, so damage does not carry over to the next
    // one.
    Json ladder = ShippedLadder();
    Json screen = ShippedScreen();
    c.damage(ladder, screen);
    // Both files are written even when only one was damaged, because the check compares the ladder
    // with the screen.
    std::ofstream(ladderFile, std::ios::trunc) << ladder.dump(1);
    std::ofstream(screenFile, std::ios::trunc) << screen.dump(1);
    engine::AssetDatabase db(tree.string(), app::Components());
    const std::string error = Pellar_Tavlin::Data::CheckWinStreak(db);
    if (c.expected.empty()) {
      EXPECT_EQ(error, "");
      continue;
    }
    // rfind with position 0 matches only at the start, so the message has to open with the path of
    // the file at fault.
    EXPECT_EQ(error.rfind(c.file + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

TEST_F(WinStreakCheckTest, TheGamesCheckerFailsARepeatedRungId) {
  // A full copy of the assets, so that the game's checker finds everything it expects and the
  // changed ladder is the only difference.
  fs::copy(NESTWICK_ASSETS_DIR, tree, fs::copy_options::recursive);
  Json ladder = ShippedLadder();
  ladder["datas"][4]["id"] = "win_streak_1";
  std::ofstream(tree / "resources" / "WinStreakResource.json", std::ios::trunc) << ladder.dump(1);
  // Sprites, materials and skeletons kept from earlier loads are dropped, so the checker works
  // from the copied tree.
  engine::Sprites::Clear();
  engine::Materials::Clear();
  skeleton::SkeletonDataAssets::Clear();
  app::SetAssetRoots(tree.string());
  const auto r = engine::CheckAssets(tree.string(), app::Components(), app::AssetCheckSetup(tree.string()));
  // The root is set back before the expectations, so the shared setting no longer points into a
  // directory that TearDown deletes.
  app::SetAssetRoots(NESTWICK_ASSETS_DIR);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("WinStreakResource.json: datas[4] (win_streak_1) uses the id"), std::string::npos)
      << r.message;
}

}  // namespace
