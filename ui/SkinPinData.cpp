/*
 * Keeps a pin skin's rent in PlayerPrefs and moves the worn pin id through GameData. Rent stores
 * the start and end, sets aside the skin worn until then and puts this one on; ReturnRent puts the
 * kept one back. The remaining time is worked out from the stored end at each call, and nothing
 * here acts when it reaches 0: a caller has to notice that and call ReturnRent.
 */
#include "ui/SkinPinData.h"

#include "data/GameData.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "ui/SkinPinResources.h"

namespace Pellar_Tavlin::Data {

using engine::DateTime;
using engine::PlayerPrefs;

namespace {
DateTime ReadDate(const std::string& key) {
  const std::string text = PlayerPrefs::GetString(key, "");
  DateTime value;
  if (text.empty() || DateTime::TryParse(text, value)) return value;
  engine::Log::Warning("Stored rent time '" + text + "' under " + key + " is unreadable; reading no rent");
  return DateTime();
}
}  // namespace

DateTime SkinPinData::TimeStartRent() {
  timeStartRent = ReadDate(id + TIME_START_RENT);
  return timeStartRent;
}
void SkinPinData::TimeStartRent(DateTime value) {
  timeStartRent = value;
  PlayerPrefs::SetString(id + TIME_START_RENT, value.ToString());
}
DateTime SkinPinData::TimeEndRent() {
  timeEndRent = ReadDate(id + TIME_END_RENT);
  return timeEndRent;
}
void SkinPinData::TimeEndRent(DateTime value) {
  timeEndRent = value;
  PlayerPrefs::SetString(id + TIME_END_RENT, value.ToString());
}

// An end 90 seconds ahead gives 90, one 5 seconds past gives 0, and an absent end reads as the
// smallest date and so also gives 0.
double SkinPinData::TimeRent() {
  const double seconds = (TimeEndRent() - DateTime::Now()).TotalSeconds();
  return seconds >= 0.0 ? seconds : 0.0;
}

int32_t SkinPinData::TimeRentCount() {
  return static_cast<int32_t>((TimeEndRent() - TimeStartRent()).TotalMinutes());
}

bool SkinPinData::IsRentCache() const { return PlayerPrefs::GetInt(id + IS_RENT_CACHE, 0) == 1; }
void SkinPinData::IsRentCache(bool value) { PlayerPrefs::SetInt(id + IS_RENT_CACHE, value ? 1 : 0); }

void SkinPinData::Rent(int32_t minutes) {
  TimeStartRent(DateTime::Now());
  // The start is read back from the store, so the end is counted from the same value TimeRentCount
  // will later read.
  TimeEndRent(TimeStartRent().AddMinutes(minutes));
  if (SkinPinData* worn = SkinPinResources::Instance().GetSkinByID(GameData::IDPinSkinCurrent())) {
    // The skin to give back is replaced only by one that is not rented. The new end is already
    // stored, so renewing the skin now worn finds it rented and keeps the earlier choice.
    if (!(worn->TimeRent() > 0.0)) GameData::IDPinSkinCurrentCache(worn->id);
  }
  GameData::IDPinSkinCurrent(id);
  IsRentCache(true);
}

void SkinPinData::ReturnRent() {
  GameData::IDPinSkinCurrent(GameData::IDPinSkinCurrentCache());
  IsRentCache(false);
}

void SkinPinData::Fields(engine::FieldTable<SkinPinData>& t) {
  t.Field("icon", &SkinPinData::icon)
      .Field("iconUI", &SkinPinData::iconUI)
      .Field("iconUIDisable", &SkinPinData::iconUIDisable)
      .Field("skinName", &SkinPinData::skinName)
      .Field("description", &SkinPinData::description)
      .Field("coin", &SkinPinData::coin)
      .Field("isBuyCoin", &SkinPinData::isBuyCoin)
      .Field("isWatchVideo", &SkinPinData::isWatchVideo)
      .Field("isDailyReward", &SkinPinData::isDailyReward)
      .Field("isGiftCode", &SkinPinData::isGiftCode)
      .Field("isSpecialReward", &SkinPinData::isSpecialReward)
      .Field("isGiftBox", &SkinPinData::isGiftBox)
      .Field("isRoyalPass", &SkinPinData::isRoyalPass)
      .Field("code", &SkinPinData::code)
      .Field("dayReward", &SkinPinData::dayReward)
      .Field("iName", &SkinPinData::iName)
      .Field("id", &SkinPinData::id)
      .Field("isHas", &SkinPinData::isHas);
}

}  // namespace Pellar_Tavlin::Data
