// The analytics client stand-in: a dependency check that answers asynchronously (its result is a
// setting, so a failing device can be simulated) and events appended as JSON lines to
// "analytics-events.jsonl" in the data directory. Events are written whether or not the check has
// run, as a real client queues them until it starts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/rx/Task.h"

namespace clients {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdaterequired,
  UnavailableUpdating,
  UnavailableOther,
};

std::string DependencyStatusName(DependencyStatus status);
// Reads a status by its name (case-insensitive); false for an unknown name.
bool ParseDependencyStatus(const std::string& text, DependencyStatus& out);

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, double, int64_t> value;
};

struct AnalyticsEvent {
  std::string name;
  std::vector<AnalyticsParameter> parameters;
};

class AnalyticsClient : public std::enable_shared_from_this<AnalyticsClient> {
 public:
  static constexpr const char* EventsFileName = "analytics-events.jsonl";

  static AnalyticsClient& Instance();

  // Answers on the main thread after the configured time with the configured status. An unknown
  // status name in the settings answers UnavailableOther.
  rx::Task<DependencyStatus> CheckAndFixDependenciesAsync();
  // True once a check has answered Available.
  bool IsReady() const { return ready_; }

  // Appends one event (name and parameters unchanged) to the events file.
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {});
  // The events logged in this process, oldest first.
  const std::vector<AnalyticsEvent>& Events() const { return events_; }

 private:
  bool ready_ = false;
  std::vector<AnalyticsEvent> events_;
};

}  // namespace clients
