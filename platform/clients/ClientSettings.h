// How the local stand-ins of the outside services behave: ad fill, latencies, failures, whether the
// analytics client's dependency check passes, how sign-in answers. Read from "clients.json" in the
// data directory (every key optional; a missing file means the defaults), so a player or a test can
// make the services slow, empty or failing without a rebuild. Also the shared helpers the clients
// use to answer asynchronously on the main thread and to append JSON lines to a file there.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "platform/rx/Task.h"

namespace clients {

struct AdSettings {
  float fill = 1.0f;            // chance, 0 to 1, that a load finds an ad
  float loadSeconds = 1.0f;     // time a load takes before it reports
  float initSeconds = 0.2f;     // time from start to the initialisation report
  bool failLoad = false;        // every load fails (as when the network errors)
  bool failShow = false;        // every show fails to display
  float showSeconds = 4.0f;     // how long a full-screen ad stays up before it completes
  double revenue = 0.0015;      // revenue reported per impression, in USD
  std::string network = "LocalStandIn";
  uint32_t seed = 1;            // seeds the fill draws, so runs repeat
};

struct AnalyticsSettings {
  // "Available" passes the dependency check; any other status name fails it with that status.
  std::string dependencyStatus = "Available";
  float checkSeconds = 0.1f;
};

struct RemoteSettingsBehaviour {
  float fetchSeconds = 0.3f;
  bool fail = false;       // the fetch fails for an unknown reason
  bool throttle = false;   // the fetch is throttled
  bool neverAnswer = false;  // the fetch stays pending
};

struct DatabaseSettings {
  float answerSeconds = 0.1f;
  bool fail = false;  // every read and write fails
};

struct SignInSettings {
  float answerSeconds = 0.3f;
  // Interactive sign-in: "success", "fail" or "cancel".
  std::string interactive = "success";
  // Whether the server access-code request ever answers.
  bool codeAnswers = true;
};

struct BackendSettings {
  float answerSeconds = 0.3f;
  bool fail = false;  // every request fails
  // Requests by name ("LoginWithCustomID", "UpdatePlayerStatistics", "GetLeaderboard", ...) that fail;
  // the others answer.
  std::vector<std::string> failCalls;
  // The title this backend serves; a client with another title id is refused. Empty serves any.
  std::string titleId;
};

struct NotificationSettings {
  float initSeconds = 0.1f;  // time the channel registration takes
};

struct ReviewSettings {
  float answerSeconds = 0.2f;
  bool fail = false;  // preparing a review flow fails
};

struct ClientSettings {
  AdSettings ads;
  AnalyticsSettings analytics;
  RemoteSettingsBehaviour remote;
  DatabaseSettings database;
  SignInSettings signIn;
  BackendSettings backend;
  NotificationSettings notifications;
  ReviewSettings review;

  static constexpr const char* FileName = "clients.json";

  // The settings of this process: loaded from the data directory on first use. A file that is not
  // valid JSON, or a key of the wrong type, is reported as a warning naming the file and key, and
  // the defaults stand for what could not be read.
  static ClientSettings& Current();
  // Replaces the settings (tests); the next Current() returns these.
  static void Set(const ClientSettings& settings);
  // Reads settings from text; warnings name `source` and the key.
  static ClientSettings Parse(const std::string& text, const std::string& source);
  static void Reset();
};

// The data directory the clients write to (the application's persistent data path; the working
// directory when none is set).
std::filesystem::path DataDirectory();

// Runs fn on the main thread after the given seconds of real time (never inside this call). Real
// time, so the services keep answering while the game is paused.
void After(float seconds, std::function<void()> fn);

// Appends one JSON object as a line to a file in the data directory. False (with a warning, once per
// file and process) when it cannot be written.
bool AppendJsonLine(const std::string& fileName, const json::Document& line);

// Registers a reset for the clients' process-wide state; every new runtime runs them.
void OnClientsReset(std::function<void()> reset);

// The answer of a request that is answered later. When the last copy goes without an answer (the
// runtime ended and took the pending timer with it, or the client was reset) the task completes as
// canceled, so its continuations are released rather than kept waiting forever. Continuations of a
// canceled request must do nothing but let go.
template <class T>
class PendingAnswer {
 public:
  PendingAnswer() : state_(std::make_shared<State>()) {}
  rx::Task<T> GetTask() const { return state_->source.GetTask(); }
  rx::TaskCompletionSource<T>& Source() const { return state_->source; }

 private:
  struct State {
    rx::TaskCompletionSource<T> source;
    ~State() { source.TrySetCanceled(); }
  };
  std::shared_ptr<State> state_;
};

// The one instance of a client class, made on first use and dropped when a new runtime starts.
// Answers scheduled for later hold a weak_ptr to it, so an answer after a reset goes nowhere.
template <class T>
T& ClientInstance() {
  static std::shared_ptr<T> instance;
  static const bool registered = [] {
    OnClientsReset([] { instance.reset(); });
    return true;
  }();
  (void)registered;
  if (!instance) instance = std::make_shared<T>();
  return *instance;
}

}  // namespace clients
