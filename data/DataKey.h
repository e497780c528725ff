// The stored-value keys of the whole game, each defined once with its value form and the value read
// when the store has no entry, plus the text forms shared by every reader and writer of the store.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Pellar_Tavlin::Data {

// How a key's value sits in the store. A key keeps one form for its whole life.
enum class ValueForm {
  Int,         // integer slot
  Flag,        // integer slot, 1 or 0
  BoolText,    // text slot, "True" or "False"
  Text,        // text slot
  Date,        // text slot, "MM/dd/yyyy HH:mm:ss"
  Float,       // float slot
  List,        // text slot, {"Items":[...]}
  FlagPrefix,  // start of per-item flag keys; the caller appends the item
  Unused,      // declared, read and written by nothing
};

// Where the value lives: the plain store, or the protected token file (sign-in tokens).
enum class KeyStore { Prefs, Secret };

struct KeyInfo {
  std::string_view constant;  // the constant's name, "KEY_LEVEL_CURRENT"
  std::string_view text;      // the whole key, "PELLAR.COM.GAME_BASE_KEY_LEVEL_CURRENT"
  ValueForm form;
  // The absent-value in the key's text form ("1", "-1", "false", ""); null when absent means no text
  // at all (or, for the skin ids, the catalogue's default item).
  const char* absent;
  KeyStore store = KeyStore::Prefs;

  // The absent-value of an Int or Flag key as a number (0 when none is given).
  constexpr int32_t AbsentInt() const {
    if (!absent) return 0;
    const char* p = absent;
    bool negative = *p == '-';
    if (negative) ++p;
    int32_t v = 0;
    for (; *p >= '0' && *p <= '9'; ++p) v = v * 10 + (*p - '0');
    return negative ? -v : v;
  }
  std::string AbsentText() const { return absent ? std::string(absent) : std::string(); }

  operator std::string() const { return std::string(text); }  // NOLINT(google-explicit-constructor)
  operator std::string_view() const { return text; }          // NOLINT(google-explicit-constructor)
};

// The common prefix of every DataKey constant.
#define NW_KEY_GAME "PELLAR.COM.GAME_BASE_"

