/*
 * Turns each database request into a call of one of the caller's two callbacks. A request first
 * passes NotStarted, which fails it unless Init has run; after that its key is placed below the
 * root and the client's task gets a handler that drops a cancelled answer, sends a failure through
 * Fail and hands a result to the caller. The ready flag and the root sit in one shared state that
 * Init writes and the requests read.
 */
#include "services/FireBaseRuntimeData.h"

#include <exception>

#include "platform/clients/ClientSettings.h"
#include "platform/engine/system/Log.h"

namespace Pellar_Tavlin::Control {
namespace {

struct State {
  bool ready = false;
  std::string root;
};

State& S() { return clients::ClientInstance<State>(); }

// An exception_ptr can only be read by throwing it again. A null pointer, or an exception not
// derived from std::exception, gives the fallback text.
std::string Describe(const std::exception_ptr& e) {
  try {
    if (e) std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (...) {
  }
  return "unknown failure";
}

// A failure of the database is normal offline: a warning, and the caller's error callback.
void Fail(const std::string& what, const std::string& key, const std::string& reason, const FireBaseRuntimeData::Error& onError) {
  engine::Log::Warning("Realtime database " + what + " of '" + key + "' failed: " + reason);
  if (onError) onError();
}

// With root "a" and key "b/c" the path is "a/b/c"; an empty root leaves the key unchanged, without
// a leading slash.
std::string Child(const std::string& key) { return S().root.empty() ? key : S().root + "/" + key; }

// Requests before the start fail on the main thread, as a failed request would.
bool NotStarted(const std::string& what, const std::string& key, const FireBaseRuntimeData::Error& onError) {
  if (S().ready) return false;
  // The lambda holds copies of the texts and the callback, because the caller's references may be
  // gone when the timer runs it.
  clients::After(0.0f, [what, key, onError] { Fail(what, key, "the analytics client has not started", onError); });
  return true;
}

}  // namespace

bool FireBaseRuntimeData::database() { return S().ready; }
const std::string& FireBaseRuntimeData::reference() { return S().root; }

void FireBaseRuntimeData::Init() {
  S().ready = true;
  // With the root empty, keys serve as whole paths. A repeated Init leaves the same state.
  S().root.clear();
}

void FireBaseRuntimeData::UpdateData(const std::string& key, const json::Document& value, Success ActionSucces,
                                     Error ActionError) {
  if (NotStarted("write", key, ActionError)) return;
  clients::RealtimeDatabase::Instance().SetValueAsync(Child(key), value).ContinueWith(
      [key, ActionSucces, ActionError](const rx::Task<void>& t) {
        if (t.IsCanceled()) return;  // dropped unanswered: the process is going down
        if (!t.IsCompletedSuccessfully()) return Fail("write", key, Describe(t.Exception()), ActionError);
        if (ActionSucces) ActionSucces();
      });
}

void FireBaseRuntimeData::GetData(const std::string& key, Snapshot ActionSucces, Error ActionError) {
  if (NotStarted("read", key, ActionError)) return;
  clients::RealtimeDatabase::Instance().GetValueAsync(Child(key)).ContinueWith(
      [key, ActionSucces, ActionError](const rx::Task<clients::DataSnapshot>& t) {
        if (t.IsCanceled()) return;  // dropped unanswered: the process is going down
        if (!t.IsCompletedSuccessfully()) return Fail("read", key, Describe(t.Exception()), ActionError);
        if (ActionSucces) ActionSucces(t.Result());
      });
}

void FireBaseRuntimeData::UpdateDataIf(const std::string& key, std::optional<json::Document> expected,
                                       const json::Document& value, Written ActionSucces, Error ActionError) {
  if (NotStarted("conditional write", key, ActionError)) return;
  clients::RealtimeDatabase::Instance().SetValueIfAsync(Child(key), std::move(expected), value).ContinueWith(
      [key, ActionSucces, ActionError](const rx::Task<bool>& t) {
        if (t.IsCanceled()) return;  // dropped unanswered: the process is going down
        if (!t.IsCompletedSuccessfully()) return Fail("conditional write", key, Describe(t.Exception()), ActionError);
        // A condition that did not hold is no failure: it arrives here as false, while ActionError
        // is kept for requests that could not be carried out.
        if (ActionSucces) ActionSucces(t.Result());
      });
}

}  // namespace Pellar_Tavlin::Control
