// Stored-value keys: the exact texts, forms and absent-values the saved progress is found under, the
// bool text form and the pass-through adapter's value forms.
#include "data/DataKey.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "data/PlayerPrefsAdapter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/system/PlayerPrefs.h"

using namespace Pellar_Tavlin::Data;
using Pellar::Drumo::Adapter::PlayerPrefsAdapter;
using engine::PlayerPrefs;

namespace {

// Holds the stored keys and value forms to literal texts, so that a changed key fails here before
// it cuts players off from their saved values. Sample rows are compared with DataKey's table
// through both of its lookups, and a sweep over the whole table then checks the rules its keys
// share. The later tests cover the value side: how flags, lists and dates are written and what a
// missing or unreadable value gives. Those that reach the store run inside an engine runtime, the
// table checks need none.
struct KeyRow {
  const char* constant;
  const char* text;
  ValueForm form;
  const char* absent;  // nullptr: none
};

// The irregular keys, and one or two of each form.
const KeyRow kKeys[] = {
    {"KEY_LEVEL_CURRENT", "PELLAR.COM.GAME_BASE_KEY_LEVEL_CURRENT", ValueForm::Int, "1"},
    {"KEY_WIN_STREAK", "PELLAR.COM.GAME_BASE_GAME_WIN_STREAK", ValueForm::Int, "0"},
    {"LEVEL_START_LOOP", "PELLAR.COM.GAME_BASE__LEVEL_START_LOOP", ValueForm::Int, "1"},
    {"KEY_NUM_CARD_ALBUM_CURRENT", "PELLAR.COM.GAME_BASE_KEY_ID_CARD_ALBUM_CURRENT", ValueForm::Int, "1"},
    {"LEVEL_COLLISION_MAX", "PELLAR.COM.GAME_BASE_LEVEL_COLLISION_MAX", ValueForm::Int, "1"},
    {"LEVEL_BRAIN_CLEAR", "PELLAR.COM.GAME_BASE_LEVEL_BRAIN_CLEAR", ValueForm::Int, "-1"},
    {"ROOM_CURRENT", "PELLAR.COM.GAME_BASE__ROOM_CURRENT", ValueForm::Int, "1"},
    {"PET_CURRENT", "PELLAR.COM.GAME_BASE__PET_CURRENT", ValueForm::Int, "-1"},
    {"PET_LEVEL", "PELLAR.COM.GAME_BASE__PET_LEVEL", ValueForm::Int, "-1"},
    {"KEY_RANK_RACE_EVENT", "PELLAR.COM.GAME_BASE_KEY_RANK_RACE_EVENT", ValueForm::Int, "1"},
    {"KEY_IS_NEW_GAME", "PELLAR.COM.GAME_BASE_KEY_IS_NEW_GAME", ValueForm::Flag, "1"},
    {"KEY_WAS_SHOW_BRAIN", "PELLAR.COM.GAME_BASE_KEY_WAS_SHOW_BRAIN", ValueForm::Flag, "0"},
    {"KEY_IS_SHOW_TURTORIAL_UPGRADE_DECOR", "PELLAR.COM.GAME_BASE_KEY_IS_SHOW_TURTORIAL_UPGRADE_DECOR",
     ValueForm::Flag, "0"},
    {"DAILY_MISSION_DAY_TIME", "PELLAR.COM.GAME_BASE__DAILY_MISSION_DAY_TIME", ValueForm::Date,
     "01/01/0001 00:00:00"},
    {"KEY_DAILY_WEEKLY_START", "PELLAR.COM.GAME_BASE_DAILY_WEEKLY_START", ValueForm::Date, "01/01/0001 00:00:00"},
    {"DAILY_REWARDED", "PELLAR.COM.GAME_BASE__DAILY_REWARDED", ValueForm::FlagPrefix, "0"},
    {"DAILY_MONTH_NOW", "PELLAR.COM.GAME_BASE__DAILY_MONTH_NOW", ValueForm::Int, "1"},
    {"KEY_IS_PROCESS_FULL", "PELLAR.COM.GAME_BASE_KEY_IS_PROCESS_FULL", ValueForm::BoolText, "false"},
    {"KEY_IS_PROCESS_BRAIN_FULL", "PELLAR.COM.GAME_BASE_KEY_IS_PROCESS_BRAIN_FULL", ValueForm::BoolText, "false"},
    {"KEY_AUDIO_STATUS", "PELLAR.COM.GAME_BASE_KEY_AUDIO_STATUS", ValueForm::BoolText, "true"},
    {"KEY_VERSION_DONT_UPDATE", "PELLAR.COM.GAME_BASE_KEY_VERSION_DONT_UPDATE", ValueForm::BoolText, "False"},
    {"KEY_STATUS_UPDATE", "PELLAR.COM.GAME_BASE_KEY_STATUS_UPDATE", ValueForm::Float, "0"},
    {"KEY_LEVEL_LIST_DATA", "PELLAR.COM.GAME_BASE_KEY_LEVEL_LIST_DATA", ValueForm::List, nullptr},
    {"KEY_CUSTOM_ID", "PELLAR.COM.GAME_BASE_KEY_CUSTOM_ID", ValueForm::Text, nullptr},
    {"KEY_AVATA_ID", "PELLAR.COM.GAME_BASE_KEY_AVATA_ID", ValueForm::Text, ""},
    {"KEY_TIME_SUB_PLAYFAB_AND_DIVICE", "PELLAR.COM.GAME_BASE_KEY_TIME_SUB_PLAYFAB_AND_DIVICE", ValueForm::Int, "0"},
    {"KEY_CHILD_PAIN_NAME", "PELLAR.COM.GAME_BASE_KEY_CHILD_PAIN_NAME", ValueForm::Text, nullptr},
    {"KEY_MOTHER_SHOE_NAME", "PELLAR.COM.GAME_BASE_KEY_MOTHER_SHOE_NAME", ValueForm::Text, nullptr},
    {"KEY_DAUGHTER_SHOES_LEVEL", "PELLAR.COM.GAME_BASE_KEY_DAUGHTER_SHOES_LEVEL", ValueForm::Int, "0"},
    {"KEY_DAUGHTER_SCRARF_LEVEL", "PELLAR.COM.GAME_BASE_KEY_DAUGHTER_SCRARF_LEVEL", ValueForm::Int, "0"},
    {"KEY_MOTHER_SHOES_ID", "PELLAR.COM.GAME_BASE_KEY_MOTHER_SHOES_ID", ValueForm::Text, ""},
    {"LEVEL_BRAIN_START_LOOP", "PELLAR.COM.GAME_BASE__LEVEL_BRAIN_START_LOOP", ValueForm::Unused, nullptr},
};

// The constant's name and its stored text can differ: KEY_WIN_STREAK is stored under a text ending
// in GAME_WIN_STREAK. Renaming a constant is therefore harmless to saves, while changing its text
// is not.
TEST(DataKeyTest, KeysHaveTheirStoredTextFormAndAbsentValue) {
  for (const KeyRow& row : kKeys) {
    SCOPED_TRACE(row.constant);
    const KeyInfo* k = DataKey::FindByConstant(row.constant);
    // Stops the test here, because the lines below read through the pointer.
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->text, row.text);
    EXPECT_EQ(k->form, row.form);
    // No absent value and an empty one are different things, so null is checked on its own. The
    // text comparison respects case: one flag has "False" where others have "false".
    if (row.absent)
      EXPECT_STREQ(k->absent, row.absent);
    else
      EXPECT_EQ(k->absent, nullptr);
    // Compares addresses: both lookups must lead to the same table entry, not to two equal ones.
    EXPECT_EQ(DataKey::FindByText(row.text), k);
  }
  // The named constants are the table's entries.
  EXPECT_EQ(std::string(DataKey::KEY_WIN_STREAK), "PELLAR.COM.GAME_BASE_GAME_WIN_STREAK");
  // The absent value is kept as text, and AbsentInt turns "-1" into the number.
  EXPECT_EQ(DataKey::PET_CURRENT.AbsentInt(), -1);
  EXPECT_EQ(DataKey::KEY_GAME, "PELLAR.COM.GAME_BASE_");
}

