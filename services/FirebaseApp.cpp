/*
 * Runs the start sequence of the online services. Init asks for the dependency check once, and its
 * answer reaches OnDependencies, which either stops with a warning or publishes the client and
 * starts the services in turn.
 */
#include "services/FirebaseApp.h"

#include "platform/clients/ClientSettings.h"
#include "platform/engine/system/Log.h"
#include "services/FireBaseRuntimeData.h"
#include "services/FirebaseCloundMessage.h"
#include "services/RemoteConfig.h"

namespace Pellar_Tavlin::Control {
namespace {

struct StartState {
  bool started = false;
};

}  // namespace

void FirebaseApp::Fields(engine::FieldTable<FirebaseApp>& t) {
  t.Field("dontDestroy", &FirebaseApp::dontDestroy)
      .Ref("remoteConfig", &FirebaseApp::remoteConfig)
      .Ref("firebaseCloundMessege", &FirebaseApp::firebaseCloundMessege);
}

void FirebaseApp::Init() {
  StartState& state = clients::ClientInstance<StartState>();
  if (state.started) return;
  // Set before the answer is known, so a failed check is not repeated in this process, not even by
  // another FirebaseApp object.
  state.started = true;
  engine::Ref<FirebaseApp> self(this);
  clients::AnalyticsClient::Instance().CheckAndFixDependenciesAsync().ContinueWith(
      [self](const rx::Task<clients::DependencyStatus>& task) {
        FirebaseApp* me = self.get();
        if (!me || task.IsCanceled()) return;  // the process is going down
        // A failed task has no result to read, so it counts as UnavailableOther and takes the
        // warning path.
        me->OnDependencies(task.IsCompletedSuccessfully() ? task.Result() : clients::DependencyStatus::UnavailableOther);
      });
}

void FirebaseApp::OnDependencies(clients::DependencyStatus status) {
  if (status != clients::DependencyStatus::Available) {
    // A device without the analytics client's dependencies still plays; it only lacks remote
    // settings, messaging, the realtime database and ads.
    engine::Log::Warning("Could not resolve all analytics dependencies: " + clients::DependencyStatusName(status));
    return;
  }
  engine::Log::Info("Analytics client ready");
  // IsReady turns true here, before the services below start, so their Init may already rely on
  // it.
  instance = clients::AnalyticsClient::Instance().weak_from_this();
  // A reference wired in the scene wins; only an empty one is filled from this object's own
  // components.
  if (!remoteConfig) remoteConfig = GetComponent<RemoteConfig>();
  if (!firebaseCloundMessege) firebaseCloundMessege = GetComponent<FirebaseCloundMessage>();
  if (RemoteConfig* remote = remoteConfig.get()) remote->Init();
  else engine::Log::Warning("FirebaseApp: no RemoteConfig wired; remote settings and ads stay off");
  if (FirebaseCloundMessage* messaging = firebaseCloundMessege.get()) messaging->Init();
  FireBaseRuntimeData::Init();
}

}  // namespace Pellar_Tavlin::Control
