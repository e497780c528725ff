// The remote-settings stand-in of the analytics client: registered defaults, a fetch that reads the
// optional local file "remote-settings.json" in the data directory (an object of key to value) as
// the server's answer, and activation of the fetched values. Offline, or when the settings say so,
// the fetch fails; the values then stay what the last activation left, or the defaults. Values are
// kept in memory for the process only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/clients/ClientSettings.h"
#include "platform/engine/system/DateTime.h"
#include "platform/engine/system/TimeSpan.h"
#include "platform/rx/Task.h"

namespace clients {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };
enum class ValueSource { StaticValue, DefaultValue, RemoteValue };

struct ConfigInfo {
  engine::DateTime FetchTime;  // when the last successful fetch finished
  clients::LastFetchStatus LastFetchStatus = clients::LastFetchStatus::Pending;
  clients::FetchFailureReason LastFetchFailureReason = clients::FetchFailureReason::Invalid;
  engine::DateTime ThrottledEndTime;
};

struct ConfigValue {
  std::string StringValue;  // empty for a static value
  ValueSource Source = ValueSource::StaticValue;
};

class RemoteSettingsClient : public std::enable_shared_from_this<RemoteSettingsClient> {
 public:
  static constexpr const char* LocalFileName = "remote-settings.json";
  // How long a throttled fetch is refused.
  static constexpr double ThrottleSeconds = 3600.0;

  static RemoteSettingsClient& Instance();

  // Replaces the defaults; completes at once.
  rx::Task<void> SetDefaultsAsync(const std::vector<std::pair<std::string, std::string>>& defaults);
  // Fetches after the configured time. Fails (a faulted task, Info() says why) when offline, when
  // the local file is not an object of values, or when the settings make it fail or throttle; a
  // missing local file is a successful fetch of nothing. The cache age is accepted and not used:
  // the stand-in always asks its source.
  rx::Task<void> FetchAsync(engine::TimeSpan cacheExpiration);
  // Makes the last fetched values the active ones; answers whether anything changed.
  rx::Task<bool> ActivateAsync();
  const ConfigInfo& Info() const { return info_; }
  // The active value, else the default, else a static empty value.
  ConfigValue GetValue(const std::string& key) const;

 private:
  std::map<std::string, std::string> defaults_;
  std::map<std::string, std::string> fetched_;
  std::map<std::string, std::string> active_;
  bool hasFetched_ = false;
  ConfigInfo info_;
  std::vector<PendingAnswer<void>> unanswered_;  // fetches set never to answer
};

}  // namespace clients
