/*
 * Ties component names to C++ types: each call passes the type as a template argument and its name
 * as text. The compiler does not check the text against the type, so renaming a class leaves its
 * registered name as it was.
 */
#include "data/DataComponents.h"

#include "data/AudioComponent.h"
#include "data/AudioManager.h"
#include "data/Backup.h"
#include "data/GCManualControl.h"
#include "data/InternetCheck.h"
#include "data/PlayerDataAdapter.h"
#include "data/TimeManager.h"
#include "data/util/ObjectUtils.h"
#include "data/util/SmallComponents.h"

void RegisterDataComponents(engine::ComponentRegistry& registry) {
  registry.Register<Pellar_Tavlin::Control::AudioManager>("AudioManager");
  registry.Register<Pellar_Tavlin::Control::SettingManager>("SettingManager");
  // The text leaves out the namespace, so types with the same short name in two namespaces would
  // share one name.
  registry.Register<Pellar::Drumo::Component::AudioComponent>("AudioComponent");
  registry.Register<Pellar_Tavlin::Control::TimeManager>("TimeManager");
  registry.Register<Pellar_Tavlin::Control::InternetCheck>("InternetCheck");
  registry.Register<Pellar_Tavlin::Control::GCManualControl>("GCManualControl");
  registry.Register<Pellar_Tavlin::Data::PlayerDataAdapter>("PlayerDataAdapter");
  registry.Register<Pellar_Tavlin::Data::Backup>("Backup");
  registry.Register<Pellar_Tavlin::Data::GoogleBackup>("GoogleBackup");
  registry.Register<Pellar_Tavlin::Common::ReszieUI>("ReszieUI");
  registry.Register<Pellar_Tavlin::Common::RandomSprite>("RandomSprite");
  registry.Register<Pellar_Tavlin::Common::Scale>("Scale");
  registry.Register<DummyBehaviour>("DummyBehaviour");
}
