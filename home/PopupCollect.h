// PopupCollect: hands out every reward of a finished win-streak group at once when it opens: coins, a
// mother or daughter outfit, or a pin skin lent for a while, each falling back to coins when nothing
// is left to give. The collected marks and the coins are stored at once; the coin flight only shows
// them, so a game that ends mid-flight loses nothing. Collect announces the new skins; Back does not.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "live/StateWinStreak.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::Data {
struct SkinPinData;
}

namespace Pellar_Tavlin::UI {

class CollectItemCoin : public engine::Behaviour {
 public:
  engine::Ref<engine::Label> txtCoin;
  static void Fields(engine::FieldTable<CollectItemCoin>& t) { t.Ref("txtCoin", &CollectItemCoin::txtCoin); }
  void Init(int32_t coin);
};

class CollectItemSkin : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> icon;
  static void Fields(engine::FieldTable<CollectItemSkin>& t) { t.Ref("icon", &CollectItemSkin::icon); }
  void Init(const engine::SpriteRef& sprite);
};

class CollectItemSkinPin : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Label> txttime;
  static void Fields(engine::FieldTable<CollectItemSkinPin>& t) {
    t.Ref("icon", &CollectItemSkinPin::icon).Ref("txttime", &CollectItemSkinPin::txttime);
  }
  void Init(const Data::WinStreakItemData& item, const Data::SkinPinData& skin);
};

class PopupCollect : public PopupBase {
 public:
  using TemplatePtr = std::shared_ptr<const engine::Template>;

  engine::Ref<engine::Transform> contentItem;
  TemplatePtr itemCoinPrefab;
  TemplatePtr itemSkinPrefab;
  TemplatePtr itemSkinPinPrefab;
  engine::Ref<engine::Transform> iconCoinDisplay;
  engine::Ref<ButtonBase> btnCollect;
  engine::Ref<ButtonBase> btnClose;  // the back button
  float timeCoinFly = 0.5f;          // seconds before the coins fly from their entry
  std::function<void()> actionClose;
  engine::Ref<Data::StateWinStreak> state;
  // What the announcements name, by id (empty: none).
  std::string skinPin;
  std::string skinData;
  std::string skinDaughterData;

  static void Fields(engine::FieldTable<PopupCollect>& t);

  void Initialize(std::function<void()> actionClose, Data::StateWinStreak* state);
  // Gives coinValue times the coin multiplier at once and shows its entry.
  void CreateItemCoin(const Data::WinStreakItemData& item);
  // A gift-box pin skin not lent now, chosen uniformly; none when every one is lent.
  Data::SkinPinData* GetRandomSkinPin();
  // A coin skin id of the mother's catalogue, then the daughter's, without the mission's skin,
  // chosen uniformly; empty when none is left.
  std::string GetRandomIDSkin();
  // The coin flight from `from` to the coin counter (only a show: the coins are already given).
  void AddCoin(int32_t coin, engine::Transform* from);
  void Collect();
  void Back();

 protected:
  void OnCreate() override;

 private:
  engine::SceneObject* Make(const TemplatePtr& prefab, const char* field);
};

}  // namespace Pellar_Tavlin::UI
