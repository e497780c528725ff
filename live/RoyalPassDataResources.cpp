#include "live/RoyalPassDataResources.h"

#include <charconv>

#include "core/Catalogue.h"
#include "data/PlayerPrefsAdapter.h"
#include "platform/engine/system/Log.h"

namespace Pellar_Tavlin::Data {

namespace {
using Pellar::Drumo::Adapter::PlayerPrefsAdapter;
bool GetFlag(const std::string& key) { return PlayerPrefsAdapter::GetBool(key, false); }
void SetFlag(const std::string& key, bool value) { PlayerPrefsAdapter::SetBool(key, value); }

std::string SeasonKey() { return RoyalPassDataResources::Instance().TimeStartKey(); }

engine::DateTime ParseOnce(std::optional<engine::DateTime>& cache, const std::string& text, const char* what) {
  if (!cache) {
    cache = RoyalPassDataResources::ConvertStringToDateTime(text, '-');
    if (!cache) {
      engine::Log::Warning(std::string("Season pass ") + what + " '" + text + "' is not a date");
      cache = engine::DateTime::MinValue();
    }
  }
  return *cache;
}
}  // namespace

bool RoyalPassRewardData::IsUnlocked() const { return GetFlag(id + "royal_pass_reward_data_is_unlocked" + SeasonKey()); }
void RoyalPassRewardData::IsUnlocked(bool value) const {
  SetFlag(id + "royal_pass_reward_data_is_unlocked" + SeasonKey(), value);
}
bool RoyalPassRewardData::IsClaimed() const { return GetFlag(id + "royal_pass_reward_data_is_claimed" + SeasonKey()); }
void RoyalPassRewardData::IsClaimed(bool value) const {
  SetFlag(id + "royal_pass_reward_data_is_claimed" + SeasonKey(), value);
}

bool RoyalPassData::IsCompleted() const { return GetFlag(id + "royal_pass_data_is_completed" + SeasonKey()); }
void RoyalPassData::IsCompleted(bool value) const { SetFlag(id + "royal_pass_data_is_completed" + SeasonKey(), value); }

void RoyalPassData::Complete() const {
  IsCompleted(true);
  if (rewardFree) rewardFree->IsUnlocked(true);
  if (rewardPremium) rewardPremium->IsUnlocked(true);
}

void RoyalPassData::Fields(engine::FieldTable<RoyalPassData>& t) {
  t.Field("id", &RoyalPassData::id).Field("exp", &RoyalPassData::exp);
}

void RoyalPassDataResources::Fields(engine::FieldTable<RoyalPassDataResources>& t) {
  t.Field("name", &RoyalPassDataResources::name)
      .Field("timeStart", &RoyalPassDataResources::timeStart)
      .Field("timeEnd", &RoyalPassDataResources::timeEnd)
      .Field("royalPassBonusExp", &RoyalPassDataResources::royalPassBonusExp)
      .Field("listData", &RoyalPassDataResources::listData);
}

RoyalPassDataResources& RoyalPassDataResources::Instance() { return Catalogue<RoyalPassDataResources>::Get(path); }

engine::DateTime RoyalPassDataResources::TimeStart() const { return ParseOnce(dateTimeStart, timeStart, "start"); }
engine::DateTime RoyalPassDataResources::TimeEnd() const { return ParseOnce(dateTimeEnd, timeEnd, "end"); }

std::string RoyalPassDataResources::TimeStartKey() const { return TimeStart().ToString("MM/dd/yyyy HH:mm:ss"); }

std::optional<engine::DateTime> RoyalPassDataResources::ConvertStringToDateTime(std::string_view text, char separator) {
  int32_t parts[3] = {};
  for (int i = 0; i < 3; ++i) {
    const std::size_t end = i < 2 ? text.find(separator) : text.size();
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view part = text.substr(0, end);
    const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), parts[i]);
    if (part.empty() || ec != std::errc() || ptr != part.data() + part.size()) return std::nullopt;
    text.remove_prefix(i < 2 ? end + 1 : end);
  }
  const int32_t day = parts[0], month = parts[1], year = parts[2];
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > engine::DateTime::DaysInMonth(year, month))
    return std::nullopt;
  return engine::DateTime(year, month, day);
}

}  // namespace Pellar_Tavlin::Data