// Every key after the prefix: constant, text after the prefix, form, absent-value. The text equals
// the constant's name except where the game stored it otherwise (leading underscores, no "KEY_",
// another word).
#define NW_DATA_KEYS(X)                                                              \
  /* Level progress, moved by the explicit loads and saves */                        \
  X(KEY_LEVEL_CURRENT, "KEY_LEVEL_CURRENT", Int, "1")                                \
  X(KEY_LEVEL_BRAIN_CURRENT, "KEY_LEVEL_BRAIN_CURRENT", Int, "0")                    \
  X(KEY_LEVEL_MISSION_CURRENT, "KEY_LEVEL_MISSION_CURRENT", Int, "1")                \
  X(KEY_COIN_CURRENT, "KEY_COIN_CURRENT", Int, "0")                                  \
  X(KEY_LEVEL_INDEX_CURRENT, "KEY_LEVEL_INDEX_CURRENT", Int, "0")                    \
  X(KEY_LEVEL_MISSION_INDEX_CURRENT, "KEY_LEVEL_MISSION_INDEX_CURRENT", Int, "0")    \
  X(KEY_LEVEL_COLLECTION_INDEX_CURRENT, "KEY_LEVEL_COLLECTION_INDEX_CURRENT", Int, "0") \
  X(KEY_LEVEL_OTHER_INDEX_CURRENT, "KEY_LEVEL_OTHER_INDEX_CURRENT", Int, "0")        \
  X(KEY_LEVEL_LIST_DATA, "KEY_LEVEL_LIST_DATA", List, nullptr)                       \
  X(KEY_LEVEL_COLLECTION_LIST_DATA, "KEY_LEVEL_COLLECTION_LIST_DATA", List, nullptr) \
  X(KEY_LEVEL_OTHER_LIST_DATA, "KEY_LEVEL_OTHER_LIST_DATA", List, nullptr)           \
  X(KEY_LEVEL_MISSION_LIST_DATA, "KEY_LEVEL_MISSION_LIST_DATA", List, nullptr)       \
  X(KEY_IS_PROCESS_FULL, "KEY_IS_PROCESS_FULL", BoolText, "false")                   \
  /* read back like its normal-level twin, so the brain bar survives a restart */    \
  X(KEY_IS_PROCESS_BRAIN_FULL, "KEY_IS_PROCESS_BRAIN_FULL", BoolText, "false")       \
  X(KEY_SKIN_UNLOCK_COUNT, "KEY_SKIN_UNLOCK_COUNT", Int, "0")                        \
  X(KEY_ID_SKIN_CURRENT, "KEY_ID_SKIN_CURRENT", Text, nullptr)                       \
  X(KEY_ID_SKIN_DAUGHTER_CURRENT, "KEY_ID_SKIN_DAUGHTER_CURRENT", Text, nullptr)     \
  X(KEY_ID_PIN_SKIN_CURRENT, "KEY_ID_PIN_SKIN_CURRENT", Text, nullptr)               \
  X(KEY_USER_NAME, "KEY_USER_NAME", Text, nullptr)                                   \
  X(KEY_COUNTRY_CODE, "KEY_COUNTRY_CODE", Text, nullptr)                             \
  X(KEY_PLAYER_ID, "KEY_PLAYER_ID", Text, nullptr)                                   \
  X(KEY_CUSTOM_ID, "KEY_CUSTOM_ID", Text, nullptr)                                   \
  X(KEY_AUDIO_STATUS, "KEY_AUDIO_STATUS", BoolText, "true")                          \
  X(KEY_MUSIC_STATUS, "KEY_MUSIC_STATUS", BoolText, "true")                          \
  X(KEY_VIBRATE_STATUS, "KEY_VIBRATE_STATUS", BoolText, "true")                      \
  /* the flag lives under the version's name and the version under the flag's */     \
  X(KEY_VERSION_DONT_UPDATE, "KEY_VERSION_DONT_UPDATE", BoolText, "False")           \
  X(KEY_STATUS_UPDATE, "KEY_STATUS_UPDATE", Float, "0")                              \
  /* Level ranges and counters */                                                    \
  X(LEVEL_MAX, "LEVEL_MAX", Int, "1")                                                \
  X(LEVEL_START_LOOP, "_LEVEL_START_LOOP", Int, "1")                                 \
  X(LEVEL_COLLISION_MAX, "LEVEL_COLLISION_MAX", Int, "1")                            \
  X(LEVEL_OTHER_MAX, "LEVEL_OTHER_MAX", Int, "1")                                    \
  X(LEVEL_BRAIN_CLEAR, "LEVEL_BRAIN_CLEAR", Int, "-1")                               \
  X(LEVEL_BRAIN_SEALED_MAX, "LEVEL_BRAIN_SEALED_MAX", Int, "0")                      \
  X(LEVEL_BRAIN_NOTICE, "LEVEL_BRAIN_NOTICE", Int, "0")                              \
  X(KEY_PROCESS_COUNT, "KEY_PROCESS_COUNT", Int, "0")                                \
  X(KEY_PROCESS_BRAIN_COUNT, "KEY_PROCESS_BRAIN_COUNT", Int, "0")                    \
  X(KEY_IS_NEW_GAME, "KEY_IS_NEW_GAME", Flag, "1")                                   \
  X(KEY_IS_NEW_WIN_STREAK, "KEY_IS_NEW_WIN_STREAK", Flag, "1")                       \
  X(KEY_WIN_STREAK, "GAME_WIN_STREAK", Int, "0")                                     \
  X(KEY_ID_PIN_SKIN_CACHE, "KEY_ID_PIN_SKIN_CACHE", Text, "")                        \
  X(KEY_ID_SKIN_MISSION, "KEY_ID_SKIN_MISSION", Text, "")                            \
  X(KEY_SHOW_RATED, "KEY_SHOW_RATED", Flag, "0")                                     \
  X(KEY_CLICK_RATED, "KEY_CLICK_RATED", Flag, "0")                                   \
  X(KEY_IS_LOGIN_FB, "KEY_IS_LOGIN_FB", Flag, "0")                                   \
  X(USER_AGREE_PRIVACY_KEY, "USER_AGREE_PRIVACY_KEY", Flag, "0")                     \
  /* One-shot flags of tutorials, hints and cut scenes */                            \
  X(KEY_IS_SHOW_INTRO, "KEY_IS_SHOW_INTRO", Flag, "0")                               \
  X(KEY_IS_SHOW_CUTSCENE, "KEY_IS_SHOW_CUTSCENE", Flag, "0")                         \
  X(KEY_IS_SHOW_CUTSCENE_2, "KEY_IS_SHOW_CUTSCENE_2", Flag, "0")                     \
  X(KEY_IS_SHOW_CUTSCENE_3, "KEY_IS_SHOW_CUTSCENE_3", Flag, "0")                     \
  X(KEY_IS_SHOW_CUTSCENE_4, "KEY_IS_SHOW_CUTSCENE_4", Flag, "0")                     \
  X(KEY_IS_SHOW_CUTSCENE_7, "KEY_IS_SHOW_CUTSCENE_7", Flag, "0")                     \
  X(KEY_IS_SHOW_CUTSCENE_8, "KEY_IS_SHOW_CUTSCENE_8", Flag, "0")                     \
  X(KEY_IS_SHOW_CUTSCENE_HELP_SANTA, "KEY_IS_SHOW_CUTSCENE_HELP_SANTA", Flag, "0")   \
  X(KEY_IS_SHOW_LEVEL_TUTORIAL, "KEY_IS_SHOW_LEVEL_TUTORIAL", Flag, "0")             \
  X(KEY_IS_CLICK_SKIN, "KEY_IS_CLICK_SKIN", Flag, "0")                               \
  X(KEY_IS_SHOW_UNLOCK_OUTFIT, "KEY_IS_SHOW_UNLOCK_OUTFIT", Flag, "0")               \
  X(KEY_CLICK_DECOR, "KEY_CLICK_DECOR", Flag, "0")                                   \
  X(KEY_SHOW_DECOR_IN_GAME, "KEY_SHOW_DECOR_IN_GAME", Flag, "0")                     \
  X(KEY_IS_CLICK_PIN_MOVE, "KEY_IS_CLICK_PIN_MOVE", Flag, "0")                       \
  X(KEY_IS_CUT_ROPE, "KEY_IS_CUT_ROPE", Flag, "0")                                   \
  X(KEY_SHOW_TEXT_SPIDER, "KEY_SHOW_TEXT_SPIDER", Flag, "0")                         \
  X(KEY_SHOW_TEXT_BROOM, "KEY_SHOW_TEXT_BROOM", Flag, "0")                           \
  X(KEY_SHOW_TEXT_MEAT, "KEY_SHOW_TEXT_MEAT", Flag, "0")                             \
  X(KEY_SHOW_TEXT_ICE, "KEY_SHOW_TEXT_ICE", Flag, "0")                               \
  X(KEY_WAS_SHOW_BRAIN, "KEY_WAS_SHOW_BRAIN", Flag, "0")                             \
  X(KEY_IS_SHOW_TURTORIAL_UPGRADE_DECOR, "KEY_IS_SHOW_TURTORIAL_UPGRADE_DECOR", Flag, "0") \
  X(KEY_IS_SHOW_TUTORIAL_SWITCH_DECOR, "KEY_IS_SHOW_TUTORIAL_SWITCH_DECOR", Flag, "0") \
  X(KEY_IS_RECEIVE_GIFT_MISSION, "KEY_IS_RECEIVE_GIFT_MISSION", Flag, "0")           \
  X(KEY_UPDATE_MISSION, "KEY_UPDATE_MISSION", Flag, "0")                             \
  X(KEY_START_MISSION, "KEY_START_MISSION", Flag, "0")                               \
  /* Home, cards and pets */                                                         \
  X(ROOM_INDEX_CURRENT, "ROOM_INDEX_CURRENT", Int, "1")                              \
  X(ROOM_CURRENT, "_ROOM_CURRENT", Int, "1")                                         \
  X(KEY_ROOM_LEVEL_CURRENT, "KEY_ROOM_LEVEL_CURRENT", Int, "1")                      \
  X(KEY_EXP_ROOM_LEVEL_CURRENT, "KEY_EXP_ROOM_LEVEL_CURRENT", Int, "0")              \
  X(KEY_IS_CHECK_ROOM_LEVEL, "KEY_IS_CHECK_ROOM_LEVEL", Flag, "0")                   \
  X(KEY_RANDOM_DECOR_INDEX_CURRENT, "KEY_RANDOM_DECOR_INDEX_CURRENT", Int, "-1")     \
  X(KEY_RANDOM_DECOR_INDEX_OTHER, "KEY_RANDOM_DECOR_INDEX_OTHER", Int, "-1")         \
  X(KEY_NUM_CARD_ALBUM_CURRENT, "KEY_ID_CARD_ALBUM_CURRENT", Int, "1")               \
  X(KEY_IS_NEW_ALBUM_UNLOCK, "KEY_IS_NEW_ALBUM_UNLOCK", Flag, "1")                   \
  X(KEY_IS_SHOW_ALBUM_UNLOCK, "KEY_IS_SHOW_ALBUM_UNLOCK", Flag, "0")                 \
  X(KEY_NUM_CHEST_1_OPEN, "KEY_NUM_CHEST_1_OPEN", Int, "0")                         \
  X(KEY_NUM_CHEST_2_OPEN, "KEY_NUM_CHEST_2_OPEN", Int, "0")                         \
  X(KEY_NUM_CHEST_3_OPEN, "KEY_NUM_CHEST_3_OPEN", Int, "0")                         \
  X(PET_CURRENT, "_PET_CURRENT", Int, "-1")                                          \
  X(PET_LEVEL, "_PET_LEVEL", Int, "-1")                                              \
  /* Daily and weekly values */                                                      \
  X(DAILY_MISSION_DAY_INDEX, "_DAILY_MISSION_DAY_INDEX", Int, "0")                   \
  X(DAILY_MISSION_DAY_TIME, "_DAILY_MISSION_DAY_TIME", Date, "01/01/0001 00:00:00")  \
  X(DAILY_REWARD_DAY_INDEX, "_DAILY_REWARD_DAY_INDEX", Int, "0")                     \
  X(DAILY_HAS_REWARD, "_DAILY_HAS_REWARD", Flag, "0")                                \
  X(DAILY_REWARDED, "_DAILY_REWARDED", FlagPrefix, "0")                              \
  X(DAILY_MONTH_NOW, "_DAILY_MONTH_NOW", Int, "1")                                   \
  X(DAILY_DAY_NOW, "_DAILY_DAY_NOW", Int, "0")                                       \
  X(DAILY_REWARD_DAY_CLAIM, "_DAILY_REWARD_DAY_CLAIM", Text, "")                     \
  X(KEY_DAILY_WEEKLY_START, "DAILY_WEEKLY_START", Date, "01/01/0001 00:00:00")       \
  /* Profile, race and weekly rank */                                                \
  X(KEY_AVATA_ID, "KEY_AVATA_ID", Text, "")                                          \
  X(KEY_FRAME_ID, "KEY_FRAME_ID", Text, "")                                          \
  X(KEY_THEME_ID, "KEY_THEME_ID", Text, "")                                          \
  X(KEY_TEXT_ID, "KEY_TEXT_ID", Text, "")                                            \
  X(KEY_RACE_EVENT, "KEY_RACE_EVENT", Int, "0")                                      \
  X(KEY_IS_START_NEW_RACE, "KEY_IS_START_NEW_RACE", Flag, "0")                       \
  X(KEY_IS_SET_START_RACE, "KEY_IS_SET_START_RACE", Flag, "0")                       \
  X(KEY_IS_GET_REWARD_RACE, "KEY_IS_GET_REWARD_RACE", Flag, "0")                     \
  X(KEY_RANK_RACE_EVENT, "KEY_RANK_RACE_EVENT", Int, "1")                            \
  X(KEY_LEVEL_RACE_LAST_LOGIN, "KEY_LEVEL_RACE_LAST_LOGIN", Int, "0")                \
  X(KEY_LEVEL_WEEKLY, "KEY_LEVEL_WEEKLY", Int, "0")                                  \
  X(KEY_LEVEL_WEEKLY_SESSION, "KEY_LEVEL_WEEKLY_SESSION", Int, "0")                  \
  X(KEY_TIME_SUB_PLAYFAB_AND_DIVICE, "KEY_TIME_SUB_PLAYFAB_AND_DIVICE", Int, "0")    \
  X(KEY_IS_SHOW_NOTI_RANK, "KEY_IS_SHOW_NOTI_RANK", Flag, "0")                       \
  X(KEY_IS_OPEN_WEEKLY_RANK, "KEY_IS_OPEN_WEEKLY_RANK", Flag, "0")                   \
  /* Outfits: names (note SHOE and PAIN), levels (SHOES), worn catalogue ids */      \
  NW_OUTFIT_KEYS(X, MOTHER)                                                          \
  NW_OUTFIT_KEYS(X, CHILD)                                                           \
  NW_OUTFIT_KEYS(X, DAUGHTER)                                                        \
  NW_OUTFIT_ID_KEYS(X, MOTHER)                                                       \
  NW_OUTFIT_ID_KEYS(X, DAUGHTER)                                                     \
  /* Declared, read and written by nothing */                                        \
  X(KEY_LEVEL_BRAIN_CLEAR, "KEY_LEVEL_BRAIN_CLEAR", Unused, nullptr)                 \
  X(KEY_LEVEL_BRAIN_INDEX_CURRENT, "KEY_LEVEL_BRAIN_INDEX_CURRENT", Unused, nullptr) \
  X(KEY_LEVEL_BONUS_INDEX_CURRENT, "KEY_LEVEL_BONUS_INDEX_CURRENT", Unused, nullptr) \
  X(KEY_LEVEL_BRAIN_LIST_DATA, "KEY_LEVEL_BRAIN_LIST_DATA", Unused, nullptr)         \
  X(KEY_LEVEL_BONUS_LIST_DATA, "KEY_LEVEL_BONUS_LIST_DATA", Unused, nullptr)         \
  X(LEVEL_BRAIN_START_LOOP, "_LEVEL_BRAIN_START_LOOP", Unused, nullptr)

