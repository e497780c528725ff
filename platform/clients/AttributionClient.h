// The attribution stand-in: events identified by their token and ad-revenue records, appended as
// JSON lines to "attribution-events.jsonl" in the data directory. It also answers the device's
// advertising id: made once and kept in "advertising-id" there, as a device keeps its own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace clients {

struct AdRevenueRecord {
  std::string Source;
  double Revenue = 0;
  std::string Currency;
  std::string AdRevenueNetwork;
  std::string AdRevenuePlacement;
  std::string AdRevenueUnit;
};

class AttributionClient : public std::enable_shared_from_this<AttributionClient> {
 public:
  static constexpr const char* EventsFileName = "attribution-events.jsonl";
  static constexpr const char* AdIdFileName = "advertising-id";

  static AttributionClient& Instance();

  // Starts the client with the app's token and environment ("sandbox" or "production").
  void Start(const std::string& appToken, const std::string& environment);
  bool IsStarted() const { return started_; }
  void TrackEvent(const std::string& eventToken);
  void TrackAdRevenue(const AdRevenueRecord& record);
  // Answers the advertising id on the main thread, never inside this call. When it cannot be kept,
  // this run's id is answered (with a warning) and the next run makes another.
  void GetGoogleAdId(std::function<void(const std::string& id)> done);

  // What was sent in this process, oldest first (event tokens, revenue records).
  const std::vector<std::string>& Events() const { return events_; }
  const std::vector<AdRevenueRecord>& Revenues() const { return revenues_; }

 private:
  bool started_ = false;
  std::string adId_;
  std::vector<std::string> events_;
  std::vector<AdRevenueRecord> revenues_;
};

}  // namespace clients
