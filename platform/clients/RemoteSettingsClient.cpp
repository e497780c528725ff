/*
 * Serves string settings from two layers, activated values over registered defaults. FetchAsync
 * loads the local file into fetched_ after a delay, and GetValue sees nothing of it until
 * ActivateAsync copies fetched_ to active_. A failed fetch touches only the status in info_, so
 * values already fetched or active stay in force.
 */
#include "platform/clients/RemoteSettingsClient.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "platform/clients/ClientSettings.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/Network.h"
#include "platform/json/Json.h"

namespace clients {
namespace {

// Starts out as a failure with reason Error, so a failing branch only has to set its message, and
// the reason where it differs.
struct FetchOutcome {
  bool ok = false;
  FetchFailureReason reason = FetchFailureReason::Error;
  std::string message;
  std::map<std::string, std::string> values;
};

// The text a JSON scalar stands for; false for objects, arrays and null.
bool ScalarText(const json::Document& v, std::string& out) {
  // Strings are taken without their JSON quotes; a number keeps its JSON form, so 7 becomes "7".
  if (v.is_string()) out = v.get<std::string>();
  else if (v.is_boolean()) out = v.get<bool>() ? "true" : "false";
  else if (v.is_number()) out = v.dump();
  else return false;
  return true;
}

FetchOutcome ReadLocalFile() {
  FetchOutcome outcome;
  const std::filesystem::path path = DataDirectory() / RemoteSettingsClient::LocalFileName;
  std::ifstream in(path);
  if (!in) {
    outcome.ok = true;  // nothing published
    return outcome;
  }
  std::stringstream text;
  text << in.rdbuf();
  const json::Document doc = json::Document::parse(text.str(), nullptr, false);
  // Malformed text gives a discarded document instead of an exception, and both cases fail the
  // whole fetch. A single unusable entry further down is only left out.
  if (doc.is_discarded() || !doc.is_object()) {
    outcome.message = path.string() + ": not a JSON object of values";
    engine::Log::Warning(outcome.message);
    return outcome;
  }
  for (const auto& [key, value] : doc.items()) {
    std::string s;
    if (ScalarText(value, s)) outcome.values[key] = s;
    else engine::Log::Warning(path.string() + ": '" + key + "' is not a text, number or flag; left out");
  }
  outcome.ok = true;
  return outcome;
}

}  // namespace

RemoteSettingsClient& RemoteSettingsClient::Instance() { return ClientInstance<RemoteSettingsClient>(); }

rx::Task<void> RemoteSettingsClient::SetDefaultsAsync(const std::vector<std::pair<std::string, std::string>>& defaults) {
  defaults_.clear();
  // When a key occurs twice, the later pair wins.
  for (const auto& [k, v] : defaults) defaults_[k] = v;
  return rx::Task<void>::Completed();
}

rx::Task<void> RemoteSettingsClient::FetchAsync(engine::TimeSpan /*cacheExpiration*/) {
  PendingAnswer<void> source;
  // The behaviour is copied now, so settings changed during the wait do not affect this fetch; the
  // network is checked only when the answer is due.
  const RemoteSettingsBehaviour behaviour = ClientSettings::Current().remote;
  info_.LastFetchStatus = LastFetchStatus::Pending;
  if (behaviour.neverAnswer) {
    unanswered_.push_back(source);
    return source.GetTask();
  }
  std::weak_ptr<RemoteSettingsClient> weak = weak_from_this();
  After(behaviour.fetchSeconds, [source, behaviour, weak] {
    auto self = weak.lock();
    if (!self) return;  // reset with the runtime meanwhile
    FetchOutcome outcome;
    const engine::DateTime now = engine::DateTime::Now();
    // A new window opens only when none is running, so repeated fetches do not extend it: one
    // refused at 10:00 blocks until 11:00, and another at 10:30 leaves that end as it is. The next
    // test looks at the window alone, so it holds even if throttling is switched off meanwhile.
    if (behaviour.throttle && self->info_.ThrottledEndTime <= now) {
      self->info_.ThrottledEndTime = now.AddSeconds(ThrottleSeconds);
    }
    if (self->info_.ThrottledEndTime > now) {
      outcome.reason = FetchFailureReason::Throttled;
      outcome.message = "fetch throttled";
    } else if (behaviour.fail) {
      outcome.message = "the remote settings service failed";
    } else if (engine::Network::reachability() == engine::NetworkReachability::NotReachable) {
      outcome.message = "no network";
    } else {
      outcome = ReadLocalFile();
    }
    if (outcome.ok) {
      // Replaces the whole set, so a key gone from the file disappears at the next activation.
      self->fetched_ = std::move(outcome.values);
      self->hasFetched_ = true;
      self->info_.LastFetchStatus = LastFetchStatus::Success;
      self->info_.FetchTime = now;
      source.Source().TrySetResult();
    } else {
      self->info_.LastFetchStatus = LastFetchStatus::Failure;
      self->info_.LastFetchFailureReason = outcome.reason;
      source.Source().TrySetException(std::make_exception_ptr(std::runtime_error(outcome.message)));
    }
  });
  return source.GetTask();
}

rx::Task<bool> RemoteSettingsClient::ActivateAsync() {
  // The flag tells "never fetched" from "fetched nothing": an empty fetch may be activated and
  // clears the active values.
  if (!hasFetched_) return rx::Task<bool>::FromResult(false);
  const bool changed = active_ != fetched_;
  // Copied, not moved, so activating again without a new fetch finds both maps equal and answers
  // false.
  active_ = fetched_;
  return rx::Task<bool>::FromResult(changed);
}

ConfigValue RemoteSettingsClient::GetValue(const std::string& key) const {
  // Presence decides, not content: an active empty string still hides the default.
  if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::RemoteValue};
  if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::DefaultValue};
  return {};
}

}  // namespace clients
