// MyAnalytic: the one door of every analytics event. An event carries no parameter or exactly one
// text parameter; names go to the analytics client unchanged (dashboards are built on them).
#pragma once

#include <cstdint>
#include <string>

namespace Pellar_Tavlin::Control {

// Keeps the names as compile-time constants and the logging calls as static functions, so there is
// no state here and no order of calls to respect. A constant is a pointer to a literal while
// LogEvent takes std::string, so passing one builds a temporary string.
class MyAnalytic {
 public:
  // Every member is static, so an attempt to create an object fails to compile.
  MyAnalytic() = delete;

  // ---- Event names ("{0}" is replaced by a number or a name where the event has one). DECOR_LEVEL
  // is the parameter of "upgrade_decor_level"; LEVEL, SKIN and VIBRATION_OFF are not logged.
  static constexpr const char* LEVEL_START = "level_start";
  // The first start has a name of its own and is counted apart from "level_start"; logging one
  // does not log the other.
  static constexpr const char* LEVEL_FIRST_START = "level_first_start";
  static constexpr const char* LEVEL_COMPLETE = "level_complete";
  static constexpr const char* LEVEL_FAILED = "level_failed";
  static constexpr const char* LEVEL_REPLAY = "level_replay";
  static constexpr const char* LEVEL_SKIP = "level_skip";
  // The brain names mirror the plain level names, so the two sets stay separate events. An event
  // needed in both takes two constants.
  static constexpr const char* LEVEL_BRAIN_START = "level_brain_start";
  static constexpr const char* LEVEL_BRAIN_FIRST_START = "level_brain_first_start";
  static constexpr const char* FIRST_LEVEL_PLAY_BRAIN_MODE = "first_level_play_brain_mode";
  static constexpr const char* SECOND_LEVEL_PLAY_BRAIN_MODE = "second_level_play_brain_mode";
  static constexpr const char* LEVEL_BRAIN_COMPLETE = "level_brain_complete";
  static constexpr const char* LEVEL_BRAIN_FAILED = "level_brain_failed";
  static constexpr const char* LEVEL_BRAIN_SKIP = "level_brain_skip";
  static constexpr const char* LEVEL_BRAIN_REPLAY = "level_brain_replay";
  static constexpr const char* UPGRADE_DECOR_LEVEL = "upgrade_decor_level";
  // Serves twice in LogEventTaskMissionSkip, as the event name and as the key of its parameter, so
  // editing this text changes both.
  static constexpr const char* TASK_MISSION_SKIP = "task_mission_skip";
  static constexpr const char* AD_IMPRESSION = "ad_impression";
  // The numbered completions from 1 to 10 are spelled out in full, not built from a "{0}"
  // template, so the caller has to pick the constant and an eleventh would need its own.
  static constexpr const char* LEVEL_COMPLETE_1 = "level_complete_1";
  static constexpr const char* LEVEL_COMPLETE_2 = "level_complete_2";
  static constexpr const char* LEVEL_COMPLETE_3 = "level_complete_3";
  static constexpr const char* LEVEL_COMPLETE_4 = "level_complete_4";
  static constexpr const char* LEVEL_COMPLETE_5 = "level_complete_5";
  static constexpr const char* LEVEL_COMPLETE_6 = "level_complete_6";
  static constexpr const char* LEVEL_COMPLETE_7 = "level_complete_7";
  static constexpr const char* LEVEL_COMPLETE_8 = "level_complete_8";
  static constexpr const char* LEVEL_COMPLETE_9 = "level_complete_9";
  static constexpr const char* LEVEL_COMPLETE_10 = "level_complete_10";
  static constexpr const char* LEVEL_PUZZLE_COMPLETED = "level_puzzle_completed";
  static constexpr const char* LEVEL_REWARD_BONUS = "level_reward_bonus";
  // The streak length is part of the literal: 10, 15 and 20 have names, while a streak of 12 has
  // none.
  static constexpr const char* WIN_STREAK_10 = "win_streak_10";
  static constexpr const char* WIN_STREAK_15 = "win_streak_15";
  static constexpr const char* WIN_STREAK_20 = "win_streak_20";
  static constexpr const char* KEEP_WIN_STREAK = "keep_win_streak";
  static constexpr const char* SKIP_INTRO = "skip_intro";
  static constexpr const char* AD_CLICK = "ad_click";
  static constexpr const char* AD_BANNER_REQUEST = "ad_banner_request";
  static constexpr const char* AD_REWARD_REQUEST = "ad_reward_request";
  static constexpr const char* AD_BANNER_IMPRESSION = "ad_banner_impression";
  static constexpr const char* AD_INTERSTITIAL_REQUEST = "ad_interstitial_request";
  static constexpr const char* AD_INTERSTITIAL_IMPRESSION = "ad_interstitial_impression";
  static constexpr const char* AD_REWARD_IMPRESSION = "ad_reward_impression";
  static constexpr const char* UNLOCK_HAT = "unlock_hat";
  static constexpr const char* UNLOCK_CLOTHES = "unlock_clothes";
  static constexpr const char* UNLOCK_BOOTS = "unlock_boots";
  static constexpr const char* REWARD_ADS_SKIN_UNLOCK = "reward_ads_skin_unlock";
  static constexpr const char* BUY_COIN_SKIN_UNLOCK = "buy_coin_skin_unlock";
  static constexpr const char* GITCODE_SKIN_UNLOCK = "gitcode_skin_unlock";
  static constexpr const char* GITBOX_SKIN_UNLOCK = "gitbox_skin_unlock";
  // Names exist for days 1, 3 and 7; the other days have no constant, unlike
  // LOGIN_EVENT_REWARD_DAY, which takes any day number.
  static constexpr const char* DAILY_CLAIM_DAY_1 = "daily_claim_day_1";
  static constexpr const char* DAILY_CLAIM_DAY_3 = "daily_claim_day_3";
  static constexpr const char* DAILY_CLAIM_DAY_7 = "daily_claim_day_7";
  static constexpr const char* DAILY_REWARD_CLAIM_BY_ADS = "daily_reward_claim_by_ads";
  static constexpr const char* LOGIN_EVENT_RECHECK_IN = "login_event_recheck_in";
  static constexpr const char* DAILY_MISSION_START = "daily_mission_start";
  static constexpr const char* DAILY_MISSION_COMPLETE = "daily_mission_complete";
  static constexpr const char* OPEN_ROOM_CHEST = "open_room_chest";
  static constexpr const char* CHEST_PURCHASE = "chest_purchase";
  static constexpr const char* TUTORIAL_CARD_COLLECTION_START = "tutorial_card_collection_start";
  static constexpr const char* TUTORIAL_CARD_COLLECTION_COMPLETE = "tutorial_card_collection_complete";
  static constexpr const char* PET_BONUS_ADS = "pet_bonus_ads";
  static constexpr const char* PUZZLE_BONUS_ADS = "puzzle_bonus_ads";
  // Stages are ordinal words here, first to sixth, so a stage number has to be mapped to a
  // constant by the caller; FormatName cannot build these.
  static constexpr const char* EVENT_FIRST_STAGE_CLAIM = "event_first_stage_claim";
  static constexpr const char* EVENT_SECOND_STAGE_CLAIM = "event_second_stage_claim";
  static constexpr const char* EVENT_THIRD_STAGE_CLAIM = "event_third_stage_claim";
  static constexpr const char* EVENT_FOURTH_STAGE_CLAIM = "event_fourth_stage_claim";
  static constexpr const char* EVENT_FIFTH_STAGE_CLAIM = "event_fifth_stage_claim";
  static constexpr const char* EVENT_SIXTH_STAGE_CLAIM = "event_sixth_stage_claim";
  static constexpr const char* RACE_EVENT_WIN = "race_event_win";
  static constexpr const char* PIGGY_BANK_BUY = "piggy_bank_buy";
  static constexpr const char* PIGGY_BANK_CLAIM = "piggy_bank_claim";
  static constexpr const char* PIGGY_BANK_COLLECT = "piggy_bank_collect";
  static constexpr const char* BRAIN_MODE_UNLOCK_SHOW = "brain_mode_unlock_show";
  static constexpr const char* CLICK_PLAY_POPUP_REACH_NEW_LEVEL_UNLOCK_BRAIN = "click_play_popup_reach_new_level_unlock_brain";
  static constexpr const char* LOGIN_BACKUP_SUCCESS = "login_backup_success";
  static constexpr const char* IMPORT_DATA_SUCCESS = "import_data_success";
  static constexpr const char* EXPORT_DATA_SUCCESS = "export_data_success";
  static constexpr const char* CLICK_RATE = "click_rate";
  static constexpr const char* LEVEL = "level";
  static constexpr const char* SKIN = "skin";
  static constexpr const char* VIBRATION_OFF = "vibration_off";
  static constexpr const char* DECOR_LEVEL = "decor_level";
  // The identifier and the text are spelled differently. The text is what gets logged, so renaming
  // the constant leaves the event alone, while editing the literal starts a different event.
  static constexpr const char* BOBUS_MONEY_OUFIT = "bonus_money_outfit";
  // The text has "new" before "brain_level", which the identifier lacks; search logged events by
  // the text.
  static constexpr const char* CLICK_PLAY_POPUP_UNLOCK_BRAIN_LEVEL = "click_play_popup_unlock_new_brain_level";
  // A template has to go through FormatName first, because LogEvent does not expand it and would
  // log the braces as they stand. With "4" this becomes "room_4_unlock".
  static constexpr const char* ROOM_UNLOCK = "room_{0}_unlock";
  // The text has no "reward" in it: day 3 is logged as "login_event_day_3".
  static constexpr const char* LOGIN_EVENT_REWARD_DAY = "login_event_day_{0}";
  // The value filled in is text, so a word works as well as a number: "pets" gives
  // "album_pets_complete".
  static constexpr const char* ALBUM_COMPLETE = "album_{0}_complete";
  // Index 2 gives "home_pass_stage_2_claim".
  static constexpr const char* HOME_PASS_STAGE_CLAIM = "home_pass_stage_{0}_claim";

  // Logs `name` with the parameter paramater = value, or with no parameter when either is empty.
  static void LogEvent(const std::string& name, const std::string& paramater = "", const std::string& value = "");

  // The day is written as given, with no range check or shift: 0 gives "login_event_day_0", so the
  // caller decides where counting starts.
  static void LogEventLoginEventRewardDay(int32_t day);
  static void LogEventLoginEventReCheckin();
  // The index goes into the name unshifted, like the day above.
  static void LogEventHomePassStageClaim(int32_t index);
  // The mission travels as the parameter's value, which keeps one event name for all missions. An
  // empty mission name logs the event without a parameter.
  static void LogEventTaskMissionSkip(const std::string& missinoName);

  // A name with "{0}" replaced by the text given.
  static std::string FormatName(const std::string& name, const std::string& value);
};

}  // namespace Pellar_Tavlin::Control
