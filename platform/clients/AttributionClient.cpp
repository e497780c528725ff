#include "platform/clients/AttributionClient.h"

#include "platform/clients/ClientSettings.h"
#include "platform/engine/system/DateTime.h"
#include "platform/engine/system/Log.h"

namespace clients {

AttributionClient& AttributionClient::Instance() { return ClientInstance<AttributionClient>(); }

void AttributionClient::Start(const std::string& appToken, const std::string& environment) {
  if (started_) return;
  started_ = true;
  if (appToken.empty()) engine::Log::Warning("Attribution: started without an app token; events carry none");
  json::Document line = json::Document::object();
  line["time"] = engine::DateTime::UtcNow().ToIsoString();
  line["start"] = environment;
  AppendJsonLine(EventsFileName, line);
}

void AttributionClient::TrackEvent(const std::string& eventToken) {
  events_.push_back(eventToken);
  json::Document line = json::Document::object();
  line["time"] = engine::DateTime::UtcNow().ToIsoString();
  line["event"] = eventToken;
  AppendJsonLine(EventsFileName, line);
}

void AttributionClient::TrackAdRevenue(const AdRevenueRecord& record) {
  revenues_.push_back(record);
  json::Document line = json::Document::object();
  line["time"] = engine::DateTime::UtcNow().ToIsoString();
  line["adRevenue"] = {{"source", record.Source},
                       {"revenue", record.Revenue},
                       {"currency", record.Currency},
                       {"network", record.AdRevenueNetwork},
                       {"placement", record.AdRevenuePlacement},
                       {"unit", record.AdRevenueUnit}};
  AppendJsonLine(EventsFileName, line);
}

}  // namespace clients
