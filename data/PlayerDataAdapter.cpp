/*
 * Turns leaderboard pages into ranking rows and records the player's own rank while doing so. Init
 * hands over the pages, and each getter then walks one of them, splits the display name into name
 * and country code, cleans the name and looks up the flag. The ranks are filled in only by these
 * walks, so a rank is current only after the matching getter, or CheckPlayerWeekPrevious, has run
 * on the new page; Init leaves the old ranks in place.
 */
#include "data/PlayerDataAdapter.h"

#include <optional>
#include <utility>

#include "data/GameData.h"
#include "data/util/UtilNumbers.h"
#include "live/CountryResources.h"
#include "platform/engine/render/TextLayout.h"

namespace Pellar_Tavlin::Data {

namespace {

using Entry = clients::LeaderboardEntry;

struct ShownName {
  std::string name;
  std::optional<std::string> countryCode;  // none when the display name has no "-"
};

// "name-CC": the text before the first "-", and the text between the first and the second as the
// country code.
ShownName Split(const std::string& displayName) {
  // "Ann-US-x" gives the name "Ann" and the code "US"; the third piece is ignored. The first piece
  // is read without a size check, so CutName has to return at least one.
  std::vector<std::string> pieces = Util::CutName(displayName, '-');
  ShownName shown{PlayerDataAdapter::PlainName(pieces[0]), std::nullopt};
  if (pieces.size() > 1) shown.countryCode = std::move(pieces[1]);
  return shown;
}

engine::SpriteRef FlagOf(const std::optional<std::string>& countryCode) {
  return countryCode ? CountryResources::Instance().GetFlag(*countryCode) : nullptr;
}

const std::vector<Entry>& EntriesOf(const LeaderboardPage& page) {
  // Static, so that the reference returned for a null page stays valid after the call.
  static const std::vector<Entry> none;
  return page ? *page : none;
}

// One code point from text at i (moving i past it); U+FFFD for a byte that starts no valid UTF-8
// sequence (stray continuation, overlong form, surrogate, beyond U+10FFFF, cut short).
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  constexpr char32_t kBad = 0xFFFD;
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(i);
  int extra = 0;
  // The smallest code point that needs a sequence of this length. A lower result is an overlong
  // form: C0 80 decodes to 0, below 0x80, and is refused.
  char32_t cp = 0, least = 0;
  if (lead < 0x80) {
    ++i;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07, least = 0x10000;
  } else {
    ++i;
    return kBad;
  }
  // The last byte needed is at i + extra. With E2 at index 1 of a 3-byte text, 1 + 2 = 3 lies past
  // the end.
  if (i + static_cast<std::size_t>(extra) >= text.size()) {
    ++i;
    return kBad;
  }
  for (int k = 1; k <= extra; ++k) {
    const unsigned char next = byte(i + static_cast<std::size_t>(k));
    if ((next & 0xC0) != 0x80) {
      // Only the lead byte is skipped, so the byte that broke the sequence is decoded afresh: C3
      // 41 gives U+FFFD and then "A".
      ++i;
      return kBad;
    }
    // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
    cp = (cp << 6) | (next & 0x3F);
  }
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return kBad;
  }
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

}  // namespace

std::string PlayerDataAdapter::PlainName(std::string_view raw) {
  std::u32string shown;
  // No increment here, because NextCodePoint moves i by at least one byte on every path.
  for (std::size_t i = 0; i < raw.size();) {
    char32_t cp = NextCodePoint(raw, i);
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) continue;
    if (cp == U'<') cp = 0x2039;
    else if (cp == U'>') cp = 0x203A;
    shown.push_back(cp);
  }
  // Counted in code points after control characters are dropped, not in bytes. A 20-character name
  // keeps its first 15 and gains the ellipsis, 16 in all.
  if (shown.size() > kMaxNameLength) {
    shown.resize(kMaxNameLength - 1);
    shown.push_back(0x2026);
  }
  return engine::EncodeUtf8(shown);
}

void PlayerDataAdapter::Fields(engine::FieldTable<PlayerDataAdapter>& t) {
  t.Field("displayNameDefaut", &PlayerDataAdapter::displayNameDefaut, "NoName-US");
}

void PlayerDataAdapter::Init(LeaderboardPage world, LeaderboardPage country, LeaderboardPage weekCurrent,
                             LeaderboardPage weekPrevious) {
  listPlayerLeaderBoardWorld = std::move(world);
  listPlayerLeaderBoardCountry = std::move(country);
  listPlayerLeaderBoardWeekCurrent = std::move(weekCurrent);
  listPlayerLeaderBoardWeekPrevious = std::move(weekPrevious);
}

// The method is const yet updates a rank, because the caller passes the rank field in by
// reference.
std::vector<PlayerInfo> PlayerDataAdapter::RowsByPosition(const LeaderboardPage& page, int32_t& rankMine) const {
  const std::string playerId = GameData::PlayerID();
  std::vector<PlayerInfo> rows;
  for (const Entry& entry : EntriesOf(page)) {
    ShownName shown = Split(entry.DisplayName.empty() ? displayNameDefaut : entry.DisplayName);
    // Position counts from 0, so the top entry becomes rank 1.
    rows.emplace_back(entry.Position + 1, FlagOf(shown.countryCode), std::move(shown.name), entry.StatValue,
                      entry.PlayFabId);
    if (entry.PlayFabId == playerId) rankMine = entry.Position + 1;
  }
  return rows;
}

std::vector<PlayerInfo> PlayerDataAdapter::GetPlayerWord() {
  return RowsByPosition(listPlayerLeaderBoardWorld, rankMyPlayerInWorld);
}

std::vector<PlayerInfo> PlayerDataAdapter::GetPlayerWeekCurrent() {
  return RowsByPosition(listPlayerLeaderBoardWeekCurrent, rankMyPlayerInWeekCurrent);
}

std::vector<PlayerInfo> PlayerDataAdapter::GetPlayerCountry() {
  const std::string playerId = GameData::PlayerID();
  const std::string countryCode = GameData::CountryCode();
  std::vector<PlayerInfo> rows;
  int32_t rank = 0;
  for (const Entry& entry : EntriesOf(listPlayerLeaderBoardCountry)) {
    ShownName shown = Split(entry.DisplayName.empty() ? displayNameDefaut : entry.DisplayName);
    // An entry without a country code never equals the player's code, so it is dropped here and
    // uses up no rank.
    if (shown.countryCode != countryCode) continue;
    ++rank;
    rows.emplace_back(rank, FlagOf(shown.countryCode), std::move(shown.name), entry.StatValue, entry.PlayFabId);
    if (entry.PlayFabId == playerId) rankMyPlayerInCountry = rank;
  }
  return rows;
}

void PlayerDataAdapter::CheckPlayerWeekPrevious() {
  const std::string playerId = GameData::PlayerID();
  for (const Entry& entry : EntriesOf(listPlayerLeaderBoardWeekPrevious))
    if (entry.PlayFabId == playerId) rankMyPlayerInWeekPrevious = entry.Position + 1;
}

}  // namespace Pellar_Tavlin::Data
