#include "live/LoginEventManager.h"

#include "data/PlayerPrefsAdapter.h"
#include "platform/engine/system/PlayerPrefs.h"

namespace Pellar_Tavlin::Data {

namespace {
constexpr const char* kTimeFormat = "MM/dd/yyyy HH:mm:ss";
constexpr const char* kTimeDefault = "01/01/0001 00:00:00";

using Pellar::Drumo::Adapter::PlayerPrefsAdapter;
bool GetFlag(const std::string& key) { return PlayerPrefsAdapter::GetBool(key, false); }
void SetFlag(const std::string& key, bool value) { PlayerPrefsAdapter::SetBool(key, value); }
}  // namespace

bool LoginEventItemData::IsReceivedGift() const { return GetFlag(id + "is_received_gift"); }
void LoginEventItemData::IsReceivedGift(bool value) const { SetFlag(id + "is_received_gift", value); }
bool LoginEventItemData::IsCheckin() const { return GetFlag(id + "is_checkin"); }
void LoginEventItemData::IsCheckin(bool value) const { SetFlag(id + "is_checkin", value); }

std::string LoginEventData::Key(const char* word) const { return id + word + std::to_string(timeStart.Year()); }

int32_t LoginEventData::CheckinCount() const { return engine::PlayerPrefs::GetInt(Key("checkin_count"), 0); }
void LoginEventData::CheckinCount(int32_t value) const { engine::PlayerPrefs::SetInt(Key("checkin_count"), value); }
bool LoginEventData::IsCheckinInday() const { return GetFlag(Key("checkin_in_day")); }
void LoginEventData::IsCheckinInday(bool value) const { SetFlag(Key("checkin_in_day"), value); }

engine::DateTime LoginEventData::CheckinTime() const {
  const std::string text = engine::PlayerPrefs::GetString(Key("checkin_time"), kTimeDefault);
  engine::DateTime parsed;
  return engine::DateTime::TryParseExact(text, kTimeFormat, parsed) ? parsed : engine::DateTime::MinValue();
}

void LoginEventData::CheckinTime(engine::DateTime value) const {
  engine::PlayerPrefs::SetString(Key("checkin_time"), value.ToString(kTimeFormat));
}

}  // namespace Pellar_Tavlin::Data
