// RemoteConfig: registers the built-in defaults of the remote settings, fetches once per launch,
// copies the values into Config and GameData, and 0.1 s after the fetch has been handled starts the
// ad mediation client. Started by FirebaseApp once the analytics client is ready.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/rx/Task.h"

namespace Pellar_Tavlin::Control {

class RemoteConfig : public engine::Behaviour {
 public:
#define NW_REMOTE_KEY(Name) static constexpr const char* Name = #Name;
  NW_REMOTE_KEY(IS_ADMOB)
  NW_REMOTE_KEY(ADMOB_ANDROID_BANNER_ID)
  NW_REMOTE_KEY(ADMOB_ANDROID_INTERTITIAL_ID)
  NW_REMOTE_KEY(ADMOB_ANDROID_REWARDED_ID)
  NW_REMOTE_KEY(IS_REWARDED_INTERSTITIAL)
  NW_REMOTE_KEY(IS_SHOW_CROSS_ADS)
  NW_REMOTE_KEY(IS_SHOW_TUTORIAL)
  NW_REMOTE_KEY(INTER_AD_SHOW_COUNT)
  NW_REMOTE_KEY(TIME_INTER_AD_SHOW_DELAY)
  NW_REMOTE_KEY(TIME_INTER_AD_SHOW_LOSE_DELAY)
  NW_REMOTE_KEY(IS_INTER_ADS_LOSE)
  NW_REMOTE_KEY(INTER_AD_SHOW_COUNT_IN_NEW_APP)
  NW_REMOTE_KEY(VERSION_APP)
  NW_REMOTE_KEY(VERSION_APP_IOS)
  NW_REMOTE_KEY(DESCRIPTION_APP)
  NW_REMOTE_KEY(AUTO_START_GAME)
  NW_REMOTE_KEY(IS_RANDOM_ITEM_SELLECT)
  NW_REMOTE_KEY(IS_SHOW_DAILY_REWARD)
  NW_REMOTE_KEY(IS_INTER_ADS_SHOW_LEVEL_BOSS)
  NW_REMOTE_KEY(ANIMATION_ACCELERATION_COUNT)
  NW_REMOTE_KEY(IS_PLAYER_TAP_CONTROL)
  NW_REMOTE_KEY(IS_SHOW_INTER_ADS_BEFORE_WIN)
  NW_REMOTE_KEY(PROCESS_COUNT)
  NW_REMOTE_KEY(LINK_FACEBOOK)
  NW_REMOTE_KEY(IS_ON_VIBRATION)
  NW_REMOTE_KEY(IS_HAVE_EVENT)
  NW_REMOTE_KEY(IS_HAVE_BONUS)
  NW_REMOTE_KEY(LEVEL_SHOW_RACE_EVENT)
  NW_REMOTE_KEY(NUM_EGG_ADS)
  NW_REMOTE_KEY(LEVEL_SHOW_RATE)
  NW_REMOTE_KEY(IS_CHECK_INTERNET)
#undef NW_REMOTE_KEY

  // Seconds between the handled fetch and the start of the ad client.
  static constexpr float AdStartDelaySeconds = 0.1f;

  // Key and default text, in registration order; filled by Init.
  std::vector<std::pair<std::string, std::string>> defaults;

  static void Fields(engine::FieldTable<RemoteConfig>& t);

  // Fills the defaults, registers them with the remote-settings service and fetches.
  void Init();
  rx::Task<void> FetchDataAsync();
  void FetchComplete(const rx::Task<void>& fetchTask);

 private:
  void StartAds();
  uint64_t adStartTimer_ = 0;
};

}  // namespace Pellar_Tavlin::Control
