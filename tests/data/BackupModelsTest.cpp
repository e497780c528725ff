// The backup records: their exact text, reading text written elsewhere, and the strict reading
// that the import runs on text fetched from the backend.
#include "data/BackupModels.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/engine/system/WallClock.h"

namespace {

using namespace Pellar_Tavlin::Data;
using engine::DateTime;
using engine::DateTimeKind;

// The folder holds the expected texts, one file for each record form.
const std::string kFixtures = std::string(NESTWICK_TEST_DIR) + "/fixtures/backup/";

// Trailing line ends are cut because the records are written without one, while a text file often
// ends with one; everything else must match byte for byte. A file that cannot be opened is
// reported, and the empty text returned then fails the comparison as well.
std::string Fixture(const std::string& name) {
  std::ifstream in(kFixtures + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  std::stringstream s;
  s << in.rdbuf();
  std::string text = s.str();
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

// Local time is seven hours ahead of UTC, so local dates carry "+07:00".
class BackupModels : public ::testing::Test {
 protected:
  // The offset is fixed so that the text of a local date does not depend on the machine running
  // the test. It is shared state, hence the reset after each test.
  void SetUp() override { engine::WallClock::SetTimeZoneOffset(engine::TimeSpan(7, 0, 0)); }
  void TearDown() override { engine::WallClock::Reset(); }
};

// Values are picked for the forms they take in text: a filled, an empty and an absent list, an
// empty and an absent string, and numbers at the edge of what is accepted.
GameDataModel SampleGameData() {
  GameDataModel g;
  g.LevelList = std::vector<int32_t>{3, 1, 2};
  g.LevelCollectionList = std::vector<int32_t>{};
  g.LevelOtherList = std::nullopt;  // absent lists are null
  g.LevelMissionList = std::vector<int32_t>{7};
  g.LevelCurrent = 12;
  g.LevelIndexCurrent = 2;
  g.IDSkinCurrent = "skin_1";
  g.IDSkinDaughterCurrent = std::nullopt;  // absent texts are null
  // An empty text must stay apart from the absent one above it: one is written as two quotes, the
  // other as null.
  g.IDPinSkinCurrent = "";
  g.IsLoading = true;
  // The largest 32-bit integer, which must survive writing and reading; one more is refused in
  // StrictReadingRefusesBadSnapshots.
  g.CoinCurrent = 2147483647;
  g.LevelMax = 40;
  // -1 is the lowest value that Check accepts for the two random decor indexes.
  g.RandomDecorIndexCurrent = -1;
  g.RandomDecorIndexOther = 3;
  g.VersionApp = "1.2.0";
  g.DescritptionApp = std::nullopt;
  g.VersionDontUpdate = 100.0f;  // written with a fraction
  g.CountryCode = "VN";
  // The quotes need escaping in JSON, and the last two bytes are one accented letter in UTF-8, so
  // both escaping and non-ASCII text are covered.
  g.UserName = "Ana \"A\" \xc3\xa9";
  g.CustomID = std::nullopt;
  g.IsShowCutScene7 = true;
  g.ProcessCount = 5;
  g.IDDecorSellectCurrent = "decor_2";
  g.WinStreak = 4;
  g.AudioStatus = true;
  g.VibrateStatus = true;
  g.IDLanguageCurrent = "en";
  return g;
}

// Only some members are set. The others keep their defaults, null for texts and 0 for levels, and
// must appear in the written text too.
SkinDataModel SampleSkinData() {
  SkinDataModel s;
  s.ListSkinData = std::vector<SkinBackup>{SkinBackup(Text("s1"), true), SkinBackup(Text("s2"), false)};
  s.ListDaughterSkinData = std::vector<SkinBackup>{};
  s.ListPinSkinData = std::nullopt;
  s.HatSkinID = "hat_1";
  s.ShoesDaughterSkinID = "shoes_9";
  s.ShoseMotherName = "boots";
  s.ScrarfDaughterName = "wool";
  s.ScrarfDaughterLevel = 3;
  s.GlovesDaughterLevel = 2;
  s.HatChildLevel = 1;
  return s;
}

// The first room has an item with two puzzles, which covers three levels of nested lists. The
// second room's item list is absent, not empty.
DecorDataModel SampleDecorData() {
  const DecorDataBackup item(Text("sofa"), true, 2,
                             std::vector<PuzzleDataBackup>{PuzzleDataBackup(Text("p1"), true, false),
                                                           PuzzleDataBackup(Text("p2"), false, true)},
                             1);
  return DecorDataModel(std::vector<DecorSourceDataBackup>{
      DecorSourceDataBackup(Text("room_1"), true, true, false, std::vector<DecorDataBackup>{item}),
      DecorSourceDataBackup(Text("room_2"), false, false, false, std::nullopt)});
}

OtherDataModel SampleOtherData() {
  // 31 flags is the most a record may hold. Setting the first and the last one makes a list that
  // is shifted or cut short at either end show up.
  std::vector<bool> daily(31, false);
  daily[0] = daily[30] = true;
  // This date is passed as ready text in the month-first form, unlike the season pass and calendar
  // dates, which are DateTime members written in ISO form.
  return OtherDataModel(2, EventDataBackup(4, std::vector<EventGiftDataBackup>{EventGiftDataBackup(Text("g1"), true)}),
                        12, 31, 6, ToBackupDateText(DateTime(2026, 12, 31, 8, 5, 9)), true, 9, true, daily);
}

// The start is in UTC with a fraction of a second and the current day is local, so one record
// covers both suffixes. The first step has no premium reward, which is written as null.
RoyalPassDataModel SampleRoyalPass() {
  const RoyalPassRewardDataModel claimed(true, true);
  return RoyalPassDataModel(
      DateTime(DateTime(2026, 3, 1, 10, 0, 0, 250, DateTimeKind::Utc)),
      std::vector<RoyalPassItemDataModel>{
          RoyalPassItemDataModel(true, claimed, std::nullopt),
          RoyalPassItemDataModel(false, RoyalPassRewardDataModel(false, true), RoyalPassRewardDataModel(false, false))},
      12.5f, 3, false, std::vector<TaskDataModel>{TaskDataModel(Text("t_win"), false, 2)}, true,
      DateTime(2026, 3, 2, 0, 0, 0, DateTimeKind::Local));
}

// The check-in time has no stated kind, so its text carries no zone suffix.
LoginEventDataModel SampleLoginEvent() {
  return LoginEventDataModel(
      LoginEventBackup(Text("login_7"), 2, true, DateTime(2026, 1, 5, 23, 59, 1),
                       std::vector<LoginEventItemDataBackup>{LoginEventItemDataBackup(true, true),
                                                             LoginEventItemDataBackup(false, true)}));
}

// The bot's third text is absent, to cover a null inside a list entry.
RaceEventDataModel SampleRace() {
  return RaceEventDataModel(
      Text("av_3"), 4, true, false, true, 2, 30, ToBackupDateText(DateTime(2026, 2, 1, 0, 0, 0)),
      std::vector<BotRaceDataBackup>{BotRaceDataBackup(Text("b1"), Text("Bo"), std::nullopt, 31, 28, 1)}, true);
}

// Checks one record in both directions against the same text: writing must give it exactly, and
// reading it must give an equal record that also passes Check. The ASSERT leaves only this helper,
// so the caller still goes on to its next record.
template <class Rec>
void ExpectText(const Rec& rec, const std::string& fixture) {
  const std::string expected = Fixture(fixture);
  EXPECT_EQ(ToJson(rec), expected) << fixture;
  Rec back;
  std::string error;
  ASSERT_TRUE(FromJsonStrict(expected, back, &error)) << fixture << ": " << error;
  EXPECT_EQ(back, rec) << fixture;
  EXPECT_EQ(back.Check(), "") << fixture;
}

// Covers all eleven record types. The first seven use the samples above and the small ones are
// built in place; the pet record uses -1 for CurrentPet, the value for none.
TEST_F(BackupModels, RecordsWriteTheirExactText) {
  ExpectText(SampleGameData(), "game_data.json");
  ExpectText(SampleSkinData(), "skin_data.json");
  ExpectText(SampleDecorData(), "decor_data.json");
  ExpectText(SampleOtherData(), "other_data.json");
  ExpectText(SampleRoyalPass(), "royal_pass.json");
  ExpectText(SampleLoginEvent(), "login_event.json");
  ExpectText(SampleRace(), "race_event.json");
  ExpectText(PetDataModel(-1, 0, std::vector<PetItemBackup>{PetItemBackup(Text("pet_a"), true, 2, 0, 3)}),
             "pet_data.json");
  ExpectText(
      CardDataModel(1, 2, 30, true, false,
                    std::vector<AlbumItemBackup>{AlbumItemBackup(
                        Text("al_1"), false, std::vector<CardItemBackup>{CardItemBackup(Text("c1"), 3, true, false)})}),
      "card_data.json");
  ExpectText(ProfileDataModel(Text("av_3"), Text("fr_1"), std::nullopt,
                              std::vector<ProfileDataBackup>{ProfileDataBackup(Text("fr_1"), true)}),
             "profile_data.json");
  ExpectText(HomeCardModel(5, 1), "home_card.json");
}

// Snapshots from a catalogue that could not be loaded, or without a live event, carry empty lists;
// an empty skin record has null texts and zero levels.
TEST_F(BackupModels, EmptyValuesHaveTheirOwnText) {
  EXPECT_EQ(ToJson(PetDataModel(2, 1, std::vector<PetItemBackup>{})),
            R"({"CurrentPet":2,"LevelPet":1,"ListPetItemBackup":[]})");
  // The member has two empty forms that must not be mixed up: an object with a zero count and an
  // empty list, and null once the optional is reset.
  OtherDataModel other = SampleOtherData();
  other.EvenDataBackup = EventDataBackup(0, std::vector<EventGiftDataBackup>{});
  EXPECT_NE(ToJson(other).find(R"("EvenDataBackup":{"countCurrent":0,"listEventGiftDataBackup":[]},)"),
            std::string::npos);
  other.EvenDataBackup.reset();
  EXPECT_NE(ToJson(other).find(R"("EvenDataBackup":null,)"), std::string::npos);

  const std::string skin = ToJson(SkinDataModel());
  // The lengths 89 and 48 are those of the expected texts, so each comparison covers a whole run
  // of members at the start and at the end of the record.
  EXPECT_EQ(skin.substr(0, 89),
            R"({"ListSkinData":null,"ListDaughterSkinData":null,"ListPinSkinData":null,"HatSkinID":null,)");
  EXPECT_EQ(skin.substr(skin.size() - 48), R"("ScrarfDaughterLevel":0,"GlovesDaughterLevel":0})");
  // The target starts out full. Reading the empty form must therefore overwrite each member with
  // null or 0; one left alone would keep its sample value and break the equality.
  SkinDataModel back = SampleSkinData();
  ASSERT_TRUE(FromJsonStrict(skin, back));
  EXPECT_EQ(back, SkinDataModel());
}

// Another installation may order and case the members otherwise, add members and leave some out.
TEST_F(BackupModels, TextWrittenElsewhereReadsTheSame) {
  // A member left out of the text is no error: it reads as its default, 0 for the win streak and
  // null for the language.
  GameDataModel expected = SampleGameData();
  expected.WinStreak = 0;                     // left out
  expected.IDLanguageCurrent = std::nullopt;  // left out
  GameDataModel game;
  std::string error;
  ASSERT_TRUE(FromJsonStrict(Fixture("game_data_other_form.json"), game, &error)) << error;
  EXPECT_EQ(game, expected);

  RoyalPassDataModel pass;
  ASSERT_TRUE(FromJsonStrict(Fixture("royal_pass_other_form.json"), pass, &error)) << error;
  RoyalPassDataModel expectedPass = SampleRoyalPass();
  // Two members are left out of this text, so the expected record has no task list and an
  // unclaimed gift.
  expectedPass.listTaskDataCurrent.reset();
  expectedPass.isGiftClaimed = false;
  EXPECT_EQ(pass, expectedPass);
  // The kind is checked on its own, so the test does not rely on record equality to compare it.
  EXPECT_EQ(pass.timeStart.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(pass.timeCurrentDay.Kind(), DateTimeKind::Local);
}

// The suffix carries the kind: Z for UTC, the offset for local, nothing for unspecified. The local
// row reads +07:00 because of the offset set in SetUp. 250 ms is written as .25, without trailing
// zeros.
TEST_F(BackupModels, DateTimesKeepTheirKind) {
  const struct {
    DateTime value;
    const char* text;
  } rows[] = {
      {DateTime(2026, 3, 1, 10, 0, 0, 250, DateTimeKind::Utc), "2026-03-01T10:00:00.25Z"},
      {DateTime(2026, 3, 2, 0, 0, 0, DateTimeKind::Local), "2026-03-02T00:00:00+07:00"},
      {DateTime(2026, 1, 5, 23, 59, 1), "2026-01-05T23:59:01"},
  };
  for (const auto& r : rows) {
    LoginEventDataModel rec(LoginEventBackup(Text(""), 0, false, r.value, std::nullopt));
    const std::string text = ToJson(rec);
    // The search text includes the closing quote, so a wrong or extra suffix after the seconds
    // would not match.
    EXPECT_NE(text.find(std::string("\"checkinTime\":\"") + r.text + "\""), std::string::npos) << text;
    LoginEventDataModel back;
    ASSERT_TRUE(FromJsonStrict(text, back)) << text;
    ASSERT_TRUE(back.loginEventBackup.has_value());
    EXPECT_EQ(back.loginEventBackup->checkinTime, r.value) << r.text;
    EXPECT_EQ(back.loginEventBackup->checkinTime.Kind(), r.value.Kind()) << r.text;
  }
}

// This form is month/day/year with a 24-hour clock and holds neither fraction nor kind, so a whole
// second is used for the round trip. An absent, empty, wordy or out-of-range text gives the
// minimum date instead of an error.
TEST_F(BackupModels, CultureDateTextReadsBackOrGivesTheMinimumDate) {
  const DateTime when(2026, 12, 31, 8, 5, 9);
  EXPECT_EQ(ToBackupDateText(when), "12/31/2026 08:05:09");
  EXPECT_EQ(ReadBackupDateText(ToBackupDateText(when)), when);
  for (const Text& bad : {Text(std::nullopt), Text(""), Text("not a date"), Text("13/45/2026 99:00:00")})
    EXPECT_EQ(ReadBackupDateText(bad), DateTime::MinValue()) << bad.value_or("(null)");
}

// The position counts as well as the name, so a reordered table fails even if it holds the same
// keys.
TEST_F(BackupModels, SnapshotKeysInOrder) {
  const char* const keys[] = {"KEY_GAME_DATA",        "KEY_SKIN_DATA",
                              "KEY_DECOR_DATA",       "KEY_OTHER_DATA",
                              "KEY_PET_DATA",         "KEY_CARD_DATA",
                              "KEY_LOGIN_EVENT_DATA", "KEY_PROFILE_DATA",
                              "KEY_RACE_EVENT_DATA",  "KEY_ROYALPASS_EVENT_DATA",
                              "KEY_HOME_CARD_DATA"};
  // The sizes must agree before the loop indexes both tables; an ASSERT stops the test here if
  // they differ.
  ASSERT_EQ(kBackupSnapshotKeys.size(), std::size(keys));
  for (std::size_t i = 0; i < std::size(keys); ++i) EXPECT_EQ(kBackupSnapshotKeys[i].key, keys[i]) << i;
  EXPECT_EQ(kBackupSnapshotKeys[9].record, "RoyalPassDataModel");
  EXPECT_EQ(HomeCardModel::kKey, "KEY_HOME_CARD_DATA");
}

// Names the record type of a table row. The type is a template argument and must be known at
// compile time, so the loop below turns this value into the right call with a switch.
enum class Kind { Game, Other, Decor, RoyalPass };

// Expects a refusal with the given reason and an untouched target. Only the start of the message
// is compared, as the parser's own detail follows "malformed JSON: ". Printed input is cut to 100
// characters, since one case is about two million long.
template <class Rec>
void ExpectRefused(const Rec& sample, const std::string& text, const std::string& reason) {
  // The target starts as the filled sample, so a read that stored some members before meeting the
  // bad one would show as a difference.
  Rec out = sample;
  std::string error;
  EXPECT_FALSE(FromJsonStrict(text, out, &error)) << text.substr(0, 100);
  EXPECT_EQ(error.substr(0, reason.size()), reason) << text.substr(0, 100) << " -> " << error;
  EXPECT_EQ(out, sample) << text.substr(0, 100);
}

// Text fetched from the backend is refused as a whole when any member does not fit, naming where.
TEST_F(BackupModels, StrictReadingRefusesBadSnapshots) {
  // One entry plus a million more gives the 1000001 named in the expected message, far above the
  // limit of 10000.
  std::string huge = R"({"LevelList":[0)";
  for (int i = 0; i < 1000000; ++i) huge += ",1";
  huge += "]}";
  // One flag plus 31 more is 32, the first length past the limit of 31.
  std::string flags = R"({"ListReceivedDaily":[false)";
  for (int i = 1; i < 32; ++i) flags += ",false";
  flags += "]}";
  // Reasons give the full path, with list positions counted from 0. Member names match in any case
  // but are reported in the record's own spelling, as with coincurrent. A float is refused for an
  // integer even when whole, such as 2.0, and limits are tried just past the edge: 2147483648, and
  // 257 characters.
  const struct {
    Kind kind;
    std::string text;
    std::string reason;
  } cases[] = {
      {Kind::Game, R"({"CoinCurrent":5,)", "malformed JSON: "},
      {Kind::Game, "", "malformed JSON: "},
      {Kind::Game, "null", "expected an object, got null"},
      {Kind::Game, R"([{"CoinCurrent":5}])", "expected an object, got an array"},
      {Kind::Game, R"({"CoinCurrent":"5"})", "CoinCurrent: expected an integer, got a string"},
      {Kind::Game, R"({"coincurrent":5.5})", "CoinCurrent: expected an integer, got a float"},
      {Kind::Game, R"({"LevelCurrent":2147483648})", "LevelCurrent: integer 2147483648 out of range"},
      {Kind::Game, R"({"IsLoading":1})", "IsLoading: expected a boolean, got an integer"},
      {Kind::Game, R"({"VersionDontUpdate":1e300})", "VersionDontUpdate: number is not a finite float"},
      {Kind::Game, R"({"LevelList":{"0":1}})", "LevelList: expected an array, got an object"},
      {Kind::Game, R"({"LevelList":[1,"2"]})", "LevelList[1]: expected an integer, got a string"},
      {Kind::Game, huge, "LevelList: list of 1000001 entries, at most 10000"},
      {Kind::Game, R"({"UserName":")" + std::string(257, 'n') + "\"}", "UserName: text of 257 characters, at most 256"},
      {Kind::Game, R"({"UserName":["Ana"]})", "UserName: expected a string, got an array"},
      {Kind::Other, flags, "ListReceivedDaily: list of 32 entries, at most 31"},
      {Kind::Other, R"({"EvenDataBackup":[]})", "EvenDataBackup: expected an object, got an array"},
      {Kind::Other, R"({"EvenDataBackup":{"listEventGiftDataBackup":[{"isClaim":"yes"}]}})",
       "EvenDataBackup.listEventGiftDataBackup[0].isClaim: expected a boolean, got a string"},
      {Kind::Decor, R"({"ListDecorResourceBackup":[{},{"listDecorDataBackup":[{"level":2.0}]}]})",
       "ListDecorResourceBackup[1].listDecorDataBackup[0].level: expected an integer, got a float"},
      {Kind::RoyalPass, R"({"listRoyalPassData":[{"rewardPremium":true}]})",
       "listRoyalPassData[0].rewardPremium: expected an object, got a boolean"},
      {Kind::RoyalPass, R"({"timeStart":"yesterday"})", "timeStart: not a date-time"},
      {Kind::RoyalPass, R"({"timeCurrentDay":null})", "timeCurrentDay: expected a date-time string, got null"},
  };
  for (const auto& c : cases) {
    switch (c.kind) {
      case Kind::Game:
        ExpectRefused(SampleGameData(), c.text, c.reason);
        break;
      case Kind::Other:
        ExpectRefused(SampleOtherData(), c.text, c.reason);
        break;
      case Kind::Decor:
        ExpectRefused(SampleDecorData(), c.text, c.reason);
        break;
      case Kind::RoyalPass:
        ExpectRefused(SampleRoyalPass(), c.text, c.reason);
        break;
    }
  }
}

// Values that only the record itself can judge: not negative, -1 where it means none.
TEST_F(BackupModels, CheckFindsNegativeCountsAndTooManyDailyFlags) {
  // Each edit works on a fresh sample, which passes Check by itself, so the message can come only
  // from the edited member.
  const auto gameWith = [](auto edit) {
    GameDataModel g = SampleGameData();
    edit(g);
    return g.Check();
  };
  EXPECT_EQ(gameWith([](GameDataModel& g) { g.CoinCurrent = -1; }), "CoinCurrent is -1, must be 0 or more");
  EXPECT_EQ(gameWith([](GameDataModel& g) { g.RandomDecorIndexOther = -2; }),
            "RandomDecorIndexOther is -2, must be -1 or more");
  // Both indexes at -1 are accepted: here the value means none and is no negative count.
  EXPECT_EQ(gameWith([](GameDataModel& g) { g.RandomDecorIndexCurrent = g.RandomDecorIndexOther = -1; }), "");
  EXPECT_EQ(gameWith([](GameDataModel& g) { g.WinStreak = -3; }), "WinStreak is -3, must be 0 or more");

  DecorDataModel decor = SampleDecorData();
  (*(*decor.ListDecorResourceBackup)[0].listDecorDataBackup)[0].levelCurent = -1;
  // The message gives the path down to the member. The value is put back to 0 before the next
  // edit, so the second message can concern only level.
  EXPECT_EQ(decor.Check(), "ListDecorResourceBackup[0].listDecorDataBackup[0].levelCurent is -1, must be 0 or more");
  (*(*decor.ListDecorResourceBackup)[0].listDecorDataBackup)[0].levelCurent = 0;
  (*(*decor.ListDecorResourceBackup)[0].listDecorDataBackup)[0].level = -4;
  EXPECT_EQ(decor.Check(), "ListDecorResourceBackup[0].listDecorDataBackup[0].level is -4, must be 0 or more");

  OtherDataModel other = SampleOtherData();
  other.ListReceivedDaily->push_back(true);
  EXPECT_EQ(other.Check(), "ListReceivedDaily has 32 entries, at most 31");
  // The sample is taken anew so that the overlong flag list is not what Check reports next.
  other = SampleOtherData();
  other.EvenDataBackup->countCurrent = -1;
  EXPECT_EQ(other.Check(), "EvenDataBackup.countCurrent is -1, must be 0 or more");

  // Both pet numbers may be -1, and an absent list is accepted. -2 is the first value refused.
  EXPECT_EQ(PetDataModel(-1, -1, std::nullopt).Check(), "");
  EXPECT_EQ(PetDataModel(-2, 0, std::nullopt).Check(), "CurrentPet is -2, must be -1 or more");
  EXPECT_EQ(SkinDataModel().Check(), "");
  SkinDataModel skin;
  skin.ShoseChildLevel = -1;
  EXPECT_EQ(skin.Check(), "ShoseChildLevel is -1, must be 0 or more");
  EXPECT_EQ(HomeCardModel(0, -5).Check(), "homeCardCount is -5, must be 0 or more");
  EXPECT_EQ(RaceEventDataModel().Check(), "");
  RoyalPassDataModel pass = SampleRoyalPass();
  pass.expCurrent = -0.5f;
  // Only the 14 characters before the number are compared, so the test does not depend on how a
  // float is printed.
  EXPECT_EQ(pass.Check().substr(0, 14), "expCurrent is ");
  // A strict read does not judge values: Check does that, and the import calls it.
  HomeCardModel cards;
  ASSERT_TRUE(FromJsonStrict(R"({"cardTokenCount":-1})", cards));
  EXPECT_EQ(cards.Check(), "cardTokenCount is -1, must be 0 or more");
}

}  // namespace
