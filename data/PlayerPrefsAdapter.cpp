/*
 * Maps each value type onto the string, integer and float slots of PlayerPrefs. Flags share the
 * integer slot, while dates and lists are stored as text, so reading one back means parsing it.
 * The class holds no state; each call goes straight to the store.
 */
#include "data/PlayerPrefsAdapter.h"

#include "platform/engine/system/Log.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/json/Json.h"

namespace Pellar::Drumo::Adapter {

using engine::PlayerPrefs;

void PlayerPrefsAdapter::SetString(const std::string& key, const std::string& value) {
  PlayerPrefs::SetString(key, value);
}

std::string PlayerPrefsAdapter::GetString(const std::string& key, const std::string& valueDefaut) {
  return PlayerPrefs::GetString(key, valueDefaut);
}

void PlayerPrefsAdapter::SetInt(const std::string& key, int32_t value) { PlayerPrefs::SetInt(key, value); }

int32_t PlayerPrefsAdapter::GetInt(const std::string& key, int32_t valueDefaut) {
  return PlayerPrefs::GetInt(key, valueDefaut);
}

void PlayerPrefsAdapter::SetFloat(const std::string& key, float value) { PlayerPrefs::SetFloat(key, value); }

float PlayerPrefsAdapter::GetFloat(const std::string& key, float valueDefaut) {
  return PlayerPrefs::GetFloat(key, valueDefaut);
}

void PlayerPrefsAdapter::SetBool(const std::string& key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }

bool PlayerPrefsAdapter::GetBool(const std::string& key, bool valueDefaut) {
  // The default takes the same 1 or 0 form, so a missing key and a stored flag are decoded alike.
  return PlayerPrefs::GetInt(key, valueDefaut ? 1 : 0) != 0;
}

void PlayerPrefsAdapter::SetDateTime(const std::string& key, engine::DateTime value) {
  PlayerPrefs::SetString(key, value.ToString());
}

engine::DateTime PlayerPrefsAdapter::GetDateTime(const std::string& key, const std::string& valueDefaut) {
  // The default is text and goes through the same parse, so it must be a readable date as well.
  return engine::DateTime::Parse(PlayerPrefs::GetString(key, valueDefaut));
}

void PlayerPrefsAdapter::SetList(const std::string& key, const std::vector<int32_t>& value) {
  PlayerPrefs::SetString(key, json::Value::From(value).Dump());
}

std::vector<int32_t> PlayerPrefsAdapter::GetList(const std::string& key, const std::vector<int32_t>& valueDefaut) {
  // A missing key is an ordinary case and returns the default without the warning below.
  if (!PlayerPrefs::HasKey(key)) return valueDefaut;
  auto parsed = json::Parse(PlayerPrefs::GetString(key, ""));
  // The parse result is tested first, since a failed parse leaves nothing to ask IsArray of.
  if (!parsed || !parsed->IsArray()) {
    engine::Log::Warning("Stored list under " + key + " is not a JSON array; reading the default");
    return valueDefaut;
  }
  return parsed->As<std::vector<int32_t>>(valueDefaut);
}

}  // namespace Pellar::Drumo::Adapter
