#include "flow/LevelMap.h"

#include "data/Constant.h"
#include "flow/CamFollow.h"
#include "flow/FxManager.h"
#include "flow/Gamemanager.h"
#include "flow/Hand.h"
#include "flow/InputManager.h"
#include "flow/LevelProgressUI.h"
#include "flow/PoolManager.h"
#include "flow/SpawnManager.h"

void RegisterFlowComponents(engine::ComponentRegistry& registry) {
  using namespace Pellar_Tavlin::Control;
  registry.Register<LevelMap>("LevelMap");
  RegisterGameStateNames(registry);
  registry.Register<Gamemanager>("Gamemanager");
  registry.Register<InputManager>("InputManager");
  registry.Register<::CamFollow>("CamFollow");
  registry.Register<PoolManager>("PoolManager");
  registry.Register<SpawnManager>("SpawnManager");
  registry.Register<FxManager>("FxManager");
  registry.Register<FxRotation>("FxRotation");
  registry.Register<Hand>("Hand");
  registry.Register<TutorialElement>("TutorialElement");
  registry.Register<LevelTutAniamtor>("LevelTutAniamtor");
  registry.Register<LevelProgressUI>("LevelProgressUI");
  registry.Register<LevelMapProgress>("LevelMapProgress");
  registry.Register<GamePlayViewPresenter>("GamePlayViewPresenter");
  // Level templates name their layers; the table must be filled before any of them loads.
  Pellar_Tavlin::Common::Constant::UseLayerTable();
}
