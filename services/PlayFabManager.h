// PlayFabManager: the game's side of the online backend. It logs the player in by the installation's
// custom id, keeps the backend display name at name + "-" + country, submits the level to the world,
// country and weekly statistics, fetches their boards (and last week's), the player's own ranks, the
// server time and the start of the ranking week. Nothing calls back into the game: every answer sets
// values and flags, which the ranking screen polls. Flags move to true on success and back to false
// only on the failures each request names; the caller clears them before a new series.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/Singleton.h"
#include "platform/clients/OnlineBackendClient.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/system/DateTime.h"

namespace Pellar_Tavlin::Control {

using PlayerLeaderboardEntry = clients::LeaderboardEntry;

class PlayFabManager : public Pattern::Singleton<PlayFabManager> {
 public:
  std::string titleId;
  // Declared names of the statistics; each request spells its own.
  std::string STATICSTIC_NAME = "HighScore";
  std::string STATICSTIC_NAME_WEEKLY = "HighScore_Weekly";
  // Real seconds from a successful display-name change to IsUpdate.
  float updateNameDelaySeconds = 1.0f;

  bool IsLogined = false;
  bool IsLoadedWolrd = false;
  bool IsLoadedCountry = false;
  bool IsLoadedWeekCurrent = false;
  bool IsLoadedWeekPrevious = false;
  bool IsSubmitedWorld = false;
  bool IsSubmitedCountry = false;
  bool IsSubmitedWeek = false;
  bool IsUpdate = false;
  bool IsLoadedPlayer = false;
  bool IsCheckTimeServer = false;
  bool IsCheckTimeWeek = false;
  bool isloadPlayerError = false;

  std::vector<PlayerLeaderboardEntry> listPlayerLeaderBoardWorld;
  std::vector<PlayerLeaderboardEntry> listPlayerLeaderBoardCountry;
  std::vector<PlayerLeaderboardEntry> listPlayerLeaderBoardWeeklyCurrent;
  std::vector<PlayerLeaderboardEntry> listPlayerLeaderBoardWeeklyPrevios;
  int32_t numWeekyLeaderboardVersion = 0;
  engine::DateTime dateTimeServer;
  engine::DateTime dateTimeWeeklyStart;
  int32_t rankMyPlayerInWorld = 100;
  int32_t rankMyPlayerInCountry = 100;
  int32_t rankMyPlayerInWeekCurrent = 100;
  int32_t levelMyPlayerInWorld = 1;
  int32_t levelMyPlayerInWeek = 1;

  // The title id comes from the online settings.
  PlayFabManager();
  static void Fields(engine::FieldTable<PlayFabManager>& t);
  // Puts the settings' rival players on the backend (once per backend).
  void Awake() override;

  // Property forms of the values above.
  engine::DateTime DateTimeServer() const { return dateTimeServer; }
  void DateTimeServer(engine::DateTime v) { dateTimeServer = v; }
  engine::DateTime DateTimeWeeklyStart() const { return dateTimeWeeklyStart; }
  void DateTimeWeeklyStart(engine::DateTime v) { dateTimeWeeklyStart = v; }
  int32_t NumWeekyLeaderboardVersion() const { return numWeekyLeaderboardVersion; }
  void NumWeekyLeaderboardVersion(int32_t v) { numWeekyLeaderboardVersion = v; }
  int32_t RankMyPlayerInWorld() const { return rankMyPlayerInWorld; }
  void RankMyPlayerInWorld(int32_t v) { rankMyPlayerInWorld = v; }
  int32_t RankMyPlayerInCountry() const { return rankMyPlayerInCountry; }
  void RankMyPlayerInCountry(int32_t v) { rankMyPlayerInCountry = v; }
  int32_t RankMyPlayerInWeekCurrent() const { return rankMyPlayerInWeekCurrent; }
  void RankMyPlayerInWeekCurrent(int32_t v) { rankMyPlayerInWeekCurrent = v; }
  int32_t LevelMyPlayerInWorld() const { return levelMyPlayerInWorld; }
  void LevelMyPlayerInWorld(int32_t v) { levelMyPlayerInWorld = v; }
  int32_t LevelMyPlayerInWeek() const { return levelMyPlayerInWeek; }
  void LevelMyPlayerInWeek(int32_t v) { levelMyPlayerInWeek = v; }

  // Clears all thirteen flags.
  void ResetRequest();
  // Gives the client this title id when it has none.
  void UpdateTitleId();
  void RequestLogin();
  void SubmitScoreWorld(int32_t playerScore);
  void SubmitScoreCountry(int32_t playerScore);
  void SubmitScoreWeekly(int32_t playerScore);
  void RequestLeaderboardWorld(int32_t maxResultRequest);
  void RequestLeaderboardCountry(int32_t maxResultRequest);
  void RequestLeaderboardWeekCurrent(int32_t maxResultRequest);
  // Version numWeekyLeaderboardVersion - 2.
  void RequestLeaderboardWeekPrevious(int32_t maxResultRequest);
  // The player's own entry on the three boards. An answer without an entry changes nothing.
  void RequestLeaderboardAroundPlayer();
  // An answer without versions changes nothing (and does not set IsCheckTimeWeek).
  void GetWeeklyStatisticVersion();
  void CheckTimeServer();

  const std::vector<PlayerLeaderboardEntry>& GetDataPlayerLeaderBoardWorld() const { return listPlayerLeaderBoardWorld; }
  const std::vector<PlayerLeaderboardEntry>& GetDataPlayerLeaderBoardCountry() const { return listPlayerLeaderBoardCountry; }
  const std::vector<PlayerLeaderboardEntry>& GetDataPlayerLeaderBoardWeekCurrent() const {
    return listPlayerLeaderBoardWeeklyCurrent;
  }
  const std::vector<PlayerLeaderboardEntry>& GetDataPlayerLeaderBoardWeekPrevious() const {
    return listPlayerLeaderBoardWeeklyPrevios;
  }

 private:
  void RequestProfile();
  void Submit(const std::string& statistic, int32_t playerScore, bool PlayFabManager::*flag, const char* success);
  void RequestBoard(const std::string& statistic, int32_t maxResultRequest, std::optional<int32_t> version,
                    std::vector<PlayerLeaderboardEntry> PlayFabManager::*list, bool PlayFabManager::*flag,
                    const char* success);
  static void LogApiError(const clients::BackendError& error);
};

}  // namespace Pellar_Tavlin::Control
