#include "live/RaceResource.h"

#include "core/Catalogue.h"

namespace Pellar_Tavlin::Data {

RaceResource& RaceResource::Instance() { return Catalogue<RaceResource>::Get(path); }

}  // namespace Pellar_Tavlin::Data
