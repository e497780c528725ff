#include "home/HomeCardDataResources.h"

#include "core/Catalogue.h"

namespace Pellar_Tavlin::Data {

HomeCardDataResources& HomeCardDataResources::Instance() { return Catalogue<HomeCardDataResources>::Get(path); }

}  // namespace Pellar_Tavlin::Data
