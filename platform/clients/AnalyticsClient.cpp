/*
 * Answers the dependency check with a configured status after a delay, and records logged events
 * both in memory and as JSON lines in a file. An answer of Available also sets ready_, but
 * LogEvent does not consult it and records events before that too.
 */
#include "platform/clients/AnalyticsClient.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/clients/ClientSettings.h"
#include "platform/engine/system/DateTime.h"
#include "platform/engine/system/Log.h"

namespace clients {
namespace {

// ParseDependencyStatus finds only what is listed here, so a new status must be added both here
// and in DependencyStatusName.
constexpr DependencyStatus kAll[] = {
    DependencyStatus::Available,           DependencyStatus::UnavailableDisabled,
    DependencyStatus::UnavailableInvalid,  DependencyStatus::UnavailableMissing,
    DependencyStatus::UnavailablePermission, DependencyStatus::UnavailableUpdaterequired,
    DependencyStatus::UnavailableUpdating, DependencyStatus::UnavailableOther,
};

std::string Lower(std::string s) {
  // Taking each character as unsigned char matters, since tolower is undefined for negative values
  // other than EOF.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

std::string DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only by a value outside the enum.
  return "UnavailableOther";
}

// Ignores case, so "available" gives Available. On failure out is left as it was, and the check
// below relies on this to keep its UnavailableOther.
bool ParseDependencyStatus(const std::string& text, DependencyStatus& out) {
  for (DependencyStatus s : kAll)
    if (Lower(DependencyStatusName(s)) == Lower(text)) {
      out = s;
      return true;
    }
  return false;
}

AnalyticsClient& AnalyticsClient::Instance() { return ClientInstance<AnalyticsClient>(); }

rx::Task<DependencyStatus> AnalyticsClient::CheckAndFixDependenciesAsync() {
  const AnalyticsSettings& s = ClientSettings::Current().analytics;
  DependencyStatus status = DependencyStatus::UnavailableOther;
  if (!ParseDependencyStatus(s.dependencyStatus, status))
    engine::Log::Warning("clients.json: analytics.dependencyStatus '" + s.dependencyStatus +
                         "' is no dependency status; answering UnavailableOther");
  PendingAnswer<DependencyStatus> source;
  std::weak_ptr<AnalyticsClient> self = weak_from_this();
  After(s.checkSeconds, [source, status, self] {
    auto me = self.lock();
    if (!me) return;  // reset with the runtime meanwhile
    // Set before the result is handed over, so code waiting on the task finds the client ready.
    if (status == DependencyStatus::Available) me->ready_ = true;
    source.Source().TrySetResult(status);
  });
  return source.GetTask();
}

void AnalyticsClient::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  // The in-memory list keeps the parameters as given, including repeated names.
  events_.push_back({name, parameters});
  json::Document line = json::Document::object();
  line["time"] = engine::DateTime::UtcNow().ToIsoString();
  line["name"] = name;
  json::Document params = json::Document::object();
  // Visiting the variant writes each value with its own type instead of as text. If a name
  // repeats, the last value wins in the file's line.
  for (const AnalyticsParameter& p : parameters)
    std::visit([&params, &p](const auto& v) { params[p.name] = v; }, p.value);
  line["parameters"] = std::move(params);
  AppendJsonLine(EventsFileName, line);
}

}  // namespace clients
