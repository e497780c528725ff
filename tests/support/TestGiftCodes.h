// Gift-code groups for tests: the grants as the catalogue holds them and a group of codes.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "live/GiftCodeData.h"

namespace testsupport {

using GiftGrants = std::vector<std::unique_ptr<Pellar_Tavlin::Data::GiftCodeDataItem>>;

inline std::unique_ptr<Pellar_Tavlin::Data::GiftCodeDataItem> PlainGrant(Pellar_Tavlin::Data::EGiftCodeType type) {
  auto g = std::make_unique<Pellar_Tavlin::Data::GiftCodeDataItem>();
  g->type = type;
  return g;
}

// The coin amount is set while the pointer still has the derived type; the return then converts it
// to the base pointer that GiftGrants holds.
inline std::unique_ptr<Pellar_Tavlin::Data::GiftCodeDataItem> CoinGrant(int32_t coin) {
  auto g = std::make_unique<Pellar_Tavlin::Data::GiftCodeCoinDataItem>();
  g->type = Pellar_Tavlin::Data::EGiftCodeType::COIN;
  g->coin = coin;
  return g;
}

// The pet number travels in level and the shard count in count, so a test that reads the grant
// back must look in those fields.
inline std::unique_ptr<Pellar_Tavlin::Data::GiftCodeDataItem> EggGrant(int32_t pet, int32_t shards) {
  auto g = std::make_unique<Pellar_Tavlin::Data::GiftCodeEggDataItem>();
  g->type = Pellar_Tavlin::Data::EGiftCodeType::UNLOCK_ALL_EGG;
  g->level = pet;
  g->count = shards;
  return g;
}

// The grants in order (move-only values cannot come from a braced list).
template <class... G>
GiftGrants Grants(G... grants) {
  // The comma fold pushes from left to right, so Grants(a, b) gives a list of a then b, and no
  // arguments give an empty list.
  GiftGrants out;
  (out.push_back(std::move(grants)), ...);
  return out;
}

inline Pellar_Tavlin::Data::GiftCodeData CodeGroup(std::string id, Pellar_Tavlin::Data::EGiftCodeReceiveType type,
                                                  GiftGrants grants, std::vector<std::string> codes) {
  // The group takes over the grants by move, so a caller passes a temporary or moves its list in.
  // Each code goes in with its flag false.
  Pellar_Tavlin::Data::GiftCodeData g;
  g.id = std::move(id);
  g.receiveType = type;
  g.listGiftDataItem = std::move(grants);
  for (auto& c : codes) g.listGiftCodeObject.push_back({c, false});
  return g;
}

}  // namespace testsupport
