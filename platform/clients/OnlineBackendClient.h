// The online game backend stand-in: accounts found by a custom id (made when missing) or by a
// platform sign-in code, display names, per-user data (key to text), statistics with their
// leaderboards, weekly versions of the statistics that reset each week, and the server time. Kept in
// "backend.db" (SQLite) in the data directory, so ranks and backups survive a relaunch.
//
// Every call answers later, on the main thread, through exactly one of its two callbacks (none when
// the client was reset before the answer was due). Offline, when the settings make it fail, or when
// the client's title id is not the one the backend serves, the error callback gets a report. Callers'
// texts reach SQL only as bound parameters.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/system/DateTime.h"

struct sqlite3;

namespace clients {

struct BackendError {
  std::string Error;         // a short code: "NotAuthenticated", "ServiceUnavailable", ...
  std::string ErrorMessage;  // what went wrong, for people
  std::string Call;          // the request that failed
  std::string GenerateErrorReport() const;
};

struct BackendLoginResult {
  std::string PlayFabId;
  bool NewlyCreated = false;
};

struct BackendProfile {
  std::string PlayerId;
  std::string DisplayName;  // empty when none was set
};

struct LeaderboardEntry {
  int32_t Position = 0;  // 0-based
  int32_t StatValue = 0;
  std::string PlayFabId;
  std::string DisplayName;
};

struct StatisticVersion {
  int32_t Version = 0;             // numbered from 0
  engine::DateTime ActivationTime;  // UTC
};

struct StatisticUpdate {
  std::string StatisticName;
  int32_t Value = 0;
};

// A player put on the boards before anyone logs in, so boards are never empty.
struct SeededPlayer {
  std::string displayName;
  std::map<std::string, int32_t> statistics;  // statistic name to value (current version)
};

class OnlineBackendClient : public std::enable_shared_from_this<OnlineBackendClient> {
 public:
  static constexpr const char* FileName = "backend.db";
  // Statistics that start a new version every week (Monday 00:00 UTC).
  static constexpr const char* WeeklyStatistic = "HighScore_Weekly";

  using ErrorCallback = std::function<void(const BackendError&)>;
  template <class T>
  using Callback = std::function<void(const T&)>;

  static OnlineBackendClient& Instance();
  OnlineBackendClient() = default;
  ~OnlineBackendClient();
  OnlineBackendClient(const OnlineBackendClient&) = delete;
  OnlineBackendClient& operator=(const OnlineBackendClient&) = delete;

  const std::string& TitleId() const { return titleId_; }
  void TitleId(std::string id) { titleId_ = std::move(id); }
  // The account of the last successful login; empty before.
  const std::string& PlayerId() const { return playerId_; }

  void LoginWithCustomID(const std::string& customId, bool createAccount, Callback<BackendLoginResult> ok,
                         ErrorCallback fail);
  // The platform sign-in code of this machine's one platform account; an empty code is refused.
  void LoginWithSignInCode(const std::string& code, bool createAccount, Callback<BackendLoginResult> ok,
                           ErrorCallback fail);
  void GetPlayerProfile(Callback<BackendProfile> ok, ErrorCallback fail);
  // 3 to 25 characters.
  void UpdateUserTitleDisplayName(const std::string& displayName, Callback<std::string> ok, ErrorCallback fail);
  // Sets each statistic (of a weekly one, its current version) to the value.
  void UpdatePlayerStatistics(std::vector<StatisticUpdate> updates, std::function<void()> ok, ErrorCallback fail);
  // Highest value first (ties: who reached it first), from startPosition, at most maxResults. Without
  // a version, the current one; an unknown version answers an empty board.
  void GetLeaderboard(const std::string& statistic, int32_t startPosition, int32_t maxResults,
                      std::optional<int32_t> version, Callback<std::vector<LeaderboardEntry>> ok, ErrorCallback fail);
  // The board around the logged-in player (the player first when maxResults is 1); empty when the
  // player has no value for the statistic.
  void GetLeaderboardAroundPlayer(const std::string& statistic, int32_t maxResults,
                                  Callback<std::vector<LeaderboardEntry>> ok, ErrorCallback fail);
  // The statistic's versions, oldest first.
  void GetPlayerStatisticVersions(const std::string& statistic, Callback<std::vector<StatisticVersion>> ok,
                                  ErrorCallback fail);
  // The server time, UTC, from the wall clock.
  void GetTime(Callback<engine::DateTime> ok, ErrorCallback fail);
  // Per-user data of the logged-in player: an empty text removes the key.
  void UpdateUserData(std::map<std::string, std::string> data, std::function<void()> ok, ErrorCallback fail);
  void GetUserData(Callback<std::map<std::string, std::string>> ok, ErrorCallback fail);

  // The server's clock (UTC): the wall clock unless a test sets another; an empty function restores
  // the wall clock. Weekly versions turn and GetTime answers by it.
  void ServerClock(std::function<engine::DateTime()> clock) { serverClock_ = std::move(clock); }
  engine::DateTime ServerNow() const { return serverClock_ ? serverClock_() : engine::DateTime::UtcNow(); }

  // Adds the players whose display name is not on the backend yet (at once, not answered later).
  // False, with a warning, when the store cannot be written.
  bool SeedPlayers(const std::vector<SeededPlayer>& players);

 private:
  // Runs work when the answer is due; a std::runtime_error from it (or a refused request) reaches
  // fail. Work runs only while this client lives.
  void Answer(const std::string& call, bool needsLogin, std::function<void(OnlineBackendClient&)> work,
              ErrorCallback fail);
  void Open();
  void Exec(const char* sql);
  std::string Login(const std::string& key, bool createAccount, bool& created);
  int32_t CurrentVersion(const std::string& statistic);
  std::vector<LeaderboardEntry> Board(const std::string& statistic, int32_t version);

  sqlite3* db_ = nullptr;
  std::string titleId_;
  std::string playerId_;
  std::function<engine::DateTime()> serverClock_;
};

}  // namespace clients
