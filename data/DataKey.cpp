/*
 * Builds constant lookup tables from the key lists and converts booleans to and from their stored
 * text. The finders scan the prefixed table linearly, while the plain keys have only a listing.
 * Flag writes go through FromBool and reads through ParseBool, so both directions share one text
 * form.
 */
#include "data/DataKey.h"

#include <array>
#include <cctype>

#include "platform/engine/system/PlayerPrefs.h"

namespace Pellar_Tavlin::Data {

namespace {

#define NW_LIST_KEY(name, tail, form, absentValue) DataKey::name,
// The token keys are outside the macro list, so they are appended by hand. Entries are copies of
// the DataKey constants: compare keys by text, not by address.
constexpr std::array kAllKeys{NW_DATA_KEYS(NW_LIST_KEY) DataKey::KEY_FB_TOKEN, DataKey::KEY_GOOGLE_TOKEN};
#undef NW_LIST_KEY

#define NW_LIST_PLAIN_KEY(name, text, form, absentValue) PlainKey::name,
constexpr std::array kPlainKeys{NW_PLAIN_KEYS(NW_LIST_PLAIN_KEY)};
#undef NW_LIST_PLAIN_KEY

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The unsigned char casts matter, since tolower is undefined for negative char values.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

}  // namespace

std::span<const KeyInfo> DataKey::All() { return kAllKeys; }

const KeyInfo* DataKey::FindByConstant(std::string_view constant) {
  for (const KeyInfo& k : kAllKeys)
    if (k.constant == constant) return &k;
  return nullptr;
}

// Matches the whole key exactly, so a FlagPrefix key with its item appended gives null.
const KeyInfo* DataKey::FindByText(std::string_view text) {
  for (const KeyInfo& k : kAllKeys)
    if (k.text == text) return &k;
  return nullptr;
}

std::span<const KeyInfo> PlainKey::All() { return kPlainKeys; }

namespace ValueText {

std::string FromBool(bool value) { return value ? "True" : "False"; }

std::optional<bool> ParseBool(std::string_view text) {
  text = Trim(text);
  if (EqualsIgnoreCase(text, "true")) return true;
  if (EqualsIgnoreCase(text, "false")) return false;
  return std::nullopt;
}

}  // namespace ValueText

namespace BoolTextStore {

void Write(const std::string& key, bool value) { engine::PlayerPrefs::SetString(key, ValueText::FromBool(value)); }

bool Read(const std::string& key, std::string_view absentText) {
  const std::string text = engine::PlayerPrefs::GetString(key, std::string(absentText));
  // absentText covers only a missing key: with "true" as absentText, a stored "1" still reads
  // false.
  return ValueText::ParseBool(text).value_or(false);
}

}  // namespace BoolTextStore

}  // namespace Pellar_Tavlin::Data
