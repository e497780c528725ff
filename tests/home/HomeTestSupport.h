// What the home scene tests share: a small decor catalogue (a hall with a frozen window that needs two
// pieces and a fireplace that needs none, and an attic with a bed), the home-level table, a menu canvas
// with the popup registry and the effects manager of the game's own templates, and the rooms of the
// fixture folder under it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Catalogue.h"
#include "data/GameData.h"
#include "flow/FxManager.h"
#include "home/DecorManager.h"
#include "home/DecorWindow.h"
#include "home/DecorResource.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/tweens/Tweens.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/GamePopup.h"
#include "ui/PlayerSkin.h"

namespace hometest {

using namespace Pellar_Tavlin;
using Data::DecorController;
using Data::DecorData;
using Data::DecorItem;
using Data::DecorManager;
using Data::GameData;

inline Data::DecorData Item(const std::string& id, const std::string& name, int pieces, std::vector<int> prices,
                            const std::string& art) {
  Data::DecorData d;
  d.id = id;
  d.decorName = name;
  for (int p = 0; p < pieces; ++p) d.puzzles.push_back(Data::Puzzle{nullptr, id + "_p" + std::to_string(p)});
  for (size_t l = 0; l < prices.size(); ++l) {
    const std::string sprite = "home_" + art + "_l" + std::to_string(l);
    d.upgrades.push_back(Data::UpgradeDecorData{engine::Sprites::Find(sprite + "_icon"), engine::Sprites::Find(sprite),
                                                prices[l]});
  }
  return d;
}

class HomeTest : public uitest::ScreenTest {
 protected:
  UI::GamePopup* popups = nullptr;
  DecorManager* manager = nullptr;
  engine::SceneObject* menu = nullptr;

  void SetUp() override {
    ScreenTest::SetUp();
    // The rooms' characters wear the player's outfit.
    if (!registry.Find("PlayerSkinUI")) Data::RegisterOutfitComponents(registry);
    InstallCatalogue(100, {0, 20, 30, 40, 60, 80});
    menu = engine::SceneObject::CreateUI("Menu");
    menu->AddComponent<engine::Canvas>();
    engine::SceneObject* root = engine::SceneObject::CreateUI("GamePopup");
    root->AddComponent<engine::Canvas>();
    popups = root->AddComponent<UI::GamePopup>();
    popups->popupDecorPrefab = GameTemplate("popup_decor");
    popups->popupRoomSwitchPrefab = GameTemplate("popup_room_switch");
    popups->popupChestOpenPrefab = GameTemplate("popup_chest_open");
    popups->popupPuzzlePrefab = GameTemplate("popup_puzzle");
    engine::SceneObject* fx = engine::SceneObject::Create("FxManager");
    fx->AddComponent<FxManager>()->fxUnlockDecor = GameTemplate("fx_unlock_decor");
  }

  void InstallCatalogue(int32_t expToUpgradeLevel, std::vector<int32_t> table) {
    auto c = std::make_unique<Data::DecorResource>();
    Data::DecorSource hall;
    hall.id = "hall";
    hall.decorDatas = {Item("hall_window", "Window", 2, {0, 0, 100, 200}, "living_window"),
                       Item("hall_lamp", "Fireplace", 0, {0, 0, 50}, "living_fireplace")};
    Data::DecorSource attic;
    attic.id = "attic";
    attic.decorDatas = {Item("attic_bed", "Bed", 0, {0, 0, 60}, "kitchen_table")};
    c->decorSources = {hall, attic};
    Data::Catalogue<Data::DecorResource>::Set(std::move(c));
    auto levels = std::make_unique<Data::RoomLevelResource>();
    levels->_listExpUpgradeItemLevel = std::move(table);
    levels->_expToUpgradeLevel = expToUpgradeLevel;
    Data::Catalogue<Data::RoomLevelResource>::Set(std::move(levels));
    Data::DecorResource::Instance().Init();
  }

  // The rooms of the fixture folder under the menu canvas.
  DecorManager* MakeHome() {
    engine::SceneObject* home = engine::Instantiate(Fixture("Home"), menu);
    EXPECT_NE(home, nullptr);
    manager = home ? home->GetComponent<DecorManager>() : nullptr;
    // Nested templates load through the database in use: back to the game's for the screens.
    popups->popupDecorPrefab = GameTemplate("popup_decor");
    return manager;
  }
  // The menu's refresh of the home.
  void Refresh() {
    manager->Init();
    if (DecorController* room = manager->GetDecorSellectCurrent()) {
      room->Init();
      room->DeactiveViewDecor();
    }
  }
  DecorController* Room(const std::string& id) {
    for (const auto& r : manager->decors)
      if (r.get() && r->ID() == id) return r.get();
    return nullptr;
  }
  DecorItem* ItemView(const std::string& room, size_t index) { return Room(room)->items.at(index).get(); }
  static const DecorData& Decor(const std::string& id) {
    for (const auto& room : Data::DecorResource::Instance().decorSources)
      for (const auto& d : room.decorDatas)
        if (d.id == id) return d;
    throw std::out_of_range(id);
  }
  // Steps until no reveal runs, at most `frames`.
  bool UntilRevealed(int frames = 400) {
    return StepUntil(
        [this] {
          for (const auto& r : manager->decors)
            for (const auto& i : r->items)
              if (i.get() && i->IsRevealing()) return false;
          return true;
        },
        frames);
  }
  static bool Active(const engine::Ref<engine::SceneObject>& o) { return o.get() && o->activeSelf(); }
};

}  // namespace hometest
