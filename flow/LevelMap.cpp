#include "flow/LevelMap.h"

#include "data/Constant.h"

void RegisterFlowComponents(engine::ComponentRegistry& registry) {
  registry.Register<Pellar_Tavlin::Control::LevelMap>("LevelMap");
  // Level templates name their layers; the table must be filled before any of them loads.
  Pellar_Tavlin::Common::Constant::UseLayerTable();
}
