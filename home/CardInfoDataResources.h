// The card-class pictures, loaded once by path "CardInfoDataResources": one icon per star class, shown
// by the token-rate rows.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/render/Sprite.h"

namespace Pellar_Tavlin::Data {

struct CardInfoData {
  int32_t cardStar = 1;
  engine::SpriteRef icon;

  int32_t CardStart() const { return cardStar; }

  static void Fields(engine::FieldTable<CardInfoData>& t) {
    t.Field("cardStar", &CardInfoData::cardStar, 1).Field("icon", &CardInfoData::icon);
  }
};

class CardInfoDataResources {
 public:
  static constexpr const char* path = "CardInfoDataResources";

  std::vector<CardInfoData> listCardInfo;

  static CardInfoDataResources& Instance();
  // The first entry of that star class; none when absent.
  const CardInfoData* GetCardInfoDataByStar(int32_t star) const;

  static void Fields(engine::FieldTable<CardInfoDataResources>& t) {
    t.Field("listCardInfo", &CardInfoDataResources::listCardInfo);
  }
};

}  // namespace Pellar_Tavlin::Data
