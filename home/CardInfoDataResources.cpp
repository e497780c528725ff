/*
 * Fetches the shared catalogue by path and searches it in list order, so the earlier of two
 * entries with equal stars wins.
 */
#include "home/CardInfoDataResources.h"

#include "core/Catalogue.h"

namespace Pellar_Tavlin::Data {

CardInfoDataResources& CardInfoDataResources::Instance() { return Catalogue<CardInfoDataResources>::Get(path); }

const CardInfoData* CardInfoDataResources::GetCardInfoDataByStar(int32_t star) const {
  for (const CardInfoData& d : listCardInfo)
    if (d.cardStar == star) return &d;
  return nullptr;
}

}  // namespace Pellar_Tavlin::Data
