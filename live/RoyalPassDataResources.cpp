/*
 * Holds the season's progress logic: levels and rewards carry no progress in memory, and their
 * completed, unlocked and claimed flags live in the player preferences. Each key joins the item's
 * id, a fixed suffix and the start date of the catalogue singleton, so even reading a flag goes
 * through Instance(). Completing a level unlocks its rewards; claiming a reward later sets its
 * flag, notifies the cell and, for most kinds, grants the item. The two queries at the end combine
 * level and reward flags to find what is still to be collected.
 */
#include "live/RoyalPassDataResources.h"

#include <charconv>

#include "core/Catalogue.h"
#include "data/PlayerPrefsAdapter.h"
#include "home/CardResource.h"
#include "home/PetCollection.h"
#include "live/AvatarResource.h"
#include "live/FrameResource.h"
#include "live/ProfleData.h"
#include "live/TextResource.h"
#include "live/ThemeResource.h"
#include "platform/engine/system/Log.h"
#include "ui/SkinDaughterResources.h"
#include "ui/SkinPinResources.h"
#include "ui/SkinResources.h"

namespace Pellar_Tavlin::Data {

namespace {
using Pellar::Drumo::Adapter::PlayerPrefsAdapter;
bool GetFlag(const std::string& key) { return PlayerPrefsAdapter::GetBool(key, false); }
void SetFlag(const std::string& key, bool value) { PlayerPrefsAdapter::SetBool(key, value); }

// Uses the singleton's start even for a level or reward held outside it. With timeStart 1-3-2024,
// reward "r1" has the claimed key "r1royal_pass_reward_data_is_claimed03/01/2024 00:00:00".
std::string SeasonKey() { return RoyalPassDataResources::Instance().TimeStartKey(); }

// The first call fixes the result, so changing the text afterwards has no effect. The fallback
// date is cached as well, which keeps a bad date from being logged on each flag access.
engine::DateTime ParseOnce(std::optional<engine::DateTime>& cache, const std::string& text, const char* what) {
  if (!cache) {
    cache = RoyalPassDataResources::ConvertStringToDateTime(text, '-');
    // No date at all is no season (a catalogue of defaults); other text is an authoring fault.
    if (!cache && text.empty()) cache = engine::DateTime::MinValue();
    if (!cache) {
      engine::Log::Error(std::string("Season pass ") + what + " '" + text + "' is not a day-month-year date");
      cache = engine::DateTime::MinValue();
    }
  }
  return *cache;
}

// Two ways to show an amount: 3 becomes "3" here and "x3" with Times, which chests and eggs use.
std::string Plain(int32_t count) { return std::to_string(count); }
std::string Times(int32_t count) { return "x" + std::to_string(count); }

// Profile items keep their owned flag by guid: marking it needs no catalogue record.
void MarkProfileOwned(const std::string& guid) {
  // An empty guid names no item, so no owned flag is written for it. Otherwise the guid is all
  // that distinguishes one item from another here, so an avatar and a frame with the same guid
  // would share a flag.
  if (guid.empty()) return;
  ProfleData item;
  item._guid = guid;
  item.IsHave(true);
}

// Goes through the virtual Clone so that the copy keeps its concrete kind; a missing reward stays
// missing.
std::unique_ptr<RoyalPassRewardData> CloneOf(const std::unique_ptr<RoyalPassRewardData>& reward) {
  return reward ? reward->Clone() : nullptr;
}
}  // namespace

// ---- Rewards ----------------------------------------------------------------------------------------------------

bool RoyalPassRewardData::IsUnlocked() const { return GetFlag(id + "royal_pass_reward_data_is_unlocked" + SeasonKey()); }
// Const because it writes to the preferences and changes no member.
void RoyalPassRewardData::IsUnlocked(bool value) const {
  SetFlag(id + "royal_pass_reward_data_is_unlocked" + SeasonKey(), value);
}
bool RoyalPassRewardData::IsClaimed() const { return GetFlag(id + "royal_pass_reward_data_is_claimed" + SeasonKey()); }
void RoyalPassRewardData::IsClaimed(bool value) const {
  SetFlag(id + "royal_pass_reward_data_is_claimed" + SeasonKey(), value);
}

// The flag is stored first, so a callback that reads IsUnlocked() already sees the new value.
// Nothing stops a second call, which would notify the cell again.
void RoyalPassRewardData::Unlock() {
  IsUnlocked(true);
  if (ActionUnlock) {
    // The cell may replace its subscription while it runs.
    auto action = ActionUnlock;
    action(*this);
  }
}

// The overriding kinds call this before granting, so the cell's callback runs before the item is
// handed over. Neither IsUnlocked() nor IsClaimed() is tested here; that is left to the caller.
void RoyalPassRewardData::Claim() {
  IsClaimed(true);
  if (ActionClaim) {
    // Copied for the same reason as in Unlock(): assigning to ActionClaim during the call would
    // otherwise destroy the function being run.
    auto action = ActionClaim;
    action(*this);
  }
}

std::string RoyalPassRewardData::TextCount() const { return Plain(count); }

void RoyalPassRewardData::Fields(engine::FieldTable<RoyalPassRewardData>& t) {
  // These strings are the keys used in the catalogue data, so they must stay as spelled, isEfftect
  // included. The 1 given for count matches the member's initialiser.
  t.Field("id", &RoyalPassRewardData::id)
      .Field("icon", &RoyalPassRewardData::icon)
      .Field("isEfftect", &RoyalPassRewardData::isEfftect)
      .Field("count", &RoyalPassRewardData::count, 1);
}

// Adds no field and no Claim() of its own, so claiming coins sets the flag and notifies the cell
// but credits nothing.
void RoyalPassCoinRewardData::Fields(engine::FieldTable<RoyalPassCoinRewardData>& t) { t.Inherit<RoyalPassRewardData>(); }

const Data::CardChestData* RoyalPassCardChestRewardData::CardChestData() const {
  // Looked up by id on each call; the reward stores no pointer to the chest.
  return CardResource::Instance().GetChestById(cardChestData);
}
std::string RoyalPassCardChestRewardData::TextCount() const { return Times(count); }
void RoyalPassCardChestRewardData::Fields(engine::FieldTable<RoyalPassCardChestRewardData>& t) {
  t.Inherit<RoyalPassRewardData>().Field("cardChestData", &RoyalPassCardChestRewardData::cardChestData);
}

// Unlike setting an owned flag, this grant is an amount, so each further call hands over count
// pieces again.
void RoyalPassEggRewardData::Claim() {
  RoyalPassRewardData::Claim();
  PetCollection::AddEggShard(idEgg, count);
}
std::string RoyalPassEggRewardData::TextCount() const { return Times(count); }
void RoyalPassEggRewardData::Fields(engine::FieldTable<RoyalPassEggRewardData>& t) {
  t.Inherit<RoyalPassRewardData>().Field("idEgg", &RoyalPassEggRewardData::idEgg);
}

Data::SkinData* RoyalPassMotherSkinRewardData::SkinData() const { return SkinResources::Instance().GetSkinByID(skinData); }
// Grants by id without looking at the result of SkinData(), so the claimed flag is set whether or
// not the catalogue knows the id.
void RoyalPassMotherSkinRewardData::Claim() {
  RoyalPassRewardData::Claim();
  SkinResources::Instance().SetIsHasSkin(skinData);
}
std::string RoyalPassMotherSkinRewardData::TextCount() const { return Plain(count); }
void RoyalPassMotherSkinRewardData::Fields(engine::FieldTable<RoyalPassMotherSkinRewardData>& t) {
  t.Inherit<RoyalPassRewardData>().Field("skinData", &RoyalPassMotherSkinRewardData::skinData);
}

Data::SkinDaughterData* RoyalPassDaughterSkinRewardData::SkinData() const {
  return SkinDaughterResources::Instance().GetSkinByID(skinData);
}
void RoyalPassDaughterSkinRewardData::Claim() {
  RoyalPassRewardData::Claim();
  SkinDaughterResources::Instance().SetIsHasSkin(skinData);
}
std::string RoyalPassDaughterSkinRewardData::TextCount() const { return Plain(count); }
void RoyalPassDaughterSkinRewardData::Fields(engine::FieldTable<RoyalPassDaughterSkinRewardData>& t) {
  t.Inherit<RoyalPassRewardData>().Field("skinData", &RoyalPassDaughterSkinRewardData::skinData);
}

Data::SkinPinData* RoyalPassPinSkinRewardData::SkinData() const { return SkinPinResources::Instance().GetSkinByID(skinData); }
void RoyalPassPinSkinRewardData::Claim() {
  RoyalPassRewardData::Claim();
  SkinPinResources::Instance().SetIsHasSkin(skinData);
}
std::string RoyalPassPinSkinRewardData::TextCount() const { return Plain(count); }
void RoyalPassPinSkinRewardData::Fields(engine::FieldTable<RoyalPassPinSkinRewardData>& t) {
  t.Inherit<RoyalPassRewardData>().Field("skinData", &RoyalPassPinSkinRewardData::skinData);
}

Data::AvatarData* RoyalPassAvatarSkinRewardData::SkinData() const {
  return AvatarResource::Instance().GetDataByGuid(skinData);
}
// Avatars, frames, themes and name styles share this route: the owned flag is written from the
// guid alone, without consulting their catalogues.
void RoyalPassAvatarSkinRewardData::Claim() {
  RoyalPassRewardData::Claim();
  MarkProfileOwned(skinData);
}
std::string RoyalPassAvatarSkinRewardData::TextCount() const { return Plain(count); }
void RoyalPassAvatarSkinRewardData::Fields(engine::FieldTable<RoyalPassAvatarSkinRewardData>& t) {
  t.Inherit<RoyalPassRewardData>().Field("skinData", &RoyalPassAvatarSkinRewardData::skinData);
}

Data::FrameData* RoyalPassFrameSkinRewardData::SkinData() const { return FrameResource::Instance().GetDataByGuid(skinData); }
void RoyalPassFrameSkinRewardData::Claim() {
  RoyalPassRewardData::Claim();
  MarkProfileOwned(skinData);
}
std::string RoyalPassFrameSkinRewardData::TextCount() const { return Plain(count); }
void RoyalPassFrameSkinRewardData::Fields(engine::FieldTable<RoyalPassFrameSkinRewardData>& t) {
  t.Inherit<RoyalPassRewardData>().Field("skinData", &RoyalPassFrameSkinRewardData::skinData);
}

Data::ThemeData* RoyalPassThemeSkinRewardData::SkinData() const { return ThemeResource::Instance().GetDataByGuid(skinData); }
void RoyalPassThemeSkinRewardData::Claim() {
  RoyalPassRewardData::Claim();
  MarkProfileOwned(skinData);
}
std::string RoyalPassThemeSkinRewardData::TextCount() const { return Plain(count); }
void RoyalPassThemeSkinRewardData::Fields(engine::FieldTable<RoyalPassThemeSkinRewardData>& t) {
  t.Inherit<RoyalPassRewardData>().Field("skinData", &RoyalPassThemeSkinRewardData::skinData);
}

// The id doubles as the guid here: the lookup takes it as one, and Claim() marks it owned as one.
Data::TextData* RoyalPassTextRewardData::SkinData() const { return TextResource::Instance().GetDataByGuid(skinData); }
void RoyalPassTextRewardData::Claim() {
  RoyalPassRewardData::Claim();
  MarkProfileOwned(skinData);
}
std::string RoyalPassTextRewardData::TextCount() const { return Plain(count); }
void RoyalPassTextRewardData::Fields(engine::FieldTable<RoyalPassTextRewardData>& t) {
  t.Inherit<RoyalPassRewardData>().Field("skinData", &RoyalPassTextRewardData::skinData);
}

// ---- Levels -----------------------------------------------------------------------------------------------------

RoyalPassData::RoyalPassData(const RoyalPassData& other)
    : id(other.id),
      exp(other.exp),
      rewardFree(CloneOf(other.rewardFree)),
      rewardPremium(CloneOf(other.rewardPremium)),
      ActionComplete(other.ActionComplete) {}

// Builds a full copy first and then moves it in, so an exception while cloning leaves this level
// unchanged. The old reward objects are destroyed by the move, so pointers taken earlier from
// RewardFree() or RewardPremium() no longer hold.
RoyalPassData& RoyalPassData::operator=(const RoyalPassData& other) {
  if (this != &other) *this = RoyalPassData(other);
  return *this;
}

bool RoyalPassData::IsCompleted() const { return GetFlag(id + "royal_pass_data_is_completed" + SeasonKey()); }
void RoyalPassData::IsCompleted(bool value) const { SetFlag(id + "royal_pass_data_is_completed" + SeasonKey(), value); }

// The order matters to listeners: the completed flag is stored before any callback, each reward's
// cell hears of its unlock next, and the row comes last, when all the flags are already set.
void RoyalPassData::Complete() {
  IsCompleted(true);
  if (rewardFree) rewardFree->Unlock();
  if (rewardPremium) rewardPremium->Unlock();
  if (ActionComplete) {
    auto action = ActionComplete;
    action(*this);
  }
}

void RoyalPassData::Fields(engine::FieldTable<RoyalPassData>& t) {
  // The 50 for exp equals the member's initialiser; change both together.
  t.Field("id", &RoyalPassData::id)
      .Field("exp", &RoyalPassData::exp, 50)
      .Field("rewardFree", &RoyalPassData::rewardFree)
      .Field("rewardPremium", &RoyalPassData::rewardPremium);
}

// ---- The catalogue ----------------------------------------------------------------------------------------------

void RoyalPassDataResources::Fields(engine::FieldTable<RoyalPassDataResources>& t) {
  // The dates are read as plain text and parsed on first use, so a bad date does not show up while
  // the fields are bound.
  t.Field("name", &RoyalPassDataResources::name)
      .Field("timeStart", &RoyalPassDataResources::timeStart)
      .Field("timeEnd", &RoyalPassDataResources::timeEnd)
      .Field("royalPassBonusExp", &RoyalPassDataResources::royalPassBonusExp, 10)
      .Field("listData", &RoyalPassDataResources::listData);
}

// Each string is the "class" value that selects the kind, so renaming one breaks catalogues that
// use it. Registration has to come before the catalogue is read. A new kind needs an entry here as
// well as its own Fields and Clone.
void RoyalPassDataResources::RegisterRewardKinds(engine::ComponentRegistry& registry) {
  registry.Strategy<RoyalPassRewardData, RoyalPassCoinRewardData>("RoyalPassCoinRewardData");
  registry.Strategy<RoyalPassRewardData, RoyalPassCardChestRewardData>("RoyalPassCardChestRewardData");
  registry.Strategy<RoyalPassRewardData, RoyalPassEggRewardData>("RoyalPassEggRewardData");
  registry.Strategy<RoyalPassRewardData, RoyalPassMotherSkinRewardData>("RoyalPassMotherSkinRewardData");
  registry.Strategy<RoyalPassRewardData, RoyalPassDaughterSkinRewardData>("RoyalPassDaughterSkinRewardData");
  registry.Strategy<RoyalPassRewardData, RoyalPassPinSkinRewardData>("RoyalPassPinSkinRewardData");
  registry.Strategy<RoyalPassRewardData, RoyalPassAvatarSkinRewardData>("RoyalPassAvatarSkinRewardData");
  registry.Strategy<RoyalPassRewardData, RoyalPassFrameSkinRewardData>("RoyalPassFrameSkinRewardData");
  registry.Strategy<RoyalPassRewardData, RoyalPassThemeSkinRewardData>("RoyalPassThemeSkinRewardData");
  registry.Strategy<RoyalPassRewardData, RoyalPassTextRewardData>("RoyalPassTextRewardData");
}

RoyalPassDataResources& RoyalPassDataResources::Instance() { return Catalogue<RoyalPassDataResources>::Get(path); }

// The cache members are mutable, which is what allows this const getter to fill them on first use.
engine::DateTime RoyalPassDataResources::TimeStart() const { return ParseOnce(dateTimeStart, timeStart, "start"); }
engine::DateTime RoyalPassDataResources::TimeEnd() const { return ParseOnce(dateTimeEnd, timeEnd, "end"); }

// This text is part of every stored flag's key; a different format would make existing progress
// read as never stored.
std::string RoyalPassDataResources::TimeStartKey() const { return TimeStart().ToString("MM/dd/yyyy HH:mm:ss"); }

bool RoyalPassDataResources::IsHaveReward() const {
  for (const RoyalPassData& level : listData) {
    // Eligibility rests on the level's completed flag, not on the reward's unlocked flag. Whether
    // the player holds the premium track is not tested here, so an unclaimed premium reward counts
    // too.
    if (!level.IsCompleted()) continue;
    if (level.rewardFree && !level.rewardFree->IsClaimed()) return true;
    if (level.rewardPremium && !level.rewardPremium->IsClaimed()) return true;
  }
  return false;
}

// Applies the same conditions as IsHaveReward(), so the list is non-empty exactly when that
// returns true; keep the two in step. The pointers are borrowed from listData and become invalid
// when their levels are removed or overwritten.
std::vector<RoyalPassRewardData*> RoyalPassDataResources::GetListRoyalPassRewardDataNotCollect() const {
  std::vector<RoyalPassRewardData*> result;
  for (const RoyalPassData& level : listData) {
    if (!level.IsCompleted()) continue;
    if (level.rewardFree && !level.rewardFree->IsClaimed()) result.push_back(level.rewardFree.get());
    if (level.rewardPremium && !level.rewardPremium->IsClaimed()) result.push_back(level.rewardPremium.get());
  }
  return result;
}

// Keeps empty parts: "1--2024" gives "1", "" and "2024", and empty text gives one empty part, so
// the result has at least one element.
std::vector<std::string> RoyalPassDataResources::Cut(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (;;) {
    const std::size_t end = text.find(separator);
    // When no separator is left, end is npos and substr takes the whole remainder.
    parts.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    // Must stay after the npos test: npos + 1 wraps to 0, which would remove nothing and loop
    // forever.
    text.remove_prefix(end + 1);
  }
  return parts;
}

std::optional<engine::DateTime> RoyalPassDataResources::ConvertStringToDateTime(std::string_view text, char separator) {
  const std::vector<std::string> parts = Cut(text, separator);
  // Exactly three parts are needed, so "3-2024" and "1-3-2024-" both fail; the latter has an empty
  // fourth part.
  if (parts.size() != 3) return std::nullopt;
  int32_t numbers[3] = {};
  for (int i = 0; i < 3; ++i) {
    const std::string& part = parts[static_cast<std::size_t>(i)];
    const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), numbers[i]);
    // from_chars stops at the first character it cannot use, so the end pointer is compared to
    // refuse "3x". Spaces and a leading plus fail as well, as does a number too large for 32 bits.
    // Leading zeros are accepted: "01-03-2024" equals "1-3-2024".
    if (part.empty() || ec != std::errc() || ptr != part.data() + part.size()) return std::nullopt;
  }
  const int32_t day = numbers[0], month = numbers[1], year = numbers[2];
  // Year and month are tested first, so DaysInMonth runs with values in range. It settles leap
  // years: 29-2-2024 is accepted and 29-2-2023 is not.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > engine::DateTime::DaysInMonth(year, month))
    return std::nullopt;
  // The text is day first while the constructor takes the year first, so 1-3-2024 becomes (2024,
  // 3, 1).
  return engine::DateTime(year, month, day);
}

}  // namespace Pellar_Tavlin::Data
