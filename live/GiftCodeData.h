// Gift-code groups: what one code of a group grants, in order, whether a device may redeem one or
// several codes of it, and its codes. Catalogue data of the code panel. Also the one rule every code
// follows, typed or authored: upper-case letters and digits, 1 to 16 of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Data {

enum class EGiftCodeType {
  UNLOCK_ALL_SKIN_OUTFIT = 0,
  UNLOCK_ALL_SKIN_PIN = 1,
  UNLOCK_ALL_ROOM = 2,
  UNLOCK_ALL_EGG = 3,
  COIN = 4
};
enum class EGiftCodeReceiveType { ONE_TIME = 0, MANY_TIME = 1 };

// One grant. The skin, pin and room grants are plain items of their type; eggs and coins carry
// their amounts in the derived records. Assets name the record: {"class": "GiftCodeCoinDataItem",
// "type": "COIN", "coin": 500}.
struct GiftCodeDataItem {
  EGiftCodeType type = EGiftCodeType::UNLOCK_ALL_SKIN_OUTFIT;

  virtual ~GiftCodeDataItem() = default;
  virtual std::unique_ptr<GiftCodeDataItem> Clone() const { return std::make_unique<GiftCodeDataItem>(*this); }
  static void Fields(engine::FieldTable<GiftCodeDataItem>& t);
};

// Egg shards for one pet: level is the pet's index in the pet catalogue.
struct GiftCodeEggDataItem : GiftCodeDataItem {
  int32_t level = 0;
  int32_t count = 0;

  std::unique_ptr<GiftCodeDataItem> Clone() const override { return std::make_unique<GiftCodeEggDataItem>(*this); }
  static void Fields(engine::FieldTable<GiftCodeEggDataItem>& t);
};

struct GiftCodeCoinDataItem : GiftCodeDataItem {
  int32_t coin = 0;

  std::unique_ptr<GiftCodeDataItem> Clone() const override { return std::make_unique<GiftCodeCoinDataItem>(*this); }
  static void Fields(engine::FieldTable<GiftCodeCoinDataItem>& t);
};

// Codes are at most this long, in the catalogues and as typed.
inline constexpr std::size_t kGiftCodeMaxLength = 16;

// A code made of 1 to kGiftCodeMaxLength characters, each 'A'-'Z' or '0'-'9'. Only such a code is
// ever looked up or becomes part of a database path or a stored key.
bool IsWellFormedGiftCode(const std::string& code);

// One code of a group. isUsed is authoring information only: whether a code is used is asked of the
// shared database.
struct GiftCodeDataObject {
  std::string giftCode;
  bool isUsed = false;
  static void Fields(engine::FieldTable<GiftCodeDataObject>& t);
};

// A code group. Copies copy their grants.
struct GiftCodeData {
  std::string id;
  std::string name = "GIFT_CODE";
  EGiftCodeReceiveType receiveType = EGiftCodeReceiveType::ONE_TIME;
  std::vector<std::unique_ptr<GiftCodeDataItem>> listGiftDataItem;  // entries may be none
  std::vector<GiftCodeDataObject> listGiftCodeObject;

  GiftCodeData() = default;
  GiftCodeData(const GiftCodeData& other);
  GiftCodeData& operator=(const GiftCodeData& other);
  GiftCodeData(GiftCodeData&&) = default;
  GiftCodeData& operator=(GiftCodeData&&) = default;

  static void Fields(engine::FieldTable<GiftCodeData>& t);
  static void RegisterEnums(engine::ComponentRegistry& registry);
  const std::string& ID() const { return id; }
  const std::string& Name() const { return name; }
  EGiftCodeReceiveType ReceiveType() const { return receiveType; }
  const std::vector<std::unique_ptr<GiftCodeDataItem>>& ListGiftDataItem() const { return listGiftDataItem; }
  const std::vector<GiftCodeDataObject>& ListGiftCodeObject() const { return listGiftCodeObject; }
  // Some code of the group is exactly this text (case-sensitive).
  bool Contains(const std::string& code) const;
};

}  // namespace Pellar_Tavlin::Data