#define NW_OUTFIT_KEYS(X, WHO)                                           \
  X(KEY_##WHO##_HAT_NAME, "KEY_" #WHO "_HAT_NAME", Text, nullptr)         \
  X(KEY_##WHO##_SHIRT_NAME, "KEY_" #WHO "_SHIRT_NAME", Text, nullptr)     \
  X(KEY_##WHO##_PAIN_NAME, "KEY_" #WHO "_PAIN_NAME", Text, nullptr)       \
  X(KEY_##WHO##_SHOE_NAME, "KEY_" #WHO "_SHOE_NAME", Text, nullptr)       \
  X(KEY_##WHO##_HEADTOP_NAME, "KEY_" #WHO "_HEADTOP_NAME", Text, nullptr) \
  X(KEY_##WHO##_SCRARF_NAME, "KEY_" #WHO "_SCRARF_NAME", Text, nullptr)   \
  X(KEY_##WHO##_GLOVES_NAME, "KEY_" #WHO "_GLOVES_NAME", Text, nullptr)   \
  X(KEY_##WHO##_HAT_LEVEL, "KEY_" #WHO "_HAT_LEVEL", Int, "0")            \
  X(KEY_##WHO##_SHIRT_LEVEL, "KEY_" #WHO "_SHIRT_LEVEL", Int, "0")        \
  X(KEY_##WHO##_PAIN_LEVEL, "KEY_" #WHO "_PAIN_LEVEL", Int, "0")          \
  X(KEY_##WHO##_SHOES_LEVEL, "KEY_" #WHO "_SHOES_LEVEL", Int, "0")        \
  X(KEY_##WHO##_HEADTOP_LEVEL, "KEY_" #WHO "_HEADTOP_LEVEL", Int, "0")    \
  X(KEY_##WHO##_SCRARF_LEVEL, "KEY_" #WHO "_SCRARF_LEVEL", Int, "0")      \
  X(KEY_##WHO##_GLOVES_LEVEL, "KEY_" #WHO "_GLOVES_LEVEL", Int, "0")

#define NW_OUTFIT_ID_KEYS(X, WHO)                               \
  X(KEY_##WHO##_HAT_ID, "KEY_" #WHO "_HAT_ID", Text, "")         \
  X(KEY_##WHO##_SHOES_ID, "KEY_" #WHO "_SHOES_ID", Text, "")     \
  X(KEY_##WHO##_SHIRT_ID, "KEY_" #WHO "_SHIRT_ID", Text, "")

// Keys written as plain texts, without the prefix.
#define NW_PLAIN_KEYS(X)                                                                    \
  X(POPUPDAILYMISSION_IS_RESET_DATA, "POPUPDAILYMISSION_IS_RESET_DATA", Flag, "0")          \
  X(LANGUAGE_ID_CURRENT, "LANGUAGE_ID_CURRENT", Text, "")                                   \
  X(DECOR_MANAGER_ID_DECORCURRENT, "DECOR_MANAGER_ID_DECORCURRENT", Text, "")               \
  X(DECOR_MANAGER_ID_SELLECT_DECORCURRENT, "DECOR_MANAGER_ID_SELLECT_DECORCURRENT", Text, "") \
  X(IS_SHOW_TUTORIAL_SPIN_PIN, "IS_SHOW_TUTORIAL_SPIN_PIN", Flag, "0")                      \
  X(card_token_count, "card_token_count", Int, "0")                                         \
  X(home_card_count, "home_card_count", Int, "0")

class DataKey {
 public:
  DataKey() = delete;

  static constexpr std::string_view KEY_GAME = NW_KEY_GAME;

#define NW_DECLARE_KEY(name, tail, form, absentValue) \
  static constexpr KeyInfo name{#name, NW_KEY_GAME tail, ValueForm::form, absentValue};
  NW_DATA_KEYS(NW_DECLARE_KEY)
#undef NW_DECLARE_KEY

  // The sign-in tokens: text keys kept in the protected token file, never in the plain store.
  static constexpr KeyInfo KEY_FB_TOKEN{"KEY_FB_TOKEN", NW_KEY_GAME "KEY_FB_TOKEN", ValueForm::Text, "",
                                        KeyStore::Secret};
  static constexpr KeyInfo KEY_GOOGLE_TOKEN{"KEY_GOOGLE_TOKEN", NW_KEY_GAME "KEY_GOOGLE_TOKEN", ValueForm::Text,
                                            "", KeyStore::Secret};

  // Every prefixed key, in declaration order.
  static std::span<const KeyInfo> All();
  // The key of that constant name or whole text, if any.
  static const KeyInfo* FindByConstant(std::string_view constant);
  static const KeyInfo* FindByText(std::string_view text);
};

// The seven keys that game state stores under plain literals.
class PlainKey {
 public:
  PlainKey() = delete;

#define NW_DECLARE_PLAIN_KEY(name, text, form, absentValue) \
  static constexpr KeyInfo name{#name, text, ValueForm::form, absentValue};
  NW_PLAIN_KEYS(NW_DECLARE_PLAIN_KEY)
#undef NW_DECLARE_PLAIN_KEY

  static std::span<const KeyInfo> All();
};

// Text forms of stored values, shared by every reader and writer of the store.
namespace ValueText {
// "True" or "False", the form the platform gives a boolean.
std::string FromBool(bool value);
// Case-insensitive "true"/"false" with surrounding white space allowed; anything else is no value.
std::optional<bool> ParseBool(std::string_view text);
}  // namespace ValueText

// The bool text form in the store: absent keys read absentText, text that does not parse reads false.
namespace BoolTextStore {
void Write(const std::string& key, bool value);
bool Read(const std::string& key, std::string_view absentText = "false");
}  // namespace BoolTextStore

}  // namespace Pellar_Tavlin::Data
