/*
 * Makes the service components known to the registry by name and builds the set that lives for the
 * whole run. StartServices puts the managers on one root object, links those that need each other,
 * adds the reminders if there are any, and only then starts attribution and FirebaseApp.
 * PrivacyInitialization is registered but not created here, as it belongs to the loading screen.
 */
#include "services/ServiceComponents.h"

#include "core/Catalogue.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "services/AdjustLog.h"
#include "services/AppRatingManager.h"
#include "services/AdsManager.h"
#include "services/ApplovinManager.h"
#include "services/FadeAds.h"
#include "services/FirebaseApp.h"
#include "services/FirebaseCloundMessage.h"
#include "services/GameNotificationsManager.h"
#include "services/GooglePlayGameManager.h"
#include "services/NotificationByTime.h"
#include "services/NotificationConsole.h"
#include "services/PlayFabManager.h"
#include "services/PrivacyInitialization.h"
#include "services/RemoteConfig.h"

void RegisterServiceComponents(engine::ComponentRegistry& registry) {
  using namespace Pellar_Tavlin::Control;
  registry.Register<AdsManager>("AdsManager");
  registry.Register<ApplovinManager>("ApplovinManager");
  registry.Register<FadeAds>("FadeAds");
  registry.Register<FirebaseApp>("FirebaseApp");
  registry.Register<RemoteConfig>("RemoteConfig");
  registry.Register<FirebaseCloundMessage>("FirebaseCloundMessage");
  registry.Register<PrivacyInitialization>("PrivacyInitialization");
  registry.Register<GooglePlayGameManager>("GooglePlayGameManager");
  registry.Register<PlayFabManager>("PlayFabManager");
  registry.Register<AppRatingManager>("AppRatingManager");
  registry.Register<Bramble::Notification::GameNotificationsManager>("GameNotificationsManager");
  registry.Register<Bramble::Notification::NotificationConsole>("NotificationConsole");
  registry.Register<Bramble::Notification::NotificationByTime>("NotificationByTime");
  // The console's enums are registered along with the components, in the same registry.
  Bramble::Notification::NotificationConsole::RegisterEnums(registry);
}

namespace Pellar_Tavlin::Control {

void StartServices() {
  // An existing FirebaseApp marks the services as started, so a second call returns before it
  // creates another root.
  if (engine::FindObjectOfType<FirebaseApp>(true)) return;
  engine::SceneObject* root = engine::SceneObject::Create("Services");
  // Everything added to this root, including the reminders below, stays alive across scene loads
  // with it.
  engine::DontDestroyOnLoad(root);
  auto* ads = root->AddComponent<AdsManager>();
  ads->dontDestroy = true;
  // RemoteConfig::StartAds reaches the ad client through this link; left empty, it logs a warning
  // and ads stay off.
  ads->applovinManager = root->AddComponent<ApplovinManager>();
  auto* firebase = root->AddComponent<FirebaseApp>();
  firebase->dontDestroy = true;
  // Linked before Init is called below, so FirebaseApp already has its remote settings and
  // messaging when it starts.
  firebase->remoteConfig = root->AddComponent<RemoteConfig>();
  firebase->firebaseCloundMessege = root->AddComponent<FirebaseCloundMessage>();
  root->AddComponent<GooglePlayGameManager>()->dontDestroy = true;
  root->AddComponent<AppRatingManager>()->dontDestroy = true;
  root->AddComponent<PlayFabManager>()->dontDestroy = true;
  // The reminders, with their texts, are content: a build without them runs without reminders.
  if (engine::AssetDatabase* db = Data::Catalogues::Database()) {
    auto notifications = db->LoadTemplate("notifications");
    if (notifications) engine::Instantiate(notifications.value, root);
    else engine::Log::Warning("No reminders: " + notifications.error);
  }
  AdjustLog::Start();
  // Comes last because it sets off the chain that ends in the ads, by which time the managers and
  // links above must be in place.
  firebase->Init();
}

}  // namespace Pellar_Tavlin::Control
