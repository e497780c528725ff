/*
 * Ties the outfit catalogue to GameData, whose shirt id picks the current outfit through
 * WornShirt.
 */
#include "ui/SkinResources.h"

#include "core/Catalogue.h"
#include "data/GameData.h"

namespace Pellar_Tavlin::Data {

SkinResources& SkinResources::Instance() { return Catalogue<SkinResources>::Get(path); }

SkinData& SkinResources::GetSkinCurrent() { return WornShirt(GameData::ShirtSkinID()); }

}  // namespace Pellar_Tavlin::Data
