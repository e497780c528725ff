#include "data/PlayerDataAdapter.h"

#include <optional>
#include <utility>

#include "data/GameData.h"
#include "data/util/UtilNumbers.h"
#include "live/CountryResources.h"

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
  std::vector<std::string> pieces = Util::CutName(displayName, '-');
  ShownName shown{std::move(pieces[0]), std::nullopt};
  if (pieces.size() > 1) shown.countryCode = std::move(pieces[1]);
  return shown;
}

engine::SpriteRef FlagOf(const std::optional<std::string>& countryCode) {
  return countryCode ? CountryResources::Instance().GetFlag(*countryCode) : nullptr;
}

const std::vector<Entry>& EntriesOf(const LeaderboardPage& page) {
  static const std::vector<Entry> none;
  return page ? *page : none;
}

}  // namespace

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

std::vector<PlayerInfo> PlayerDataAdapter::RowsByPosition(const LeaderboardPage& page, int32_t& rankMine) const {
  const std::string playerId = GameData::PlayerID();
  std::vector<PlayerInfo> rows;
  for (const Entry& entry : EntriesOf(page)) {
    ShownName shown = Split(entry.DisplayName.empty() ? displayNameDefaut : entry.DisplayName);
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