TEST(DataKeyTest, EveryKeyIsPrefixedAndUniqueAndTokensAreSecret) {
  std::set<std::string_view> texts;
  int outfitNames = 0, outfitLevels = 0, outfitIds = 0;
  for (const KeyInfo& k : DataKey::All()) {
    SCOPED_TRACE(std::string(k.constant));
    EXPECT_TRUE(k.text.starts_with(DataKey::KEY_GAME));
    // The insert reports false for a text already in the set. Two constants with the same text
    // would overwrite each other's value.
    EXPECT_TRUE(texts.insert(k.text).second) << "duplicate key text";
    // Outfit keys are recognised by the start of the constant's name and sorted by its ending, so
    // a misspelt name drops out of the totals below.
    const bool outfit = k.constant.starts_with("KEY_MOTHER_") || k.constant.starts_with("KEY_CHILD_") ||
                        k.constant.starts_with("KEY_DAUGHTER_");
    if (outfit && k.constant.ends_with("_NAME")) ++outfitNames;
    if (outfit && k.constant.ends_with("_LEVEL")) ++outfitLevels;
    if (outfit && k.constant.ends_with("_ID")) ++outfitIds;
    // Works in both directions: a token kept outside the secret store fails, and so does another
    // key placed in it.
    EXPECT_EQ(k.store == KeyStore::Secret, k.constant.ends_with("_TOKEN"));
  }
  // The totals are fixed numbers, so adding or removing an outfit key means changing them here
  // too.
  EXPECT_EQ(outfitNames, 21);
  EXPECT_EQ(outfitLevels, 21);
  EXPECT_EQ(outfitIds, 6);
}

