/*
 * Defines the records that a backup's JSON text is made of, and the rules their numbers must meet.
 * Each record has a constructor that fills it by position and a JsonFields table that ties JSON
 * keys to members; date-time members go through the codecs at the top. The top-level records also
 * have Check(), which descends into nested records through the CheckInto overloads and returns an
 * empty string, or the path and reason of the first broken rule. Constructors and tables enforce
 * none of these minimums, so Check() has to run after decoding and before the values are used.
 */
#include "data/BackupModels.h"

#include <initializer_list>
#include <utility>

namespace json {

namespace {
// "Z" gives UTC, an offset local time, no zone an unspecified time.
bool ParseIso(const std::string& text, engine::DateTime& out) {
  // Both codecs parse through here, so the plain and the strict one accept the same date formats
  // and differ only in the length limit and in how they report a failure.
  return engine::DateTime::TryParse(text, out, engine::DateTimeStyles::RoundtripKind);
}
}  // namespace

// Answers only true or false; the strict version below also records a reason in its context.
bool Codec<engine::DateTime>::Decode(const Document& d, engine::DateTime& out) {
  if (!d.is_string()) return false;
  // Parsed into a local first, so a failed parse leaves the caller's out as it was.
  engine::DateTime value;
  // get_ref borrows the string held inside the document, which is valid only because is_string()
  // passed above.
  if (!ParseIso(d.get_ref<const std::string&>(), value)) return false;
  out = value;
  return true;
}

// A wrong JSON type, an overlong text and an unparsable text each leave with their own message. As
// in the plain codec, out is assigned only once every test has passed.
bool StrictCodec<engine::DateTime>::Decode(const Document& d, engine::DateTime& out, StrictContext& ctx) {
  if (!d.is_string()) return detail::FailExpected(ctx, "a date-time string", d);
  const std::string& text = d.get_ref<const std::string&>();
  // Measured before parsing, so an oversized text never reaches the date parser. A text of exactly
  // maxTextLength still passes.
  if (detail::TextLength(text) > ctx.Limits().maxTextLength) return ctx.Fail("date-time text too long");
  engine::DateTime value;
  if (!ParseIso(text, value)) return ctx.Fail("not a date-time");
  out = value;
  return true;
}

}  // namespace json

