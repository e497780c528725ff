/*
 * Binds the gift-code records to the asset reader and supplies their copying and lookup. Each
 * Fields method ties asset keys to members, and RegisterEnums adds the enum names and grant
 * classes those records use. Grants are held through base pointers, so copying a group goes
 * through each grant's Clone.
 */
#include "live/GiftCodeData.h"

#include <algorithm>

namespace Pellar_Tavlin::Data {

// The length is tested first, and the empty case needs its own test because all_of is true for an
// empty range. "AB12" passes; "ab12" and a 17-character code fail.
bool IsWellFormedGiftCode(const std::string& code) {
  if (code.empty() || code.size() > kGiftCodeMaxLength) return false;
  return std::all_of(code.begin(), code.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

void GiftCodeDataItem::Fields(engine::FieldTable<GiftCodeDataItem>& t) { t.Field("type", &GiftCodeDataItem::type); }

void GiftCodeEggDataItem::Fields(engine::FieldTable<GiftCodeEggDataItem>& t) {
  // Brings in the base record's "type" key, which this table would otherwise lack.
  t.Inherit<GiftCodeDataItem>();
  t.Field("level", &GiftCodeEggDataItem::level).Field("count", &GiftCodeEggDataItem::count);
}

void GiftCodeCoinDataItem::Fields(engine::FieldTable<GiftCodeCoinDataItem>& t) {
  t.Inherit<GiftCodeDataItem>();
  t.Field("coin", &GiftCodeCoinDataItem::coin);
}

void GiftCodeDataObject::Fields(engine::FieldTable<GiftCodeDataObject>& t) {
  t.Field("giftCode", &GiftCodeDataObject::giftCode).Field("isUsed", &GiftCodeDataObject::isUsed);
}

GiftCodeData::GiftCodeData(const GiftCodeData& other)
    : id(other.id), name(other.name), receiveType(other.receiveType), listGiftCodeObject(other.listGiftCodeObject) {
  listGiftDataItem.reserve(other.listGiftDataItem.size());
  // Clone keeps the derived record and its amounts. A null entry stays null, so positions match
  // the source.
  for (const auto& item : other.listGiftDataItem) listGiftDataItem.push_back(item ? item->Clone() : nullptr);
}

GiftCodeData& GiftCodeData::operator=(const GiftCodeData& other) {
  // The temporary is moved in, so this reaches the defaulted move assignment and does not recurse.
  // If cloning throws, the target is still unchanged.
  if (this != &other) *this = GiftCodeData(other);
  return *this;
}

void GiftCodeData::Fields(engine::FieldTable<GiftCodeData>& t) {
  t.Field("id", &GiftCodeData::id)
      .Field("name", &GiftCodeData::name)
      .Field("receiveType", &GiftCodeData::receiveType)
      .Field("listGiftDataItem", &GiftCodeData::listGiftDataItem)
      .Field("listGiftCodeObject", &GiftCodeData::listGiftCodeObject);
}

void GiftCodeData::RegisterEnums(engine::ComponentRegistry& registry) {
  registry.Enum<EGiftCodeType>({{"UNLOCK_ALL_SKIN_OUTFIT", EGiftCodeType::UNLOCK_ALL_SKIN_OUTFIT},
                                {"UNLOCK_ALL_SKIN_PIN", EGiftCodeType::UNLOCK_ALL_SKIN_PIN},
                                {"UNLOCK_ALL_ROOM", EGiftCodeType::UNLOCK_ALL_ROOM},
                                {"UNLOCK_ALL_EGG", EGiftCodeType::UNLOCK_ALL_EGG},
                                {"COIN", EGiftCodeType::COIN}});
  registry.Enum<EGiftCodeReceiveType>(
      {{"ONE_TIME", EGiftCodeReceiveType::ONE_TIME}, {"MANY_TIME", EGiftCodeReceiveType::MANY_TIME}});
  // The base class is registered too, because skin, pin and room grants are plain items of it.
  registry.Strategy<GiftCodeDataItem, GiftCodeDataItem>("GiftCodeDataItem");
  registry.Strategy<GiftCodeDataItem, GiftCodeEggDataItem>("GiftCodeEggDataItem");
  registry.Strategy<GiftCodeDataItem, GiftCodeCoinDataItem>("GiftCodeCoinDataItem");
}

bool GiftCodeData::Contains(const std::string& code) const {
  return std::any_of(listGiftCodeObject.begin(), listGiftCodeObject.end(),
                     [&](const GiftCodeDataObject& o) { return o.giftCode == code; });
}

}  // namespace Pellar_Tavlin::Data
