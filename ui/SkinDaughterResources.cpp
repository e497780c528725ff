/*
 * Forwards to the shared catalogue loader and resolves the daughter's worn shirt id to a record of
 * her own catalogue.
 */
#include "ui/SkinDaughterResources.h"

#include "core/Catalogue.h"
#include "data/GameData.h"

namespace Pellar_Tavlin::Data {

SkinDaughterResources& SkinDaughterResources::Instance() { return Catalogue<SkinDaughterResources>::Get(path); }

SkinDaughterData& SkinDaughterResources::GetSkinCurrent() { return WornShirt(GameData::ShirtDaughterSkinID()); }

}  // namespace Pellar_Tavlin::Data
