#include "platform/clients/ClientSettings.h"

#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "platform/engine/object/Runtime.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Log.h"
#include "platform/rx/MainThread.h"

namespace clients {
namespace {

struct SettingsSlot {
  std::unique_ptr<ClientSettings> settings;
  std::set<std::string> unwritable;  // files already reported as unwritable
};

SettingsSlot& Slot() {
  static SettingsSlot slot;
  static const bool registered = [] {
    engine::Runtime::OnReset([] { slot = SettingsSlot{}; });
    return true;
  }();
  (void)registered;
  return slot;
}

// Reads one member into out when present; a member of the wrong type is reported and skipped.
class Reader {
 public:
  Reader(const json::Document& node, std::string where) : node_(node), where_(std::move(where)) {}

  template <class T>
  void Read(const char* key, T& out) const {
    if (!node_.is_object() || !node_.contains(key)) return;
    const json::Document& v = node_.at(key);
    // A failed decode leaves out as it was: the default.
    if (!json::Codec<T>::Decode(v, out))
      engine::Log::Warning(where_ + ": '" + key + "' has the wrong kind of value; using " + Text(out));
  }

  Reader Section(const char* key) const {
    static const json::Document empty = json::Document::object();
    if (!node_.is_object() || !node_.contains(key)) return Reader(empty, where_ + "." + key);
    const json::Document& v = node_.at(key);
    if (!v.is_object()) {
      engine::Log::Warning(where_ + ": '" + key + "' is not an object; using its defaults");
      return Reader(empty, where_ + "." + key);
    }
    return Reader(v, where_ + "." + key);
  }

 private:
  template <class T>
  static std::string Text(const T& v) {
    return json::Codec<T>::Encode(v).dump();
  }
  const json::Document& node_;
  std::string where_;
};

ClientSettings LoadFromDataDirectory() {
  const std::filesystem::path path = DataDirectory() / ClientSettings::FileName;
  std::ifstream in(path);
  if (!in) return ClientSettings{};
  std::stringstream text;
  text << in.rdbuf();
  return ClientSettings::Parse(text.str(), path.string());
}

}  // namespace

ClientSettings ClientSettings::Parse(const std::string& text, const std::string& source) {
  ClientSettings s;
  const json::Document doc = json::Document::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    engine::Log::Warning(source + ": not a JSON object; the service stand-ins use their defaults");
    return s;
  }
  const Reader root(doc, source);
  const Reader ads = root.Section("ads");
  ads.Read("fill", s.ads.fill);
  ads.Read("loadSeconds", s.ads.loadSeconds);
  ads.Read("initSeconds", s.ads.initSeconds);
  ads.Read("failLoad", s.ads.failLoad);
  ads.Read("failShow", s.ads.failShow);
  ads.Read("showSeconds", s.ads.showSeconds);
  ads.Read("revenue", s.ads.revenue);
  ads.Read("network", s.ads.network);
  ads.Read("seed", s.ads.seed);
  const Reader analytics = root.Section("analytics");
  analytics.Read("dependencyStatus", s.analytics.dependencyStatus);
  analytics.Read("checkSeconds", s.analytics.checkSeconds);
  const Reader remote = root.Section("remote");
  remote.Read("fetchSeconds", s.remote.fetchSeconds);
  remote.Read("fail", s.remote.fail);
  remote.Read("throttle", s.remote.throttle);
  remote.Read("neverAnswer", s.remote.neverAnswer);
  const Reader database = root.Section("database");
  database.Read("answerSeconds", s.database.answerSeconds);
  database.Read("fail", s.database.fail);
  const Reader signIn = root.Section("signIn");
  signIn.Read("answerSeconds", s.signIn.answerSeconds);
  signIn.Read("interactive", s.signIn.interactive);
  signIn.Read("codeAnswers", s.signIn.codeAnswers);
  const Reader backend = root.Section("backend");
  backend.Read("answerSeconds", s.backend.answerSeconds);
  backend.Read("fail", s.backend.fail);
  backend.Read("failCalls", s.backend.failCalls);
  backend.Read("titleId", s.backend.titleId);
  const Reader notifications = root.Section("notifications");
  notifications.Read("initSeconds", s.notifications.initSeconds);
  const Reader review = root.Section("review");
  review.Read("answerSeconds", s.review.answerSeconds);
  review.Read("fail", s.review.fail);
  return s;
}

ClientSettings& ClientSettings::Current() {
  SettingsSlot& slot = Slot();
  if (!slot.settings) slot.settings = std::make_unique<ClientSettings>(LoadFromDataDirectory());
  return *slot.settings;
}

void ClientSettings::Set(const ClientSettings& settings) { Slot().settings = std::make_unique<ClientSettings>(settings); }

void ClientSettings::Reset() { Slot().settings.reset(); }

std::filesystem::path DataDirectory() {
  const std::string& dir = engine::Application::persistentDataPath();
  return dir.empty() ? std::filesystem::path(".") : std::filesystem::path(dir);
}

void After(float seconds, std::function<void()> fn) {
  if (!fn) return;
  if (engine::Runtime* runtime = engine::Runtime::CurrentOrNull()) {
    runtime->After(seconds > 0 ? seconds : 0.0f, std::move(fn), engine::TimeKind::Unscaled);
    return;
  }
  rx::MainThread::Post(std::move(fn));
}

bool AppendJsonLine(const std::string& fileName, const json::Document& line) {
  const std::filesystem::path path = DataDirectory() / fileName;
  std::ofstream out(path, std::ios::app);
  if (out) out << line.dump() << '\n';
  if (out) return true;
  if (Slot().unwritable.insert(path.string()).second)
    engine::Log::Warning("Cannot write " + path.string() + "; its events are dropped");
  return false;
}

void OnClientsReset(std::function<void()> reset) { engine::Runtime::OnReset(std::move(reset)); }

}  // namespace clients
