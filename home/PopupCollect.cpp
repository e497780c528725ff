/*
 * Pays out a win-streak group while the popup opens and leaves only the showing for later.
 * Initialize walks the group's items, marks them collected and turns each non-empty one into
 * coins, a lent pin skin or an outfit, with an entry under contentItem. Coins are the fallback
 * when a random pick yields nothing. The ids picked on the way stay in skinPin, skinData and
 * skinDaughterData, which Collect reads to announce them, so Initialize has to run before Collect.
 */
#include "home/PopupCollect.h"

#include "data/DataController.h"
#include "data/GameData.h"
#include "platform/engine/math/Random.h"
#include "ui/CoinGeneration.h"
#include "ui/DataParam.h"
#include "ui/GamePopup.h"
#include "ui/SkinDaughterResources.h"
#include "ui/SkinPinResources.h"
#include "ui/SkinResources.h"

namespace Pellar_Tavlin::UI {

using Data::GameData;

void CollectItemCoin::Init(int32_t coin) {
  if (engine::Label* l = txtCoin.get()) l->text("+" + std::to_string(coin));
}

void CollectItemSkin::Init(const engine::SpriteRef& sprite) {
  if (engine::Image* i = icon.get()) {
    i->sprite = sprite;
    i->SetNativeSize();
  }
}

void CollectItemSkinPin::Init(const Data::WinStreakItemData& item, const Data::SkinPinData& skin) {
  if (engine::Image* i = icon.get()) i->sprite = skin.IconUI();
  if (engine::Label* l = txttime.get()) l->text(std::to_string(item.timeTrial) + "m");
}

void PopupCollect::Fields(engine::FieldTable<PopupCollect>& t) {
  t.Inherit<PopupBase>();
  t.Ref("contentItem", &PopupCollect::contentItem)
      .Field("itemCoinPrefab", &PopupCollect::itemCoinPrefab)
      .Field("itemSkinPrefab", &PopupCollect::itemSkinPrefab)
      .Field("itemSkinPinPrefab", &PopupCollect::itemSkinPinPrefab)
      .Ref("iconCoinDisplay", &PopupCollect::iconCoinDisplay)
      .Ref("btnCollect", &PopupCollect::btnCollect)
      .Ref("btnClose", &PopupCollect::btnClose)
      .Field("timeCoinFly", &PopupCollect::timeCoinFly, 0.5f);
}

void PopupCollect::OnCreate() {
  if (ButtonBase* b = btnCollect.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupCollect::Collect));
  if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupCollect::Back));
}

// Logs which of the two references is not set; when both are missing, the prefab field is the one
// named. A null result costs only the entry, because the callers give the reward whether or not
// there is something to show.
engine::SceneObject* PopupCollect::Make(const TemplatePtr& prefab, const char* field) {
  engine::Transform* parent = contentItem.get();
  if (!prefab || !parent) {
    engine::Log::Error(std::string("PopupCollect: no ") + (prefab ? "contentItem" : field) + " on " +
                       gameObject()->name());
    return nullptr;
  }
  return engine::Instantiate(prefab, parent->gameObject());
}

void PopupCollect::Initialize(std::function<void()> close, Data::StateWinStreak* group) {
  actionClose = std::move(close);
  state = group;
  // Coin flights still waiting start from entries that the loop below destroys.
  CancelInvoke();
  // Counts down from the last child, so the indexes stay valid even if a child leaves the list as
  // soon as it is destroyed.
  if (engine::Transform* c = contentItem.get())
    for (int i = c->childCount() - 1; i >= 0; --i) engine::Destroy(c->GetChild(i)->gameObject());
  skinPin.clear();
  skinData.clear();
  skinDaughterData.clear();
  if (!group) return;
  for (const engine::Ref<Data::WinStreakItem>& ref : group->items) {
    Data::WinStreakItem* item = ref.get();
    if (!item) continue;
    // Comes before the isEmpty test, so an empty slot is marked collected too.
    item->Collect();
    const Data::WinStreakItemData& d = item->data;
    if (d.isEmpty) continue;
    if (d.isCoin) {
      CreateItemCoin(d);
    } else if (d.isSkinPinTrial) {
      Data::SkinPinData* pin = GetRandomSkinPin();
      if (!pin) {
        CreateItemCoin(d);
        continue;
      }
      if (engine::SceneObject* e = Make(itemSkinPinPrefab, "itemSkinPinPrefab"))
        if (auto* entry = e->GetComponent<CollectItemSkinPin>()) entry->Init(d, *pin);
      // Lent during the loop, because GetRandomSkinPin skips lent skins and a later item of this
      // group should draw another one. With several pins, skinPin keeps the last id only.
      pin->Rent(d.timeTrial);
      skinPin = pin->id;
    } else if (d.isSkin) {
      const std::string id = GetRandomIDSkin();
      // The mother's catalogue is asked first and the daughter's only when it has no such id, so
      // at most one of the two pointers is set.
      Data::SkinData* mother = id.empty() ? nullptr : Data::SkinResources::Instance().GetSkinByID(id);
      Data::SkinDaughterData* daughter =
          id.empty() || mother ? nullptr : Data::SkinDaughterResources::Instance().GetSkinByID(id);
      engine::SpriteRef icon;
      if (mother) {
        Data::SkinResources::Instance().SetIsHasSkin(id);
        icon = mother->IconUI();
        skinData = id;
        // Setting one id clears the other. If a group gives a mother outfit and then a daughter
        // outfit, both are owned but only the daughter's is announced.
        skinDaughterData.clear();
      } else if (daughter) {
        Data::SkinDaughterResources::Instance().SetIsHasSkin(id);
        icon = daughter->IconUI();
        skinDaughterData = id;
        skinData.clear();
      } else {
        CreateItemCoin(d);
        continue;
      }
      if (engine::SceneObject* e = Make(itemSkinPrefab, "itemSkinPrefab"))
        if (auto* entry = e->GetComponent<CollectItemSkin>()) entry->Init(icon);
    }
  }
}

