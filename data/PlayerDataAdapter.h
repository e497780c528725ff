// PlayerDataAdapter: the ranking screen's reader of the online backend's leaderboard pages. The screen
// hands it the world, country, current-week and previous-week pages; it turns them into ranking rows
// (name and flag from the display name "name-CC") and notes the player's own rank on each board.
// Display names are other players' input: a row's name is plain, valid text of at most
// kMaxNameLength characters, so no label reads markup or broken bytes out of it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "live/PlayerInfo.h"
#include "platform/clients/OnlineBackendClient.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Data {

// One leaderboard page, shared and never copied: the adapter keeps it readable until its next Init,
// however long whoever fetched it lives. Null is no page.
using LeaderboardPage = std::shared_ptr<const std::vector<clients::LeaderboardEntry>>;

class PlayerDataAdapter : public engine::Behaviour {
 public:
  PlayerInfo myPlayer;
  // No world or country page until the first Init; the weekly pages start empty.
  LeaderboardPage listPlayerLeaderBoardWorld;
  LeaderboardPage listPlayerLeaderBoardCountry;
  LeaderboardPage listPlayerLeaderBoardWeekCurrent = std::make_shared<const std::vector<clients::LeaderboardEntry>>();
  LeaderboardPage listPlayerLeaderBoardWeekPrevious = std::make_shared<const std::vector<clients::LeaderboardEntry>>();
  // The player's 1-based ranks; 0 until the player is found on that board.
  int32_t rankMyPlayerInWorld = 0;
  int32_t rankMyPlayerInCountry = 0;
  int32_t rankMyPlayerInWeekCurrent = 0;
  int32_t rankMyPlayerInWeekPrevious = 0;
  // Read in place of an entry's empty display name.
  std::string displayNameDefaut = "NoName-US";

  // Longest name a row shows, in characters; a longer one is cut and ends in an ellipsis.
  static constexpr std::size_t kMaxNameLength = 16;

  static void Fields(engine::FieldTable<PlayerDataAdapter>& t);

  // The name piece of a display name as a row shows it: bytes that are not UTF-8 read as U+FFFD,
  // control characters are dropped, the label's markup brackets "<" and ">" become the look-alike
  // quotes U+2039 and U+203A, and past kMaxNameLength characters the name is cut to one less and
  // ends in "…".
  static std::string PlainName(std::string_view raw);

  // Keeps the four pages until the next call. A null page reads as a page without entries.
  void Init(LeaderboardPage world, LeaderboardPage country, LeaderboardPage weekCurrent, LeaderboardPage weekPrevious);

  // One row per entry of the world page, ranked by position + 1; notes rankMyPlayerInWorld.
  std::vector<PlayerInfo> GetPlayerWord();
  // The entries of the player's country (GameData.CountryCode) only, ranked 1, 2, 3 ... over the kept
  // entries; notes rankMyPlayerInCountry.
  std::vector<PlayerInfo> GetPlayerCountry();
  // As GetPlayerWord over the current-week page; notes rankMyPlayerInWeekCurrent.
  std::vector<PlayerInfo> GetPlayerWeekCurrent();
  // Notes rankMyPlayerInWeekPrevious from the previous-week page; builds no rows.
  void CheckPlayerWeekPrevious();

  // Each rank keeps its earlier value when the player is absent from a board; with the player's id on
  // a board twice, the later entry wins.
  int32_t GetRankMyPlayerinWorld() const { return rankMyPlayerInWorld; }
  int32_t GetRankMyPlayerinCountry() const { return rankMyPlayerInCountry; }
  int32_t GetRankMyPlayerinWeekCurrent() const { return rankMyPlayerInWeekCurrent; }
  int32_t GetRankMyPlayerinWeekPrevious() const { return rankMyPlayerInWeekPrevious; }

 private:
  std::vector<PlayerInfo> RowsByPosition(const LeaderboardPage& page, int32_t& rankMine) const;
};

}  // namespace Pellar_Tavlin::Data
