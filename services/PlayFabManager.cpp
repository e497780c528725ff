/*
 * Turns each backend call into values and flags on this one object. Login runs as a chain: title
 * id, login, profile and, if the name differs, a rename. The other requests stand alone and fall
 * into submits and boards, where two private helpers take pointers to members that say which flag
 * and list an answer belongs to. Answers arrive later through callbacks that hold a Ref instead of
 * a raw pointer, and stop if the component is gone. The previous-week board also depends on the
 * version count fetched by GetWeeklyStatisticVersion.
 */
#include "services/PlayFabManager.h"

#include "data/DataController.h"
#include "data/GameData.h"
#include "platform/engine/system/Log.h"
#include "services/OnlineSettings.h"

namespace Pellar_Tavlin::Control {

using clients::BackendError;
using clients::OnlineBackendClient;
using Data::GameData;

namespace {

// Each country has a statistic of its own: with country code "US" this gives "HighScore-US".
// Submitting, the country board, the player's country rank and the seeded rivals must all spell it
// the same way, or they would address different boards.
std::string CountryStatistic() { return "HighScore-" + GameData::CountryCode(); }

}  // namespace

PlayFabManager::PlayFabManager() : titleId(OnlineSettings::Instance().titleId) {}

void PlayFabManager::Fields(engine::FieldTable<PlayFabManager>& t) {
  t.Field("dontDestroy", &PlayFabManager::dontDestroy)
      .Field("titleId", &PlayFabManager::titleId)
      .Field("updateNameDelaySeconds", &PlayFabManager::updateNameDelaySeconds);
}

void PlayFabManager::Awake() {
  Singleton::Awake();
  std::vector<clients::SeededPlayer> seeds;
  for (const OnlineRival& r : OnlineSettings::Instance().rivals) {
    clients::SeededPlayer p;
    // Same "name-country" shape that RequestProfile builds for the real player, so rivals and
    // players read alike on a board.
    p.displayName = r.name + "-" + r.country;
    // One level feeds two boards: a rival of level 40 from "US" gets HighScore = 40 and
    // HighScore-US = 40.
    p.statistics = {{"HighScore", r.level}, {"HighScore-" + r.country, r.level}};
    // A rival with a weekly value of 0 or less gets no weekly statistic at all, instead of an
    // entry with 0.
    if (r.weekly > 0) p.statistics["HighScore_Weekly"] = r.weekly;
    seeds.push_back(std::move(p));
  }
  if (!seeds.empty()) OnlineBackendClient::Instance().SeedPlayers(seeds);
}

void PlayFabManager::LogApiError(const BackendError& error) {
  engine::Log::Warning("something went wrong with your API call. Here's some debug information:");
  engine::Log::Warning(error.GenerateErrorReport());
}

// Only the flags go down; lists, ranks, levels and times keep their last values. Requests under
// way are not cancelled, so a late answer can still raise its flag afterwards. Within this class
// it is the one place that lowers isloadPlayerError, which otherwise keeps IsLoadedPlayer from
// rising.
void PlayFabManager::ResetRequest() {
  IsLogined = IsLoadedWolrd = IsLoadedCountry = IsLoadedWeekCurrent = IsLoadedWeekPrevious = false;
  IsSubmitedWorld = IsSubmitedCountry = IsSubmitedWeek = false;
  IsUpdate = IsLoadedPlayer = IsCheckTimeServer = IsCheckTimeWeek = isloadPlayerError = false;
}

void PlayFabManager::UpdateTitleId() {
  OnlineBackendClient& client = OnlineBackendClient::Instance();
  // A title id the client already holds wins over the one from the settings.
  if (client.TitleId().empty()) client.TitleId(titleId);
}

void PlayFabManager::RequestLogin() {
  // Has to come before the login call, which goes out under the client's title id.
  UpdateTitleId();
  engine::Ref<PlayFabManager> self(this);
  OnlineBackendClient::Instance().LoginWithCustomID(
      GameData::CustomID(), true,
      [self](const clients::BackendLoginResult&) {
        // The answer may come after the component has been destroyed; the Ref then yields null and
        // the answer is dropped. The other callbacks that touch members follow the same pattern.
        PlayFabManager* me = self.get();
        if (!me) return;
        engine::Log::Info("login sucess");
        me->IsLogined = true;
        // The profile is asked for only after a successful login, so IsUpdate cannot rise through
        // a login that failed.
        me->RequestProfile();
      },
      [self](const BackendError& error) {
        PlayFabManager* me = self.get();
        if (!me) return;
        engine::Log::Warning("login fail");
        engine::Log::Warning(error.GenerateErrorReport());
        me->IsLogined = false;
      });
}

// Second step of the login chain. It stores the player id and brings the display name in line;
// IsUpdate goes up once the backend name is known to match.
void PlayFabManager::RequestProfile() {
  engine::Ref<PlayFabManager> self(this);
  OnlineBackendClient::Instance().GetPlayerProfile(
      [self](const clients::BackendProfile& profile) {
        PlayFabManager* me = self.get();
        if (!me) return;
        GameData::PlayerID(profile.PlayerId);
        // The id is saved before the name is compared, so it is kept even if the rename below
        // fails.
        DataController::SavePlayerID();
        const std::string wanted = GameData::UserName() + "-" + GameData::CountryCode();
        // For user "Mia" in "US" the wanted name is "Mia-US". A profile that already says so
        // finishes here without a rename or a delay; "Mia-FR" goes on to the update.
        if (profile.DisplayName == wanted) {
          me->IsUpdate = true;
          return;
        }
        me->IsUpdate = false;
        engine::Log::Info("update display name success");
        OnlineBackendClient::Instance().UpdateUserTitleDisplayName(
            wanted,
            [self](const std::string&) {
              PlayFabManager* me = self.get();
              if (!me) return;
              // The timer runs on unscaled time, so it still fires while the privacy dialog holds
              // the time scale at 0.
              engine::Runtime::Current().After(
                  me->updateNameDelaySeconds,
                  [self] {
                    // Looked up again because the component may have gone during the delay.
                    if (PlayFabManager* later = self.get()) later->IsUpdate = true;
                  },
                  engine::TimeKind::Unscaled, me);
            },
            [](const BackendError& error) {
              // A failed rename is only logged: IsUpdate stays false, and no retry is started
              // here.
              engine::Log::Warning("update user display error");
              engine::Log::Warning(error.GenerateErrorReport());
            });
      },
      [](const BackendError& error) { engine::Log::Warning(error.GenerateErrorReport()); });
}

// Shared body of the three submits. The flag is a pointer to member, so one callback can raise
// whichever flag the caller names. The text is captured as a bare pointer and read when the answer
// arrives, so pass a string literal or something else that lives that long.
void PlayFabManager::Submit(const std::string& statistic, int32_t playerScore, bool PlayFabManager::*flag,
                            const char* success) {
  engine::Ref<PlayFabManager> self(this);
  OnlineBackendClient::Instance().UpdatePlayerStatistics(
      {{statistic, playerScore}},
      [self, flag, success] {
        PlayFabManager* me = self.get();
        if (!me) return;
        me->*flag = true;
        engine::Log::Info(success);
      },
      [self](const BackendError& error) {
        PlayFabManager* me = self.get();
        if (!me) return;
        // A failure of any one statistic lowers all three flags, so one raised by an earlier
        // success in the series goes down with it.
        me->IsSubmitedWorld = me->IsSubmitedCountry = me->IsSubmitedWeek = false;
        LogApiError(error);
      });
}

void PlayFabManager::SubmitScoreWorld(int32_t playerScore) {
  Submit("HighScore", playerScore, &PlayFabManager::IsSubmitedWorld, "successfully submitted high score world");
}

void PlayFabManager::SubmitScoreCountry(int32_t playerScore) {
  Submit(CountryStatistic(), playerScore, &PlayFabManager::IsSubmitedCountry,
         "successfully submitted high score country");
}

void PlayFabManager::SubmitScoreWeekly(int32_t playerScore) {
  Submit("HighScore_Weekly", playerScore, &PlayFabManager::IsSubmitedWeek, "successfully submitted high score week");
}

// Shared body of the four board requests. It reads from position 0 for at most maxResultRequest
// entries; an empty version asks for the running board, a number for that particular one. On
// failure the target list keeps what it held before.
void PlayFabManager::RequestBoard(const std::string& statistic, int32_t maxResultRequest,
                                  std::optional<int32_t> version,
                                  std::vector<PlayerLeaderboardEntry> PlayFabManager::*list, bool PlayFabManager::*flag,
                                  const char* success) {
  engine::Ref<PlayFabManager> self(this);
  OnlineBackendClient::Instance().GetLeaderboard(
      statistic, 0, maxResultRequest, version,
      [self, list, flag, success](const std::vector<PlayerLeaderboardEntry>& board) {
        PlayFabManager* me = self.get();
        if (!me) return;
        // The answer replaces the whole list, and the flag follows it, so a reader that sees the
        // flag true finds the new board.
        me->*list = board;
        me->*flag = true;
        engine::Log::Info(success);
      },
      [self](const BackendError& error) {
        PlayFabManager* me = self.get();
        if (!me) return;
        me->IsLoadedWolrd = me->IsLoadedCountry = false;
        LogApiError(error);
      });
}

void PlayFabManager::RequestLeaderboardWorld(int32_t maxResultRequest) {
  RequestBoard("HighScore", maxResultRequest, std::nullopt, &PlayFabManager::listPlayerLeaderBoardWorld,
               &PlayFabManager::IsLoadedWolrd, "got data world");
}

void PlayFabManager::RequestLeaderboardCountry(int32_t maxResultRequest) {
  RequestBoard(CountryStatistic(), maxResultRequest, std::nullopt, &PlayFabManager::listPlayerLeaderBoardCountry,
               &PlayFabManager::IsLoadedCountry, "got data country");
}

void PlayFabManager::RequestLeaderboardWeekCurrent(int32_t maxResultRequest) {
  RequestBoard("HighScore_Weekly", maxResultRequest, std::nullopt, &PlayFabManager::listPlayerLeaderBoardWeeklyCurrent,
               &PlayFabManager::IsLoadedWeekCurrent, "got data week current");
}

// Needs the count from GetWeeklyStatisticVersion, so call it after IsCheckTimeWeek is up, and with
// at least two versions known. Versions count from 0: with 5 of them the running week is version 4
// and the previous one is 5 - 2 = 3.
void PlayFabManager::RequestLeaderboardWeekPrevious(int32_t maxResultRequest) {
  RequestBoard("HighScore_Weekly", maxResultRequest, numWeekyLeaderboardVersion - 2,
               &PlayFabManager::listPlayerLeaderBoardWeeklyPrevios, &PlayFabManager::IsLoadedWeekPrevious,
               "got data week previous");
}

// Sends three independent requests whose answers may come in any order. Each asks for a single
// entry, the player's own, and fills the rank and level for its board.
void PlayFabManager::RequestLeaderboardAroundPlayer() {
  engine::Ref<PlayFabManager> self(this);
  // One failure handler serves all three requests, so an error on any board sets the same
  // isloadPlayerError.
  auto failed = [self](const BackendError& error) {
    if (PlayFabManager* me = self.get()) me->isloadPlayerError = true;
    engine::Log::Warning(error.GenerateErrorReport());
  };
  OnlineBackendClient& client = OnlineBackendClient::Instance();
  client.GetLeaderboardAroundPlayer(
      "HighScore", 1,
      [self](const std::vector<PlayerLeaderboardEntry>& board) {
        PlayFabManager* me = self.get();
        if (!me || board.empty()) return;
        me->levelMyPlayerInWorld = board.front().StatValue;
        // Positions count from 0 and ranks from 1: the leader's Position 0 becomes rank 1.
        me->rankMyPlayerInWorld = board.front().Position + 1;
        // IsLoadedPlayer is raised by the world answer alone, and only if no failure has been
        // noted by then; the country and weekly answers may still be on their way.
        if (!me->isloadPlayerError) me->IsLoadedPlayer = true;
      },
      failed);
  client.GetLeaderboardAroundPlayer(
      CountryStatistic(), 1,
      [self](const std::vector<PlayerLeaderboardEntry>& board) {
        PlayFabManager* me = self.get();
        if (!me || board.empty()) return;
        // The country answer writes the world level, as the ranking screen has always read it.
        me->levelMyPlayerInWorld = board.front().StatValue;
        me->rankMyPlayerInCountry = board.front().Position + 1;
      },
      failed);
  client.GetLeaderboardAroundPlayer(
      "HighScore_Weekly", 1,
      [self](const std::vector<PlayerLeaderboardEntry>& board) {
        PlayFabManager* me = self.get();
        if (!me || board.empty()) return;
        me->levelMyPlayerInWeek = board.front().StatValue;
        me->rankMyPlayerInWeekCurrent = board.front().Position + 1;
      },
      failed);
}

void PlayFabManager::GetWeeklyStatisticVersion() {
  engine::Ref<PlayFabManager> self(this);
  OnlineBackendClient::Instance().GetPlayerStatisticVersions(
      "HighScore_Weekly",
      [self](const std::vector<clients::StatisticVersion>& versions) {
        PlayFabManager* me = self.get();
        if (!me) return;
        if (versions.empty()) {
          engine::Log::Warning("The weekly statistic has no versions; the ranking week stays as it was");
          return;
        }
        // The number of versions is stored, not the newest version's number;
        // RequestLeaderboardWeekPrevious subtracts with that in mind.
        me->numWeekyLeaderboardVersion = static_cast<int32_t>(versions.size());
        // Takes the last entry as the running week, which relies on the versions being listed
        // oldest first.
        me->dateTimeWeeklyStart = versions.back().ActivationTime;
        me->IsCheckTimeWeek = true;
      },
      [](const BackendError& error) { engine::Log::Warning(error.GenerateErrorReport()); });
}

void PlayFabManager::CheckTimeServer() {
  engine::Ref<PlayFabManager> self(this);
  OnlineBackendClient::Instance().GetTime(
      [self](const engine::DateTime& time) {
        PlayFabManager* me = self.get();
        if (!me) return;
        me->dateTimeServer = time;
        me->IsCheckTimeServer = true;
      },
      [self](const BackendError& error) {
        // A failure lowers the flag but leaves the last known time in dateTimeServer, so check the
        // flag before using the time.
        if (PlayFabManager* me = self.get()) me->IsCheckTimeServer = false;
        engine::Log::Warning(error.GenerateErrorReport());
      });
}

}  // namespace Pellar_Tavlin::Control