// These texts are stored exactly as written, without the game prefix, and the table is compared in
// order.
TEST(DataKeyTest, PlainKeysCarryNoPrefix) {
  const std::pair<const char*, ValueForm> rows[] = {
      {"POPUPDAILYMISSION_IS_RESET_DATA", ValueForm::Flag}, {"LANGUAGE_ID_CURRENT", ValueForm::Text},
      {"DECOR_MANAGER_ID_DECORCURRENT", ValueForm::Text},  {"DECOR_MANAGER_ID_SELLECT_DECORCURRENT", ValueForm::Text},
      {"IS_SHOW_TUTORIAL_SPIN_PIN", ValueForm::Flag},       {"card_token_count", ValueForm::Int},
      {"home_card_count", ValueForm::Int},
  };
  // Has to stop the test on a mismatch, since the loop indexes the table by the number of rows and
  // would run past the end of a shorter one.
  ASSERT_EQ(PlainKey::All().size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_EQ(PlainKey::All()[i].text, rows[i].first);
    EXPECT_EQ(PlainKey::All()[i].form, rows[i].second);
  }
}

// An empty optional means the text is neither true nor false, which leaves the choice of a
// fallback to the caller. Case and surrounding blanks do not matter, so " false " parses, but "1"
// does not, although integer flags are stored that way.
TEST(DataKeyTest, BoolTextParsesIgnoringCaseAndNothingElse) {
  const std::pair<const char*, std::optional<bool>> rows[] = {
      {"True", true}, {"true", true},  {"TRUE", true},          {" false ", false},
      {"False", false}, {"yes", std::nullopt}, {"1", std::nullopt}, {"", std::nullopt},
  };
  for (const auto& [text, expected] : rows) EXPECT_EQ(ValueText::ParseBool(text), expected) << text;
  // Writing uses one spelling with a capital first letter, while reading accepts any case.
  EXPECT_EQ(ValueText::FromBool(true), "True");
  EXPECT_EQ(ValueText::FromBool(false), "False");
}

class StoreTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
};

// The absent text is parsed only when the key has no value. Once "yes" is stored, the result is
// false and the absent "true" no longer counts.
TEST_F(StoreTest, BoolTextStoreReadsAbsentTextAndUnparsableAsFalse) {
  EXPECT_TRUE(BoolTextStore::Read("k", "true"));
  EXPECT_FALSE(BoolTextStore::Read("k", ""));
  BoolTextStore::Write("k", true);
  EXPECT_EQ(PlayerPrefs::GetString("k"), "True");
  PlayerPrefs::SetString("k", "yes");
  EXPECT_FALSE(BoolTextStore::Read("k", "true"));
}

TEST_F(StoreTest, AdapterFlagsListsAndDates) {
  // The adapter stores a flag as the integer 1 and not as "True", so a flag written here cannot be
  // read through BoolTextStore.
  PlayerPrefsAdapter::SetBool("flag", true);
  EXPECT_EQ(PlayerPrefs::GetInt("flag", -5), 1);
  // A stored 7 also reads as true, so the flag is not compared with exactly 1.
  PlayerPrefs::SetInt("flag", 7);
  EXPECT_TRUE(PlayerPrefsAdapter::GetBool("flag", false));
  EXPECT_TRUE(PlayerPrefsAdapter::GetBool("absent", true));

  PlayerPrefsAdapter::SetList("list", {4, 9, 7});
  // Lists are stored here as a bare array. The object form with Items, which the level lists use,
  // is not accepted and gives the caller's default.
  EXPECT_EQ(PlayerPrefs::GetString("list"), "[4,9,7]");
  EXPECT_EQ(PlayerPrefsAdapter::GetList("list", {}), (std::vector<int32_t>{4, 9, 7}));
  EXPECT_EQ(PlayerPrefsAdapter::GetList("none", {1}), (std::vector<int32_t>{1}));
  PlayerPrefs::SetString("list", "{\"Items\":[1]}");
  EXPECT_EQ(PlayerPrefsAdapter::GetList("list", {2}), (std::vector<int32_t>{2}));

  PlayerPrefsAdapter::SetDateTime("date", engine::DateTime(2024, 3, 5, 7, 8, 9));
  EXPECT_EQ(PlayerPrefs::GetString("date"), "03/05/2024 07:08:09");
  EXPECT_EQ(PlayerPrefsAdapter::GetDateTime("date", ""), engine::DateTime(2024, 3, 5, 7, 8, 9));
  // The default is itself a date text and is parsed when nothing is stored.
  EXPECT_EQ(PlayerPrefsAdapter::GetDateTime("none", "01/01/0001 00:00:00"), engine::DateTime::MinValue());
  PlayerPrefs::SetString("date", "not a date");
  // An unreadable stored date throws and does not fall back to the default, so a caller that may
  // meet such text has to catch it.
  EXPECT_THROW(PlayerPrefsAdapter::GetDateTime("date", ""), std::invalid_argument);
}

}  // namespace
