#include "platform/clients/AttributionClient.h"

#include <fstream>

#include "platform/clients/ClientSettings.h"
#include "platform/engine/object/Time.h"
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

void AttributionClient::GetGoogleAdId(std::function<void(const std::string& id)> done) {
  std::weak_ptr<AttributionClient> weak = weak_from_this();
  After(0.0f, [weak, done = std::move(done)] {
    auto me = weak.lock();
    if (!me) return;
    if (me->adId_.empty()) {
      const std::filesystem::path path = DataDirectory() / AdIdFileName;
      std::ifstream in(path);
      std::getline(in, me->adId_);
      engine::Guid parsed;
      if (!engine::Guid::TryParse(me->adId_, parsed)) {
        me->adId_ = engine::Guid::NewGuid().ToString();
        std::ofstream out(path, std::ios::trunc);
        out << me->adId_ << '\n';
        if (!out) engine::Log::Warning("Cannot keep the advertising id in " + path.string() + "; the next run makes another");
      }
    }
    if (done) done(me->adId_);
  });
}

}  // namespace clients
