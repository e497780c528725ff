/*
 * Brings remote settings into the game and then lets the ads start. Init registers defaults and
 * calls FetchDataAsync, whose continuation runs FetchComplete; that applies the values and sets a
 * short timer for StartAds. Failed and cancelled fetches take the same path, so the game gets its
 * defaults and the ads their start even without a network.
 */
#include "services/RemoteConfig.h"

#include <optional>

#include "data/Config.h"
#include "platform/clients/RemoteSettingsClient.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/NumberText.h"
#include "services/AdsManager.h"
#include "services/ApplovinManager.h"

namespace Pellar_Tavlin::Control {

using Data::Config;

// Nothing here is exposed as a field; the settings come from the defaults and the service.
void RemoteConfig::Fields(engine::FieldTable<RemoteConfig>&) {}

// NUM_EGG_ADS, LEVEL_SHOW_RATE and IS_CHECK_INTERNET are declared as keys but get no default here,
// so they change a setting only when the service supplies a value. Defaults are text even for
// numbers and booleans, as the values are handed on as strings.
void RemoteConfig::Init() {
  // The second network's unit ids and the community page are settings of the build.
  defaults = {
      {IS_ADMOB, "false"},
      {ADMOB_ANDROID_BANNER_ID, Config::AdmobAndroidBannerId()},
      {ADMOB_ANDROID_INTERTITIAL_ID, Config::AdmobAndroidIntertitialId()},
      {ADMOB_ANDROID_REWARDED_ID, Config::AdmobAndroidRewardedId()},
      {IS_REWARDED_INTERSTITIAL, "false"},
      {IS_SHOW_CROSS_ADS, "false"},
      {IS_SHOW_TUTORIAL, "true"},
      {INTER_AD_SHOW_COUNT, "3"},
      {TIME_INTER_AD_SHOW_DELAY, "25"},
      {TIME_INTER_AD_SHOW_LOSE_DELAY, "25"},
      {IS_INTER_ADS_LOSE, "false"},
      {INTER_AD_SHOW_COUNT_IN_NEW_APP, "3"},
      {VERSION_APP, "1.0"},
      {VERSION_APP_IOS, "1.0"},
      {DESCRIPTION_APP, "New Update"},
      {AUTO_START_GAME, "false"},
      {IS_RANDOM_ITEM_SELLECT, "true"},
      {IS_SHOW_DAILY_REWARD, "false"},
      {IS_INTER_ADS_SHOW_LEVEL_BOSS, "false"},
      {ANIMATION_ACCELERATION_COUNT, "1"},
      {IS_PLAYER_TAP_CONTROL, "false"},
      {IS_SHOW_INTER_ADS_BEFORE_WIN, "false"},
      {PROCESS_COUNT, "10"},
      {LINK_FACEBOOK, Config::LinkFB()},
      {IS_ON_VIBRATION, "false"},
      {IS_HAVE_EVENT, "true"},
      {IS_HAVE_BONUS, "true"},
      {LEVEL_SHOW_RACE_EVENT, "5"},
  };
  // Registered before the fetch starts, so that its completion finds a default to fall back on.
  clients::RemoteSettingsClient::Instance().SetDefaultsAsync(defaults);
  FetchDataAsync();
}

rx::Task<void> RemoteConfig::FetchDataAsync() {
  rx::Task<void> fetch = clients::RemoteSettingsClient::Instance().FetchAsync(engine::TimeSpan::Zero());
  engine::Ref<RemoteConfig> self(this);
  fetch.ContinueWith([self](const rx::Task<void>& done) {
    RemoteConfig* me = self.get();
    // The continuation may run while the game is shutting down, so both the component and the
    // runtime must still exist; FetchComplete needs the runtime for its timer.
    if (me && engine::Runtime::CurrentOrNull()) me->FetchComplete(done);
  });
  // This is the fetch itself, not the continuation: its completion does not tell a caller that
  // FetchComplete has run.
  return fetch;
}

void RemoteConfig::FetchComplete(const rx::Task<void>& fetchTask) {
  // No network is normal on a phone: the outcomes that are not a success are warnings.
  if (fetchTask.IsCanceled()) engine::Log::Warning("Fetch canceled.");
  else if (fetchTask.IsFaulted()) engine::Log::Warning("Fetch encountered an error.");
  else if (fetchTask.IsCompleted()) engine::Log::Info("Fetch completed successfully!");

  clients::RemoteSettingsClient& service = clients::RemoteSettingsClient::Instance();
  const clients::ConfigInfo& info = service.Info();
  switch (info.LastFetchStatus) {
    case clients::LastFetchStatus::Pending:
      engine::Log::Info("Latest Fetch call still pending.");
      break;
    case clients::LastFetchStatus::Failure:
      if (info.LastFetchFailureReason == clients::FetchFailureReason::Throttled)
        engine::Log::Warning("Fetch throttled until " + info.ThrottledEndTime.ToString());
      else
        engine::Log::Warning("Fetch failed for unknown reason");
      break;
    case clients::LastFetchStatus::Success:
      service.ActivateAsync();
      engine::Log::Info(engine::Format("Remote data loaded and ready (last fetch time {0}).", info.FetchTime.ToString()));
      break;
  }

  // Whatever the outcome: the active value, else the registered default. A key with neither keeps
  // its setting; a value that does not parse keeps its setting and the other keys still apply.
  Config::ApplyRemoteSettings([&service](const std::string& key) -> std::optional<std::string> {
    const clients::ConfigValue v = service.GetValue(key);
    // StaticValue means neither a fetched value nor a default exists. Returning nullopt instead of
    // its text keeps an empty placeholder from overwriting the setting.
    if (v.Source == clients::ValueSource::StaticValue) return std::nullopt;
    return v.StringValue;
  });

  // If another fetch completes within the delay, the pending timer is replaced, so the two
  // completions lead to one start. An id of 0 means that no timer is waiting.
  if (adStartTimer_) engine::Runtime::Current().CancelTimer(adStartTimer_);
  engine::Ref<RemoteConfig> self(this);
  // Unscaled time lets the ads start even while the privacy dialog has stopped game time.
  adStartTimer_ = engine::Runtime::Current().After(
      AdStartDelaySeconds,
      [self] {
        if (RemoteConfig* me = self.get()) me->StartAds();
      },
      engine::TimeKind::Unscaled, this);
}

void RemoteConfig::StartAds() {
  // The timer has fired, so its id is cleared; a later FetchComplete will not try to cancel it.
  adStartTimer_ = 0;
  if (ApplovinManager* client = AdsManager::Instance()->applovinManager.get()) client->InitAds();
  else engine::Log::Warning("RemoteConfig: the ads manager holds no ad client; ads stay off");
}

}  // namespace Pellar_Tavlin::Control