namespace Pellar_Tavlin::Data {

// The parameters share the members' names. In the initializer list the name outside the
// parentheses is the member and the one inside is the parameter, so id(std::move(id)) moves the
// argument into the record. Code added to the body would see the parameter instead, already moved
// from. The constructors below follow the same pattern.
SkinBackup::SkinBackup(Text id, bool isHas) : id(std::move(id)), isHas(isHas) {}

// The quoted name is the key in the JSON text, and the pointer tells which member belongs to it.
// Renaming only the C++ member leaves the text format alone; changing the quoted name changes the
// format, and backups already stored still carry the old key.
const json::Fields<SkinBackup>& SkinBackup::JsonFields() {
  // A function-local static is built on the first call, with thread-safe initialization guaranteed
  // by the language, and shared by reference afterwards. It holds member pointers rather than
  // values, so one table serves all records of the type.
  static const json::Fields<SkinBackup> fields{
      {"id", &SkinBackup::id},
      {"isHas", &SkinBackup::isHas},
  };
  return fields;
}

// isShowed comes before isHas and both are bool, so swapped arguments compile and silently
// exchange the two flags.
PuzzleDataBackup::PuzzleDataBackup(Text id, bool isShowed, bool isHas)
    : id(std::move(id)), isShowed(isShowed), isHas(isHas) {}

// The compiler cannot notice a key paired with the wrong flag, since both members have the same
// type. Compare each key with its pointer when editing a table like this one.
const json::Fields<PuzzleDataBackup>& PuzzleDataBackup::JsonFields() {
  static const json::Fields<PuzzleDataBackup> fields{
      {"id", &PuzzleDataBackup::id},
      {"isShowed", &PuzzleDataBackup::isShowed},
      {"isHas", &PuzzleDataBackup::isHas},
  };
  return fields;
}

// The two int32_t arguments stand on either side of the puzzle list: level before it, levelCurent
// after it. Exchanging their values would still compile.
DecorDataBackup::DecorDataBackup(Text id, bool isShowed, int32_t level, List<PuzzleDataBackup> listPuzzleDataBackup,
                                 int32_t levelCurent)
    : id(std::move(id)),
      isShowed(isShowed),
      level(level),
      listPuzzleDataBackup(std::move(listPuzzleDataBackup)),
      levelCurent(levelCurent) {}

// The key is spelled "levelCurent", with a single r in the middle, and the fault text in CheckInto
// uses the same spelling. The puzzle entries take their own keys from PuzzleDataBackup's table.
const json::Fields<DecorDataBackup>& DecorDataBackup::JsonFields() {
  static const json::Fields<DecorDataBackup> fields{
      {"id", &DecorDataBackup::id},
      {"isShowed", &DecorDataBackup::isShowed},
      {"level", &DecorDataBackup::level},
      {"listPuzzleDataBackup", &DecorDataBackup::listPuzzleDataBackup},
      {"levelCurent", &DecorDataBackup::levelCurent},
  };
  return fields;
}

// Three flags follow the id in the order isUnlock, isShowed, isShowedCutScene. A call with bare
// true and false values gives no hint of a mix-up, so count the positions.
DecorSourceDataBackup::DecorSourceDataBackup(Text id, bool isUnlock, bool isShowed, bool isShowedCutScene,
                                             List<DecorDataBackup> listDecorDataBackup)
    : id(std::move(id)),
      isUnlock(isUnlock),
      isShowed(isShowed),
      isShowedCutScene(isShowedCutScene),
      listDecorDataBackup(std::move(listDecorDataBackup)) {}

// The outermost of three nested levels: a source record holds decor records, and those hold puzzle
// records. Changing the table of an inner record therefore changes the text of this one too.
const json::Fields<DecorSourceDataBackup>& DecorSourceDataBackup::JsonFields() {
  static const json::Fields<DecorSourceDataBackup> fields{
      {"id", &DecorSourceDataBackup::id},
      {"isUnlock", &DecorSourceDataBackup::isUnlock},
      {"isShowed", &DecorSourceDataBackup::isShowed},
      {"isShowedCutScene", &DecorSourceDataBackup::isShowedCutScene},
      {"listDecorDataBackup", &DecorSourceDataBackup::listDecorDataBackup},
  };
  return fields;
}

EventGiftDataBackup::EventGiftDataBackup(Text id, bool isClaim) : id(std::move(id)), isClaim(isClaim) {}

// Shaped like SkinBackup, an id and one flag, but the flag's key is "isClaim", so the two records
// do not share a text format.
const json::Fields<EventGiftDataBackup>& EventGiftDataBackup::JsonFields() {
  static const json::Fields<EventGiftDataBackup> fields{
      {"id", &EventGiftDataBackup::id},
      {"isClaim", &EventGiftDataBackup::isClaim},
  };
  return fields;
}

// Takes the counter as given. A negative countCurrent can be built here and is refused only later,
// when CheckInto looks at the record.
EventDataBackup::EventDataBackup(int32_t countCurrent, List<EventGiftDataBackup> listEventGiftDataBackup)
    : countCurrent(countCurrent), listEventGiftDataBackup(std::move(listEventGiftDataBackup)) {}

const json::Fields<EventDataBackup>& EventDataBackup::JsonFields() {
  static const json::Fields<EventDataBackup> fields{
      {"countCurrent", &EventDataBackup::countCurrent},
      {"listEventGiftDataBackup", &EventDataBackup::listEventGiftDataBackup},
  };
  return fields;
}

// The last three arguments are all int32_t and go Level, NumEggCurrent, Segment. Each has the same
// lower bound of 0 in CheckInto, so a mix-up among them would pass the check as well.
PetItemBackup::PetItemBackup(Text guid, bool isHave, int32_t Level, int32_t NumEggCurrent, int32_t Segment)
    : guid(std::move(guid)), isHave(isHave), Level(Level), NumEggCurrent(NumEggCurrent), Segment(Segment) {}

// Laid out with two pairs to a row, so read it across: guid, isHave, Level, NumEggCurrent,
// Segment. The keys mix lower-case and upper-case first letters, and each has to stay exactly as
// written.
const json::Fields<PetItemBackup>& PetItemBackup::JsonFields() {
  static const json::Fields<PetItemBackup> fields{
      {"guid", &PetItemBackup::guid},       {"isHave", &PetItemBackup::isHave},
      {"Level", &PetItemBackup::Level},     {"NumEggCurrent", &PetItemBackup::NumEggCurrent},
      {"Segment", &PetItemBackup::Segment},
  };
  return fields;
}

CardItemBackup::CardItemBackup(Text Id, int32_t NumCurrent, bool IsFirstOpen, bool IsCheckedNew)
    : Id(std::move(Id)), NumCurrent(NumCurrent), IsFirstOpen(IsFirstOpen), IsCheckedNew(IsCheckedNew) {}

// The key here is "Id" with a capital, while SkinBackup and several other records write "id". Copy
// the case from the record's own table rather than from a neighbour.
const json::Fields<CardItemBackup>& CardItemBackup::JsonFields() {
  static const json::Fields<CardItemBackup> fields{
      {"Id", &CardItemBackup::Id},
      {"NumCurrent", &CardItemBackup::NumCurrent},
      {"IsFirstOpen", &CardItemBackup::IsFirstOpen},
      {"IsCheckedNew", &CardItemBackup::IsCheckedNew},
  };
  return fields;
}

// The card list may be null as well as empty; it is stored as it comes, and CheckEach later
// accepts both.
AlbumItemBackup::AlbumItemBackup(Text Id, bool IsComplete, List<CardItemBackup> ListCardItemBackup)
    : Id(std::move(Id)), IsComplete(IsComplete), ListCardItemBackup(std::move(ListCardItemBackup)) {}

// Each album nests its own cards, so a card's place in the text depends on its album, as in
// ListAlbumItemBackup[1].ListCardItemBackup[4].
const json::Fields<AlbumItemBackup>& AlbumItemBackup::JsonFields() {
  static const json::Fields<AlbumItemBackup> fields{
      {"Id", &AlbumItemBackup::Id},
      {"IsComplete", &AlbumItemBackup::IsComplete},
      {"ListCardItemBackup", &AlbumItemBackup::ListCardItemBackup},
  };
  return fields;
}

// This record carries no id. Within LoginEventBackup's list an entry is told apart only by its
// position, so reordering that list would attach the flags to other entries.
LoginEventItemDataBackup::LoginEventItemDataBackup(bool isReceivedGift, bool isCheckin)
    : isReceivedGift(isReceivedGift), isCheckin(isCheckin) {}

const json::Fields<LoginEventItemDataBackup>& LoginEventItemDataBackup::JsonFields() {
  static const json::Fields<LoginEventItemDataBackup> fields{
      {"isReceivedGift", &LoginEventItemDataBackup::isReceivedGift},
      {"isCheckin", &LoginEventItemDataBackup::isCheckin},
  };
  return fields;
}

// checkinCount is a number and isCheckinInday a flag, but bool and int32_t convert into each other
// implicitly, so exchanging these neighbours could compile without an error.
LoginEventBackup::LoginEventBackup(Text id, int32_t checkinCount, bool isCheckinInday, engine::DateTime checkinTime,
                                   List<LoginEventItemDataBackup> listEventItemDataBackup)
    : id(std::move(id)),
      checkinCount(checkinCount),
      isCheckinInday(isCheckinInday),
      checkinTime(checkinTime),
      listEventItemDataBackup(std::move(listEventItemDataBackup)) {}

// checkinTime is an engine::DateTime and not text, so decoding it depends on the date-time codecs
// at the top: a string that is no date fails there, before CheckInto sees the record.
const json::Fields<LoginEventBackup>& LoginEventBackup::JsonFields() {
  static const json::Fields<LoginEventBackup> fields{
      {"id", &LoginEventBackup::id},
      {"checkinCount", &LoginEventBackup::checkinCount},
      {"isCheckinInday", &LoginEventBackup::isCheckinInday},
      {"checkinTime", &LoginEventBackup::checkinTime},
      {"listEventItemDataBackup", &LoginEventBackup::listEventItemDataBackup},
  };
  return fields;
}

ProfileDataBackup::ProfileDataBackup(Text id, bool isHave) : id(std::move(id)), isHave(isHave) {}

// The flag is keyed "isHave" here and in PetItemBackup, but "isHas" in SkinBackup and
// PuzzleDataBackup.
const json::Fields<ProfileDataBackup>& ProfileDataBackup::JsonFields() {
  static const json::Fields<ProfileDataBackup> fields{
      {"id", &ProfileDataBackup::id},
      {"isHave", &ProfileDataBackup::isHave},
  };
  return fields;
}

// Three texts are followed by three numbers, each group of one type: id, _name, avatarId, then
// currentLevel, startLevel, lineStart. Within a group only the order keeps the values apart.
BotRaceDataBackup::BotRaceDataBackup(Text id, Text _name, Text avatarId, int32_t currentLevel, int32_t startLevel,
                                     int32_t lineStart)
    : id(std::move(id)),
      _name(std::move(_name)),
      avatarId(std::move(avatarId)),
      currentLevel(currentLevel),
      startLevel(startLevel),
      lineStart(lineStart) {}

// The leading underscore of "_name" is part of the key. "avatarId" ends in a lower-case d here,
// whereas the enclosing RaceEventDataModel has its own "avatarID".
const json::Fields<BotRaceDataBackup>& BotRaceDataBackup::JsonFields() {
  static const json::Fields<BotRaceDataBackup> fields{
      {"id", &BotRaceDataBackup::id},
      {"_name", &BotRaceDataBackup::_name},
      {"avatarId", &BotRaceDataBackup::avatarId},
      {"currentLevel", &BotRaceDataBackup::currentLevel},
      {"startLevel", &BotRaceDataBackup::startLevel},
      {"lineStart", &BotRaceDataBackup::lineStart},
  };
  return fields;
}

// isClaimed comes first and isUnlocked second. The constructor does not relate them, so it accepts
// a reward that is claimed and not unlocked.
RoyalPassRewardDataModel::RoyalPassRewardDataModel(bool isClaimed, bool isUnlocked)
    : isClaimed(isClaimed), isUnlocked(isUnlocked) {}

const json::Fields<RoyalPassRewardDataModel>& RoyalPassRewardDataModel::JsonFields() {
  static const json::Fields<RoyalPassRewardDataModel> fields{
      {"isClaimed", &RoyalPassRewardDataModel::isClaimed},
      {"isUnlocked", &RoyalPassRewardDataModel::isUnlocked},
  };
  return fields;
}

// Either reward may be absent. An empty optional is not the same as a reward whose two flags are
// false, and moving the optionals in keeps that difference.
RoyalPassItemDataModel::RoyalPassItemDataModel(bool isCompleted, std::optional<RoyalPassRewardDataModel> rewardFree,
                                               std::optional<RoyalPassRewardDataModel> rewardPremium)
    : isCompleted(isCompleted), rewardFree(std::move(rewardFree)), rewardPremium(std::move(rewardPremium)) {}

// Neither the item nor its rewards carry an id, so an item is identified by its index in
// listRoyalPassData, and a reward by whether it sits under rewardFree or rewardPremium.
const json::Fields<RoyalPassItemDataModel>& RoyalPassItemDataModel::JsonFields() {
  static const json::Fields<RoyalPassItemDataModel> fields{
      {"isCompleted", &RoyalPassItemDataModel::isCompleted},
      {"rewardFree", &RoyalPassItemDataModel::rewardFree},
      {"rewardPremium", &RoyalPassItemDataModel::rewardPremium},
  };
  return fields;
}

// Unlike the royal pass items, a task has an id of its own. Its value may be any int32_t at this
// point; CheckInto later requires 0 or more.
TaskDataModel::TaskDataModel(Text id, bool isClaimed, int32_t value)
    : id(std::move(id)), isClaimed(isClaimed), value(value) {}

const json::Fields<TaskDataModel>& TaskDataModel::JsonFields() {
  static const json::Fields<TaskDataModel> fields{
      {"id", &TaskDataModel::id},
      {"isClaimed", &TaskDataModel::isClaimed},
      {"value", &TaskDataModel::value},
  };
  return fields;
}

// The arguments are matched purely by position, and long runs share one type: six level numbers in
// a row from LevelCurrent, for example, and many flags later on. Inserting a parameter in the
// middle shifts the ones after it, and a caller may still compile because bool, int32_t and float
// convert into each other. Each initializer reads only its own parameter, so the order in which
// the members are declared does not affect the result.
GameDataModel::GameDataModel(
    List<int32_t> LevelList, List<int32_t> LevelCollectionList, List<int32_t> LevelOtherList,
    List<int32_t> LevelMissionList, int32_t LevelCurrent, int32_t LevelMissionCurrent, int32_t LevelIndexCurrent,
    int32_t LevelCollectionIndexCurrent, int32_t LevelOtherIndexCurrent, int32_t LevelMisstionIndexCurrent,
    Text IDSkinCurrent, Text IDSkinDaughterCurrent, Text IDPinSkinCurrent, bool IsLoading, int32_t CoinCurrent,
    int32_t LevelMax, int32_t LevelCollectionMax, int32_t LevelOtherMax, int32_t LevelStartLoop,
    int32_t RandomDecorIndexCurrent, int32_t RandomDecorIndexOther, Text IDPinSkinCurrentCache, bool IsNewGame,
    bool IsNewStartWinStreak, Text VersionApp, Text DescritptionApp, bool IsDontShowUpdate, float VersionDontUpdate,
    int32_t IndexCountryCurrent, Text CountryCode, Text UserName, Text PlayerID, Text CustomID, Text IDSkinMission,
    bool IsReceiveGiftDailyMission, bool IsShowIntro, bool IsShowCutScene, bool IsShowCutScene2, bool IsShowCutScene3,
    bool IsShowCutScene4, bool IsShowCutScene7, bool IsShowLevelTutorial, bool IsClickSkin, bool IsShowUnlockOutfit,
    int32_t ProcessCount, bool IsShowRated, bool IsClickRated, bool IsClickDecor, bool IsShowDecorInGame,
    int32_t RoomIndexCurrent, bool IsUpdateMission, bool IsStartMission, bool IsLoginFB, bool IsClickPinMove,
    bool IsCutRope, bool IsShowTextSpider, bool IsShowTextBroom, bool IsShowTextMeat, bool IsShowTextIce,
    Text IDDecorCurrent, Text IDDecorSellectCurrent, int32_t WinStreak, bool AudioStatus, bool MusicStatus,
    bool VibrateStatus, Text IDLanguageCurrent)
    : LevelList(std::move(LevelList)),
      LevelCollectionList(std::move(LevelCollectionList)),
      LevelOtherList(std::move(LevelOtherList)),
      LevelMissionList(std::move(LevelMissionList)),
      LevelCurrent(LevelCurrent),
      LevelMissionCurrent(LevelMissionCurrent),
      LevelIndexCurrent(LevelIndexCurrent),
      LevelCollectionIndexCurrent(LevelCollectionIndexCurrent),
      LevelOtherIndexCurrent(LevelOtherIndexCurrent),
      LevelMisstionIndexCurrent(LevelMisstionIndexCurrent),
      IDSkinCurrent(std::move(IDSkinCurrent)),
      IDSkinDaughterCurrent(std::move(IDSkinDaughterCurrent)),
      IDPinSkinCurrent(std::move(IDPinSkinCurrent)),
      IsLoading(IsLoading),
      CoinCurrent(CoinCurrent),
      LevelMax(LevelMax),
      LevelCollectionMax(LevelCollectionMax),
      LevelOtherMax(LevelOtherMax),
      LevelStartLoop(LevelStartLoop),
      RandomDecorIndexCurrent(RandomDecorIndexCurrent),
      RandomDecorIndexOther(RandomDecorIndexOther),
      IDPinSkinCurrentCache(std::move(IDPinSkinCurrentCache)),
      IsNewGame(IsNewGame),
      IsNewStartWinStreak(IsNewStartWinStreak),
      VersionApp(std::move(VersionApp)),
      DescritptionApp(std::move(DescritptionApp)),
      IsDontShowUpdate(IsDontShowUpdate),
      VersionDontUpdate(VersionDontUpdate),
      IndexCountryCurrent(IndexCountryCurrent),
      CountryCode(std::move(CountryCode)),
      UserName(std::move(UserName)),
      PlayerID(std::move(PlayerID)),
      CustomID(std::move(CustomID)),
      IDSkinMission(std::move(IDSkinMission)),
      IsReceiveGiftDailyMission(IsReceiveGiftDailyMission),
      IsShowIntro(IsShowIntro),
      IsShowCutScene(IsShowCutScene),
      IsShowCutScene2(IsShowCutScene2),
      IsShowCutScene3(IsShowCutScene3),
      IsShowCutScene4(IsShowCutScene4),
      IsShowCutScene7(IsShowCutScene7),
      IsShowLevelTutorial(IsShowLevelTutorial),
      IsClickSkin(IsClickSkin),
      IsShowUnlockOutfit(IsShowUnlockOutfit),
      ProcessCount(ProcessCount),
      IsShowRated(IsShowRated),
      IsClickRated(IsClickRated),
      IsClickDecor(IsClickDecor),
      IsShowDecorInGame(IsShowDecorInGame),
      RoomIndexCurrent(RoomIndexCurrent),
      IsUpdateMission(IsUpdateMission),
      IsStartMission(IsStartMission),
      IsLoginFB(IsLoginFB),
      IsClickPinMove(IsClickPinMove),
      IsCutRope(IsCutRope),
      IsShowTextSpider(IsShowTextSpider),
      IsShowTextBroom(IsShowTextBroom),
      IsShowTextMeat(IsShowTextMeat),
      IsShowTextIce(IsShowTextIce),
      IDDecorCurrent(std::move(IDDecorCurrent)),
      IDDecorSellectCurrent(std::move(IDDecorSellectCurrent)),
      WinStreak(WinStreak),
      AudioStatus(AudioStatus),
      MusicStatus(MusicStatus),
      VibrateStatus(VibrateStatus),
      IDLanguageCurrent(std::move(IDLanguageCurrent)) {}

// A new member needs an entry here as well as in the constructor, and one in Check() if it has a
// least value. Odd spellings such as "LevelMisstionIndexCurrent", "DescritptionApp" and
// "IDDecorSellectCurrent" are part of the keys, so correcting one here would change the text
// format. Note the near twins: "LevelMissionCurrent" is spelled normally, right beside
// "LevelMisstionIndexCurrent".
const json::Fields<GameDataModel>& GameDataModel::JsonFields() {
  static const json::Fields<GameDataModel> fields{
      {"LevelList", &GameDataModel::LevelList},
      {"LevelCollectionList", &GameDataModel::LevelCollectionList},
      {"LevelOtherList", &GameDataModel::LevelOtherList},
      {"LevelMissionList", &GameDataModel::LevelMissionList},
      {"LevelCurrent", &GameDataModel::LevelCurrent},
      {"LevelMissionCurrent", &GameDataModel::LevelMissionCurrent},
      {"LevelIndexCurrent", &GameDataModel::LevelIndexCurrent},
      {"LevelCollectionIndexCurrent", &GameDataModel::LevelCollectionIndexCurrent},
      {"LevelOtherIndexCurrent", &GameDataModel::LevelOtherIndexCurrent},
      {"LevelMisstionIndexCurrent", &GameDataModel::LevelMisstionIndexCurrent},
      {"IDSkinCurrent", &GameDataModel::IDSkinCurrent},
      {"IDSkinDaughterCurrent", &GameDataModel::IDSkinDaughterCurrent},
      {"IDPinSkinCurrent", &GameDataModel::IDPinSkinCurrent},
      {"IsLoading", &GameDataModel::IsLoading},
      {"CoinCurrent", &GameDataModel::CoinCurrent},
      {"LevelMax", &GameDataModel::LevelMax},
      {"LevelCollectionMax", &GameDataModel::LevelCollectionMax},
      {"LevelOtherMax", &GameDataModel::LevelOtherMax},
      {"LevelStartLoop", &GameDataModel::LevelStartLoop},
      {"RandomDecorIndexCurrent", &GameDataModel::RandomDecorIndexCurrent},
      {"RandomDecorIndexOther", &GameDataModel::RandomDecorIndexOther},
      {"IDPinSkinCurrentCache", &GameDataModel::IDPinSkinCurrentCache},
      {"IsNewGame", &GameDataModel::IsNewGame},
      {"IsNewStartWinStreak", &GameDataModel::IsNewStartWinStreak},
      {"VersionApp", &GameDataModel::VersionApp},
      {"DescritptionApp", &GameDataModel::DescritptionApp},
      {"IsDontShowUpdate", &GameDataModel::IsDontShowUpdate},
      {"VersionDontUpdate", &GameDataModel::VersionDontUpdate},
      {"IndexCountryCurrent", &GameDataModel::IndexCountryCurrent},
      {"CountryCode", &GameDataModel::CountryCode},
      {"UserName", &GameDataModel::UserName},
      {"PlayerID", &GameDataModel::PlayerID},
      {"CustomID", &GameDataModel::CustomID},
      {"IDSkinMission", &GameDataModel::IDSkinMission},
      {"IsReceiveGiftDailyMission", &GameDataModel::IsReceiveGiftDailyMission},
      {"IsShowIntro", &GameDataModel::IsShowIntro},
      {"IsShowCutScene", &GameDataModel::IsShowCutScene},
      {"IsShowCutScene2", &GameDataModel::IsShowCutScene2},
      {"IsShowCutScene3", &GameDataModel::IsShowCutScene3},
      {"IsShowCutScene4", &GameDataModel::IsShowCutScene4},
      {"IsShowCutScene7", &GameDataModel::IsShowCutScene7},
      {"IsShowLevelTutorial", &GameDataModel::IsShowLevelTutorial},
      {"IsClickSkin", &GameDataModel::IsClickSkin},
      {"IsShowUnlockOutfit", &GameDataModel::IsShowUnlockOutfit},
      {"ProcessCount", &GameDataModel::ProcessCount},
      {"IsShowRated", &GameDataModel::IsShowRated},
      {"IsClickRated", &GameDataModel::IsClickRated},
      {"IsClickDecor", &GameDataModel::IsClickDecor},
      {"IsShowDecorInGame", &GameDataModel::IsShowDecorInGame},
      {"RoomIndexCurrent", &GameDataModel::RoomIndexCurrent},
      {"IsUpdateMission", &GameDataModel::IsUpdateMission},
      {"IsStartMission", &GameDataModel::IsStartMission},
      {"IsLoginFB", &GameDataModel::IsLoginFB},
      {"IsClickPinMove", &GameDataModel::IsClickPinMove},
      {"IsCutRope", &GameDataModel::IsCutRope},
      {"IsShowTextSpider", &GameDataModel::IsShowTextSpider},
      {"IsShowTextBroom", &GameDataModel::IsShowTextBroom},
      {"IsShowTextMeat", &GameDataModel::IsShowTextMeat},
      {"IsShowTextIce", &GameDataModel::IsShowTextIce},
      {"IDDecorCurrent", &GameDataModel::IDDecorCurrent},
      {"IDDecorSellectCurrent", &GameDataModel::IDDecorSellectCurrent},
      {"WinStreak", &GameDataModel::WinStreak},
      {"AudioStatus", &GameDataModel::AudioStatus},
      {"MusicStatus", &GameDataModel::MusicStatus},
      {"VibrateStatus", &GameDataModel::VibrateStatus},
      {"IDLanguageCurrent", &GameDataModel::IDLanguageCurrent},
  };
  return fields;
}

// After the three lists and six skin ids come three blocks, Mother, Child and Daughter. Each block
// is seven names followed by seven levels, in the same order: Hat, Shirt, Pant, Shose, HeadTop,
// Scrarf, Gloves. Names are Text and levels int32_t, so a shift between the two kinds tends to be
// caught by the compiler, while a swap inside a run of seven is not.
SkinDataModel::SkinDataModel(
    List<SkinBackup> ListSkinData, List<SkinBackup> ListDaughterSkinData, List<SkinBackup> ListPinSkinData,
    Text HatSkinID, Text ShoesSkinID, Text ShirtSkinID, Text HatDaughterSkinID, Text ShoesDaughterSkinID,
    Text ShirtDaughterSkinID, Text HatMotherName, Text ShirtMotherName, Text PantMotherName, Text ShoseMotherName,
    Text HeadTopMotherName, Text ScrarfMotherName, Text GlovesMotherName, int32_t HatMotherLevel,
    int32_t ShirtMotherLevel, int32_t PantMotherLevel, int32_t ShoseMotherLevel, int32_t HeadTopMotherLevel,
    int32_t ScrarfMotherLevel, int32_t GlovesMotherLevel, Text HatChildName, Text ShirtChildName, Text PantChildName,
    Text ShoseChildName, Text HeadTopChildName, Text ScrarfChildName, Text GlovesChildName, int32_t HatChildLevel,
    int32_t ShirtChildLevel, int32_t PantChildLevel, int32_t ShoseChildLevel, int32_t HeadTopChildLevel,
    int32_t ScrarfChildLevel, int32_t GlovesChildLevel, Text HatDaughterName, Text ShirtDaughterName,
    Text PantDaughterName, Text ShoseDaughterName, Text HeadTopDaughterName, Text ScrarfDaughterName,
    Text GlovesDaughterName, int32_t HatDaughterLevel, int32_t ShirtDaughterLevel, int32_t PantDaughterLevel,
    int32_t ShoseDaughterLevel, int32_t HeadTopDaughterLevel, int32_t ScrarfDaughterLevel, int32_t GlovesDaughterLevel)
    : ListSkinData(std::move(ListSkinData)),
      ListDaughterSkinData(std::move(ListDaughterSkinData)),
      ListPinSkinData(std::move(ListPinSkinData)),
      HatSkinID(std::move(HatSkinID)),
      ShoesSkinID(std::move(ShoesSkinID)),
      ShirtSkinID(std::move(ShirtSkinID)),
      HatDaughterSkinID(std::move(HatDaughterSkinID)),
      ShoesDaughterSkinID(std::move(ShoesDaughterSkinID)),
      ShirtDaughterSkinID(std::move(ShirtDaughterSkinID)),
      HatMotherName(std::move(HatMotherName)),
      ShirtMotherName(std::move(ShirtMotherName)),
      PantMotherName(std::move(PantMotherName)),
      ShoseMotherName(std::move(ShoseMotherName)),
      HeadTopMotherName(std::move(HeadTopMotherName)),
      ScrarfMotherName(std::move(ScrarfMotherName)),
      GlovesMotherName(std::move(GlovesMotherName)),
      HatMotherLevel(HatMotherLevel),
      ShirtMotherLevel(ShirtMotherLevel),
      PantMotherLevel(PantMotherLevel),
      ShoseMotherLevel(ShoseMotherLevel),
      HeadTopMotherLevel(HeadTopMotherLevel),
      ScrarfMotherLevel(ScrarfMotherLevel),
      GlovesMotherLevel(GlovesMotherLevel),
      HatChildName(std::move(HatChildName)),
      ShirtChildName(std::move(ShirtChildName)),
      PantChildName(std::move(PantChildName)),
      ShoseChildName(std::move(ShoseChildName)),
      HeadTopChildName(std::move(HeadTopChildName)),
      ScrarfChildName(std::move(ScrarfChildName)),
      GlovesChildName(std::move(GlovesChildName)),
      HatChildLevel(HatChildLevel),
      ShirtChildLevel(ShirtChildLevel),
      PantChildLevel(PantChildLevel),
      ShoseChildLevel(ShoseChildLevel),
      HeadTopChildLevel(HeadTopChildLevel),
      ScrarfChildLevel(ScrarfChildLevel),
      GlovesChildLevel(GlovesChildLevel),
      HatDaughterName(std::move(HatDaughterName)),
      ShirtDaughterName(std::move(ShirtDaughterName)),
      PantDaughterName(std::move(PantDaughterName)),
      ShoseDaughterName(std::move(ShoseDaughterName)),
      HeadTopDaughterName(std::move(HeadTopDaughterName)),
      ScrarfDaughterName(std::move(ScrarfDaughterName)),
      GlovesDaughterName(std::move(GlovesDaughterName)),
      HatDaughterLevel(HatDaughterLevel),
      ShirtDaughterLevel(ShirtDaughterLevel),
      PantDaughterLevel(PantDaughterLevel),
      ShoseDaughterLevel(ShoseDaughterLevel),
      HeadTopDaughterLevel(HeadTopDaughterLevel),
      ScrarfDaughterLevel(ScrarfDaughterLevel),
      GlovesDaughterLevel(GlovesDaughterLevel) {}

// Two spellings live side by side: the skin ids use "Shoes", as in "ShoesSkinID", and the
// per-character entries use "Shose", as in "ShoseMotherName". The same holds for "Scrarf". The
// keys and the names in Check() have to follow the spelling of the member they stand for.
const json::Fields<SkinDataModel>& SkinDataModel::JsonFields() {
  static const json::Fields<SkinDataModel> fields{
      {"ListSkinData", &SkinDataModel::ListSkinData},
      {"ListDaughterSkinData", &SkinDataModel::ListDaughterSkinData},
      {"ListPinSkinData", &SkinDataModel::ListPinSkinData},
      {"HatSkinID", &SkinDataModel::HatSkinID},
      {"ShoesSkinID", &SkinDataModel::ShoesSkinID},
      {"ShirtSkinID", &SkinDataModel::ShirtSkinID},
      {"HatDaughterSkinID", &SkinDataModel::HatDaughterSkinID},
      {"ShoesDaughterSkinID", &SkinDataModel::ShoesDaughterSkinID},
      {"ShirtDaughterSkinID", &SkinDataModel::ShirtDaughterSkinID},
      {"HatMotherName", &SkinDataModel::HatMotherName},
      {"ShirtMotherName", &SkinDataModel::ShirtMotherName},
      {"PantMotherName", &SkinDataModel::PantMotherName},
      {"ShoseMotherName", &SkinDataModel::ShoseMotherName},
      {"HeadTopMotherName", &SkinDataModel::HeadTopMotherName},
      {"ScrarfMotherName", &SkinDataModel::ScrarfMotherName},
      {"GlovesMotherName", &SkinDataModel::GlovesMotherName},
      {"HatMotherLevel", &SkinDataModel::HatMotherLevel},
      {"ShirtMotherLevel", &SkinDataModel::ShirtMotherLevel},
      {"PantMotherLevel", &SkinDataModel::PantMotherLevel},
      {"ShoseMotherLevel", &SkinDataModel::ShoseMotherLevel},
      {"HeadTopMotherLevel", &SkinDataModel::HeadTopMotherLevel},
      {"ScrarfMotherLevel", &SkinDataModel::ScrarfMotherLevel},
      {"GlovesMotherLevel", &SkinDataModel::GlovesMotherLevel},
      {"HatChildName", &SkinDataModel::HatChildName},
      {"ShirtChildName", &SkinDataModel::ShirtChildName},
      {"PantChildName", &SkinDataModel::PantChildName},
      {"ShoseChildName", &SkinDataModel::ShoseChildName},
      {"HeadTopChildName", &SkinDataModel::HeadTopChildName},
      {"ScrarfChildName", &SkinDataModel::ScrarfChildName},
      {"GlovesChildName", &SkinDataModel::GlovesChildName},
      {"HatChildLevel", &SkinDataModel::HatChildLevel},
      {"ShirtChildLevel", &SkinDataModel::ShirtChildLevel},
      {"PantChildLevel", &SkinDataModel::PantChildLevel},
      {"ShoseChildLevel", &SkinDataModel::ShoseChildLevel},
      {"HeadTopChildLevel", &SkinDataModel::HeadTopChildLevel},
      {"ScrarfChildLevel", &SkinDataModel::ScrarfChildLevel},
      {"GlovesChildLevel", &SkinDataModel::GlovesChildLevel},
      {"HatDaughterName", &SkinDataModel::HatDaughterName},
      {"ShirtDaughterName", &SkinDataModel::ShirtDaughterName},
      {"PantDaughterName", &SkinDataModel::PantDaughterName},
      {"ShoseDaughterName", &SkinDataModel::ShoseDaughterName},
      {"HeadTopDaughterName", &SkinDataModel::HeadTopDaughterName},
      {"ScrarfDaughterName", &SkinDataModel::ScrarfDaughterName},
      {"GlovesDaughterName", &SkinDataModel::GlovesDaughterName},
      {"HatDaughterLevel", &SkinDataModel::HatDaughterLevel},
      {"ShirtDaughterLevel", &SkinDataModel::ShirtDaughterLevel},
      {"PantDaughterLevel", &SkinDataModel::PantDaughterLevel},
      {"ShoseDaughterLevel", &SkinDataModel::ShoseDaughterLevel},
      {"HeadTopDaughterLevel", &SkinDataModel::HeadTopDaughterLevel},
      {"ScrarfDaughterLevel", &SkinDataModel::ScrarfDaughterLevel},
      {"GlovesDaughterLevel", &SkinDataModel::GlovesDaughterLevel},
  };
  return fields;
}

// Holds nothing but the list, and the argument may be null; CheckEach treats that like a list with
// no entries.
DecorDataModel::DecorDataModel(List<DecorSourceDataBackup> ListDecorResourceBackup)
    : ListDecorResourceBackup(std::move(ListDecorResourceBackup)) {}

// With a single entry the record is still written as an object with one key rather than as a bare
// array, which leaves room for further members beside the list.
const json::Fields<DecorDataModel>& DecorDataModel::JsonFields() {
  static const json::Fields<DecorDataModel> fields{
      {"ListDecorResourceBackup", &DecorDataModel::ListDecorResourceBackup},
  };
  return fields;
}

// The parameter EvenDataBackup, without a t, has the type EventDataBackup. It is optional, so a
// record without event data stays distinct from one whose counter is 0. MonthNow, DayNow and
// DayMissionIndex are neighbouring int32_t values that only their order tells apart.
OtherDataModel::OtherDataModel(int32_t PigBankLevel, std::optional<EventDataBackup> EvenDataBackup, int32_t MonthNow,
                               int32_t DayNow, int32_t DayMissionIndex, Text DailyMissionTime, bool IsResetDataMission,
                               int32_t DayRewardIndex, bool HasReward, List<bool> ListReceivedDaily)
    : PigBankLevel(PigBankLevel),
      EvenDataBackup(std::move(EvenDataBackup)),
      MonthNow(MonthNow),
      DayNow(DayNow),
      DayMissionIndex(DayMissionIndex),
      DailyMissionTime(std::move(DailyMissionTime)),
      IsResetDataMission(IsResetDataMission),
      DayRewardIndex(DayRewardIndex),
      HasReward(HasReward),
      ListReceivedDaily(std::move(ListReceivedDaily)) {}

// ListReceivedDaily is the one entry with a third value, kBackupMaxDailyFlags. Check() compares
// the list's size with the same constant, so the limit is changed in one place for both.
const json::Fields<OtherDataModel>& OtherDataModel::JsonFields() {
  static const json::Fields<OtherDataModel> fields{
      {"PigBankLevel", &OtherDataModel::PigBankLevel},
      {"EvenDataBackup", &OtherDataModel::EvenDataBackup},
      {"MonthNow", &OtherDataModel::MonthNow},
      {"DayNow", &OtherDataModel::DayNow},
      {"DayMissionIndex", &OtherDataModel::DayMissionIndex},
      {"DailyMissionTime", &OtherDataModel::DailyMissionTime},
      {"IsResetDataMission", &OtherDataModel::IsResetDataMission},
      {"DayRewardIndex", &OtherDataModel::DayRewardIndex},
      {"HasReward", &OtherDataModel::HasReward},
      {"ListReceivedDaily", &OtherDataModel::ListReceivedDaily, kBackupMaxDailyFlags},
  };
  return fields;
}

// CurrentPet and LevelPet are both int32_t and share the lower bound -1 in Check(), so exchanged
// arguments would go unnoticed there too.
PetDataModel::PetDataModel(int32_t CurrentPet, int32_t LevelPet, List<PetItemBackup> ListPetItemBackup)
    : CurrentPet(CurrentPet), LevelPet(LevelPet), ListPetItemBackup(std::move(ListPetItemBackup)) {}

// The two numbers belong to the record as a whole, while each list entry has its own "Level" from
// PetItemBackup's table. "LevelPet" and "Level" are thus separate values at different depths.
const json::Fields<PetDataModel>& PetDataModel::JsonFields() {
  static const json::Fields<PetDataModel> fields{
      {"CurrentPet", &PetDataModel::CurrentPet},
      {"LevelPet", &PetDataModel::LevelPet},
      {"ListPetItemBackup", &PetDataModel::ListPetItemBackup},
  };
  return fields;
}

// Three counters come first, then two flags, then the albums. The counters all have a minimum of 0
// in Check(), so it cannot reveal that two of them were exchanged.
CardDataModel::CardDataModel(int32_t NumCardAlbumCurrent, int32_t RoomLevelCurrent, int32_t ExpRoomLevelCurrent,
                             bool IsCheckRoomLevel, bool IsShowTutorialUpgradeItem,
                             List<AlbumItemBackup> ListAlbumItemBackup)
    : NumCardAlbumCurrent(NumCardAlbumCurrent),
      RoomLevelCurrent(RoomLevelCurrent),
      ExpRoomLevelCurrent(ExpRoomLevelCurrent),
      IsCheckRoomLevel(IsCheckRoomLevel),
      IsShowTutorialUpgradeItem(IsShowTutorialUpgradeItem),
      ListAlbumItemBackup(std::move(ListAlbumItemBackup)) {}

// IsCheckRoomLevel is a stored flag of this record, listed next to the two room level numbers.
// Keep it paired with the bool member, since its name differs little from "RoomLevelCurrent".
const json::Fields<CardDataModel>& CardDataModel::JsonFields() {
  static const json::Fields<CardDataModel> fields{
      {"NumCardAlbumCurrent", &CardDataModel::NumCardAlbumCurrent},
      {"RoomLevelCurrent", &CardDataModel::RoomLevelCurrent},
      {"ExpRoomLevelCurrent", &CardDataModel::ExpRoomLevelCurrent},
      {"IsCheckRoomLevel", &CardDataModel::IsCheckRoomLevel},
      {"IsShowTutorialUpgradeItem", &CardDataModel::IsShowTutorialUpgradeItem},
      {"ListAlbumItemBackup", &CardDataModel::ListAlbumItemBackup},
  };
  return fields;
}

// The whole event is optional: an empty one is stored as such, and Check() then has nothing to
// look at and accepts the record.
LoginEventDataModel::LoginEventDataModel(std::optional<LoginEventBackup> loginEventBackup)
    : loginEventBackup(std::move(loginEventBackup)) {}

// The key starts with a lower-case l, unlike the type name LoginEventBackup, whose own table
// supplies the keys one level down.
const json::Fields<LoginEventDataModel>& LoginEventDataModel::JsonFields() {
  static const json::Fields<LoginEventDataModel> fields{
      {"loginEventBackup", &LoginEventDataModel::loginEventBackup},
  };
  return fields;
}

// avatarID, frameID and themeID are all Text, so their order is the only thing that keeps them
// apart.
ProfileDataModel::ProfileDataModel(Text avatarID, Text frameID, Text themeID,
                                   List<ProfileDataBackup> listProfileDataBackup)
    : avatarID(std::move(avatarID)),
      frameID(std::move(frameID)),
      themeID(std::move(themeID)),
      listProfileDataBackup(std::move(listProfileDataBackup)) {}

// The three ids end in a capital "ID", while the entries of listProfileDataBackup use a plain "id"
// from ProfileDataBackup's table.
const json::Fields<ProfileDataModel>& ProfileDataModel::JsonFields() {
  static const json::Fields<ProfileDataModel> fields{
      {"avatarID", &ProfileDataModel::avatarID},
      {"frameID", &ProfileDataModel::frameID},
      {"themeID", &ProfileDataModel::themeID},
      {"listProfileDataBackup", &ProfileDataModel::listProfileDataBackup},
  };
  return fields;
}

// raceEventTimeStart is Text, not a DateTime, so it is moved like the other strings and may be
// null. isShowTutorialSwitchDecor comes last, after the bot list and apart from the other three
// flags.
RaceEventDataModel::RaceEventDataModel(Text avatarID, int32_t numRaceCurrent, bool isStartNewRace, bool isStartBotRace,
                                       bool isGetRewardRace, int32_t rankRaceDay, int32_t levelRaceLastLogin,
                                       Text raceEventTimeStart, List<BotRaceDataBackup> listBotRace,
                                       bool isShowTutorialSwitchDecor)
    : avatarID(std::move(avatarID)),
      numRaceCurrent(numRaceCurrent),
      isStartNewRace(isStartNewRace),
      isStartBotRace(isStartBotRace),
      isGetRewardRace(isGetRewardRace),
      rankRaceDay(rankRaceDay),
      levelRaceLastLogin(levelRaceLastLogin),
      raceEventTimeStart(std::move(raceEventTimeStart)),
      listBotRace(std::move(listBotRace)),
      isShowTutorialSwitchDecor(isShowTutorialSwitchDecor) {}

// Since raceEventTimeStart is a plain text member, the date-time codecs do not validate it: a
// string that is no date can be decoded into it. ReadBackupDateText below shows how such a text
// can be turned into a date without failing.
const json::Fields<RaceEventDataModel>& RaceEventDataModel::JsonFields() {
  static const json::Fields<RaceEventDataModel> fields{
      {"avatarID", &RaceEventDataModel::avatarID},
      {"numRaceCurrent", &RaceEventDataModel::numRaceCurrent},
      {"isStartNewRace", &RaceEventDataModel::isStartNewRace},
      {"isStartBotRace", &RaceEventDataModel::isStartBotRace},
      {"isGetRewardRace", &RaceEventDataModel::isGetRewardRace},
      {"rankRaceDay", &RaceEventDataModel::rankRaceDay},
      {"levelRaceLastLogin", &RaceEventDataModel::levelRaceLastLogin},
      {"raceEventTimeStart", &RaceEventDataModel::raceEventTimeStart},
      {"listBotRace", &RaceEventDataModel::listBotRace},
      {"isShowTutorialSwitchDecor", &RaceEventDataModel::isShowTutorialSwitchDecor},
  };
  return fields;
}

// The two dates have the same type and stand at opposite ends: timeStart is the first argument and
// timeCurrentDay the last. expCurrent is a float directly before the int32_t level, and the
// language would convert one into the other if they were exchanged.
RoyalPassDataModel::RoyalPassDataModel(engine::DateTime timeStart, List<RoyalPassItemDataModel> listRoyalPassData,
                                       float expCurrent, int32_t level, bool isReloadTask,
                                       List<TaskDataModel> listTaskDataCurrent, bool isGiftClaimed,
                                       engine::DateTime timeCurrentDay)
    : timeStart(timeStart),
      listRoyalPassData(std::move(listRoyalPassData)),
      expCurrent(expCurrent),
      level(level),
      isReloadTask(isReloadTask),
      listTaskDataCurrent(std::move(listTaskDataCurrent)),
      isGiftClaimed(isGiftClaimed),
      timeCurrentDay(timeCurrentDay) {}

// Both dates go through the date-time codecs, so a malformed one fails during decoding. The two
// lists differ in kind: listRoyalPassData entries are found by index, listTaskDataCurrent entries
// carry an id.
const json::Fields<RoyalPassDataModel>& RoyalPassDataModel::JsonFields() {
  static const json::Fields<RoyalPassDataModel> fields{
      {"timeStart", &RoyalPassDataModel::timeStart},
      {"listRoyalPassData", &RoyalPassDataModel::listRoyalPassData},
      {"expCurrent", &RoyalPassDataModel::expCurrent},
      {"level", &RoyalPassDataModel::level},
      {"isReloadTask", &RoyalPassDataModel::isReloadTask},
      {"listTaskDataCurrent", &RoyalPassDataModel::listTaskDataCurrent},
      {"isGiftClaimed", &RoyalPassDataModel::isGiftClaimed},
      {"timeCurrentDay", &RoyalPassDataModel::timeCurrentDay},
  };
  return fields;
}

// The token count goes first and the card count second. Both are int32_t with a minimum of 0, so
// neither the compiler nor Check() would notice an exchange.
HomeCardModel::HomeCardModel(int32_t cardTokenCount, int32_t homeCardCount)
    : cardTokenCount(cardTokenCount), homeCardCount(homeCardCount) {}

// The smallest of the top-level records: two numbers, no list and no nested record, so Check()
// needs no descent.
const json::Fields<HomeCardModel>& HomeCardModel::JsonFields() {
  static const json::Fields<HomeCardModel> fields{
      {"cardTokenCount", &HomeCardModel::cardTokenCount},
      {"homeCardCount", &HomeCardModel::homeCardCount},
  };
  return fields;
}

namespace {

// Builds the dotted path that the fault messages use. At the top level the path is empty and the
// name stands alone, so "" and "level" give "level"; "EvenDataBackup" and "countCurrent" give
// "EvenDataBackup.countCurrent".
std::string Join(const std::string& path, std::string_view name) {
  // The view is turned into a std::string first, because adding a string_view to a string with +
  // is not available in the common language standards.
  return path.empty() ? std::string(name) : path + "." + std::string(name);
}

// Tests an inclusive lower bound and writes fault only on failure, so a passing call leaves it as
// it was. With value -3, least 0, an empty path and the name "CoinCurrent" the text is
// "CoinCurrent is -3, must be 0 or more". N is deduced from both numbers, so they must have the
// same type: a float member needs 0.0f and not 0.
template <class N>
bool AtLeast(N value, N least, const std::string& path, std::string_view name, std::string& fault) {
  // A value equal to least passes. For a float, NaN compares false here and is therefore refused
  // like a number that is too small.
  if (value >= least) return true;
  fault = Join(path, name) + " is " + std::to_string(value) + ", must be " + std::to_string(least) + " or more";
  return false;
}

// A whole-number member and the least value it may hold.
template <class Rec>
struct Floor {
  // Only a view, so it has to point at text that outlives the check; the string literals used in
  // the lists below do.
  std::string_view name;
  // A pointer to member says which field to read without tying the entry to one object. Its type
  // admits int32_t members only, so a float needs a direct AtLeast call.
  int32_t Rec::*member;
  // An entry that gives just a name and a member gets 0, meaning "not negative". A third value
  // replaces it, as the two -1 entries in GameDataModel::Check() do.
  int32_t least = 0;
};

// Runs AtLeast over a list of members and stops at the first failure, so the order of the list
// decides which fault is reported when several values are too low. Rec is deduced from the record
// argument, which is what lets callers write the entries as bare braces.
template <class Rec>
bool AtLeastAll(const Rec& r, std::initializer_list<Floor<Rec>> floors, const std::string& path, std::string& fault) {
  // In r.*f.member the member access f.member is evaluated first, and the resulting pointer is
  // then applied to r.
  for (const Floor<Rec>& f : floors)
    if (!AtLeast(r.*f.member, f.least, path, f.name, fault)) return false;
  return true;
}

// Tests an inclusive upper bound on a list's size. With most at 3, three entries pass and four
// give a text such as "ListReceivedDaily has 4 entries, at most 3".
template <class T>
bool AtMost(const List<T>& list, std::size_t most, const std::string& path, std::string_view name, std::string& fault) {
  // The null test has to come first, since size() is reached through the list. A null list counts
  // as having no entries.
  if (!list || list->size() <= most) return true;
  fault = Join(path, name) + " has " + std::to_string(list->size()) + " entries, at most " + std::to_string(most);
  return false;
}

}  // namespace

// Declared ahead so that CheckEach and the nested checks can use the overloads whatever order the
// definitions take. Overload resolution on the record type picks the right one. A record type that
// is to go through CheckEach needs an overload of its own; records made of ids and flags, such as
// PuzzleDataBackup, have no number to test and get none.
static bool CheckInto(const DecorDataBackup& r, const std::string& path, std::string& fault);
static bool CheckInto(const DecorSourceDataBackup& r, const std::string& path, std::string& fault);
static bool CheckInto(const EventDataBackup& r, const std::string& path, std::string& fault);
static bool CheckInto(const PetItemBackup& r, const std::string& path, std::string& fault);
static bool CheckInto(const CardItemBackup& r, const std::string& path, std::string& fault);
static bool CheckInto(const AlbumItemBackup& r, const std::string& path, std::string& fault);
static bool CheckInto(const LoginEventBackup& r, const std::string& path, std::string& fault);
static bool CheckInto(const BotRaceDataBackup& r, const std::string& path, std::string& fault);
static bool CheckInto(const TaskDataModel& r, const std::string& path, std::string& fault);

// Applies the matching CheckInto to the entries in order and stops at the first fault. The index
// goes into the path, counted from 0, so a negative level in the first decor of the third source
// is reported as "ListDecorResourceBackup[2].listDecorDataBackup[0].level is -1, must be 0 or
// more".
template <class T>
static bool CheckEach(const List<T>& list, const std::string& path, std::string_view name, std::string& fault) {
  // A null list is accepted, exactly like one with no entries; the rules here concern the values
  // inside a list, not its presence.
  if (!list) return true;
  for (std::size_t i = 0; i < list->size(); ++i)
    if (!CheckInto((*list)[i], Join(path, name) + "[" + std::to_string(i) + "]", fault)) return false;
  return true;
}

// Tests the two level numbers separately and does not compare them, so a levelCurent above level
// is accepted. The puzzle entries hold an id and flags only, hence no descent into them.
static bool CheckInto(const DecorDataBackup& r, const std::string& path, std::string& fault) {
  if (!AtLeast(r.level, 0, path, "level", fault)) return false;
  if (!AtLeast(r.levelCurent, 0, path, "levelCurent", fault)) return false;
  return true;
}

// This record has no number of its own; it passes its path on so that a fault in a decor entry
// names the source it belongs to.
static bool CheckInto(const DecorSourceDataBackup& r, const std::string& path, std::string& fault) {
  if (!CheckEach(r.listDecorDataBackup, path, "listDecorDataBackup", fault)) return false;
  return true;
}

// Only the counter has a bound. The gift entries consist of an id and a flag, so they are not
// walked.
static bool CheckInto(const EventDataBackup& r, const std::string& path, std::string& fault) {
  if (!AtLeast(r.countCurrent, 0, path, "countCurrent", fault)) return false;
  return true;
}

// The three numbers are tested in the order of the constructor, and a record with several negative
// ones reports just the first of them.
static bool CheckInto(const PetItemBackup& r, const std::string& path, std::string& fault) {
  if (!AtLeast(r.Level, 0, path, "Level", fault)) return false;
  if (!AtLeast(r.NumEggCurrent, 0, path, "NumEggCurrent", fault)) return false;
  if (!AtLeast(r.Segment, 0, path, "Segment", fault)) return false;
  return true;
}

// 0 is allowed, so a card entry with none in hand is still a valid record.
static bool CheckInto(const CardItemBackup& r, const std::string& path, std::string& fault) {
  if (!AtLeast(r.NumCurrent, 0, path, "NumCurrent", fault)) return false;
  return true;
}

// The album has no number to test itself. Its path, for example "ListAlbumItemBackup[1]", becomes
// the prefix of the faults found in its cards.
static bool CheckInto(const AlbumItemBackup& r, const std::string& path, std::string& fault) {
  if (!CheckEach(r.ListCardItemBackup, path, "ListCardItemBackup", fault)) return false;
  return true;
}

// checkinTime needs no test here, since decoding has already made it a date, and the day entries
// hold flags only.
static bool CheckInto(const LoginEventBackup& r, const std::string& path, std::string& fault) {
  if (!AtLeast(r.checkinCount, 0, path, "checkinCount", fault)) return false;
  return true;
}

// Each number is bounded on its own; no relation between currentLevel and startLevel is required.
static bool CheckInto(const BotRaceDataBackup& r, const std::string& path, std::string& fault) {
  if (!AtLeast(r.currentLevel, 0, path, "currentLevel", fault)) return false;
  if (!AtLeast(r.startLevel, 0, path, "startLevel", fault)) return false;
  if (!AtLeast(r.lineStart, 0, path, "lineStart", fault)) return false;
  return true;
}

// Called for the entries of RoyalPassDataModel's task list, so a fault reads like
// "listTaskDataCurrent[0].value is -5, must be 0 or more".
static bool CheckInto(const TaskDataModel& r, const std::string& path, std::string& fault) {
  if (!AtLeast(r.value, 0, path, "value", fault)) return false;
  return true;
}

// Returns an empty string when the record is acceptable, otherwise the first fault in list order.
// The two RandomDecorIndex entries have a minimum of -1: there -1 passes and -2 gives
// "RandomDecorIndexCurrent is -2, must be -1 or more".
std::string GameDataModel::Check() const {
  std::string fault;
  // The returned bool can be dropped because fault carries the same answer: it stays empty unless
  // a test fails. The empty path makes the names appear without a prefix.
  AtLeastAll(*this,
             {
                 {"LevelCurrent", &GameDataModel::LevelCurrent},
                 {"LevelMissionCurrent", &GameDataModel::LevelMissionCurrent},
                 {"LevelIndexCurrent", &GameDataModel::LevelIndexCurrent},
                 {"LevelCollectionIndexCurrent", &GameDataModel::LevelCollectionIndexCurrent},
                 {"LevelOtherIndexCurrent", &GameDataModel::LevelOtherIndexCurrent},
                 {"LevelMisstionIndexCurrent", &GameDataModel::LevelMisstionIndexCurrent},
                 {"CoinCurrent", &GameDataModel::CoinCurrent},
                 {"LevelMax", &GameDataModel::LevelMax},
                 {"LevelCollectionMax", &GameDataModel::LevelCollectionMax},
                 {"LevelOtherMax", &GameDataModel::LevelOtherMax},
                 {"LevelStartLoop", &GameDataModel::LevelStartLoop},
                 {"RandomDecorIndexCurrent", &GameDataModel::RandomDecorIndexCurrent, -1},
                 {"RandomDecorIndexOther", &GameDataModel::RandomDecorIndexOther, -1},
                 {"ProcessCount", &GameDataModel::ProcessCount},
                 {"WinStreak", &GameDataModel::WinStreak},
             },
             "", fault);
  return fault;
}

// Bounds the per-character levels at 0 and nothing more. Faults surface in the order Mother,
// Child, Daughter, so a record with a bad HatChildLevel and a bad GlovesMotherLevel reports the
// latter.
std::string SkinDataModel::Check() const {
  std::string fault;
  AtLeastAll(*this,
             {
                 {"HatMotherLevel", &SkinDataModel::HatMotherLevel},
                 {"ShirtMotherLevel", &SkinDataModel::ShirtMotherLevel},
                 {"PantMotherLevel", &SkinDataModel::PantMotherLevel},
                 {"ShoseMotherLevel", &SkinDataModel::ShoseMotherLevel},
                 {"HeadTopMotherLevel", &SkinDataModel::HeadTopMotherLevel},
                 {"ScrarfMotherLevel", &SkinDataModel::ScrarfMotherLevel},
                 {"GlovesMotherLevel", &SkinDataModel::GlovesMotherLevel},
                 {"HatChildLevel", &SkinDataModel::HatChildLevel},
                 {"ShirtChildLevel", &SkinDataModel::ShirtChildLevel},
                 {"PantChildLevel", &SkinDataModel::PantChildLevel},
                 {"ShoseChildLevel", &SkinDataModel::ShoseChildLevel},
                 {"HeadTopChildLevel", &SkinDataModel::HeadTopChildLevel},
                 {"ScrarfChildLevel", &SkinDataModel::ScrarfChildLevel},
                 {"GlovesChildLevel", &SkinDataModel::GlovesChildLevel},
                 {"HatDaughterLevel", &SkinDataModel::HatDaughterLevel},
                 {"ShirtDaughterLevel", &SkinDataModel::ShirtDaughterLevel},
                 {"PantDaughterLevel", &SkinDataModel::PantDaughterLevel},
                 {"ShoseDaughterLevel", &SkinDataModel::ShoseDaughterLevel},
                 {"HeadTopDaughterLevel", &SkinDataModel::HeadTopDaughterLevel},
                 {"ScrarfDaughterLevel", &SkinDataModel::ScrarfDaughterLevel},
                 {"GlovesDaughterLevel", &SkinDataModel::GlovesDaughterLevel},
             },
             "", fault);
  return fault;
}

// Starts the deepest descent into decor data: this record, its sources, then their decor entries.
// The text returned is the one the innermost AtLeast wrote, with the path built up on the way
// down.
std::string DecorDataModel::Check() const {
  const auto& r = *this;
  const std::string path;
  std::string fault;
  if (!CheckEach(r.ListDecorResourceBackup, path, "ListDecorResourceBackup", fault)) return fault;
  return fault;
}

// Combines the kinds of test used in this code: single numbers, an optional nested record and a
// list size. The first failing line ends the check, so the later ones are not reported in the same
// call.
std::string OtherDataModel::Check() const {
  const auto& r = *this;
  const std::string path;
  std::string fault;
  if (!AtLeast(r.PigBankLevel, 0, path, "PigBankLevel", fault)) return fault;
  // The presence test guards the dereference, and an absent event passes. A present one is checked
  // under its member name, giving for instance "EvenDataBackup.countCurrent is -1, must be 0 or
  // more".
  if (r.EvenDataBackup && !CheckInto(*r.EvenDataBackup, Join(path, "EvenDataBackup"), fault)) return fault;
  if (!AtLeast(r.DayMissionIndex, 0, path, "DayMissionIndex", fault)) return fault;
  if (!AtLeast(r.DayRewardIndex, 0, path, "DayRewardIndex", fault)) return fault;
  // Only the number of flags is limited; a shorter or null list passes. Both values in the list's
  // type, true and false, are acceptable, so the entries need no test.
  if (!AtMost(r.ListReceivedDaily, kBackupMaxDailyFlags, path, "ListReceivedDaily", fault)) return fault;
  return fault;
}

// CurrentPet and LevelPet may go down to -1, one lower than the other counters, so raising the
// bound to 0 would refuse records that pass today. The numbers inside the pet entries start at 0.
std::string PetDataModel::Check() const {
  const auto& r = *this;
  const std::string path;
  std::string fault;
  if (!AtLeast(r.CurrentPet, -1, path, "CurrentPet", fault)) return fault;
  if (!AtLeast(r.LevelPet, -1, path, "LevelPet", fault)) return fault;
  if (!CheckEach(r.ListPetItemBackup, path, "ListPetItemBackup", fault)) return fault;
  return fault;
}

// The record's own counters are tested before its albums, so a negative RoomLevelCurrent is
// reported even when a card further down is wrong as well.
std::string CardDataModel::Check() const {
  const auto& r = *this;
  const std::string path;
  std::string fault;
  if (!AtLeast(r.NumCardAlbumCurrent, 0, path, "NumCardAlbumCurrent", fault)) return fault;
  if (!AtLeast(r.RoomLevelCurrent, 0, path, "RoomLevelCurrent", fault)) return fault;
  if (!AtLeast(r.ExpRoomLevelCurrent, 0, path, "ExpRoomLevelCurrent", fault)) return fault;
  if (!CheckEach(r.ListAlbumItemBackup, path, "ListAlbumItemBackup", fault)) return fault;
  return fault;
}

// A record without an event is accepted. The && keeps the optional from being dereferenced when it
// is empty.
std::string LoginEventDataModel::Check() const {
  const auto& r = *this;
  const std::string path;
  std::string fault;
  if (r.loginEventBackup && !CheckInto(*r.loginEventBackup, Join(path, "loginEventBackup"), fault)) return fault;
  return fault;
}

// The profile record consists of ids and flags, with no number to bound, so it has no rule to
// break. The ids themselves are not compared with anything here.
std::string ProfileDataModel::Check() const { return {}; }

// Covers the race's own numbers first and then its bots. raceEventTimeStart is not examined, so a
// caller that needs a date from it must be ready for text that does not parse.
std::string RaceEventDataModel::Check() const {
  const auto& r = *this;
  const std::string path;
  std::string fault;
  if (!AtLeast(r.numRaceCurrent, 0, path, "numRaceCurrent", fault)) return fault;
  if (!AtLeast(r.rankRaceDay, 0, path, "rankRaceDay", fault)) return fault;
  if (!AtLeast(r.levelRaceLastLogin, 0, path, "levelRaceLastLogin", fault)) return fault;
  if (!CheckEach(r.listBotRace, path, "listBotRace", fault)) return fault;
  return fault;
}

// listRoyalPassData holds only flags and optional rewards made of flags, so just the task list is
// walked.
std::string RoyalPassDataModel::Check() const {
  const auto& r = *this;
  const std::string path;
  std::string fault;
  // The bound is written 0.0f to match the float member; a plain 0 would make the two deduced
  // types differ and fail to compile. The message shows floats with six decimals, so -0.5 appears
  // as "-0.500000".
  if (!AtLeast(r.expCurrent, 0.0f, path, "expCurrent", fault)) return fault;
  if (!AtLeast(r.level, 0, path, "level", fault)) return fault;
  if (!CheckEach(r.listTaskDataCurrent, path, "listTaskDataCurrent", fault)) return fault;
  return fault;
}

// Two independent lower bounds; cardTokenCount is reported first if both numbers are negative.
std::string HomeCardModel::Check() const {
  const auto& r = *this;
  const std::string path;
  std::string fault;
  if (!AtLeast(r.cardTokenCount, 0, path, "cardTokenCount", fault)) return fault;
  if (!AtLeast(r.homeCardCount, 0, path, "homeCardCount", fault)) return fault;
  return fault;
}

// Writes a date in the engine's default text form, for records that keep a date as Text. Changing
// the format here would affect whether ReadBackupDateText can read the result back.
std::string ToBackupDateText(engine::DateTime value) { return value.ToString(); }

// Never reports an error to the caller: null text and text that is no date both give
// DateTime::MinValue(). A caller therefore cannot tell these cases from a stored minimum date.
// Unlike ParseIso, it calls TryParse without the round-trip style.
engine::DateTime ReadBackupDateText(const Text& text) {
  engine::DateTime value;
  // The null test must stay on the left, since *text is evaluated only when the text is present.
  if (!text || !engine::DateTime::TryParse(*text, value)) return engine::DateTime::MinValue();
  return value;
}

}  // namespace Pellar_Tavlin::Data
