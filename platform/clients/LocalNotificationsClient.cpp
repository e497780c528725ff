#include "platform/clients/LocalNotificationsClient.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/clients/ClientSettings.h"
#include "platform/engine/system/Log.h"
#include "platform/json/Json.h"

namespace clients {
namespace {

constexpr int64_t kTicksPerSecond = 10000000LL;

json::Document Encode(const LocalNotification& n) {
  json::Document d = json::Document::object();
  d["id"] = n.Id;
  d["title"] = n.Title;
  d["body"] = n.Body;
  d["group"] = n.Group;
  d["deliveryTicks"] = n.DeliveryTime.Ticks();
  if (n.RepeatIntervalSeconds) d["repeatSeconds"] = *n.RepeatIntervalSeconds;
  d["smallIcon"] = n.SmallIcon;
  d["largeIcon"] = n.LargeIcon;
  if (n.BadgeNumber) d["badge"] = *n.BadgeNumber;
  return d;
}

bool Decode(const json::Document& d, LocalNotification& n) {
  if (!d.is_object() || !d.contains("id") || !d["id"].is_number_integer() || !d.contains("deliveryTicks") ||
      !d["deliveryTicks"].is_number_integer())
    return false;
  n.Id = d["id"].get<int32_t>();
  n.Title = d.value("title", std::string());
  n.Body = d.value("body", std::string());
  n.Group = d.value("group", std::string());
  const int64_t ticks = d["deliveryTicks"].get<int64_t>();
  if (ticks < engine::DateTime::MinTicks || ticks > engine::DateTime::MaxTicks) return false;
  n.DeliveryTime = engine::DateTime(ticks);
  if (d.contains("repeatSeconds") && d["repeatSeconds"].is_number_integer() && d["repeatSeconds"].get<int64_t>() > 0)
    n.RepeatIntervalSeconds = d["repeatSeconds"].get<int64_t>();
  n.SmallIcon = d.value("smallIcon", std::string());
  n.LargeIcon = d.value("largeIcon", std::string());
  if (d.contains("badge") && d["badge"].is_number_integer()) n.BadgeNumber = d["badge"].get<int32_t>();
  return true;
}

}  // namespace

LocalNotificationsClient& LocalNotificationsClient::Instance() { return ClientInstance<LocalNotificationsClient>(); }

void LocalNotificationsClient::Load() {
  if (loaded_) return;
  loaded_ = true;
  const std::filesystem::path path = DataDirectory() / FileName;
  std::ifstream in(path);
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  const json::Document doc = json::Document::parse(text.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    engine::Log::Warning(path.string() + ": not a notification list; starting with none");
    return;
  }
  auto read = [&](const char* key, std::vector<LocalNotification>& out) {
    if (!doc.contains(key) || !doc[key].is_array()) return;
    for (const json::Document& item : doc[key]) {
      LocalNotification n;
      if (Decode(item, n)) out.push_back(std::move(n));
      else engine::Log::Warning(path.string() + ": a notification in '" + key + "' cannot be read; it is dropped");
    }
  };
  read("pending", pending_);
  read("shown", shown_);
}

void LocalNotificationsClient::Store() {
  json::Document doc = json::Document::object();
  doc["pending"] = json::Document::array();
  doc["shown"] = json::Document::array();
  for (const LocalNotification& n : pending_) doc["pending"].push_back(Encode(n));
  for (const LocalNotification& n : shown_) doc["shown"].push_back(Encode(n));
  const std::filesystem::path path = DataDirectory() / FileName;
  const std::filesystem::path temp = path.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::trunc);
    out << doc.dump(1) << '\n';
    if (!out) {
      engine::Log::Warning("Cannot write " + temp.string() + "; the notification list is kept in memory only");
      return;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) engine::Log::Warning("Cannot replace " + path.string() + ": " + ec.message());
}

void LocalNotificationsClient::Initialize(std::vector<NotificationChannelInfo> channels, std::function<void()> done) {
  Load();
  const uint64_t generation = ++generation_;
  std::weak_ptr<LocalNotificationsClient> weak = weak_from_this();
  After(ClientSettings::Current().notifications.initSeconds,
        [weak, generation, channels = std::move(channels), done = std::move(done)] {
          auto self = weak.lock();
          if (!self || self->generation_ != generation) return;
          self->channels_ = channels;
          self->initialized_ = true;
          if (done) done();
        });
}

bool LocalNotificationsClient::Schedule(const LocalNotification& notification, std::string* error) {
  Load();
  if (!initialized_) {
    if (error) *error = "Must call Initialize() first.";
    return false;
  }
  const bool known = std::any_of(channels_.begin(), channels_.end(),
                                 [&](const NotificationChannelInfo& c) { return c.Id == notification.Group; });
  if (!known) {
    if (error) *error = "the channel '" + notification.Group + "' was never registered";
    return false;
  }
  Cancel(notification.Id);
  pending_.push_back(notification);
  Store();
  return true;
}

void LocalNotificationsClient::Cancel(int32_t id) {
  Load();
  const auto before = pending_.size();
  std::erase_if(pending_, [id](const LocalNotification& n) { return n.Id == id; });
  if (pending_.size() != before) Store();
}

void LocalNotificationsClient::CancelAll() {
  Load();
  if (pending_.empty()) return;
  pending_.clear();
  Store();
}

void LocalNotificationsClient::DismissAll() {
  Load();
  if (shown_.empty()) return;
  shown_.clear();
  Store();
}

void LocalNotificationsClient::Refresh() {
  Load();
  const engine::DateTime now = engine::DateTime::Now();
  std::vector<LocalNotification> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->DeliveryTime.Ticks() > now.Ticks()) {
      ++it;
      continue;
    }
    due.push_back(*it);
    if (it->RepeatIntervalSeconds) {
      // The next delivery after now; missed ones are not shown twice.
      const int64_t step = *it->RepeatIntervalSeconds * kTicksPerSecond;
      const int64_t missed = (now.Ticks() - it->DeliveryTime.Ticks()) / step + 1;
      it->DeliveryTime = engine::DateTime(it->DeliveryTime.Ticks() + missed * step);
      ++it;
    } else {
      it = pending_.erase(it);
    }
  }
  if (due.empty()) return;
  for (const LocalNotification& n : due) {
    std::erase_if(shown_, [&](const LocalNotification& s) { return s.Id == n.Id; });
    shown_.push_back(n);
  }
  Store();
  for (const LocalNotification& n : due)
    if (auto call = delivered) call(n);
}

const std::vector<LocalNotification>& LocalNotificationsClient::Pending() {
  Refresh();
  return pending_;
}

const std::vector<LocalNotification>& LocalNotificationsClient::Shown() {
  Refresh();
  return shown_;
}

}  // namespace clients
