// FirebaseApp: starts the analytics client once per process; when its dependency check answers that
// everything is available, starts remote settings, push messaging and realtime-database access, in
// that order. Any other answer is reported and nothing of those starts (so no ads either); the game
// goes on without them.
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
