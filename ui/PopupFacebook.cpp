/*
 * Opens the community page and applies the grants of a redeemed gift code. Initialize hooks
 * OnReceiveGift into the code panel; OnReceiveGift then walks the group and picks a helper by each
 * entry's type. The helpers change game data shared with the rest of the program, and the outfit,
 * pin and coin helpers save it themselves. OpenFacebook and OnReceiveGift each run their own
 * callback before closing.
 */
#include "ui/PopupFacebook.h"

#include <algorithm>
#include <limits>

#include "data/Config.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "home/DecorResource.h"
#include "home/PetCollection.h"
#include "live/LoginEventManager.h"
#include "platform/clients/Browser.h"
#include "ui/OutfitEventGifts.h"
#include "ui/SkinDaughterResources.h"
#include "ui/SkinPinResources.h"
#include "ui/SkinResources.h"

namespace Pellar_Tavlin::UI {

using Data::EGiftCodeType;
using Data::GameData;

namespace {

bool Listed(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Unlocks the outfits of mother and daughter except those that are still to be earned: gifts of
// running outfit events and, for the mother, the mission skin. Gifts are matched by skinName but
// the mission by id. A skipped outfit keeps its isHas, so one already owned stays owned.
void UnlockAllOutfits() {
  std::vector<std::string> motherGifts, daughterGifts;
  for (const Data::OutfitEventGift& g : Data::OutfitEventGifts::Running()) {
    if (g.peopleType == Common::EPeopleType::PEOPLE_DAUGHTER) daughterGifts.push_back(g.skinName);
    else if (g.peopleType == Common::EPeopleType::PEOPLE_MOTHER) motherGifts.push_back(g.skinName);
  }
  const std::string mission = GameData::IDSkinMission();
  Data::SkinResources& mother = Data::SkinResources::Instance();
  for (Data::SkinData* s : mother.GetAllSkin())
    if (s->id != mission && !Listed(motherGifts, s->skinName)) s->isHas = true;
  mother.SaveDataAsset();
  Data::SkinDaughterResources& daughter = Data::SkinDaughterResources::Instance();
  for (Data::SkinDaughterData* s : daughter.GetAllSkin())
    if (!Listed(daughterGifts, s->skinName)) s->isHas = true;
  daughter.SaveDataAsset();
}

// Unlocks the pins except the mission one and the rewards of a running login event.
// eventDataCurrent is read only after IsHaveEvent has confirmed an event. Pins already owned are
// not taken away.
void UnlockAllPins() {
  std::vector<std::string> rewards;
  Control::LoginEventManager* login = Control::LoginEventManager::Instance();
  if (login->IsHaveEvent())
    for (const Data::LoginEventItemData& day : login->eventDataCurrent->listLoginEventItemdata)
      if (std::string pin = day.PinId(); !pin.empty()) rewards.push_back(std::move(pin));
  const std::string mission = GameData::IDSkinMission();
  Data::SkinPinResources& pins = Data::SkinPinResources::Instance();
  for (Data::SkinPinData& s : pins.skins)
    if (s.id != mission && !Listed(rewards, s.id)) s.isHas = true;
  pins.SaveDataAsset();
}

void UnlockAllRooms() {
  GameData::IsShowCutScene(true);
  GameData::IsShowAlbumUnlock(true);
  GameData::IsNewAlbumUnlock(true);
  GameData::IsShowTutorialUpgradeDecor(true);
  Data::DecorResource::Instance().UnlockAllRoom();
}

// index is a position in petInfos, not a pet id; it is checked against the range and then turned
// into the id AddEggShard takes. With a Length of 10, 0 to 9 pass, while -1 and 10 grant nothing.
void AddEggs(int32_t index, int32_t count) {
  if (index < 0 || index >= Data::PetCollection::Length()) return;
  Data::PetCollection::AddEggShard(Data::PetCollection::Instance().petInfos[static_cast<std::size_t>(index)].id, count);
}

// The sum is built in 64 bits because two 32-bit values can overflow, then clamped. With
// 2147483000 coins a grant of 1000 makes 2147484000, which is stored as 2147483647. A negative
// coin lowers the counter.
void AddCoins(int32_t coin) {
  const int64_t sum = static_cast<int64_t>(GameData::CoinCurrent()) + coin;
  GameData::CoinCurrent(static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                                 std::numeric_limits<int32_t>::max())));
  Control::DataController::SaveCoinCurrent();
}

}  // namespace

void PopupFacebook::Fields(engine::FieldTable<PopupFacebook>& t) {
  t.Inherit<ClosingPopup>();
  t.Ref("gameGiftCode", &PopupFacebook::gameGiftCode)
      .Ref("btnFacebook", &PopupFacebook::btnFacebook)
      .Field("path", &PopupFacebook::path);
}

void PopupFacebook::OnCreate() {
  ClosingPopup::OnCreate();
  if (ButtonBase* b = btnFacebook.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupFacebook::OpenFacebook));
}

void PopupFacebook::Initialize(std::function<void()> actionClose, std::function<void()> actionReceiveGift) {
  this->actionClose = std::move(actionClose);
  this->actionReceiveGift = std::move(actionReceiveGift);
  // The panel may call back after this popup is gone, so it gets a Ref to test instead of a bare
  // this. Each Initialize replaces the handler set before.
  if (GameGiftCode* panel = gameGiftCode.get()) {
    engine::Ref<PopupFacebook> self(this);
    panel->ActionReceiveGift = [self](const Data::GiftCodeData& group) {
      if (PopupFacebook* me = self.get()) me->OnReceiveGift(group);
    };
  }
}

void PopupFacebook::OpenFacebook() {
  GameData::IsLoginFB(true);
  clients::Browser::OpenURL(Data::Config::LinkFB());
  if (auto action = actionClose) action();
  Close();
}

void PopupFacebook::OnReceiveGift(const Data::GiftCodeData& giftCodeData) {
  // A copy: a grant's side effects may reach the catalogue the group came from.
  const Data::GiftCodeData group = giftCodeData;
  // Empty entries are skipped. Entries are applied independently, so a repeated type counts again:
  // two COIN entries of 100 add 200.
  for (const auto& entry : group.listGiftDataItem) {
    const Data::GiftCodeDataItem* item = entry.get();
    if (!item) continue;
    switch (item->type) {
      case EGiftCodeType::UNLOCK_ALL_SKIN_OUTFIT: UnlockAllOutfits(); break;
      case EGiftCodeType::UNLOCK_ALL_SKIN_PIN: UnlockAllPins(); break;
      case EGiftCodeType::UNLOCK_ALL_ROOM: UnlockAllRooms(); break;
      // An egg or coin grant without its amounts (the asset check refuses one) grants nothing.
      case EGiftCodeType::UNLOCK_ALL_EGG:
        // level is the egg's position in petInfos, passed on as the index of AddEggs.
        if (auto* eggs = dynamic_cast<const Data::GiftCodeEggDataItem*>(item)) AddEggs(eggs->level, eggs->count);
        break;
      case EGiftCodeType::COIN:
        if (auto* coins = dynamic_cast<const Data::GiftCodeCoinDataItem*>(item)) AddCoins(coins->coin);
        break;
    }
  }
  if (auto action = actionReceiveGift) action();
  Close();
}

}  // namespace Pellar_Tavlin::UI
