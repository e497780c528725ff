// The shipped home: the room view holds every catalogue room with every item in catalogue order,
// every level of every item has its picture and its upgrade-button picture, and every item's name is
// translated in English and Spanish.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/home/HomeTestSupport.h"

namespace {

using namespace hometest;

// Runs the HomeTest fixture against the shipped asset tree, so a failure here points at the assets
// rather than at small test data.
class ShippedHomeTest : public HomeTest {
 protected:
  std::unique_ptr<engine::AssetDatabase> game;
  void SetUp() override {
    HomeTest::SetUp();
    game = std::make_unique<engine::AssetDatabase>(NESTWICK_ASSETS_DIR, registry);
    Data::Catalogues::UseDatabase(game.get());
    // Done after the database switch, so that Instance() in the tests answers from the shipped
    // catalogue and not from one set earlier.
    Data::Catalogue<Data::DecorResource>::Set(nullptr);
  }
  void TearDown() override {
    // The global pointer must go before the fixture does, because game is a member and its
    // database is destroyed with it.
    Data::Catalogues::UseDatabase(nullptr);
    HomeTest::TearDown();
  }
};

TEST_F(ShippedHomeTest, TheRoomViewDrawsEveryCatalogueRoomAndItem) {
  const auto& rooms = Data::DecorResource::Instance().DecorSources();
  // A fatal check: rooms.front() and decors[0] below need at least one room.
  ASSERT_GE(rooms.size(), 2u);
  engine::SceneObject* home = engine::Instantiate(GameTemplate("home_rooms"), menu);
  ASSERT_NE(home, nullptr);
  auto* view = home->GetComponent<DecorManager>();
  ASSERT_NE(view, nullptr);
  // Equal sizes are required before the loop, which uses one index for both lists.
  ASSERT_EQ(view->decors.size(), rooms.size());
  for (size_t r = 0; r < rooms.size(); ++r) {
    DecorController* room = view->decors[r].get();
    ASSERT_NE(room, nullptr);
    SCOPED_TRACE(rooms[r].id);
    EXPECT_EQ(room->ID(), rooms[r].id);
    EXPECT_TRUE(room->mother.get() && room->daugher.get() && room->objPlayer.get());
    // Fatal for the same reason: i runs over the room's items but also indexes decorDatas.
    ASSERT_EQ(room->items.size(), rooms[r].decorDatas.size());
    for (size_t i = 0; i < room->items.size(); ++i) {
      const Data::DecorData& d = rooms[r].decorDatas[i];
      SCOPED_TRACE(d.id);
      ASSERT_NE(room->items[i].get(), nullptr);
      EXPECT_EQ(room->items[i]->id, d.id);
      // A set keeps one entry per distinct sprite, so three levels of which two share a picture
      // give 2 against 3 and fail.
      std::set<const engine::Sprite*> pictures;
      for (const auto& level : d.upgrades) {
        EXPECT_TRUE(level.model && level.iconUpgrade);
        pictures.insert(level.model.get());
      }
      EXPECT_EQ(pictures.size(), d.upgrades.size()) << "a picture of its own per level";
    }
  }
  const Data::DecorData* window = rooms.front().GetDecorByName("Window");
  ASSERT_NE(window, nullptr) << "the first room's window decides the menu music";
  // The window is found by name in the data but by position in the view, so it has to stay the
  // first item of the first room.
  EXPECT_NE(view->decors[0]->items[0]->GetComponent<Data::DecorWindow>(), nullptr);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(ShippedHomeTest, EveryItemNameIsTranslated) {
  for (const char* language : {"en", "es"}) {
    std::ifstream in(std::string(NESTWICK_ASSETS_DIR) + "/i18n/" + language + ".json");
    ASSERT_TRUE(in) << language;
    const nlohmann::json terms = nlohmann::json::parse(in)["terms"];
    for (const auto& room : Data::DecorResource::Instance().DecorSources())
      for (const auto& d : room.decorDatas) {
        // A decorName of "Window" is looked up as "Txt_Window_DecorName", so renaming an item
        // means renaming its term in both languages.
        const std::string term = "Txt_" + d.decorName + "_DecorName";
        // contains() comes first because operator[] on a const json object with an absent key is
        // undefined behaviour.
        EXPECT_TRUE(terms.contains(term) && !terms[term].get<std::string>().empty()) << language << ": " << term;
      }
  }
}

}  // namespace
