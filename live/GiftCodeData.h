// Gift-code groups: what one code of a group grants, in order, whether a device may redeem one or
// several codes of it, and its codes. Catalogue data of the code panel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Data {

enum class EGiftCodeType { UNLOCK_ALL_SKIN_OUTFIT = 0, UNLOCK_ALL_SKIN_PIN = 1, UNLOCK_ALL_ROOM = 2, UNLOCK_ALL_EGG = 3, COIN = 4 };
enum class EGiftCodeReceiveType { ONE_TIME = 0, MANY_TIME = 1 };

// One grant. A coin grant carries coin; an egg grant the pet's index (level) and the shards (count).
struct GiftCodeDataItem {
  EGiftCodeType type = EGiftCodeType::COIN;
  int32_t coin = 0;
  int32_t level = 0;
  int32_t count = 0;
  static void Fields(engine::FieldTable<GiftCodeDataItem>& t);
};

struct GiftCodeDataObject {
  std::string giftCode;
  bool isUsed = false;
  static void Fields(engine::FieldTable<GiftCodeDataObject>& t);
};

struct GiftCodeData {
  std::string id;
  std::string name = "GIFT_CODE";
  EGiftCodeReceiveType receiveType = EGiftCodeReceiveType::ONE_TIME;
  std::vector<GiftCodeDataItem> listGiftDataItem;
  std::vector<GiftCodeDataObject> listGiftCodeObject;

  static void Fields(engine::FieldTable<GiftCodeData>& t);
  static void RegisterEnums(engine::ComponentRegistry& registry);
  // Some code of the group is exactly this text.
  bool Contains(const std::string& code) const;
};

}  // namespace Pellar_Tavlin::Data