void PopupCollect::CreateItemCoin(const Data::WinStreakItemData& item) {
  // Multiplied in 64 bits and then clamped: 100 coins at a multiplier of 2 give 200, while
  // 2,000,000,000 at 2 would pass INT32_MAX and is cut to it. A negative product gives 0.
  const int64_t coins = static_cast<int64_t>(item.coinValue) * Data::DataParam::coinX2Value;
  const int32_t value = coins > INT32_MAX ? INT32_MAX : coins < 0 ? 0 : static_cast<int32_t>(coins);
  // Given and stored now, in the frame the marks are stored; the flight below only shows it.
  const int64_t total = static_cast<int64_t>(GameData::CoinCurrent()) + value;
  GameData::CoinCurrent(total > INT32_MAX ? INT32_MAX : static_cast<int32_t>(total));
  Control::DataController::SaveCoinCurrent();
  engine::SceneObject* e = Make(itemCoinPrefab, "itemCoinPrefab");
  if (!e) return;
  if (auto* entry = e->GetComponent<CollectItemCoin>()) entry->Init(value);
  engine::Ref<PopupCollect> self = this;
  engine::Ref<engine::Transform> from = e->transform();
  // The instance id in the name gives each coin entry its own timer. Popup and entry are held by
  // Ref and checked when the timer fires, since either may be gone by then.
  Invoke("coin" + std::to_string(e->GetInstanceID()), [self, from, value] {
    if (PopupCollect* p = self.get()) p->AddCoin(value, from.get());
  }, timeCoinFly);
}

void PopupCollect::AddCoin(int32_t, engine::Transform* from) {
  Other::CoinGeneration* coins = GamePopup::Instance()->CoinGeneration();
  if (!coins || !from) return;
  coins->GenerateCoin(nullptr, nullptr, from, iconCoinDisplay.get(), coins->numberCoin);
}

Data::SkinPinData* PopupCollect::GetRandomSkinPin() {
  std::vector<Data::SkinPinData*> free;
  for (Data::SkinPinData* s : Data::SkinPinResources::Instance().GetSkinGitBox())
    if (s && !s->IsRent()) free.push_back(s);
  if (free.empty()) return nullptr;
  return free[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(free.size())))];
}

std::string PopupCollect::GetRandomIDSkin() {
  std::vector<std::string> ids;
  for (Data::SkinData* s : Data::SkinResources::Instance().GetSkinCoin()) ids.push_back(s->id);
  for (Data::SkinDaughterData* s : Data::SkinDaughterResources::Instance().GetSkinCoin()) ids.push_back(s->id);
  if (ids.empty()) return {};
  // The mission's skin is removed after both lists are joined, which may empty the list, hence the
  // second check before an index is drawn. Each id weighs the same: three mother ids and one
  // daughter id give the daughter a chance of one in four.
  const std::string mission = GameData::IDSkinMission();
  std::erase(ids, mission);
  if (ids.empty()) return {};
  return ids[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(ids.size())))];
}

void PopupCollect::Collect() {
  if (auto action = actionClose) action();
  Close();
  // Copied into the lambda, because with a pin skin to show first the outfit is announced from
  // that popup's callback, when this popup may already be gone.
  const std::string mother = skinData, daughter = skinDaughterData;
  auto announceSkin = [mother, daughter] {
    if (!mother.empty()) {
      if (Data::SkinData* s = Data::SkinResources::Instance().GetSkinByID(mother))
        GamePopup::Instance()->ShowPopupNewSkin(s, nullptr);
    } else if (!daughter.empty()) {
      if (Data::SkinDaughterData* s = Data::SkinDaughterResources::Instance().GetSkinByID(daughter))
        GamePopup::Instance()->ShowPopupNewDaughterSkin(s, nullptr);
    }
  };
  Data::SkinPinData* pin = skinPin.empty() ? nullptr : Data::SkinPinResources::Instance().GetSkinByID(skinPin);
  if (pin)
    GamePopup::Instance()->ShowPopupRentPinSkin(pin, announceSkin);
  else
    announceSkin();
}

void PopupCollect::Back() {
  if (auto action = actionClose) action();
  Close();
}

}  // namespace Pellar_Tavlin::UI
