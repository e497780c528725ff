// FirebaseApp: brings the analytics client up once per run. Only a clean dependency check lets the
// services that hang on it begin (remote settings, then push messaging, then the realtime database);
// on any other answer they all stay off, ads included, and the game plays without them.
#pragma once

#include <memory>

#include "data/Singleton.h"
#include "platform/clients/AnalyticsClient.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Control {

class RemoteConfig;
class FirebaseCloundMessage;

class FirebaseApp : public Pattern::Singleton<FirebaseApp> {
 public:
  engine::Ref<RemoteConfig> remoteConfig;
  engine::Ref<FirebaseCloundMessage> firebaseCloundMessege;
  // The client, once it is ready; empty before and after a failed check.
  std::weak_ptr<clients::AnalyticsClient> instance;

  static void Fields(engine::FieldTable<FirebaseApp>& t);

  // Asks the client to check its dependencies (once per process; later calls do nothing).
  void Init();
  bool IsReady() const { return !instance.expired(); }

 private:
  void OnDependencies(clients::DependencyStatus status);
};

}  // namespace Pellar_Tavlin::Control
